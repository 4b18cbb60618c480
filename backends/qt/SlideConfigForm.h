// The slide show's settings dialog on Qt: how long each slide stays on
// screen, 5 to 60 seconds. It loads "Delay" when it is created and writes it
// on OK; Cancel and the close box write nothing.
//
//   std::unique_ptr<QDialog> dialog = platform::qt::slide_config::MakeConfigForm(system, appTitle);
//   if (dialog) dialog->exec();   // null: the settings could not be opened
//
// The widget side only: the setting is that of slideshow/Settings.h, the
// label text that of slideshow/SlideConfigLogic.h.
#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <string_view>

#include "shell/Platform.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace platform::qt::slide_config {

class TConfigForm final : public QDialog {
 public:
  // Creates the dialog and runs FormCreate. When the settings key can be
  // neither opened nor created the dialog has asked for its own close:
  // ClosedAtCreation() is then true and the dialog must not be shown.
  TConfigForm(shell::SystemServices& system, std::string_view appTitle);
  ~TConfigForm() override;

  bool ClosedAtCreation() const { return closedAtCreation_; }

  // Event handlers.
  void FormCreate();
  void FormShow();
  void FormPaint();
  void TrackBar1Change();
  void Button1Click();  // OK
  void Button2Click();  // Cancel
  // Label1 from the slider's position.
  void UpdateDelayLabel();

  // The controls, by their design names.
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();

  shell::SystemServices& system_;
  std::string appTitle_;
  bool closedAtCreation_ = false;
};

// The slide show's dialog, or null when it closed itself while being
// created (its settings could not be opened).
std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle);

}  // namespace platform::qt::slide_config
