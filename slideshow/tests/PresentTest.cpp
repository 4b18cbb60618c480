// What the slide show hands to the screen: the changed part of every frame
// keeps a screen equal to the back buffer through every kind of transition,
// and the frame loop may sleep until the next frame without changing the
// frames.
#include <gtest/gtest.h>

#include <vector>

#include "slideshow/tests/Harness.h"

namespace slideshow {
namespace {

using testing::Harness;

TEST(Presenting, EveryKindShownAndHiddenKeepsTheScreenEqualToTheBackBuffer) {
  for (int kind = 0; kind < kTransitionKinds; ++kind) {
    SCOPED_TRACE(kind);
    // A screen a little larger than a slide, so that placements vary and the
    // black fill reaches beyond the slide's area.
    Harness h({660, 490}, std::uint32_t(kind + 1));
    h.Build(0);
    h.scene().ActiveKind = std::int16_t(kind);
    h.scene().HideKind = std::int16_t(kind);
    int presents = 0;
    for (int call = 0; call < 4000 && h.scene().Phase != SlidePhase::PausePhase; ++call) {
      h.Call(5);
      if (h.services.presents == presents) continue;
      presents = h.services.presents;
      ASSERT_TRUE(h.services.shown == h.content.State().BackBuffer) << "present " << presents;
    }
    EXPECT_EQ(h.scene().Phase, SlidePhase::PausePhase);
    EXPECT_EQ(presents, 2 * kTransitionSteps) << "every step of the show and the hide";
  }
}

// One present as the screen sees it.
struct Shown {
  SlidePhase phase;
  int step;
  int slide;
  friend bool operator==(const Shown&, const Shown&) = default;
};

TEST(Presenting, SleepingUntilTheNextFrameShowsTheSameFrames) {
  // Two frame loops on one clock that moves a millisecond at a time. Each
  // calls again at once after a call that presented. `polling` makes one call
  // every millisecond otherwise; `sleeping` calls only when the content says
  // a call could do something.
  Harness polling({700, 500}, 21);
  Harness sleeping({700, 500}, 21);
  polling.Build(2);
  sleeping.Build(2);
  struct Loop {
    Harness& h;
    bool asks;
    std::vector<Shown> shown;
    std::vector<std::uint32_t> ticks;
    int calls = 0;
    int callsInDisplay = 0;

    void Millisecond() {
      h.services.now += 1;
      for (int again = 0; again < 4; ++again) {
        if (asks && h.content.MsUntilNextFrame(h.services.now) != 0) return;
        const bool display = h.content.State().Phase == SlidePhase::DisplayPhase;
        const int before = h.services.presents;
        h.content.RenderFrame();
        ++calls;
        if (display) ++callsInDisplay;
        if (h.services.presents == before) {
          if (!asks) return;
          continue;
        }
        const SlideScene& s = h.content.State();
        shown.push_back({s.Phase, s.TransitionStep, s.DrawSlide});
        ticks.push_back(h.services.now);
      }
    }
  };
  Loop a{.h = polling, .asks = false, .shown = {}, .ticks = {}};
  Loop b{.h = sleeping, .asks = true, .shown = {}, .ticks = {}};
  for (int ms = 0; ms < 20000; ++ms) {
    a.Millisecond();
    b.Millisecond();
  }
  ASSERT_GT(a.shown.size(), 4u * kTransitionSteps) << "two slides shown and hidden at least";
  const std::size_t n = std::min(a.shown.size(), b.shown.size());
  ASSERT_GE(n + kTransitionSteps, a.shown.size());
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_EQ(a.shown[i], b.shown[i]) << "present " << i;
    // The end of a phase is seen when it comes rather than at the next
    // polling step, at most a gate and a millisecond earlier.
    ASSERT_LE(b.ticks[i], a.ticks[i]) << "present " << i;
    ASSERT_LE(a.ticks[i] - b.ticks[i], std::uint32_t(kFrameGateMs + 1)) << "present " << i;
  }
  EXPECT_LT(b.calls * 4, a.calls) << "the calls that would do nothing are left out";
  EXPECT_LT(b.callsInDisplay, 20) << "a standing slide needs no calls until its end";
}

}  // namespace
}  // namespace slideshow
