// The process-wide services of the saver on Wayland. The screen is what the
// saver window's surfaces report (a Wayland client learns no more), and the
// cursor's position is known only once the pointer has entered or moved over
// one of them. As on X11, no password library: locking is the desktop's own
// locker's task.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Registry.h"
#include "shell/Platform.h"

namespace platform::wayland {

class WaylandSystem final : public shell::SystemServices {
 public:
  explicit WaylandSystem(std::unique_ptr<platform::Registry> store);

  // The scenes' places in the saver's frame, the first output first.
  void SetMonitors(std::vector<gfx::Rect> monitors) { monitors_ = std::move(monitors); }
  // Where the pointer was first seen, which CursorPos answers from then on.
  void SetPointerOrigin(gfx::Point at) { pointerOrigin_ = at; }
  bool PointerOriginKnown() const { return pointerOrigin_.has_value(); }

  gfx::Size ScreenSize() override;
  std::vector<gfx::Rect> Monitors() override;
  gfx::Point CursorPos() override;
  void ShowCursor(bool) override {}  // the saver's surfaces hide it themselves
  std::optional<std::uint32_t> PlatformId() override { return shell::kPlatformNtFamily; }
  std::uint32_t TickCount() override;
  std::uint32_t CalendarSeconds() override;
  platform::Registry& Store() override { return *store_; }
  std::string SystemDirectory(std::size_t) override { return {}; }
  std::unique_ptr<shell::PasswordLibrary> LoadLibrary(const std::string&) override {
    return nullptr;
  }
  // Wayland names no other client's windows.
  bool GetWindowRect(std::uint32_t, std::int32_t&, std::int32_t&, std::int32_t&,
                     std::int32_t&) override {
    return false;
  }
  // On standard error: a message box would need a toolkit.
  void MessageBox(std::string_view text, std::string_view caption) override;
  int Reports() const { return reports_; }

 private:
  std::unique_ptr<platform::Registry> store_;
  std::vector<gfx::Rect> monitors_;
  std::optional<gfx::Point> pointerOrigin_;
  int reports_ = 0;
};

}  // namespace platform::wayland
