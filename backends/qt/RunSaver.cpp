#include "backends/qt/RunSaver.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "backends/posix/TerminationSignal.h"
#include "backends/qt/DialogSupport.h"
#include "backends/qt/QtSystem.h"
#include "backends/regfile/FileRegistry.h"
#include "shell/Texts.h"

namespace platform::qt {

namespace {

class QtApplication final : public shell::Application {
 public:
  QtApplication(QApplication& app, ConfigDialogFactory makeConfigDialog, std::uint32_t started)
      : app_(app),
        started_(started),
        system_(std::make_unique<platform::FileRegistry>(platform::DefaultRegistryPath())),
        makeConfigDialog_(std::move(makeConfigDialog)) {}

  void SetTitle(std::string_view title) override { title_ = FromUtf8(title); }

  shell::SystemServices& System() override { return system_; }

  // The saver window is never the toolkit's: it is drawn on X11 or on
  // Wayland without it. Reached only where the user named another toolkit
  // platform (QT_QPA_PLATFORM=offscreen), which then serves the dialogs alone.
  void RunSaverWindow(const shell::PreviewHost& host, const shell::Deliverable&,
                      const shell::HostOptions& given) override {
    // A preview's parent is no window on such a platform: the preview ends
    // at once and quietly, as wherever its parent is gone.
    if (host.preview) return;
    if (given.Hosted()) {
      Fail("a screen-saver host's window can only be drawn into on X11 (QT_QPA_PLATFORM=xcb)");
      return;
    }
    Fail("the saver window is shown on X11 or Wayland, not on the platform QT_QPA_PLATFORM "
         "names");
  }

  void RunConfigDialog(const shell::Deliverable& deliverable) override {
    platform::qt::RunConfigDialog(system_, makeConfigDialog_, deliverable.appTitle);
  }

  void ShowException(std::string_view message) override {
    if (HeadlessPlatform()) {
      Fail(message);
      return;
    }
    ShowErrorReport(nullptr, title_.toStdString(), message);
  }

  // The exit code: 1 when a failure was reported on standard error.
  int ExitCode() const { return failed_ || system_.StandardErrorReports() > 0 ? 1 : 0; }

  QtSystem& Services() { return system_; }

 private:
  void Fail(std::string_view message) {
    failed_ = true;
    const std::string title = title_.toStdString();
    std::fprintf(stderr, "%s: %.*s\n", title.c_str(), int(message.size()), message.data());
  }

  bool failed_ = false;
  QApplication& app_;
  std::uint32_t started_;
  QtSystem system_;
  ConfigDialogFactory makeConfigDialog_;
  QString title_;
};

// Qt's own texts (the colour dialog, message box buttons) in the user's language.
void InstallQtTranslation(QApplication& app, QTranslator& translator) {
  if (translator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&translator);
  }
}

bool IsSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Whether Qt would pick its Wayland platform.
bool WantsWayland() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return std::strncmp(platform, "wayland", 7) == 0;
  if (!IsSet("WAYLAND_DISPLAY")) return false;
  const char* session = std::getenv("XDG_SESSION_TYPE");
  return !IsSet("DISPLAY") || (session && std::strcmp(session, "wayland") == 0);
}

// A preview and a host's window are X11 windows: on a Wayland session the
// saver joins them through XWayland. Returns why that cannot be, or an empty
// text.
std::string UseX11ForForeignWindows(std::span<const std::string> args,
                                    const std::optional<shell::HostOptions>& options) {
  const bool foreign =
      options ? options->Hosted() : shell::SelectMode(args) == shell::SaverMode::Preview;
  if (!foreign || !WantsWayland()) return {};
  if (!IsSet("DISPLAY")) {
    return "a preview or a screen-saver host's window is an X11 window, and Wayland has no "
           "such windows: run it with XWayland (DISPLAY is not set)";
  }
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  return {};
}

// Why Qt could open no display, or an empty text when it can. Qt itself would
// abort the program on an X display that does not answer.
std::string DisplayProblem() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool wantsX11 =
      platform && *platform ? std::strncmp(platform, "xcb", 3) == 0 : !WantsWayland();
  if (!wantsX11) return {};
  if (!IsSet("DISPLAY")) {
    return "no display to show on (DISPLAY is not set). Run it from a desktop session or a "
           "screen-saver host, or name an X display with -display DPY; --help lists the "
           "options.";
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  const bool ok = c && xcb_connection_has_error(c) == 0;
  if (c) xcb_disconnect(c);
  if (ok) return {};
  return std::string("cannot open the display '") + std::getenv("DISPLAY") + "'";
}

