// Stand-ins for what the slide show sees of the program around it, synthetic
// slides, and a harness that owns one content with everything it needs.
//
//   slideshow::testing::Harness h({800, 600}, /*seed=*/7);
//   h.content.SetSettings({.Delay = 5});
//   h.content.BuildScene();
//   h.Call(10);                 // the clock moves 10 ms, then one RenderFrame
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/MemoryRegistry.h"
#include "shell/Content.h"
#include "slideshow/SlideArt.h"
#include "slideshow/SlideShow.h"

namespace slideshow {

// Test messages show a phase as its number.
inline void PrintTo(SlidePhase phase, std::ostream* out) { *out << int(phase); }

// The content's scene state, writable: tests set phases, steps, places and
// clocks directly.
struct SlideShowContentTestAccess {
  static SlideScene& Scene(SlideShowContent& content) { return content.scene_; }
};

}  // namespace slideshow

namespace slideshow::testing {

// Keys held in memory; names compare without regard to ASCII case.
using MemoryStore = platform::MemoryRegistry;

struct MessageRecord {
  std::string text;
  std::string caption;
};

// Content services on a simulated clock that answers `now`.
class FakeServices final : public shell::ContentServices {
 public:
  explicit FakeServices(gfx::Size screen) : screen_(screen), store_(&memory) {}

  std::uint32_t TickCount() override { return now; }
  gfx::Size ScreenSize() override { return screen_; }
  platform::Registry& Store() override { return *store_; }
  // Keeps what a window would show: only the changed pixels are copied.
  void Present(const gfx::Bitmap& back_buffer, const gfx::Region& changed) override {
    ++presents;
    if (changed.Empty()) ++emptyPresents;
    gfx::CopyRegion(shown, back_buffer, changed);
  }
  void MessageBox(const char* text, const char* caption) override {
    messages.push_back({text, caption});
  }
  void UseStore(platform::Registry& store) { store_ = &store; }

  std::uint32_t now = 1000;
  int presents = 0;
  int emptyPresents = 0;
  gfx::Bitmap shown;  // the pixels presented so far
  std::vector<MessageRecord> messages;
  MemoryStore memory;

 private:
  gfx::Size screen_;
  platform::Registry* store_;
};

// The colour of pixel (x, y) of synthetic slide k (0 .. 14): every pixel of
// every slide differs from every other and none is black, so a misplaced,
// mirrored or missing copy shows.
constexpr gfx::ColorRef SlidePixel(int k, int x, int y) {
  return gfx::ColorRef::FromStored(std::uint32_t(x) | (std::uint32_t(y) << 10) |
                                   (std::uint32_t(k + 1) << 19));
}

// Fifteen synthetic slides and an all-black BlankSlide.
const SlideArt& TestArt();

// One slide-show content with its clock, store, random source and art.
struct Harness {
  Harness(gfx::Size screen, std::uint32_t seed);
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  FakeServices services;
  shell::Random random;
  shell::RunningFlag running;
  shell::PreviewHost preview;
  SlideShowContent content;

  SlideScene& scene() { return SlideShowContentTestAccess::Scene(content); }
  // Settings, then BuildScene.
  void Build(std::int32_t delay);
  // Moves the clock by ms, then one call of the frame loop.
  void Call(std::uint32_t ms);
  // Puts every picture of TestArt() in the SlideTable, as if the show had
  // acquired them all: for tests that draw transition steps themselves.
  void BindAllSlides();
  // Calls with ms between them until the phase is `phase` (at most `limit`
  // calls); false when it never came.
  bool RunUntilPhase(SlidePhase phase, std::uint32_t ms = 10, int limit = 1'000'000);
};

}  // namespace slideshow::testing
