/*
 * Turns the command line into calls on the Application. Where the rules allow host options these
 * are tried first, and once they parse, the switches are not looked at. Otherwise SelectMode picks
 * the full-screen saver, the settings dialog, the preview or the password change. A conversion or
 * usage error thrown on the way is shown as a message, and the exit code is still 0.
 */
#include "shell/EntryPoint.h"

#include "shell/CommandLine.h"

namespace shell {

namespace {
constexpr const char* kChangePasswordLibrary = "\\MPR.DLL";
constexpr const char* kPasswordProvider = "SCRSAVE";
constexpr std::size_t kMaxPath = 260;

void ChangePassword(std::span<const std::string> args, SystemServices& system) {
  std::uint32_t parent = 0;
  // A missing or unreadable handle becomes 0 and the call still goes ahead, whereas preview mode
  // reports it as an error.
  if (args.size() >= 2) parent = ParseHandle(args[1]).value_or(0);
  std::unique_ptr<PasswordLibrary> library =
      system.LoadLibrary(system.SystemDirectory(kMaxPath) + kChangePasswordLibrary);
  if (!library) return;
  if (PasswordLibrary::ChangePasswordFn change = library->FindPwdChangePasswordA()) {
    // The function pointer comes from library, which therefore has to stay loaded until the call
    // returns. The call's result is not looked at.
    change(kPasswordProvider, parent, 0, 0);
  }
}
}  // namespace

int EntryPoint(std::span<const std::string> args, Application& app, const Deliverable& deliverable,
               CommandLineRules rules) {
  app.SetTitle(deliverable.appTitle);
  try {
    PreviewHost host;
    std::optional<HostOptions> options;
    if (rules == CommandLineRules::SwitchesAndOptions) {
      options = ParseHostOptions(args, app.GetEnv(kHostWindowVariable), deliverable.runOptions);
    }
    if (options) {
      if (!options->help && !options->version) app.RunSaverWindow(host, deliverable, *options);
      return 0;
    }
    switch (SelectMode(args)) {
      case SaverMode::Show:
        app.RunSaverWindow(host, deliverable, HostOptions{});
        break;
      case SaverMode::Configure:
        app.RunConfigDialog(deliverable);
        break;
      case SaverMode::Preview: {
        // argument 2 is required: its absence is a failed conversion of an empty text
        host.parent = HandleOrThrow(args.size() >= 2 ? std::string_view(args[1]) : "");
        // The result is not checked: a handle that is no window leaves the
        // rectangle all zero, a 0 × 0 preview.
        app.System().GetWindowRect(host.parent, host.left, host.top, host.right, host.bottom);
        host.preview = true;
        app.RunSaverWindow(host, deliverable, HostOptions{});
        break;
      }
      case SaverMode::ChangePassword:
        ChangePassword(args, app.System());
        break;
    }
  } catch (const ConversionError& e) {
    app.ShowException(e.what());
  } catch (const UsageError& e) {
    app.ShowException(e.what());
  }
  return 0;
}

}  // namespace shell
