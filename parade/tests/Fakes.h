// Stand-ins for what the parade sees of the program around it: an in-memory
// settings store, content services with a scripted tick count that count the
// presents, and a harness that owns one content with everything it needs.
//
//   parade::testing::Harness h({.width = 640, .height = 480}, /*seed=*/7);
//   h.content.SetSettings({.Delay = 60, .Member = 3, .Speed = 4, .SolidMode = 1});
//   h.content.BuildScene();
//   h.services.now += 10;
//   h.content.RenderFrame();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "parade/Parade.h"
#include "parade/ParadeArt.h"
#include "platform/MemoryRegistry.h"
#include "shell/Content.h"

namespace parade {

// Test messages show states and phases as their numbers.
inline void PrintTo(WalkerState state, std::ostream* out) { *out << int(state); }
inline void PrintTo(BackgroundPhase phase, std::ostream* out) { *out << int(phase); }

// The content's scene state, writable: tests place walkers and set clocks
// and phases directly.
struct ParadeContentTestAccess {
  // The state to set up directly. A scene changed from outside is drawn
  // afresh, and presented whole, by the next frame.
  static SceneState& Scene(ParadeContent& content) {
    content.wholeFrame_ = true;
    return content.scene_;
  }
  // For changes that leave the picture as it is (counters, clocks): the next
  // frame draws only what it would have drawn anyway.
  static SceneState& Pacing(ParadeContent& content) { return content.scene_; }
};

}  // namespace parade

namespace parade::testing {

// Keys and values held in memory; names compare without regard to ASCII case.
using FakeRegistry = platform::MemoryRegistry;

// Content services on a simulated clock. TickCount answers `now` and then
// adds `autoAdvance` to it.
class FakeServices : public shell::ContentServices {
 public:
  explicit FakeServices(gfx::Size screen) : screen_(screen) {}

  std::uint32_t TickCount() override {
    ++tickReads;
    const std::uint32_t t = now;
    now += autoAdvance;
    return t;
  }
  gfx::Size ScreenSize() override { return screen_; }
  platform::Registry& Store() override { return store; }
  // Keeps what a window would show: only the changed pixels are copied.
  void Present(const gfx::Bitmap& back_buffer, const gfx::Region& changed) override {
    ++presents;
    if (changed.Empty()) ++emptyPresents;
    gfx::CopyRegion(shown, back_buffer, changed);
  }
  void MessageBox(const char*, const char*) override { ++messages; }

  std::uint32_t now = 1000;
  std::uint32_t autoAdvance = 0;
  int tickReads = 0;
  int presents = 0;
  int emptyPresents = 0;
  gfx::Bitmap shown;  // the pixels presented so far
  int messages = 0;
  FakeRegistry store;

 private:
  gfx::Size screen_;
};

// One parade content with its store, clock, random source and art.
struct Harness {
  Harness(gfx::Size screen, std::uint32_t seed, const CharacterProfile& profile,
          ParadeArt artToUse);
  // Torvane with opaque synthetic art.
  Harness(gfx::Size screen, std::uint32_t seed);
  // The content refers to the members: a harness stays where it was made.
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  FakeServices services;
  shell::Random random;
  shell::RunningFlag running;
  shell::PreviewHost preview;
  ParadeArt art;
  ParadeContent content;

  SceneState& scene() { return ParadeContentTestAccess::Scene(content); }
  SceneState& pacing() { return ParadeContentTestAccess::Pacing(content); }
  Walker& walker(int i) { return scene().walkers[std::size_t(i)]; }
  // Settings in one call, then BuildScene.
  void Build(const SaverSettings& s);
  // Advances the clock by ms, then renders one frame.
  void Frame(std::uint32_t ms = 10);
};

}  // namespace parade::testing
