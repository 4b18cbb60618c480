// The process-wide services of the Windows layer: screen, cursor, version,
// clock, system directory, the password-service libraries, foreign windows
// and message boxes, each on the Win32 function of the same purpose.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/win32/SystemRegistry.h"
#include "shell/Platform.h"
#include "shell/Texts.h"

namespace win32 {

// The language of the user's interface: Japanese when its primary language
// is Japanese, English otherwise. The savers' dialogs and messages speak it.
shell::Language UserLanguage();

class Win32System final : public shell::SystemServices {
 public:
  Win32System() = default;

  // The virtual screen, which holds every monitor.
  gfx::Size ScreenSize() override;
  gfx::Point ScreenOrigin() override;
  // From EnumDisplayMonitors, the primary one first.
  std::vector<gfx::Rect> Monitors() override;
  gfx::Point CursorPos() override;
  void ShowCursor(bool show) override;
  std::optional<std::uint32_t> PlatformId() override;
  std::uint32_t TickCount() override;
  std::uint32_t CalendarSeconds() override;
  platform::Registry& Store() override { return store_; }
  std::string SystemDirectory(std::size_t capacity) override;
  std::unique_ptr<shell::PasswordLibrary> LoadLibrary(const std::string& path) override;
  bool GetWindowRect(std::uint32_t handle, std::int32_t& left, std::int32_t& top,
                     std::int32_t& right, std::int32_t& bottom) override;
  void MessageBox(std::string_view text, std::string_view caption) override;

 private:
  SystemRegistry store_;
};

}  // namespace win32
