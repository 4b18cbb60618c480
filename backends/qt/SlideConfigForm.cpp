#include "backends/qt/SlideConfigForm.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "backends/qt/DialogSupport.h"
#include "slideshow/Settings.h"
#include "slideshow/SlideConfigLogic.h"

namespace platform::qt::slide_config {

namespace {

constexpr int kFormWidth = 369;
constexpr int kFormHeight = 252;
// A click on the slider's groove moves it by this much, as on the platform
// the dialog was designed for.
constexpr int kTrackBarPageSize = 2;
constexpr std::string_view kSaverName = "スライドショー";

}  // namespace

TConfigForm::TConfigForm(shell::SystemServices& system, std::string_view appTitle)
    : QDialog(nullptr, DialogWindowFlags()), system_(system), appTitle_(appTitle) {
  setObjectName(QStringLiteral("ConfigForm"));
  setWindowTitle(QStringLiteral("設定"));
  setFont(DialogFont());
  resize(kFormWidth, kFormHeight);
  CreateControls();
  FormCreate();
}

TConfigForm::~TConfigForm() = default;

void TConfigForm::CreateControls() {
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setGeometry(68, 183, 82, 25);
  Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  Button2->setGeometry(221, 183, 81, 25);

  GroupBox1 = new QGroupBox(QStringLiteral("表示時間"), this);
  GroupBox1->setGeometry(12, 12, 333, 46);
  TrackBar1 = new QSlider(Qt::Horizontal, GroupBox1);
  TrackBar1->setRange(slideshow::kDelayBar.min, slideshow::kDelayBar.max);
  TrackBar1->setValue(slideshow::kDelayBar.min);
  TrackBar1->setSingleStep(1);
  TrackBar1->setPageStep(kTrackBarPageSize);
  TrackBar1->setTickPosition(QSlider::NoTicks);
  TrackBar1->setGeometry(8, 16, 257, 22);
  Label1 = new QLabel(QStringLiteral("５秒"), GroupBox1);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceLabel(*Label1, 286, 20, 20, 12);

  GroupBox5 = new QGroupBox(this);
  GroupBox5->setGeometry(12, 64, 339, 97);
  struct Line {
    QLabel** label;
    std::string_view text;
    QRect design;
  };
  // Each text is centred in its design box; a longer text grows the box on
  // both sides.
  const Line lines[] = {
      {&Label4, kProductLine, {51, 19, 236, 12}},
      {&Label5, kSaverName, {136, 38, 70, 12}},
      {&Label6, kRightsNotice, {6, 56, 328, 12}},
      {&Label7, kCreditLine, {71, 72, 197, 12}},
  };
  for (const Line& line : lines) {
    *line.label = new QLabel(FromUtf8(line.text), GroupBox5);
    CentreLabel(**line.label, line.design.x(), line.design.y(), line.design.width(), line.design.height());
  }

  setTabOrder(Button1, Button2);
  setTabOrder(Button2, TrackBar1);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
}

void TConfigForm::FormCreate() {
  CentreOnPrimaryScreen(*this);
  const std::optional<slideshow::SlideSettings> stored =
      shell::LoadSettings(system_.Store(), slideshow::SettingsKeyPath(), slideshow::kSettingsTable);
  if (!stored) {
    // Without its setting the dialog has nothing to show: it closes before
    // it is ever seen, without a message.
    closedAtCreation_ = true;
    return;
  }
  // The slider clamps the stored value into 5..60.
  TrackBar1->setValue(stored->Delay);
}

void TConfigForm::FormShow() {
  // Nothing to hide: on this platform the program has no task window of its
  // own besides the dialog.
}

void TConfigForm::FormPaint() { UpdateDelayLabel(); }

void TConfigForm::TrackBar1Change() { UpdateDelayLabel(); }

void TConfigForm::UpdateDelayLabel() {
  const QString text = FromUtf8(slideshow::DelayLabelText(TrackBar1->value()));
  if (Label1->text() == text) return;  // repainting the form must not repaint it again
  Label1->setText(text);
  PlaceLabel(*Label1, Label1->x(), Label1->y(), Label1->width(), Label1->height());
}

void TConfigForm::Button1Click() {
  const shell::SettingsWrite result = shell::WriteSettings(
      system_.Store(), slideshow::SettingsKeyPath(), slideshow::kSettingsTable, {.Delay = TrackBar1->value()});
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

void TConfigForm::Button2Click() { close(); }

void TConfigForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TConfigForm::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  FormPaint();
}

void TConfigForm::keyPressEvent(QKeyEvent* event) {
  // Neither button is the form's cancel button: Escape does not close it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle) {
  auto form = std::make_unique<TConfigForm>(system, appTitle);
  if (form->ClosedAtCreation()) return nullptr;
  return form;
}

}  // namespace platform::qt::slide_config
