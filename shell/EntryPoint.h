// The entry point shared by every deliverable: selects the run mode from the
// command line and creates the one window that mode needs.
#pragma once

#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "shell/CommandLine.h"
#include "shell/Content.h"
#include "shell/Platform.h"
#include "shell/ViewForm.h"

namespace shell {

// What makes one deliverable different from another.
struct Deliverable {
  std::string_view appTitle;   // caption of the application and its error reports
  int firstIntervalMs;         // first tick of the saver window's timer
  ContentFactory makeContent;  // the content behind the saver window
  // The content's settings key, where the pixel scale "Scale" may be stored
  // (empty: nowhere).
  std::string_view settingsKey = {};
  // The settings a host may give for one run, as --help lists them.
  std::span<const RunOption> runOptions = {};
  // Starts the work the saver window will need (decoding its pictures), once
  // the command line has been read and asks for a window; empty when there
  // is nothing to start. The platform calls it at most once, before the
  // first content is made.
  std::function<void()> prepare = {};
};

// The toolkit's application object.
class Application {
 public:
  virtual ~Application() = default;
  virtual void SetTitle(std::string_view title) = 0;
  virtual SystemServices& System() = 0;
  // Creates the saver window (full screen, a child of host.parent in
  // preview, or in the window that options name when options.Hosted()) and
  // runs the message loop until it closes. options also carries the settings
  // that replace stored ones for this run.
  virtual void RunSaverWindow(const PreviewHost& host, const Deliverable& deliverable,
                              const HostOptions& options) = 0;
  // Creates the settings dialog and runs the message loop until it closes.
  virtual void RunConfigDialog(const Deliverable& deliverable) = 0;
  // The standard error report: a message box with the text, captioned with
  // the application title.
  virtual void ShowException(std::string_view message) = 0;
  // The value of an environment variable, null when it is not set.
  virtual const char* GetEnv(const char* name) { return std::getenv(name); }
};

// The variable in which the screen-saver hosts name the window to draw into.
inline constexpr const char* kHostWindowVariable = "XSCREENSAVER_WINDOW";

// Runs the program for the arguments after its name; returns the exit code (0).
// With CommandLineRules::SwitchesAndOptions (Linux) the options come first
// (shell/CommandLine.h); --help and --version are answered before, without a
// window (AnswerWithoutWindow), and do nothing here. With SwitchesOnly
// (Windows) every command line follows the switch rules.
int EntryPoint(std::span<const std::string> args, Application& app, const Deliverable& deliverable,
               CommandLineRules rules = CommandLineRules::SwitchesOnly);

}  // namespace shell
