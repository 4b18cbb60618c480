// The process-wide services of the saver on X11, straight from the X server.
//
// There is no screen-saver password provider on this platform: locking the
// screen is the desktop's own locker's task, which a saver must never pretend
// to be. So the backend reports the platform id on which the saver does not
// ask for a password, and loads no password library.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "backends/x11/Connection.h"
#include "platform/Registry.h"
#include "shell/Platform.h"

namespace platform::x11 {

class X11System final : public shell::SystemServices {
 public:
  // report: shows a message box (caption, text); null or false when it
  // could not, and the message goes to standard error instead.
  using MessageReporter = std::function<bool(std::string_view caption, std::string_view text)>;

  X11System(Connection& x, std::unique_ptr<platform::Registry> store,
            MessageReporter report = {});

  // The whole screen: the rectangle from 0, 0 that holds every monitor.
  gfx::Size ScreenSize() override;
  // Asked once, and again after ForgetMonitors (the screen changed).
  std::vector<gfx::Rect> Monitors() override;
  void ForgetMonitors() { monitors_.reset(); }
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

  // Whether the display-wide cursor counter hides the cursor now.
  bool CursorHidden() const { return cursorHidden_ > 0; }
  // Called whenever that changes.
  void OnCursorChange(std::function<void()> changed) { cursorChanged_ = std::move(changed); }
  // Messages that went to standard error.
  int StandardErrorReports() const { return stderrReports_; }

 private:
  Connection& x_;
  std::unique_ptr<platform::Registry> store_;
  MessageReporter report_;
  std::optional<std::vector<gfx::Rect>> monitors_;
  int cursorHidden_ = 0;
  int stderrReports_ = 0;
  std::function<void()> cursorChanged_;
};

// The system's tick: milliseconds of the monotonic clock, wrapping at 2^32.
std::uint32_t MonotonicTick();

}  // namespace platform::x11
