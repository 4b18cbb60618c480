// The frame step and the phase clock: timed and clock steps, the 10 ms gate,
// the cycle of phases with its timings, the slide order, and the tick count
// wrapping.
#include <gtest/gtest.h>

#include <climits>

#include "slideshow/tests/Draws.h"
#include "slideshow/tests/Harness.h"

namespace slideshow {
namespace {

using testing::Harness;
using testing::Lcg;
using testing::SeedForValue;

// Runs the show of the first slide to its end with 10 ms between calls.
void FinishShow(Harness& h) {
  ASSERT_EQ(h.scene().Phase, SlidePhase::ShowPhase);
  ASSERT_TRUE(h.RunUntilPhase(SlidePhase::DisplayPhase, 10, 400));
}

TEST(StepSlideShow, TimedStepsWaitForTenMillisecondsAndClockStepsDoNot) {
  Harness h({800, 600}, 3);
  h.Build(5);
  const SlideScene& s = h.content.State();
  const std::uint32_t start = h.services.now;

  h.Call(0);
  h.Call(9);
  EXPECT_EQ(s.TransitionStep, 0) << "the gate is shut below 10 ms";
  EXPECT_EQ(s.PacingCounter, 0) << "a shut gate takes its count back";
  EXPECT_EQ(s.LastFrameTick, start);
  EXPECT_EQ(h.services.presents, 0);

  h.Call(1);  // 10 ms: timed step
  EXPECT_EQ(s.TransitionStep, 1);
  EXPECT_EQ(s.PacingCounter, 1);
  EXPECT_EQ(s.LastFrameTick, start + 10);
  EXPECT_EQ(h.services.presents, 1);

  h.Call(0);  // clock step, at once
  EXPECT_EQ(s.TransitionStep, 2);
  EXPECT_EQ(s.PacingCounter, 0);
  EXPECT_EQ(h.services.presents, 2);

  h.Call(0);  // timed again: shut
  EXPECT_EQ(s.TransitionStep, 2);
  EXPECT_EQ(h.services.presents, 2);
}

TEST(StepSlideShow, TheGateReadsTheTickDifferenceAsSigned) {
  struct Case {
    std::uint32_t last;
    std::uint32_t now;
    bool opens;
  };
  const Case cases[] = {
      {.last = 5000, .now = 4990, .opens = false},                // the clock ran back
      {.last = 5000, .now = 5000 + 0x80000000u, .opens = false},  // read as negative
      {.last = 5000, .now = 5000 + 0x7FFFFFFFu, .opens = true},
      {.last = 0xFFFFFFFAu, .now = 4, .opens = true},   // wrapped: 10 ms
      {.last = 0xFFFFFFFAu, .now = 3, .opens = false},  // wrapped: 9 ms
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.last << " -> " << c.now);
    Harness h({800, 600}, 3);
    h.Build(5);
    h.scene().LastFrameTick = c.last;
    h.services.now = c.now;
    h.content.RenderFrame();
    EXPECT_EQ(h.scene().TransitionStep, c.opens ? 1 : 0);
    EXPECT_EQ(h.scene().PacingCounter, c.opens ? 1 : 0);
  }
}

TEST(StepSlideShow, AWholeCycleWithItsTimings) {
  Harness h({800, 600}, 11);
  h.Build(2);
  const SlideScene& s = h.content.State();
  Lcg r{11};
  for (int i = 0; i < 5; ++i) r.Next();  // the scene's draws
  const std::int16_t first = s.DrawSlide;
  const std::int16_t hideKind = s.HideKind;

  // Show: 160 steps, each presented; the last one is a clock step.
  std::uint32_t showEnd = 0;
  for (int step = 1; step <= 160; ++step) {
    h.Call(10);
    ASSERT_EQ(h.services.presents, step);
    ASSERT_EQ(s.TransitionStep, step == 160 ? 0 : step);
  }
  showEnd = h.services.now;
  EXPECT_EQ(s.Phase, SlidePhase::DisplayPhase);
  EXPECT_EQ(s.PhaseElapsedMs, 0);

  // Display: nothing presented for Delay × 1000 ms, counted from the show's
  // last clock step; the hide's first step comes in the call that ends it.
  ASSERT_TRUE(h.RunUntilPhase(SlidePhase::HidePhase));
  EXPECT_EQ(h.services.now - showEnd, 2000u);
  EXPECT_EQ(h.services.presents, 161);
  EXPECT_EQ(s.TransitionStep, 1);
  EXPECT_EQ(s.ShownSlide, first);
  EXPECT_EQ(s.DrawSlide, kBlankSlide);
  EXPECT_EQ(s.ActiveKind, hideKind);
  EXPECT_EQ(s.PhaseElapsedMs, 0);

  // Hide: 160 steps.
  ASSERT_TRUE(h.RunUntilPhase(SlidePhase::PausePhase));
  const std::uint32_t hideEnd = h.services.now;
  EXPECT_EQ(h.services.presents, 320);

  // Pause: one black second, counted from the hide's last clock step (its
  // step 159, 10 ms before its end), then the next slide with new draws.
  ASSERT_TRUE(h.RunUntilPhase(SlidePhase::ShowPhase));
  EXPECT_EQ(h.services.now - hideEnd, 990u);
  EXPECT_EQ(h.services.presents, 321);
  EXPECT_EQ(s.TransitionStep, 1);
  EXPECT_EQ(s.SlideX, std::int16_t(r.Draw(800 - 640)));
  EXPECT_EQ(s.SlideY, std::int16_t(r.Draw(600 - 480)));
  EXPECT_EQ(s.ActiveKind, std::int16_t(r.Choose(20)));
  EXPECT_EQ(s.HideKind, std::int16_t(r.Choose(20)));
  EXPECT_EQ(h.random.State(), r.state) << "no draw for the slide itself";
  EXPECT_EQ(s.DrawSlide, first == 14 ? 0 : first + 1);
  EXPECT_EQ(s.ShownSlide, first);
  EXPECT_EQ(s.PhaseElapsedMs, 0);
}

TEST(StepSlideShow, Slide14IsFollowedBySlide0AndTheOrderRunsOn) {
  Harness h({700, 500}, SeedForValue(5, 32767));
  h.Build(0);
  ASSERT_EQ(h.content.State().DrawSlide, 14);
  const int expected[] = {0, 1, 2};
  for (const int next : expected) {
    ASSERT_TRUE(h.RunUntilPhase(SlidePhase::PausePhase));
    ASSERT_TRUE(h.RunUntilPhase(SlidePhase::ShowPhase));
    EXPECT_EQ(h.content.State().DrawSlide, next);
  }
}

TEST(StepSlideShow, DelayZeroOrLessHidesAtTheFirstClockStepAfterTheShow) {
  for (const std::int32_t delay : {0, -1, INT32_MIN}) {
    SCOPED_TRACE(delay);
    Harness h({800, 600}, 5);
    h.Build(delay);
    FinishShow(h);
    h.Call(10);  // timed step: nothing to do in the display
    EXPECT_EQ(h.content.State().Phase, SlidePhase::DisplayPhase);
    h.Call(0);  // clock step: no time has to pass
    EXPECT_EQ(h.content.State().Phase, SlidePhase::HidePhase);
    EXPECT_EQ(h.content.State().TransitionStep, 1);
  }
}

TEST(StepSlideShow, NothingIsPresentedInTheDisplayOrThePause) {
  Harness h({800, 600}, 8);
  h.Build(1);
  FinishShow(h);
  const int presents = h.services.presents;
  while (h.content.State().Phase == SlidePhase::DisplayPhase) {
    h.Call(7);
    if (h.content.State().Phase == SlidePhase::DisplayPhase) {
      ASSERT_EQ(h.services.presents, presents);
    }
  }
  ASSERT_TRUE(h.RunUntilPhase(SlidePhase::PausePhase));
  const int afterHide = h.services.presents;
  while (h.content.State().Phase == SlidePhase::PausePhase) {
    h.Call(7);
    if (h.content.State().Phase == SlidePhase::PausePhase) {
      ASSERT_EQ(h.services.presents, afterHide);
    }
  }
}

// The display started at t0 = 2^32 − 95; clock steps come every 20 ms. The
// reading after the wrap (tick 5) counts from 0, so it adds 5 ms, not 20.
TEST(AdvanceSlideClock, TickWrapDuringTheDisplayCountsThatReadingFromZero) {
  Harness h({800, 600}, 21);
  h.services.now = 0u - 95u - 1600u;  // the show takes 160 calls of 10 ms
  h.Build(1);
  FinishShow(h);
  ASSERT_EQ(h.services.now, 0u - 95u);
  const SlideScene& s = h.content.State();
  for (int i = 0; i < 8; ++i) h.Call(10);
  ASSERT_EQ(h.services.now, 0u - 15u);
  EXPECT_EQ(s.PhaseElapsedMs, 80);
  h.Call(10);
  h.Call(10);
  ASSERT_EQ(h.services.now, 5u);
  EXPECT_EQ(s.PhaseElapsedMs, 85);
  EXPECT_EQ(s.Phase, SlidePhase::DisplayPhase);
  ASSERT_TRUE(h.RunUntilPhase(SlidePhase::HidePhase));
  EXPECT_EQ(h.services.now, 925u);  // 85 + 46 × 20 ≥ 1000
}

TEST(AdvanceSlideClock, TickWrapDuringThePauseCountsThatReadingFromZero) {
  Harness h({800, 600}, 21);
  h.Build(0);
  ASSERT_TRUE(h.RunUntilPhase(SlidePhase::PausePhase));
  // Put the pause's last reading just before the wrap.
  SlideScene& s = h.scene();
  s.PhaseTickLast = 0u - 30u;
  s.LastFrameTick = 0u - 30u;
  s.PhaseElapsedMs = 0;
  s.PacingCounter = 0;
  h.services.now = 0u - 30u;
  h.Call(20);  // timed step at −10
  h.Call(20);  // clock step at 10: counts 10, not 40
  EXPECT_EQ(s.PhaseElapsedMs, 10);
  ASSERT_TRUE(h.RunUntilPhase(SlidePhase::ShowPhase, 20));
  EXPECT_EQ(h.services.now, 1010u);  // 10 + 25 × 40 ≥ 1000
}

TEST(DisplayTimeMs, IsTakenIn64BitsAndLimitedToWhatTheCounterHolds) {
  struct Case {
    std::int32_t delay;
    std::int64_t ms;
  };
  const Case cases[] = {
      {.delay = 5, .ms = 5000},
      {.delay = 100, .ms = 100000},
      {.delay = 0, .ms = 0},
      {.delay = -7, .ms = -7000},
      {.delay = 2147483, .ms = 2147483000},
      {.delay = 2147484, .ms = INT32_MAX},  // Delay × 1000 leaves 32 bits
      {.delay = INT32_MAX, .ms = INT32_MAX},
      {.delay = INT32_MIN, .ms = std::int64_t(INT32_MIN) * 1000},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayTimeMs(c.delay), c.ms) << c.delay;
}

TEST(AdvanceSlideClock, AHugeDelayWaitsWithoutOverflowing) {
  Harness h({800, 600}, 4);
  h.Build(INT32_MAX);
  FinishShow(h);
  const SlideScene& s = h.content.State();
  h.Call(1u << 29);  // timed step
  h.Call(1u << 29);  // clock step: 2^30 ms since the show ended
  EXPECT_EQ(s.Phase, SlidePhase::DisplayPhase);
  EXPECT_EQ(s.PhaseElapsedMs, 1 << 30);
  h.Call(1u << 29);
  h.Call((1u << 29) - 1);  // 2^31 − 1 ms in all
  EXPECT_EQ(s.Phase, SlidePhase::HidePhase);
}

TEST(StepSlideShow, TwoContentsWithTheSameSeedDrawTheSame) {
  Harness a({720, 540}, 77);
  Harness b({720, 540}, 77);
  a.Build(0);
  b.Build(0);
  const std::uint32_t gaps[] = {3, 10, 0, 27, 55, 1};
  for (int i = 0; i < 3000; ++i) {
    const std::uint32_t ms = gaps[i % 6];
    a.Call(ms);
    b.Call(ms);
  }
  EXPECT_EQ(a.content.State().BackBuffer, b.content.State().BackBuffer);
  EXPECT_EQ(a.content.State().DrawSlide, b.content.State().DrawSlide);
  EXPECT_EQ(a.services.presents, b.services.presents);
}

}  // namespace
}  // namespace slideshow