// How the desktop tells this program's windows from the other savers' (task
// bar, Alt-Tab): WM_CLASS "torvane", "Torvane" (Qt takes the instance from
// the program's name and the class from the application name, which stays
// ASCII in every language), and the saver's own icon, the one its menu
// entries show (Icon=torvane, from the icon theme).
void IdentifyWindows(const std::string& program) {
  QString name = QString::fromStdString(program);
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  QApplication::setApplicationName(name);
  QGuiApplication::setDesktopFileName(QString::fromStdString(program) +
                                      QStringLiteral("-settings"));
  const QIcon icon = QIcon::fromTheme(QString::fromStdString(program));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

std::string ProgramName(int argc, char** argv) {
  if (argc < 1 || !argv[0]) return "saver";
  const char* slash = std::strrchr(argv[0], '/');
  return slash ? slash + 1 : argv[0];
}

}  // namespace

bool ShowMessage(std::string_view program, std::string_view caption, std::string_view text) {
  // The application object of the module, made for the first message and
  // kept: Qt allows one per process.
  static std::string name;
  static char* argv[] = {nullptr, nullptr};
  static int argc = 1;
  static std::unique_ptr<QApplication> app;
  static QTranslator translator;
  if (!app) {
    if (!DisplayProblem().empty()) return false;
    name = std::string(program);
    argv[0] = name.data();
    app = std::make_unique<QApplication>(argc, argv);
    InstallQtTranslation(*app, translator);
    InstallDialogFontSubstitution();
    IdentifyWindows(name);
  }
  if (HeadlessPlatform()) return false;
  QMessageBox::information(nullptr, FromUtf8(caption), TranslatedMessage(text));
  return true;
}

void RunConfigDialog(shell::SystemServices& system, const ConfigDialogFactory& makeConfigDialog,
                     std::string_view appTitle) {
  if (!makeConfigDialog) return;
  std::unique_ptr<QDialog> dialog = makeConfigDialog(system, appTitle);
  if (!dialog) {
    // It closed itself while being created: its settings could be neither
    // read nor stored. It says so rather than vanishing, and stores nothing.
    system.MessageBox(shell::Text(shell::TextId::KeyNotOpened, shell::Language::Japanese),
                      appTitle);
    return;
  }
  // The dialog is the program's main window: when it closes, the program ends.
  dialog->exec();
}

int RunSaver(int argc, char** argv, const shell::Deliverable& deliverable,
             ConfigDialogFactory makeConfigDialog) {
  const std::uint32_t started = MonotonicTick();
  // Taken before QApplication, which removes the arguments it knows (such as
  // -display or -style) from argv: the switches belong to the saver.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const std::string program = ProgramName(argc, argv);
  // --help, --version and a host command line that cannot be understood need no display.
  if (std::optional<shell::EarlyAnswer> answer =
          shell::AnswerWithoutWindow(args, std::getenv(shell::kHostWindowVariable), program,
                                     SAVER_VERSION, deliverable.runOptions)) {
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    return answer->exitCode;
  }
  // The options once more, for what must be settled before Qt starts: the
  // display, and X11 for a window that is not the saver's own.
  std::optional<shell::HostOptions> options;
  try {
    options = shell::ParseHostOptions(args, std::getenv(shell::kHostWindowVariable),
                                      deliverable.runOptions);
  } catch (const shell::UsageError&) {
    // answered above
  }
  if (options && !options->display.empty()) ::setenv("DISPLAY", options->display.c_str(), 1);
  std::string problem = UseX11ForForeignWindows(args, options);
  if (problem.empty()) problem = DisplayProblem();
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
    return 1;
  }
  int code = 0;
  {
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication app(qt_argc, argv);
    QTranslator translator;
    InstallQtTranslation(app, translator);
    // Dialog texts are written for this face; fontconfig knows no alias for it.
    InstallDialogFontSubstitution();
    IdentifyWindows(program);
    QtApplication application(app, std::move(makeConfigDialog), started);
    // Where nothing can be seen, a message box would wait for ever for a click.
    application.Services().ReportOnStandardError(HeadlessPlatform());
    code = shell::EntryPoint(args, application, deliverable,
                             shell::CommandLineRules::SwitchesAndOptions);
    if (code == 0) code = application.ExitCode();
  }
  // Cleaned up after a signal: end by it, as every program that a signal
  // stops does (the host logs "killed by SIGTERM", not an exit status).
  platform::posix::EndByTerminationSignal();
  return code;
}

}  // namespace platform::qt
