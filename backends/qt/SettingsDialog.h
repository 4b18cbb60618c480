// What the two settings dialogs share on Qt: the face ("設定", the dialog
// font, a fixed size), the OK button Button1 and the Cancel button Button2,
// loading the settings when the dialog is created (a dialog whose key can be
// neither opened nor created closes before it is seen), writing them on OK
// with its failure handling, and an Escape key that does not close.
//
//   class TConfigForm final : public SettingsDialog {
//     TConfigForm(...) : SettingsDialog(system, appTitle, keyPath, kFace) {
//       CreateControls();  // after the two buttons, in tab order
//       FormCreate();      // CentreOnPrimaryScreen(*this, OuterSize(), Frame()), then
//       Load(kSettingsTable)
//     }
//     void Button1Click() override { Write(kSettingsTable, values); }
//   };
//
// Controls are private to each form and carry their design names as object
// names ("Button1", "TrackBar1", ...), by which tests find them.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/Platform.h"
#include "shell/SettingsStore.h"

class QPushButton;

namespace platform::qt {

class SettingsDialog : public QDialog {
 public:
  // A form's size and where its two buttons stand.
  struct Face {
    QSize size;
    QRect okButton;
    QRect cancelButton;
  };

  ~SettingsDialog() override;

  // True when the settings key could be neither opened nor created while the
  // dialog was being created: it has asked for its own close and must not be
  // shown.
  bool ClosedAtCreation() const { return closedAtCreation_; }

 protected:
  // Sets up the face and creates the two buttons, the first two controls of
  // the form (and of its tab order).
  SettingsDialog(shell::SystemServices& system, std::string_view appTitle, std::string keyPath,
                 const Face& face);

  QPushButton& OkButton() const { return *Button1; }
  // The design size, which is the window's outer size, frame included, and
  // the frame: as the window manager reported it, or as assumed.
  QSize OuterSize() const { return outerSize_; }
  QMargins Frame() const { return frame_; }
  QPushButton& CancelButton() const { return *Button2; }

  // The settings to fill the controls with, or nullopt when the key can be
  // neither opened nor created: the dialog then has nothing to show, counts
  // as closed at creation and keeps its controls' design values.
  template <class Record>
  std::optional<Record> Load(const shell::SettingsTable<Record>& table) {
    std::optional<Record> stored = shell::LoadSettings(system_.Store(), keyPath_, table);
    if (!stored) closedAtCreation_ = true;
    return stored;
  }

  // OK: writes the values and closes, or reports a failure and stays open
  // so that the user can try again or cancel (see shell::WriteOutcome).
  template <class Record>
  void Write(const shell::SettingsTable<Record>& table, const Record& values) {
    Finish(shell::WriteSettings(system_.Store(), keyPath_, table, values));
  }

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  virtual void Button1Click() = 0;  // OK: the form gathers its values and calls Write
  void Button2Click();              // Cancel: closes, writes nothing
  void FormShow();
  void Finish(const shell::SettingsWrite& result);

  shell::SystemServices& system_;
  const std::string appTitle_;
  const std::string keyPath_;
  const QSize outerSize_;
  const QMargins frame_;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  bool closedAtCreation_ = false;
};

// The form, or null when it closed itself while being created.
template <class Form>
std::unique_ptr<QDialog> UnlessClosedAtCreation(std::unique_ptr<Form> form) {
  if (form->ClosedAtCreation()) return nullptr;
  return form;
}

}  // namespace platform::qt
