// The slide show's settings dialog on Qt: how long each slide stays on
// screen, 5 to 60 seconds. It loads "Delay" when it is created and writes it
// on OK; Cancel and the close box write nothing.
//
//   std::unique_ptr<QDialog> dialog = platform::qt::slide_config::MakeConfigForm(system, appTitle);
//   if (dialog) dialog->exec();   // null: the settings could not be opened
//
// The widget side only: the setting is that of slideshow/Settings.h, the
// label text that of slideshow/SlideConfigLogic.h, and what both dialogs
// share is in backends/qt/SettingsDialog.h.
#pragma once

#include <QDialog>

#include <memory>
#include <string_view>

#include "backends/qt/SettingsDialog.h"
#include "shell/Platform.h"

class QGroupBox;
class QLabel;
class QSlider;

namespace platform::qt::slide_config {

class TConfigForm final : public SettingsDialog {
 public:
  // Creates the dialog and runs FormCreate; see SettingsDialog::ClosedAtCreation.
  TConfigForm(shell::SystemServices& system, std::string_view appTitle);
  ~TConfigForm() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Event handlers.
  void FormCreate();
  void FormPaint();
  void TrackBar1Change();
  void Button1Click() override;  // OK

  void CreateControls();
  // Label1 from the slider's position.
  void UpdateDelayLabel();

  // The controls besides OK and Cancel, by their design names.
  QGroupBox* GroupBox1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
};

// The slide show's dialog, or null when it closed itself while being
// created (its settings could not be opened).
std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle);

}  // namespace platform::qt::slide_config
