// Scene setup: the order and the values of its random draws, the buffers it
// makes and the clocks it resets.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/Raster.h"
#include "parade/profiles/Profiles.h"
#include "parade/tests/Draws.h"
#include "parade/tests/Fakes.h"
#include "parade/tests/TestArt.h"

namespace parade {
namespace {

using testing::Harness;
using testing::Lcg;
using testing::SeedWhere;

// Builds scenes through the test harness and compares the resulting state with values worked out
// here. A second generator with the same seed repeats the draws in the expected order: three for a
// random fill colour, then four for each walker slot. An extra, missing or reordered draw puts the
// two out of step. The other tests cover draws at the top of the range, the colour settings, the
// buffers and clocks after setup, and the shadow mask.
constexpr SaverSettings kRandomFill{
    .Color = 0, .Delay = 60, .Member = 1, .Speed = 2, .SolidMode = 1};

// Takes the generator by reference, so the caller's copy is left three draws further on, ready for
// slot 0. Separate statements fix the order red, green, blue. Levels 6, 1 and 0 give 252, 42 and
// 0, with red in the lowest byte.
gfx::ColorRef ExpectedFillColor(Lcg& r) {
  const std::uint32_t red = r.Choose(7) * 42;
  const std::uint32_t green = r.Choose(7) * 42;
  const std::uint32_t blue = r.Choose(7) * 42;
  return gfx::ColorRef::FromStored(red | green << 8 | blue << 16);
}

TEST(BuildScene, DrawsColourThenFourValuesPerSlotInOrder) {
  const gfx::Size screens[] = {
      {800, 600}, {1920, 1080}, {50, 40}};  // the last is smaller than a cell
  for (const gfx::Size screen : screens) {
    for (const std::uint32_t seed : {1u, 987654321u}) {
      SCOPED_TRACE(::testing::Message()
                   << screen.width << "x" << screen.height << " seed " << seed);
      Harness h(screen, seed);
      h.Build(kRandomFill);  // Member 1: all 20 slots are placed all the same
      const SceneState& s = h.content.State();
      Lcg r{seed};
      EXPECT_EQ(s.FillColor, ExpectedFillColor(r));
      // On the 50 x 40 screen 50 - 64 is -14, which would wrap to a huge unsigned range without
      // the clamp to 0. The draw is still taken, so the sequence stays in step.
      const auto xRange = std::uint32_t(std::max(screen.width - 64, 0));
      const auto yRange = std::uint32_t(std::max(screen.height - 64, 0));
      for (int i = 0; i < kWalkerSlots; ++i) {
        const Walker& w = s.walkers[std::size_t(i)];
        // Each of the next four checks advances r, so they must keep the order x, y, action, run
        // count.
        EXPECT_EQ(w.x, std::int16_t(r.Draw(xRange))) << i;
        EXPECT_EQ(w.y, std::int16_t(r.Draw(yRange))) << i;
        EXPECT_EQ(w.action, std::int16_t(r.Choose(4))) << i;
        EXPECT_EQ(w.runCount, std::int16_t(r.Draw(4) + 6)) << i;
        EXPECT_EQ(w.prevX, w.x);
        EXPECT_EQ(w.prevY, w.y);
        EXPECT_EQ(w.prevAction, w.action);
        EXPECT_EQ(w.state, WalkerState::Walking);
        EXPECT_EQ(w.step, 0);
        EXPECT_EQ(w.prevStep, 0);
        EXPECT_EQ(w.savedDirection, 0);
        const gfx::Bitmap& save = s.SaveUnder[std::size_t(i)];
        EXPECT_EQ(save, gfx::Bitmap(64, 64, s.FillColor)) << i;
      }
      // Equal states mean that setup took exactly 3 + 20 * 4 = 83 draws.
      EXPECT_EQ(h.random.State(), r.state) << "no other draws";
    }
  }
}

// One seed serves both halves because the first draw goes to whatever needs it first: the red
// level with a random fill, slot 0's x when the colour is given.
TEST(BuildScene, TopDrawsReachTheLastLevelAndTheFarEdge) {
  // The first draw 32767: red level 6 with a random fill, the right edge with a single colour.
  const std::uint32_t seed = SeedWhere([](Lcg r) { return r.Next() == 32767; });
  {
    Harness h({800, 600}, seed);
    h.Build(kRandomFill);
    EXPECT_EQ(h.content.State().FillColor.red(), 252);
  }
  {
    Harness h({800, 600}, seed);
    h.Build({.Color = 0, .Delay = 60, .Member = 1, .Speed = 2, .SolidMode = 0});
    // Draw can return its bound itself: x becomes 736, the last place where a 64-pixel cell fits
    // the screen.
    EXPECT_EQ(h.content.State().walkers[0].x, 800 - 64);
    EXPECT_EQ(h.content.State().FillColor, gfx::ColorRef()) << "black is a colour like any other";
  }
}

TEST(BuildScene, SingleColourIsTakenUnmaskedAndDrawsNothing) {
  Harness h({300, 200}, 5);
  h.Build({.Color = 0x01ABCDEF, .Delay = 60, .Member = 1, .Speed = 2, .SolidMode = 0});
  const SceneState& s = h.content.State();
  EXPECT_EQ(s.FillColor.ToStored(), 0x01ABCDEFu);
  // The middle of the screen, well away from the black outline.
  EXPECT_EQ(s.BackBuffer.GetPixel(150, 100).ToStored(), 0xABCDEFu) << "a pixel holds 24 bits";
  Lcg r{5};
  EXPECT_EQ(s.walkers[0].x, std::int16_t(r.Draw(300 - 64))) << "the first draw places slot 0";
}

// None of the bytes of 0x123456 is a multiple of 42, so the configured colour cannot be mistaken
// for a random one.
TEST(BuildScene, NonZeroSolidModeMeansRandom) {
  Harness h({300, 200}, 5);
  h.Build({.Color = 0x123456, .Delay = 60, .Member = 1, .Speed = 2, .SolidMode = 2});
  Lcg r{5};
  EXPECT_EQ(h.content.State().FillColor, ExpectedFillColor(r));
}

TEST(BuildScene, BuffersClocksAndFlag) {
  const gfx::Size screen{331, 207};
  Harness h(screen, 3);
  // Sixteen ticks before the 32-bit counter wraps, so the clocks must hold the raw unsigned value.
  h.services.now = 0xFFFFFFF0u;
  h.Build(kRandomFill);
  const SceneState& s = h.content.State();
  EXPECT_EQ(s.ScreenWidth, screen.width);
  EXPECT_EQ(s.ScreenHeight, screen.height);

  // The fill colour with a black outline.
  gfx::Bitmap back(screen.width, screen.height, s.FillColor);
  // The outline is one pixel wide: (0, 100) and (330, 206) are black, while (1, 1) already has the
  // fill colour.
  gfx::FillRectangle(back, back.Bounds(), s.FillColor, gfx::ColorRef());
  EXPECT_EQ(s.BackBuffer, back);
  EXPECT_EQ(s.BackBuffer.GetPixel(0, 100), gfx::ColorRef());
  EXPECT_EQ(s.BackBuffer.GetPixel(330, 206), gfx::ColorRef());
  EXPECT_EQ(s.BackBuffer.GetPixel(1, 1), s.FillColor);

  // Image1 stretched by nearest neighbours: corners and a middle pixel.
  EXPECT_EQ(h.content.PicturePixel(0, 0), testing::PictureColor(0, 0, 0));
  // Integer division rounds down: 211200 / 331 is 638 and 98880 / 207 is 477, so the far corner
  // shows source pixel (638, 477), not (639, 479).
  EXPECT_EQ(h.content.PicturePixel(330, 206),
            testing::PictureColor(0, 330 * 640 / 331, 206 * 480 / 207));
  EXPECT_EQ(h.content.PicturePixel(100, 50),
            testing::PictureColor(0, 100 * 640 / 331, 50 * 480 / 207));

  // With separate readings the clocks could start a tick apart.
  EXPECT_EQ(h.services.tickReads, 1) << "one reading for all four clocks";
  EXPECT_EQ(s.PhaseTickNow, 0xFFFFFFF0u);
  EXPECT_EQ(s.PhaseTickLast, 0xFFFFFFF0u);
  EXPECT_EQ(s.FrameTick, 0xFFFFFFF0u);
  EXPECT_EQ(s.LastPresentTick, 0xFFFFFFF0u);
  EXPECT_EQ(s.BackgroundPhase, BackgroundPhase::Reveal);
  EXPECT_EQ(s.PictureIndex, 0);
  EXPECT_EQ(s.PhaseElapsedMs, 0);
  EXPECT_EQ(s.MoveCounter, 0);
  EXPECT_EQ(h.running.value, 1);
  EXPECT_EQ(s.ShadowTile.GetSize(), (gfx::Size{64, 21}));
  EXPECT_EQ(h.services.presents, 0) << "setup draws nothing to the window";
}

TEST(BuildScene, ShadowMaskIsSetOnlyForWhite) {
  ParadeArt art = testing::MakeTestArt(profiles::Torvane());
  art.image3 = gfx::Bitmap(5, 3, gfx::ColorRef::FromRgb(255, 255, 255));
  art.image3.SetPixel(0, 0, gfx::ColorRef::FromRgb(0, 0, 0));
  art.image3.SetPixel(1, 0, gfx::ColorRef::FromRgb(255, 255, 254));  // almost white
  art.image3.SetPixel(2, 0, gfx::ColorRef::FromRgb(128, 128, 128));
  art.image3.SetPixel(3, 0, gfx::ColorRef::FromRgb(254, 255, 255));
  Harness h({200, 200}, 1, profiles::Torvane(), std::move(art));
  h.Build(kRandomFill);
  const gfx::MaskBitmap& mask = h.content.State().ShadowMask;
  ASSERT_EQ(mask.Width(), 5);
  ASSERT_EQ(mask.Height(), 3);
  // Only x = 4 kept the white fill in row 0. Pixels 1 and 3 miss white by one in a single channel,
  // so a brightness threshold or a look at one channel would fail here.
  for (int x = 0; x < 5; ++x) EXPECT_EQ(mask.Get(x, 0), x == 4) << x;
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(mask.Get(x, 2)) << x;
}

}  // namespace
}  // namespace parade
