// Whole scenes with a fixed seed and a fixed clock: two contents built alike
// give the same pixels, and a long run of profile 1 gives a known picture.
// On a mismatch the frame is written to parade_scene_actual.ppm.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "parade/tests/Fakes.h"

namespace parade {
namespace {

using testing::Harness;

constexpr SaverSettings kBusy{.Color = 0, .Delay = 1, .Member = 20, .Speed = 4, .SolidMode = 1};

std::uint64_t Fnv1a(const gfx::Bitmap& b) {
  std::uint64_t h = 14695981039346656037ull;
  const auto* p = reinterpret_cast<const unsigned char*>(b.Data());
  const std::size_t n = std::size_t(b.Width()) * std::size_t(b.Height()) * sizeof(std::uint32_t);
  for (std::size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

void WritePpm(const gfx::Bitmap& b, const char* path) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return;
  std::fprintf(f, "P6\n%d %d\n255\n", b.Width(), b.Height());
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const gfx::ColorRef c = b.GetPixel(x, y);
      const unsigned char rgb[3] = {c.red(), c.green(), c.blue()};
      std::fwrite(rgb, 1, 3, f);
    }
  }
  std::fclose(f);
}

TEST(WholeScene, TwoContentsWithOneSeedAgreeFrameByFrame) {
  Harness a({640, 400}, 555);
  Harness b({640, 400}, 555);
  a.Build(kBusy);
  b.Build(kBusy);
  for (int i = 0; i < 600; ++i) {
    a.Frame(7);
    b.Frame(7);
    if (i % 50 == 49) {
      ASSERT_TRUE(a.content.State().BackBuffer == b.content.State().BackBuffer) << "frame " << i;
      ASSERT_EQ(std::memcmp(a.content.State().walkers.data(), b.content.State().walkers.data(),
                            sizeof(Walker) * kWalkerSlots),
                0);
    }
  }
}

TEST(WholeScene, KnownPictureAfterAFixedRun) {
  Harness h({800, 600}, 20240601);
  h.Build(kBusy);
  const SceneState& s = h.content.State();
  int switches = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::int16_t picture = s.PictureIndex;
    h.Frame(7);
    switches += s.PictureIndex != picture ? 1 : 0;
  }
  // 14 s; each phase runs to the first move frame 1 s after it began, the
  // surplus dropped, so a cycle takes a little over 2 s.
  EXPECT_EQ(switches, 6);
  const std::uint64_t hash = Fnv1a(s.BackBuffer);
  EXPECT_EQ(hash, 0xdaeaf10fddb47c2dull) << std::hex << "got 0x" << hash;
  if (HasFailure()) WritePpm(s.BackBuffer, "parade_scene_actual.ppm");
}

}  // namespace
}  // namespace parade
