// What the saver shell needs of the operating system and the windowing
// toolkit. The shell's logic (mode selection, window lifecycle, dismissal,
// the close query, the frame loop) is written against these interfaces only,
// so it runs the same over Qt, a native Windows layer, or a test's fake.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Region.h"
#include "platform/Registry.h"
#include "shell/Content.h"

namespace shell {

// Platform id of the operating-system version query on which the system, not
// the saver, asks for the password when the saver closes.
inline constexpr std::uint32_t kPlatformNtFamily = 2;

// A library of the system's screen-saver password services, loaded at run
// time; unloaded when destroyed. Each lookup is empty when the library has no
// function of that name.
class PasswordLibrary {
 public:
  using ChangePasswordFn = std::function<std::int32_t(const char* provider, std::uint32_t parent,
                                                      std::uint32_t, std::uint32_t)>;
  using VerifyPasswordFn = std::function<std::int32_t(std::uint32_t window)>;

  virtual ~PasswordLibrary() = default;
  virtual ChangePasswordFn FindPwdChangePasswordA() = 0;
  virtual VerifyPasswordFn FindVerifyScreenSavePwd() = 0;
};

// Process-wide services.
class SystemServices {
 public:
  virtual ~SystemServices() = default;

  // The size of the area a full-screen saver window covers: every monitor's
  // rectangle lies in it.
  virtual gfx::Size ScreenSize() = 0;
  // That area's top-left corner in screen coordinates: 0, 0 on X11; on
  // Windows the virtual screen's corner, negative where a monitor lies left
  // of or above the primary one.
  virtual gfx::Point ScreenOrigin() { return {}; }
  // The monitors' rectangles in screen coordinates, the primary one first;
  // by default one monitor over the whole area.
  virtual std::vector<gfx::Rect> Monitors() {
    const gfx::Point origin = ScreenOrigin();
    const gfx::Size size = ScreenSize();
    return {{origin.x, origin.y, size.width, size.height}};
  }
  virtual gfx::Point CursorPos() = 0;      // screen coordinates
  virtual void ShowCursor(bool show) = 0;  // the display-wide cursor counter
  // The operating-system version query: the platform id, or nullopt when the
  // query fails.
  virtual std::optional<std::uint32_t> PlatformId() = 0;
  virtual std::uint32_t TickCount() = 0;        // ms, wraps at 2^32
  virtual std::uint32_t CalendarSeconds() = 0;  // seeds the random generator
  virtual platform::Registry& Store() = 0;
  // The system directory, as a buffer of `capacity` characters would hold it.
  virtual std::string SystemDirectory(std::size_t capacity) = 0;
  // Loads a password-service library by path; null when it does not load.
  virtual std::unique_ptr<PasswordLibrary> LoadLibrary(const std::string& path) = 0;
  // The window rectangle of a foreign window; false when the handle is no window.
  virtual bool GetWindowRect(std::uint32_t handle, std::int32_t& left, std::int32_t& top,
                             std::int32_t& right, std::int32_t& bottom) = 0;
  // A message box with one OK button.
  virtual void MessageBox(std::string_view text, std::string_view caption) = 0;
};

// The saver window as the shell's logic drives it.
class ViewWindow {
 public:
  virtual ~ViewWindow() = default;

  virtual std::uint32_t Handle() = 0;
  // Position and size, relative to the parent in preview, in screen
  // coordinates otherwise.
  virtual void Place(int x, int y, int width, int height) = 0;
  // The window's own cursor shape: hidden (none) or the default arrow.
  virtual void SetCursorHidden(bool hidden) = 0;
  virtual void DisableInputMethod() = 0;
  virtual void HideTaskbarEntry() = 0;
  // Timer1: (re)starts the periodic timer with the interval, or stops it.
  virtual void StartTimer(int interval_ms) = 0;
  virtual void StopTimer() = 0;
  // Asks the window to close; the platform runs the close query, and
  // FormClose when it allows.
  virtual void RequestClose() = 0;
  // Handles every pending window event. With wait_ms > 0 it first waits up to
  // that long for an event when none is pending.
  virtual void ProcessEvents(int wait_ms) = 0;
  // Shows a frame at 0, 0 of the window, synchronously: the pixels of
  // `changed` (none for an empty region). The frame stays alive and unmoved
  // until the next present or the window's end; a repaint the system asks for
  // shows the whole of the last frame presented (black before the first).
  virtual void Present(const gfx::Bitmap& frame, const gfx::Region& changed) = 0;
};

}  // namespace shell
