/*
 * Runs a saver program under Qt: it checks for a display, creates the QApplication, and gives the
 * shell's EntryPoint an adapter to call back through for the title, system services, saver window
 * and error boxes. One QtSystem over the default file registry serves both the shell and the
 * window. The saver window lives on the stack of its run call, which stays in Qt's event loop
 * until that loop quits.
 */
#include "platform/qt/RunSaver.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/QtSystem.h"
#include "platform/qt/SaverWindow.h"
#include "platform/regfile/FileRegistry.h"

namespace platform::qt {

namespace {

// The length goes along because a string_view need not end in a null character.
QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

class QtApplication final : public shell::Application {
 public:
  explicit QtApplication(QApplication& app)
      : app_(app),
        system_(std::make_unique<platform::FileRegistry>(platform::DefaultRegistryPath())) {}

  void SetTitle(std::string_view title) override {
    title_ = FromUtf8(title);
    QApplication::setApplicationDisplayName(title_);
  }

  shell::SystemServices& System() override { return system_; }

  void RunSaverWindow(const shell::PreviewHost& host,
                      const shell::Deliverable& deliverable) override {
    SaverWindow window(system_, host, deliverable);
    if (!window.Start()) return;  // a preview whose parent is no window ends at once
    app_.exec();
  }

  void RunConfigDialog(const shell::Deliverable&) override {
    // The settings dialog is not part of this build yet: nothing to show.
  }

  void ShowException(std::string_view message) override {
    QMessageBox::critical(nullptr, title_, FromUtf8(message));
  }

 private:
  QApplication& app_;
  QtSystem system_;
  QString title_;
};

bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(name);
    // A variable set to the empty string counts as unset.
    if (v && *v) return true;
  }
  return false;
}

}  // namespace

int RunSaver(int argc, char** argv, const shell::Deliverable& deliverable) {
  // Comes before QApplication, whose constructor aborts the process when no platform plugin can
  // start.
  if (!HaveDisplay()) {
    std::fprintf(stderr,
                 "%s: no display to show on (DISPLAY is not set). Run it in a desktop session, "
                 "or use saver-capture for an offscreen run.\n",
                 argc > 0 ? argv[0] : "saver");
    return 1;
  }
  QApplication app(argc, argv);
  // Dialog texts are written for this face; fontconfig knows no alias for it.
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
  std::vector<std::string> args;
  // QApplication has already taken its own options out of argc and argv, so the shell sees only
  // the rest; argv[0] is skipped.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  QtApplication application(app);
  return shell::EntryPoint(args, application, deliverable);
}

}  // namespace platform::qt
