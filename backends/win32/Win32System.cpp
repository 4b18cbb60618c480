#include "backends/win32/Win32System.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include "backends/win32/Handles.h"
#include "backends/win32/WideText.h"
#include "backends/win32/WinApi.h"

namespace win32 {

namespace {

// The password services as the system exports them (stdcall on 32-bit x86).
using PwdChangePasswordAFn = DWORD(WINAPI*)(LPCSTR provider, HWND parent, DWORD, LPVOID);
using VerifyScreenSavePwdFn = BOOL(WINAPI*)(HWND window);

class Win32PasswordLibrary final : public shell::PasswordLibrary {
 public:
  explicit Win32PasswordLibrary(HMODULE module) : module_(module) {}
  ~Win32PasswordLibrary() override { ::FreeLibrary(module_); }
  Win32PasswordLibrary(const Win32PasswordLibrary&) = delete;
  Win32PasswordLibrary& operator=(const Win32PasswordLibrary&) = delete;

  ChangePasswordFn FindPwdChangePasswordA() override {
    auto fn = reinterpret_cast<PwdChangePasswordAFn>(
        reinterpret_cast<void*>(::GetProcAddress(module_, "PwdChangePasswordA")));
    if (fn == nullptr) return {};
    return [fn](const char* provider, std::uint32_t parent, std::uint32_t a, std::uint32_t b) {
      return std::int32_t(
          fn(provider, ToHwnd(parent), a, reinterpret_cast<LPVOID>(std::uintptr_t(b))));
    };
  }

  VerifyPasswordFn FindVerifyScreenSavePwd() override {
    auto fn = reinterpret_cast<VerifyScreenSavePwdFn>(
        reinterpret_cast<void*>(::GetProcAddress(module_, "VerifyScreenSavePwd")));
    if (fn == nullptr) return {};
    return [fn](std::uint32_t window) { return std::int32_t(fn(ToHwnd(window))); };
  }

 private:
  HMODULE module_;
};

// EnumDisplayMonitors' callback: adds the monitor's rectangle to the list,
// the primary one first (its scene draws from the window's own generator).
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
  const RECT& r = info.rcMonitor;
  auto& all = *reinterpret_cast<std::vector<gfx::Rect>*>(list);
  const gfx::Rect rect{int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)};
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    all.insert(all.begin(), rect);
  } else {
    all.push_back(rect);
  }
  return TRUE;
}

}  // namespace

// The virtual screen: the rectangle that holds every monitor, in the
// coordinates in which the primary monitor starts at 0, 0.
gfx::Size Win32System::ScreenSize() {
  return {::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

gfx::Point Win32System::ScreenOrigin() {
  return {::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN)};
}

std::vector<gfx::Rect> Win32System::Monitors() {
  std::vector<gfx::Rect> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  if (monitors.empty()) return shell::SystemServices::Monitors();
  return monitors;
}

gfx::Point Win32System::CursorPos() {
  POINT p{};
  ::GetCursorPos(&p);
  return {int(p.x), int(p.y)};
}

void Win32System::ShowCursor(bool show) { ::ShowCursor(show ? TRUE : FALSE); }

std::optional<std::uint32_t> Win32System::PlatformId() {
#if defined(SAVER_WIN32_TEST_HOOKS)
  // Test builds: the platform id a test asks for (Wine reports only the NT
  // family to 64-bit programs).
  if (const char* id = std::getenv("SAVER_TEST_PLATFORM_ID"); id != nullptr && *id != '\0') {
    return std::uint32_t(std::strtoul(id, nullptr, 10));
  }
#endif
  // The version record of the original query, whose size field is 148.
  OSVERSIONINFOA info{};
  static_assert(sizeof info == 148);
  info.dwOSVersionInfoSize = sizeof info;
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
  const BOOL ok = ::GetVersionExA(&info);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  if (!ok) return std::nullopt;
  return std::uint32_t(info.dwPlatformId);
}

std::uint32_t Win32System::TickCount() {
  // The 32-bit count that wraps after 49.7 days is what the contents pace against.
  return std::uint32_t(::GetTickCount());
}

std::uint32_t Win32System::CalendarSeconds() { return std::uint32_t(std::time(nullptr)); }

std::string Win32System::SystemDirectory(std::size_t capacity) {
  std::vector<char> buffer(capacity + 1, '\0');
  const UINT n = ::GetSystemDirectoryA(buffer.data(), UINT(capacity));
  // 0 on failure; the size needed when the buffer is too small.
  if (n == 0 || n >= capacity) return {};
  return std::string(buffer.data(), n);
}

std::unique_ptr<shell::PasswordLibrary> Win32System::LoadLibrary(const std::string& path) {
  HMODULE module = ::LoadLibraryA(path.c_str());
  if (module == nullptr) return nullptr;
  return std::make_unique<Win32PasswordLibrary>(module);
}

bool Win32System::GetWindowRect(std::uint32_t handle, std::int32_t& left, std::int32_t& top,
                                std::int32_t& right, std::int32_t& bottom) {
  const HWND window = ToHwnd(handle);
  RECT r{};
  if (handle == 0 || !::IsWindow(window) || !::GetWindowRect(window, &r)) return false;
  left = r.left;
  top = r.top;
  right = r.right;
  bottom = r.bottom;
  return true;
}

shell::Language UserLanguage() {
  return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_JAPANESE ? shell::Language::Japanese
                                                                      : shell::Language::English;
}

void Win32System::MessageBox(std::string_view text, std::string_view caption) {
  // The content hands its messages over in Japanese; shown in the user's language.
  ::MessageBoxW(nullptr, Widen(shell::InLanguage(text, UserLanguage())).c_str(),
                Widen(caption).c_str(), MB_OK | MB_SETFOREGROUND);
}

}  // namespace win32
