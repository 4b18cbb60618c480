#include "backends/qt/SlideConfigForm.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "backends/qt/DialogSupport.h"
#include "slideshow/Settings.h"
#include "slideshow/SlideConfigLogic.h"

namespace platform::qt::slide_config {

namespace {

constexpr SettingsDialog::Face kFace{
    .size = {369, 252}, .okButton = {68, 183, 82, 25}, .cancelButton = {221, 183, 81, 25}};
// A click on the slider's groove moves it by this much, as on the platform
// the dialog was designed for.
constexpr int kTrackBarPageSize = 2;

}  // namespace

TConfigForm::TConfigForm(shell::SystemServices& system, std::string_view appTitle)
    : SettingsDialog(system, appTitle, slideshow::SettingsKeyPath(), kFace) {
  CreateControls();
  FormCreate();
}

TConfigForm::~TConfigForm() = default;

void TConfigForm::CreateControls() {
  GroupBox1 = Named("GroupBox1",
                    MakeGroupBox(this, QCoreApplication::translate("SlideConfigForm", "表示時間"),
                                 {12, 12, 333, 46}));
  TrackBar1 = Named("TrackBar1", new QSlider(Qt::Horizontal, GroupBox1));
  TrackBar1->setRange(slideshow::kDelayBar.min, slideshow::kDelayBar.max);
  TrackBar1->setValue(slideshow::kDelayBar.min);
  TrackBar1->setSingleStep(1);
  TrackBar1->setPageStep(kTrackBarPageSize);
  TrackBar1->setTickPosition(QSlider::NoTicks);
  TrackBar1->setGeometry(8, 16, 257, 22);
  Label1 = Named("Label1", new QLabel(QStringLiteral("５秒"), GroupBox1));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceLabel(*Label1, 286, 20, 20, 12);

  GroupBox5 = Named("GroupBox5", MakeGroupBox(this, QString(), {12, 64, 339, 97}));
  struct Line {
    QLabel** label;
    const char* name;
    std::string_view text;
    QRect design;
  };
  // Each text is centred in its design box; a longer text grows the box on
  // both sides.
  const Line lines[] = {
      {&Label4, "Label4", kProductLine, {51, 19, 236, 12}},
      {&Label5, "Label5", {}, {136, 38, 70, 12}},
      {&Label6, "Label6", kRightsNotice, {6, 56, 328, 12}},
      {&Label7, "Label7", kCreditLine, {71, 72, 197, 12}},
  };
  for (const Line& line : lines) {
    const QString text = line.label == &Label5
                             ? QCoreApplication::translate("SlideConfigForm", "スライドショー")
                             : FromUtf8(line.text);
    *line.label = Named(line.name, new QLabel(text, GroupBox5));
    CentreLabel(**line.label, line.design.x(), line.design.y(), line.design.width(),
                line.design.height());
  }

  setTabOrder(&OkButton(), &CancelButton());
  setTabOrder(&CancelButton(), TrackBar1);

  connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
}

void TConfigForm::FormCreate() {
  CentreOnPrimaryScreen(*this, OuterSize(), Frame());
  const std::optional<slideshow::SlideSettings> stored = Load(slideshow::kSettingsTable);
  if (!stored) return;  // closed at creation, without a message
  // The slider clamps the stored value into 5..60.
  TrackBar1->setValue(stored->Delay);
}

void TConfigForm::FormPaint() { UpdateDelayLabel(); }

void TConfigForm::TrackBar1Change() { UpdateDelayLabel(); }

void TConfigForm::UpdateDelayLabel() {
  // The core's text is the number and "秒"; the unit goes through the translation.
  QString number = FromUtf8(slideshow::DelayLabelText(TrackBar1->value()));
  number.chop(1);
  const QString text =
      //: Seconds; %1 is the number.
      QCoreApplication::translate("SlideConfigForm", "%1秒").arg(number);
  if (Label1->text() == text) return;  // repainting the form must not repaint it again
  Label1->setText(text);
  PlaceLabel(*Label1, Label1->x(), Label1->y(), Label1->width(), Label1->height());
}

void TConfigForm::Button1Click() {
  Write(slideshow::kSettingsTable, {.Delay = TrackBar1->value()});
}

void TConfigForm::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  FormPaint();
}

std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle) {
  return UnlessClosedAtCreation(std::make_unique<TConfigForm>(system, appTitle));
}

}  // namespace platform::qt::slide_config
