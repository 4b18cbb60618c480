// The character savers' settings dialog on Qt: number of walkers, walking
// speed, time until the background changes, and the fill colour (random, or
// one chosen colour). It loads the saver's five settings when it is created
// and writes all five on OK; Cancel and the close box write nothing.
//
//   std::unique_ptr<QDialog> dialog =
//       platform::qt::parade_config::MakeConfigForm(system, profile.appTitle, profile);
//   if (dialog) dialog->exec();   // null: the settings could not be opened
//
// The widget side only: the settings are those of parade/Settings.h, the
// label texts those of parade/ConfigLogic.h, and what both dialogs share is
// in backends/qt/SettingsDialog.h.
#pragma once

#include <QColor>
#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "backends/qt/SettingsDialog.h"
#include "parade/Profile.h"
#include "shell/Platform.h"

class QColorDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace platform::qt::parade_config {

// The colour swatch: paints through the form and reports clicks.
class PaintBox final : public QWidget {
 public:
  explicit PaintBox(QWidget* parent);
  std::function<void(QPainter&)> onPaint;
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

class TConfigForm final : public SettingsDialog {
 public:
  // Creates the dialog and runs FormCreate; see SettingsDialog::ClosedAtCreation.
  TConfigForm(shell::SystemServices& system, std::string_view appTitle,
              const ::parade::CharacterProfile& profile);
  ~TConfigForm() override;

  // The colour OK stores: as read, or as last picked (0x00BBGGRR).
  std::int32_t ChosenColor() const { return chosenColor_; }

 private:
  // Event handlers.
  void FormCreate();
  void FormPaint(QPainter& swatch);
  void TrackBar1Change();
  void TrackBar2Change();
  void TrackBar3Change();
  void RadioButton1Click();
  void RadioButton2Click();
  void Button3Click();
  void PaintBox1Click();
  void Button1Click() override;  // OK

  void CreateControls(std::string_view displayName);
  void ChooseColor();
  void RebuildLabels();

  // The controls besides OK and Cancel, by their design names.
  QGroupBox* GroupBox1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QSlider* TrackBar2 = nullptr;
  QLabel* Label2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QSlider* TrackBar3 = nullptr;
  QLabel* Label3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  PaintBox* PaintBox1 = nullptr;
  QPushButton* Button3 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QColorDialog* ColorDialog1 = nullptr;

  std::int32_t chosenColor_ = 0;  // 0x00BBGGRR, as read or as picked
  std::int32_t solidModeAsRead_ = 0;
  QColor lastPick_{Qt::black};  // where the colour dialog starts
};

// The dialog for a character saver, or null when it closed itself while
// being created (its settings could not be opened).
std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle,
                                        const ::parade::CharacterProfile& profile);

}  // namespace platform::qt::parade_config
