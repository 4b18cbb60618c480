// The show on a SlidePictures source: it draws the same frames as on all the
// pictures decoded beforehand, holds only a few at a time, and says which it
// will draw before it draws from them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "slideshow/tests/Harness.h"

namespace slideshow {
namespace {

using testing::Harness;
using testing::TestArt;

// Hands out TestArt() pictures and records what the show asks of it.
class RecordingPictures final : public SlidePictures {
 public:
  const gfx::Bitmap* Acquire(int k) override {
    if (k < 0 || k >= kSlideTableSize) {
      faults.push_back("acquired " + std::to_string(k));
      return nullptr;
    }
    if (held[std::size_t(k)]) faults.push_back("acquired " + std::to_string(k) + " twice");
    if (!expected[std::size_t(k)])
      faults.push_back("acquired " + std::to_string(k) + " unannounced");
    held[std::size_t(k)] = true;
    expected[std::size_t(k)] = false;
    ++acquires;
    int count = 0;
    for (bool h : held) count += h ? 1 : 0;
    mostHeld = std::max(mostHeld, count);
    return &TestArt().pictures[std::size_t(k)];
  }
  void Expect(int k) override {
    if (k >= 0 && k < kSlideTableSize) expected[std::size_t(k)] = true;
  }
  void Release(int k) override {
    if (k < 0 || k >= kSlideTableSize || !held[std::size_t(k)]) {
      faults.push_back("released " + std::to_string(k) + " not held");
      return;
    }
    held[std::size_t(k)] = false;
  }
  int Held() const {
    int count = 0;
    for (bool h : held) count += h ? 1 : 0;
    return count;
  }

  std::array<bool, kSlideTableSize> held{};
  std::array<bool, kSlideTableSize> expected{};
  std::vector<std::string> faults;
  int acquires = 0;
  int mostHeld = 0;
};

TEST(SlidePictures, SameFramesAsAllDecodedHoldingAtMostThreeAnnouncedPictures) {
  for (const std::uint32_t seed : {1u, 77u, 4242u}) {
    SCOPED_TRACE(seed);
    RecordingPictures pictures;
    {
      Harness all({900, 700}, seed);
      Harness onDemand({900, 700}, seed);
      shell::ContentEnv env{onDemand.services, onDemand.random, onDemand.running, onDemand.preview};
      SlideShowContent content(pictures, env);
      all.Build(0);
      content.SetSettings({.Delay = 0});
      content.BuildScene();
      // Sixteen slides: the order wraps round to the first one again.
      for (int call = 0; call < 16 * 600; ++call) {
        all.Call(7);
        onDemand.services.now += 7;
        content.RenderFrame();
        ASSERT_EQ(content.State().DrawSlide, all.content.State().DrawSlide) << call;
        ASSERT_EQ(onDemand.services.presents, all.services.presents) << call;
        if (call % 50 == 0) {
          ASSERT_EQ(onDemand.services.shown, all.services.shown) << call;
        }
      }
      EXPECT_EQ(onDemand.services.shown, all.services.shown);
      EXPECT_GT(pictures.acquires, 16);
      // The slide on screen, the next one while it shows, and BlankSlide.
      EXPECT_LE(pictures.mostHeld, 3);
      EXPECT_GE(pictures.Held(), 1);
    }
    EXPECT_EQ(pictures.Held(), 0) << "the show gives back what it holds when it ends";
    EXPECT_EQ(pictures.faults, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace slideshow
