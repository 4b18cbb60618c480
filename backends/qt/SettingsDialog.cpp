#include "backends/qt/SettingsDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "backends/qt/DialogSupport.h"

namespace platform::qt {

SettingsDialog::SettingsDialog(shell::SystemServices& system, std::string_view appTitle,
                               std::string keyPath, const Face& face)
    : QDialog(nullptr, DialogWindowFlags()),
      system_(system),
      appTitle_(appTitle),
      keyPath_(std::move(keyPath)),
      outerSize_(face.size),
      frame_(AskFrameExtents(*this).value_or(kAssumedFrame)) {
  EnsureDialogLanguage();
  setObjectName(QStringLiteral("ConfigForm"));
  setWindowTitle(QCoreApplication::translate("SettingsDialog", "設定"));
  setFont(DialogFont());
  // The design size is the outer size: the client area is what the frame leaves.
  resize(ClientSizeFor(face.size, frame_));

  Button1 =
      Named("Button1", new QPushButton(QCoreApplication::translate("SettingsDialog", "OK"), this));
  Button1->setGeometry(face.okButton);
  Button2 = Named("Button2",
                  new QPushButton(QCoreApplication::translate("SettingsDialog", "ｷｬﾝｾﾙ"), this));
  Button2->setGeometry(face.cancelButton);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::FormShow() {
  // Nothing to hide: on this platform the program has no task window of its
  // own besides the dialog.
}

void SettingsDialog::Button2Click() { close(); }

void SettingsDialog::Finish(const shell::SettingsWrite& result) {
  switch (result.outcome) {
    case shell::WriteOutcome::Written:
    case shell::WriteOutcome::KeyNotOpened:
      accept();
      break;
    case shell::WriteOutcome::KeyNotCreated:
    case shell::WriteOutcome::WriteFailed:
      // The dialog stays open, so the user can try again or cancel.
      ShowErrorReport(this, appTitle_, result.error);
      break;
  }
}

void SettingsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
  // Neither button is the form's cancel button: Escape does not close it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace platform::qt
