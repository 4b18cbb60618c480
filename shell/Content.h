// What a saver's content (the character parade or the slide show) sees of
// the program around it, and the three hooks through which the saver window
// drives it.
//
// A content keeps all of its state in one record that it owns; the hooks take
// no arguments. Everything from outside -- the tick count, the random
// generator (seeded by the shell), the settings store, the screen size, the
// preview rectangle and the place to present -- comes through ContentEnv, so
// a test or the capture tool can build as many contents as it likes, each with
// a simulated clock.
#pragma once

#include <cstdint>

#include "gfx/Bitmap.h"
#include "gfx/Region.h"
#include "platform/Registry.h"
#include "shell/Random.h"

namespace shell {

// The preview parent recorded by the entry point in preview mode.
struct PreviewHost {
  bool preview = false;
  std::uint32_t parent = 0;  // the parent's window handle
  // The parent's rectangle in screen coordinates.
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;

  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
};

// The services a content calls. Implemented by the saver window on a real
// platform and by the capture tool with a simulated clock.
class ContentServices {
 public:
  virtual ~ContentServices() = default;

  // Milliseconds, unsigned 32-bit, wrapping to 0.
  virtual std::uint32_t TickCount() = 0;
  // Size of the whole primary screen in pixels.
  virtual gfx::Size ScreenSize() = 0;
  // The current user's settings store.
  virtual platform::Registry& Store() = 0;
  // Shows the back buffer: copied at 0, 0 in full screen, stretched (nearest
  // neighbour) into the preview rectangle in preview mode. `changed` holds
  // every pixel that differs from the last frame presented (the whole buffer
  // for the first one); the platform may copy only those, and copies nothing
  // for an empty region. The buffer must stay alive, unmoved, until the next
  // present or the content's end: the platform repaints from it when asked.
  virtual void Present(const gfx::Bitmap& back_buffer, const gfx::Region& changed) = 0;
  // A message box with one OK button.
  virtual void MessageBox(const char* text, const char* caption) = 0;
};

// The running flag of one saver window: a member of its ViewForm (not a
// global), handed to the content through ContentEnv. 0 until the content's
// BuildScene sets it, cleared by FormClose; the full-screen loop runs while
// it is non-zero. The contents of every screen of one window (MultiScreen)
// share it, and the capture tool keeps one of its own.
struct RunningFlag {
  std::int16_t value = 0;
};

struct ContentEnv {
  ContentServices& services;
  Random& random;
  RunningFlag& running;
  const PreviewHost& preview;
};

// The three hooks, all called on the GUI thread.
class Content {
 public:
  virtual ~Content() = default;
  virtual void LoadSettings() = 0;  // once, from FormCreate
  virtual void BuildScene() = 0;    // once, right after LoadSettings; sets the running flag
  virtual void RenderFrame() = 0;   // by the frame loop; presents at most one frame

  // Milliseconds from the tick `now` until a RenderFrame call could present
  // a frame or move the content on (0: a call now could). Calls before then
  // would only pace themselves, so the frame loop may sleep instead of
  // making them. A content that cannot tell answers 0.
  virtual std::uint32_t MsUntilNextFrame(std::uint32_t /*now*/) const { return 0; }
};

}  // namespace shell
