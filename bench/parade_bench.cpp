// One frame of the character parade with twenty walkers, at 1920 × 1080 and
// 3840 × 2160, without presenting it: a move frame and an idle frame touch
// only the walkers' rectangles, a switch frame refills the whole screen.
#include <benchmark/benchmark.h>

#include "parade/tests/Fakes.h"

namespace {

using parade::testing::Harness;

constexpr parade::SaverSettings Settings(int speed) {
  // The longest Delay: no switch comes unless a benchmark asks for one.
  return {.Color = 0, .Delay = 2147483, .Member = 20, .Speed = speed, .SolidMode = 1};
}

void BM_MoveFrame(benchmark::State& state) {
  Harness h({int(state.range(0)), int(state.range(1))}, 12345);
  h.Build(Settings(5));  // every frame a move frame
  for (auto _ : state) h.Frame(10);
  benchmark::DoNotOptimize(h.content.State().BackBuffer.Data());
}

void BM_IdleFrame(benchmark::State& state) {
  Harness h({int(state.range(0)), int(state.range(1))}, 12345);
  h.Build(Settings(0));
  for (auto _ : state) {
    h.pacing().MoveCounter = 0;  // stays an idle frame
    h.Frame(10);
  }
  benchmark::DoNotOptimize(h.content.State().BackBuffer.Data());
}

void BM_SwitchFrame(benchmark::State& state) {
  Harness h({int(state.range(0)), int(state.range(1))}, 12345);
  const parade::SaverSettings s = Settings(5);
  h.Build(s);
  for (auto _ : state) {
    h.pacing().BackgroundPhase = parade::BackgroundPhase::Cover;
    h.pacing().PhaseElapsedMs = s.Delay * 1000 - 1;  // due on this move frame
    h.Frame(10);
  }
  benchmark::DoNotOptimize(h.content.State().BackBuffer.Data());
}

void Screens(benchmark::internal::Benchmark* b) {
  b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_MoveFrame)->Apply(Screens);
BENCHMARK(BM_IdleFrame)->Apply(Screens);
BENCHMARK(BM_SwitchFrame)->Apply(Screens);

}  // namespace
