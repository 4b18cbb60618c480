// What the heap holds while a saver runs at 1920 × 1080 with its built-in
// pictures: the counters heldMB (the most it held between two frames, above
// what it held before the pictures were decoded) and endMB (at the end).
// The time is that of the whole run and tells little.
//
//   build/bench/memory_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>

#include "assets_slideshow.h"
#include "assets_torvane.h"
#include "parade/Parade.h"
#include "parade/ParadeArt.h"
#include "parade/profiles/Profiles.h"
#include "platform/MemoryRegistry.h"
#include "savers/PendingSlides.h"
#include "shell/Content.h"
#include "slideshow/SlideArt.h"
#include "slideshow/SlideShow.h"

namespace {

constexpr gfx::Size kScreen{1920, 1080};
constexpr double kMB = 1e6;

// A screen that keeps nothing of what is presented: only the content's own
// memory counts.
class Screen final : public shell::ContentServices {
 public:
  std::uint32_t TickCount() override { return now; }
  gfx::Size ScreenSize() override { return kScreen; }
  platform::Registry& Store() override { return store_; }
  void Present(const gfx::Bitmap&, const gfx::Region&) override {}
  void MessageBox(const char*, const char*) override {}

  std::uint32_t now = 1000;
  shell::Random random{7};
  shell::RunningFlag running;
  shell::PreviewHost preview;
  shell::ContentEnv Env() { return {*this, random, running, preview}; }

 private:
  platform::MemoryRegistry store_;
};

// Bytes in use on the heap, small blocks and mapped ones (screen buffers).
std::size_t HeapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

struct HeapWatch {
  std::size_t base = HeapBytes();
  std::size_t most = 0;
  void Sample() { most = std::max(most, HeapBytes() - std::min(HeapBytes(), base)); }
  void Report(benchmark::State& state) const {
    state.counters["heldMB"] = double(most) / kMB;
    state.counters["endMB"] = double(HeapBytes() - std::min(HeapBytes(), base)) / kMB;
  }
};

// Torvane with twenty walkers, through a switch of the background picture.
void BM_ParadeHeap(benchmark::State& state) {
  for (auto _ : state) {
    HeapWatch heap;
    const parade::CharacterProfile& profile = parade::profiles::Torvane();
    std::optional<parade::ParadeArt> art = parade::LoadParadeArt(profile, assets::torvane::Files());
    if (!art) {
      state.SkipWithError("the built-in pictures do not decode");
      return;
    }
    heap.Sample();
    Screen screen;
    parade::ParadeContent content(profile, *art, screen.Env());
    content.SetSettings({.Color = 0, .Delay = 1, .Member = 20, .Speed = 5, .SolidMode = 1});
    content.BuildScene();
    for (int frame = 0; frame < 600; ++frame) {
      screen.now += 10;
      content.RenderFrame();
      heap.Sample();
    }
    heap.Report(state);
  }
}
BENCHMARK(BM_ParadeHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

// The slide show through all fifteen slides and back to the first, on its
// pictures decoded all at once (range 0) or each when it is drawn (range 1).
void BM_SlideShowHeap(benchmark::State& state) {
  const bool onDemand = state.range(0) != 0;
  for (auto _ : state) {
    HeapWatch heap;
    std::optional<slideshow::SlideArt> art;
    std::optional<savers::PendingSlides> slides;
    std::optional<slideshow::DecodedSlides> decoded;
    slideshow::SlidePictures* pictures = nullptr;
    if (onDemand) {
      pictures = &slides.emplace("memory_bench", assets::slideshow::Files());
    } else {
      art = slideshow::LoadSlideArt(assets::slideshow::Files());
      if (!art) {
        state.SkipWithError("the built-in slides do not decode");
        return;
      }
      pictures = &decoded.emplace(*art);
    }
    heap.Sample();
    Screen screen;
    {
      slideshow::SlideShowContent content(*pictures, screen.Env());
      content.SetSettings({.Delay = 0});
      content.BuildScene();
      for (int call = 0; call < 16 * 700; ++call) {
        screen.now += 10;
        content.RenderFrame();
        heap.Sample();
      }
    }
    heap.Report(state);
  }
}
BENCHMARK(BM_SlideShowHeap)
    ->ArgName("onDemand")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
