#include "backends/qt/RunSaver.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/qt/DialogSupport.h"
#include "backends/qt/QtSystem.h"
#include "backends/qt/SaverWindow.h"
#include "backends/regfile/FileRegistry.h"

namespace platform::qt {

namespace {

class QtApplication final : public shell::Application {
 public:
  QtApplication(QApplication& app, ConfigDialogFactory makeConfigDialog)
      : app_(app),
        system_(std::make_unique<platform::FileRegistry>(platform::DefaultRegistryPath())),
        makeConfigDialog_(std::move(makeConfigDialog)) {}

  void SetTitle(std::string_view title) override {
    title_ = FromUtf8(title);
    // Not the application's display name: Qt would append it to every
    // window's caption, and the dialogs' caption is theirs alone.
    QApplication::setApplicationName(title_);
  }

  shell::SystemServices& System() override { return system_; }

  void RunSaverWindow(const shell::PreviewHost& host,
                      const shell::Deliverable& deliverable) override {
    SaverWindow window(system_, host, deliverable);
    if (!window.Start()) return;  // a preview whose parent is no window ends at once
    app_.exec();
  }

  void RunConfigDialog(const shell::Deliverable& deliverable) override {
    platform::qt::RunConfigDialog(system_, makeConfigDialog_, deliverable.appTitle);
  }

  void ShowException(std::string_view message) override {
    ShowErrorReport(nullptr, title_.toStdString(), message);
  }

 private:
  QApplication& app_;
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

bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

}  // namespace

void RunConfigDialog(shell::SystemServices& system, const ConfigDialogFactory& makeConfigDialog,
                     std::string_view appTitle) {
  if (!makeConfigDialog) return;
  std::unique_ptr<QDialog> dialog = makeConfigDialog(system, appTitle);
  if (!dialog) return;  // it closed itself while being created
  // The dialog is the program's main window: when it closes, the program ends.
  dialog->exec();
}

int RunSaver(int argc, char** argv, const shell::Deliverable& deliverable,
             ConfigDialogFactory makeConfigDialog) {
  if (!HaveDisplay()) {
    std::fprintf(stderr,
                 "%s: no display to show on (DISPLAY is not set). Run it in a desktop session, "
                 "or use saver-capture for an offscreen run.\n",
                 argc > 0 ? argv[0] : "saver");
    return 1;
  }
  // Taken before QApplication, which removes the arguments it knows (such as
  // -display or -style) from argv: the switches belong to the saver.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication app(qt_argc, argv);
  QTranslator translator;
  InstallQtTranslation(app, translator);
  // Dialog texts are written for this face; fontconfig knows no alias for it.
  InstallDialogFontSubstitution();
  QtApplication application(app, std::move(makeConfigDialog));
  return shell::EntryPoint(args, application, deliverable);
}

}  // namespace platform::qt
