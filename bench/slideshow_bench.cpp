// One transition step of every kind, show and hide, at 1920 × 1080 and
// 3840 × 2160, without presenting it. A step touches only the slide's
// 640 × 480 area (the shrinking hides' black fill included), so the two
// screen sizes should cost the same.
#include <benchmark/benchmark.h>

#include "slideshow/Transitions.h"
#include "slideshow/tests/Harness.h"

namespace {

using slideshow::testing::Harness;

constexpr int kMidStep = 80;  // the middle of a transition

// A scene with a slide wholly shown in the middle of the screen, ready for
// a transition of `kind`.
void Ready(Harness& h, int kind, bool show) {
  h.Build(5);
  h.BindAllSlides();
  slideshow::SlideScene& s = h.scene();
  s.SlideX = std::int16_t((s.ScreenWidth - slideshow::kSlideWidth) / 2);
  s.SlideY = std::int16_t((s.ScreenHeight - slideshow::kSlideHeight) / 2);
  s.ActiveKind = 8;
  s.DrawSlide = 3;
  s.TransitionStep = slideshow::kTransitionSteps - 1;
  slideshow::ShowStep(s);  // slide 3 on screen
  s.ActiveKind = std::int16_t(kind);
  s.ShownSlide = 3;
  s.DrawSlide = show ? std::int16_t(4) : std::int16_t(slideshow::kBlankSlide);
}

void BM_ShowStep(benchmark::State& state) {
  Harness h({int(state.range(1)), int(state.range(2))}, 1);
  Ready(h, int(state.range(0)), /*show=*/true);
  slideshow::SlideScene& s = h.scene();
  for (auto _ : state) {
    s.TransitionStep = kMidStep - 1;
    slideshow::ShowStep(s);
  }
  benchmark::DoNotOptimize(s.BackBuffer.Data());
}

void BM_HideStep(benchmark::State& state) {
  Harness h({int(state.range(1)), int(state.range(2))}, 1);
  Ready(h, int(state.range(0)), /*show=*/false);
  slideshow::SlideScene& s = h.scene();
  for (auto _ : state) {
    s.TransitionStep = kMidStep - 1;
    slideshow::HideStep(s);
  }
  benchmark::DoNotOptimize(s.BackBuffer.Data());
}

void KindsAndScreens(benchmark::internal::Benchmark* b) {
  b->ArgNames({"kind", "w", "h"});
  for (int kind = 0; kind < slideshow::kTransitionKinds; ++kind) {
    b->Args({kind, 1920, 1080})->Args({kind, 3840, 2160});
  }
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ShowStep)->Apply(KindsAndScreens);
BENCHMARK(BM_HideStep)->Apply(KindsAndScreens);

}  // namespace
