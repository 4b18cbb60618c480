#include "backends/win32/RunSaver.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "backends/win32/SaverWindow.h"
#include "backends/win32/WideText.h"
#include "backends/win32/Win32System.h"
#include "backends/win32/WinApi.h"

// After <windows.h>, which it needs.
#include <shellapi.h>

namespace win32 {

namespace {

// The mutex a full-screen saver holds while it runs, one per session: the
// thirteen savers share it, as the system runs one screen saver at a time.
constexpr const wchar_t* kShowMutex = L"Local\\Quillmere ScreenSaver full screen";

class Win32Application final : public shell::Application {
 public:
  Win32Application(ConfigDialogRunner runConfigDialog, std::uintptr_t owner)
      : runConfigDialog_(std::move(runConfigDialog)), owner_(owner) {}

  // The Linux hosts' variable is not consulted on Windows.
  const char* GetEnv(const char* name) override {
    return std::string_view(name) == shell::kHostWindowVariable ? nullptr : std::getenv(name);
  }

  void SetTitle(std::string_view title) override { title_ = title; }
  shell::SystemServices& System() override { return system_; }

  void RunSaverWindow(const shell::PreviewHost& host, const shell::Deliverable& deliverable,
                      const shell::HostOptions& options) override {
    // RunSaver hands the entry point switches only, so no host's options
    // arrive here: `options` is always the plain show.
    HANDLE running = nullptr;
    if (!host.preview) {
      running = ::CreateMutexW(nullptr, FALSE, kShowMutex);
      if (running != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(running);
        return;  // one full-screen saver runs already
      }
    }
    SaverWindow window(system_, host, deliverable, options);
    if (window.Start()) RunMessageLoop();  // a preview whose parent is no window ends at once
    if (running != nullptr) ::CloseHandle(running);
  }

  void RunConfigDialog(const shell::Deliverable& deliverable) override {
    if (runConfigDialog_) runConfigDialog_(system_, deliverable.appTitle, owner_);
  }

  // The standard error report: the text with the stop icon, captioned with
  // the application title.
  void ShowException(std::string_view message) override {
    ::MessageBoxW(nullptr, Widen(message).c_str(), Widen(title_).c_str(),
                  MB_OK | MB_ICONSTOP | MB_SETFOREGROUND);
  }

 private:
  Win32System system_;
  ConfigDialogRunner runConfigDialog_;
  std::uintptr_t owner_ = 0;
  std::string title_;
};

// The arguments after the program's name, as UTF-8.
std::vector<std::string> Arguments() {
  std::vector<std::string> args;
  int argc = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (argv == nullptr) return args;
  for (int i = 1; i < argc; ++i) args.push_back(Narrow(argv[i]));
  ::LocalFree(argv);
  return args;
}

// Windows reads argument 1 by its second character alone: handing the entry
// point "/" and that character keeps every switch's meaning and leaves
// nothing that reads as a Linux host's option ("--root" stays the show switch
// "-", "-root" the unknown switch "r": both show the saver).
std::vector<std::string> AsSwitches(std::vector<std::string> args) {
  if (!args.empty() && args[0].size() >= 2) args[0] = std::string("/") + args[0][1];
  return args;
}

// The window the settings dialog belongs to: the handle after "/c:" in
// argument 1, or argument 2; 0 when there is none.
std::uintptr_t ConfigOwner(const std::vector<std::string>& args) {
  std::optional<std::uint32_t> handle;
  if (!args.empty()) {
    if (const std::size_t colon = args[0].find(':'); colon != std::string::npos) {
      handle = shell::ParseHandle(std::string_view(args[0]).substr(colon + 1));
    } else if (args.size() >= 2) {
      handle = shell::ParseHandle(args[1]);
    }
  }
  return handle.value_or(0);
}

}  // namespace

int RunSaver(const shell::Deliverable& deliverable, ConfigDialogRunner runConfigDialog) {
  const std::vector<std::string> given = Arguments();
  const std::vector<std::string> args = AsSwitches(given);
  const shell::SaverMode mode = shell::SelectMode(args);
  // A preview handle that is missing or no number ends quietly, as one that
  // is no window does.
  if (mode == shell::SaverMode::Preview && (args.size() < 2 || !shell::ParseHandle(args[1]))) {
    return 0;
  }
  const std::uintptr_t owner = mode == shell::SaverMode::Configure ? ConfigOwner(given) : 0;
  Win32Application application(std::move(runConfigDialog), owner);
  return shell::EntryPoint(args, application, deliverable);
}

}  // namespace win32
