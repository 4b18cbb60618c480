#include "backends/win32/RunSaver.h"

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

class Win32Application final : public shell::Application {
 public:
  explicit Win32Application(ConfigDialogRunner runConfigDialog)
      : runConfigDialog_(std::move(runConfigDialog)) {}

  void SetTitle(std::string_view title) override { title_ = title; }
  shell::SystemServices& System() override { return system_; }

  void RunSaverWindow(const shell::PreviewHost& host, const shell::Deliverable& deliverable,
                      const shell::HostOptions& options) override {
    // The screen-saver hosts that name a window to draw into are X11 ones;
    // of the settings given for one run only the pixel scale is taken.
    if (options.Hosted()) {
      ShowException("a screen-saver host's window can only be drawn into on X11");
      return;
    }
    SaverWindow window(system_, host, deliverable, options);
    if (!window.Start()) return;  // a preview whose parent is no window ends at once
    RunMessageLoop();
  }

  void RunConfigDialog(const shell::Deliverable& deliverable) override {
    if (runConfigDialog_) runConfigDialog_(system_, deliverable.appTitle);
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

}  // namespace

int RunSaver(const shell::Deliverable& deliverable, ConfigDialogRunner runConfigDialog) {
  Win32Application application(std::move(runConfigDialog));
  return shell::EntryPoint(Arguments(), application, deliverable);
}

}  // namespace win32
