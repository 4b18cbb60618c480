// Building the scene: its draws and their order, placement at the screen's
// edges and on screens smaller than a slide, and what it resets.
#include <gtest/gtest.h>

#include <algorithm>

#include "slideshow/tests/Draws.h"
#include "slideshow/tests/Harness.h"

namespace slideshow {
namespace {

using testing::Harness;
using testing::Lcg;
using testing::SeedForValue;

// Compares only the low 24 bits, which hold the colour; the top byte may hold anything.
bool AllBlack(const gfx::Bitmap& b) {
  return std::all_of(b.Data(), b.Data() + std::size_t(b.Width()) * std::size_t(b.Height()),
                     [](std::uint32_t p) { return (p & 0xFFFFFFu) == 0; });
}

TEST(BuildSlideScene, DrawsPlaceKindsAndFirstSlideInOrder) {
  // A width of 641 and a height of 481 leave a range of one pixel, the smallest above zero.
  const gfx::Size screens[] = {{800, 600}, {1920, 1080}, {641, 1000}, {1024, 481}};
  for (const gfx::Size screen : screens) {
    for (const std::uint32_t seed : {1u, 99u, 4000000000u}) {
      SCOPED_TRACE(::testing::Message()
                   << screen.width << "x" << screen.height << " seed " << seed);
      Harness h(screen, seed);
      h.services.now = 123456;
      h.Build(5);
      const SlideScene& s = h.content.State();
      // Replays the content's draws from the same seed. Each Draw or Choose advances r, so the
      // checks below must stay in the order in which BuildScene draws: place, show kind, hide
      // kind, slide.
      Lcg r{seed};
      EXPECT_EQ(s.SlideX, std::int16_t(r.Draw(std::uint32_t(screen.width - 640))));
      EXPECT_EQ(s.SlideY, std::int16_t(r.Draw(std::uint32_t(screen.height - 480))));
      EXPECT_EQ(s.ActiveKind, std::int16_t(r.Choose(20)));
      EXPECT_EQ(s.HideKind, std::int16_t(r.Choose(20)));
      // Drawn once into a variable, because two fields are checked against it and a second Choose
      // would move r on.
      const auto first = std::int16_t(r.Choose(15));
      EXPECT_EQ(s.DrawSlide, first);
      EXPECT_EQ(s.ShownSlide, first);
      EXPECT_EQ(h.random.State(), r.state) << "five draws, no more";

      EXPECT_EQ(s.ScreenWidth, screen.width);
      EXPECT_EQ(s.ScreenHeight, screen.height);
      EXPECT_EQ(s.BackBuffer.GetSize(), screen);
      EXPECT_TRUE(AllBlack(s.BackBuffer));
      EXPECT_EQ(s.Phase, SlidePhase::ShowPhase);
      EXPECT_EQ(s.TransitionStep, 0);
      EXPECT_EQ(s.PacingCounter, 0);
      EXPECT_EQ(s.PhaseElapsedMs, 0);
      for (std::uint32_t tick : {s.PhaseTickNow, s.PhaseTickLast, s.FrameTick, s.LastFrameTick}) {
        EXPECT_EQ(tick, 123456u);
      }
      EXPECT_EQ(h.running.value, 1);
      EXPECT_EQ(h.services.presents, 0);

      // No picture is taken before the first step draws, and then only the first slide.
      for (int k = 0; k < kSlideTableSize; ++k) EXPECT_EQ(s.SlideTable[std::size_t(k)], nullptr);
      // Moves the clock by exactly one gate, which is enough for the first step to be drawn and
      // presented.
      h.Call(kFrameGateMs);
      ASSERT_EQ(h.services.presents, 1);
      for (int k = 0; k < kSlideTableSize; ++k) {
        EXPECT_EQ(s.SlideTable[std::size_t(k)],
                  k == first ? &testing::TestArt().pictures[std::size_t(k)] : nullptr)
            << k;
      }
    }
  }
}

TEST(BuildSlideScene, ExactlyTheSlideSizeAlwaysPlacesAtTheOrigin) {
  // The last two seeds make the first or the second draw, SlideX or SlideY, come out as 32767, the
  // value that gives the whole range. With a range of 640 - 640 = 0 the place must still be 0.
  for (const std::uint32_t seed : {1u, SeedForValue(1, 32767), SeedForValue(2, 32767)}) {
    Harness h({640, 480}, seed);
    h.Build(0);
    EXPECT_EQ(h.content.State().SlideX, 0);
    EXPECT_EQ(h.content.State().SlideY, 0);
    // And so does every later slide.
    for (int slide = 0; slide < 2; ++slide) {
      // The scene starts in ShowPhase, and RunUntilPhase returns at once when the phase already
      // matches. PausePhase therefore has to be reached first; otherwise the loop would check the
      // same placement again.
      ASSERT_TRUE(h.RunUntilPhase(SlidePhase::PausePhase));
      ASSERT_TRUE(h.RunUntilPhase(SlidePhase::ShowPhase));
      EXPECT_EQ(h.content.State().SlideX, 0);
      EXPECT_EQ(h.content.State().SlideY, 0);
    }
  }
}

// r = 32767 is the one value that gives the whole range: the slide lies
// flush with the right or bottom edge, and a choice is limited to its last.
TEST(BuildSlideScene, TheLargestDrawReachesTheFarEdgesAndTheLastChoices) {
  const gfx::Size screen{1280, 1024};
  struct Case {
    int draw;  // 1 SlideX, 2 SlideY, 3 ActiveKind, 4 HideKind, 5 first slide
    int expected;
  };
  const Case cases[] = {
      {.draw = 1, .expected = 1280 - 640}, {.draw = 2, .expected = 1024 - 480},
      {.draw = 3, .expected = 19},         {.draw = 4, .expected = 19},
      {.draw = 5, .expected = 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Harness h(screen, SeedForValue(c.draw, 32767));
    h.Build(5);
    const SlideScene& s = h.content.State();
    // Listed in draw order, so that entry draw - 1 is the field which the seed pushes to its
    // limit.
    const int got[] = {s.SlideX, s.SlideY, s.ActiveKind, s.HideKind, s.DrawSlide};
    EXPECT_EQ(got[c.draw - 1], c.expected);
  }
}

TEST(BuildSlideScene, ScreensSmallerThanASlidePlaceItAtTheTopLeftAndStillDraw) {
  // 600 × 400 is too small both ways, while 639 × 800 and 1000 × 479 each fall short in one
  // direction only, by a single pixel.
  const gfx::Size screens[] = {{600, 400}, {639, 800}, {1000, 479}, {1, 1}};
  for (const gfx::Size screen : screens) {
    for (const std::uint32_t seed : {1u, SeedForValue(1, 32767), SeedForValue(2, 32767)}) {
      SCOPED_TRACE(::testing::Message()
                   << screen.width << "x" << screen.height << " seed " << seed);
      Harness h(screen, seed);
      h.Build(5);
      const SlideScene& s = h.content.State();
      Lcg r{seed};
      // Without the max, 600 - 640 = -40 would turn into 4294967256 when cast to an unsigned
      // range.
      EXPECT_EQ(s.SlideX, std::int16_t(r.Draw(std::uint32_t(std::max(screen.width - 640, 0)))));
      EXPECT_EQ(s.SlideY, std::int16_t(r.Draw(std::uint32_t(std::max(screen.height - 480, 0)))));
      EXPECT_GE(s.SlideX, 0);
      EXPECT_GE(s.SlideY, 0);
      if (screen.width < 640) {
        EXPECT_EQ(s.SlideX, 0);
      }
      if (screen.height < 480) {
        EXPECT_EQ(s.SlideY, 0);
      }
      EXPECT_EQ(s.ActiveKind, std::int16_t(r.Choose(20))) << "the placement draws are still made";
    }
  }
}

TEST(BuildSlideScene, PreviewPlacesOnTheWholeScreen) {
  Harness h({1600, 1200}, SeedForValue(1, 32767));
  // Set before Build, so that the scene is built as a preview. The 152 × 112 area must not shrink
  // the placement range, which stays 1600 - 640 = 960 and is reached in full by this seed.
  h.preview = {.preview = true, .parent = 7, .left = 0, .top = 0, .right = 152, .bottom = 112};
  h.Build(5);
  EXPECT_EQ(h.content.State().SlideX, 1600 - 640);
  EXPECT_EQ(h.content.State().BackBuffer.GetSize(), (gfx::Size{1600, 1200}));
}

}  // namespace
}  // namespace slideshow
