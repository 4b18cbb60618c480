// The process-wide services of the Qt backend on Linux (X11).
//
// There is no screen-saver password provider on this platform: locking the
// screen is the desktop's own locker's task, which a saver must never pretend
// to be. So the backend reports the platform id on which the saver does not
// ask for a password, and loads no password library.
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Registry.h"
#include "shell/Platform.h"

namespace platform::qt {

class QtSystem final : public shell::SystemServices {
 public:
  explicit QtSystem(std::unique_ptr<platform::Registry> store);

  // The whole screen: the rectangle from 0, 0 that holds every monitor (with
  // one monitor, that monitor).
  gfx::Size ScreenSize() override;
  std::vector<gfx::Rect> Monitors() override;  // MonitorRects()
  gfx::Point CursorPos() override;
  void ShowCursor(bool show) override;
  std::optional<std::uint32_t> PlatformId() override;
  std::uint32_t TickCount() override;
  std::uint32_t CalendarSeconds() override;
  platform::Registry& Store() override;
  std::string SystemDirectory(std::size_t capacity) override;
  std::unique_ptr<shell::PasswordLibrary> LoadLibrary(const std::string& path) override;
  bool GetWindowRect(std::uint32_t handle, std::int32_t& left, std::int32_t& top,
                     std::int32_t& right, std::int32_t& bottom) override;
  void MessageBox(std::string_view text, std::string_view caption) override;

  // Where no window can be shown (the offscreen and minimal platforms),
  // message boxes go to standard error instead, and are counted.
  void ReportOnStandardError(bool on) { reportOnStderr_ = on; }
  int StandardErrorReports() const { return stderrReports_; }

 private:
  std::unique_ptr<platform::Registry> store_;
  int cursorHidden_ = 0;
  bool reportOnStderr_ = false;
  int stderrReports_ = 0;
};

// The system's tick: milliseconds of the monotonic clock, wrapping at 2^32.
std::uint32_t MonotonicTick();

// Whether handle names an X11 window that can hold a preview: an existing
// window that is not a screen's root window.
bool IsPreviewParent(std::uint32_t handle);

// The size of an X11 window; nullopt when it does not exist (or without X11).
std::optional<gfx::Size> X11WindowSize(std::uint32_t handle);

// The root window of the X server's default screen; 0 without X11.
std::uint32_t X11RootWindow();

// The device pixel ratio of the primary screen (1 without one): how many real
// pixels make one of Qt's device-independent ones.
qreal DevicePixelRatio();

// The monitors' rectangles in the screen's real pixels, the primary one first.
std::vector<gfx::Rect> MonitorRects();

// Whether Qt runs on a Wayland compositor: no positioned windows, no grabs,
// no cursor position, no foreign windows.
bool OnWayland();

// Whether Qt's platform shows nothing anyone can see (offscreen, minimal).
bool HeadlessPlatform();

}  // namespace platform::qt
