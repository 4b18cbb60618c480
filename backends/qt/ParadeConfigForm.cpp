#include "backends/qt/ParadeConfigForm.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

#include "backends/qt/DialogSupport.h"
#include "gfx/Bitmap.h"
#include "parade/ConfigLogic.h"
#include "parade/Parade.h"
#include "parade/Settings.h"

namespace platform::qt::parade_config {

namespace {

// The form's texts in the dialogs' language (see DialogSupport.h).
QString Tr(const char* japanese) {
  return QCoreApplication::translate("ParadeConfigForm", japanese);
}

// The texts of Tr for the translation tools, which look for literal texts.
[[maybe_unused]] constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("ParadeConfigForm", "人数"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "歩く速さ"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "背景を切り替える時間"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "背景を塗りつぶす色の指定"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "ランダム"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "単色"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "色の指定"),
    // The speed names, without the spaces that right-align them.
    QT_TRANSLATE_NOOP("ParadeConfigForm", "かめさん"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "少しゆっくり"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "ふつう"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "少し急ぎ足"),
    QT_TRANSLATE_NOOP("ParadeConfigForm", "うさぎさん"),
    //: The number of walkers; %1 is the number.
    QT_TRANSLATE_NOOP("ParadeConfigForm", "%1人"),
    //: Seconds; %1 is the number.
    QT_TRANSLATE_NOOP("ParadeConfigForm", "%1秒"),
};

// A label text built by the core as a number and a one-character unit
// (" 5人", " 60秒"), in the dialogs' language: `unit` is "%1人" or "%1秒".
QString NumberWithUnit(std::string_view text, const char* unit) {
  QString number = FromUtf8(text);
  number.chop(1);
  return Tr(unit).arg(number);
}

// A speed name: as the core gives it in Japanese, padded to right-align;
// translated without the padding.
QString SpeedLabel(std::string_view name) {
  const QString japanese = FromUtf8(name);
  const QByteArray source = japanese.trimmed().toUtf8();
  const QString shown = Tr(source.constData());
  return shown == japanese.trimmed() ? japanese : shown;
}

constexpr SettingsDialog::Face kFace{
    .size = {369, 355}, .okButton = {276, 15, 82, 25}, .cancelButton = {277, 51, 81, 25}};
constexpr int kAboutPanelWidth = 339;
constexpr int kLabelHeight = 12;
constexpr int kSwatchSize = 20;
// A click on a track bar's groove moves it by this much, as on the
// platform the dialog was designed for.
constexpr int kTrackBarPageSize = 2;

QSlider* MakeTrackBar(QWidget* parent, const shell::SettingRange& range, int position, bool ticks,
                      QRect geometry) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setRange(range.min, range.max);
  bar->setValue(position);
  bar->setSingleStep(1);
  bar->setPageStep(kTrackBarPageSize);
  bar->setTickInterval(1);
  bar->setTickPosition(ticks ? QSlider::TicksBelow : QSlider::NoTicks);
  bar->setGeometry(geometry);
  return bar;
}

// Where a label keeps its design rectangle, from which it grows for each text.
constexpr char kDesignProperty[] = "design";

QLabel* MakeLabel(QWidget* parent, std::string_view text, QRect design) {
  auto* label = new QLabel(FromUtf8(text), parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setProperty(kDesignProperty, design);
  PlaceLabel(*label, design.x(), design.y(), design.width(), design.height());
  return label;
}

// A label's text changes; it keeps its design place and grows from its
// design size as far as the new text needs.
void SetLabelText(QLabel& label, const QString& text) {
  label.setText(text);
  const QRect design = label.property(kDesignProperty).toRect();
  PlaceLabel(label, design.x(), design.y(), design.width(), design.height());
}

// The stored Color value of a picked colour, and the colour of a stored value.
std::int32_t ToColorRef(const QColor& c) {
  const gfx::ColorRef color = gfx::ColorRef::FromRgb(std::uint8_t(c.red()), std::uint8_t(c.green()),
                                                     std::uint8_t(c.blue()));
  return static_cast<std::int32_t>(color.ToStored());
}

QColor FromColorRef(std::int32_t v) {
  const gfx::ColorRef color = gfx::ColorRef::FromStored(static_cast<std::uint32_t>(v));
  return QColor(color.red(), color.green(), color.blue());
}

}  // namespace

// ---- PaintBox ---------------------------------------------------------------

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Button);  // the button face
  setAutoFillBackground(true);
}

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (onPaint) onPaint(painter);
}

void PaintBox::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release of the left button over the box.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && onClick) onClick();
}

// ---- TConfigForm ------------------------------------------------------------

TConfigForm::TConfigForm(shell::SystemServices& system, std::string_view appTitle,
                         const ::parade::CharacterProfile& profile)
    : SettingsDialog(system, appTitle, ::parade::SettingsKeyPath(profile), kFace) {
  CreateControls(profile.displayName);
  FormCreate();
}

TConfigForm::~TConfigForm() = default;

void TConfigForm::CreateControls(std::string_view displayName) {
  GroupBox1 = Named("GroupBox1", MakeGroupBox(this, Tr("人数"), {12, 14, 254, 46}));
  TrackBar1 =
      Named("TrackBar1", MakeTrackBar(GroupBox1, ::parade::kMemberBar, 1, true, {8, 16, 175, 22}));
  Label1 = Named("Label1", MakeLabel(GroupBox1, "1 人", {216, 20, 22, 12}));

  GroupBox2 = Named("GroupBox2", MakeGroupBox(this, Tr("歩く速さ"), {12, 66, 254, 46}));
  TrackBar2 =
      Named("TrackBar2", MakeTrackBar(GroupBox2, ::parade::kSpeedBar, 2, true, {8, 16, 175, 22}));
  Label2 = Named("Label2", MakeLabel(GroupBox2, "　　　ふつう", {186, 21, 55, 12}));

  GroupBox3 =
      Named("GroupBox3", MakeGroupBox(this, Tr("背景を切り替える時間"), {12, 118, 339, 46}));
  TrackBar3 =
      Named("TrackBar3", MakeTrackBar(GroupBox3, ::parade::kDelayBar, 60, false, {8, 16, 281, 22}));
  Label3 = Named("Label3", MakeLabel(GroupBox3, "60 秒", {297, 19, 28, 12}));

  GroupBox4 =
      Named("GroupBox4", MakeGroupBox(this, Tr("背景を塗りつぶす色の指定"), {12, 174, 339, 46}));
  RadioButton1 = Named("RadioButton1", new QRadioButton(Tr("ランダム"), GroupBox4));
  // Radio buttons grow to fit their captions, as the labels do.
  RadioButton1->setGeometry(8, 19, std::max(81, RadioButton1->sizeHint().width()),
                            std::max(17, RadioButton1->sizeHint().height()));
  RadioButton1->setChecked(true);
  RadioButton2 = Named("RadioButton2", new QRadioButton(Tr("単色"), GroupBox4));
  // A longer caption grows it to the left, away from the swatch.
  const int radio2Width = std::max(55, RadioButton2->sizeHint().width());
  RadioButton2->setGeometry(150 + 55 - radio2Width, 18, radio2Width,
                            std::max(17, RadioButton2->sizeHint().height()));
  PaintBox1 = Named("PaintBox1", new PaintBox(GroupBox4));
  PaintBox1->setGeometry(208, 16, kSwatchSize, kSwatchSize);
  Button3 = Named("Button3", new QPushButton(Tr("色の指定"), GroupBox4));
  Button3->setGeometry(241, 16, 87, 22);

  GroupBox5 = Named("GroupBox5", MakeGroupBox(this, QString(), {12, 225, kAboutPanelWidth, 92}));
  const std::string_view about[] = {kProductLine, displayName, kRightsNotice, kCreditLine};
  const int tops[] = {19, 37, 56, 72};
  QLabel** lines[] = {&Label4, &Label5, &Label6, &Label7};
  const char* names[] = {"Label4", "Label5", "Label6", "Label7"};
  for (int i = 0; i < 4; ++i) {
    *lines[i] = Named(names[i], new QLabel(FromUtf8(about[i]), GroupBox5));
    CentreLabelInPanel(**lines[i], tops[i], kLabelHeight, kAboutPanelWidth);
  }

  ColorDialog1 = Named("ColorDialog1", new QColorDialog(this));
  ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
  ColorDialog1->setWindowModality(Qt::ApplicationModal);

  // The order of the tab key: the buttons, the three bars, then the colour
  // group (its button before its radio buttons).
  QWidget* order[] = {&OkButton(), &CancelButton(), TrackBar1,    TrackBar2,
                      TrackBar3,   Button3,         RadioButton1, RadioButton2};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
  connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
  connect(TrackBar3, &QSlider::valueChanged, this, [this] { TrackBar3Change(); });
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
  PaintBox1->onPaint = [this](QPainter& painter) { FormPaint(painter); };
  PaintBox1->onClick = [this] { PaintBox1Click(); };
}

void TConfigForm::FormCreate() {
  CentreOnPrimaryScreen(*this, OuterSize(), Frame());
  const std::optional<::parade::SaverSettings> stored = Load(::parade::kSettingsTable);
  if (!stored) return;  // closed at creation: the controls keep their design values
  chosenColor_ = stored->Color;
  solidModeAsRead_ = stored->SolidMode;
  // The bars clamp what they are given into their ranges.
  TrackBar1->setValue(stored->Member);
  TrackBar2->setValue(stored->Speed);
  TrackBar3->setValue(stored->Delay);
  const bool random = solidModeAsRead_ == 1;
  RadioButton1->setChecked(random);
  RadioButton2->setChecked(!random);
  RebuildLabels();
}

void TConfigForm::FormPaint(QPainter& swatch) {
  // The pen is the canvas's default, one black pixel; the swatch shows the
  // chosen colour whichever radio button is checked.
  swatch.setPen(QPen(Qt::black, 1));
  swatch.setBrush(FromColorRef(chosenColor_));
  swatch.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
}

void TConfigForm::TrackBar1Change() {
  SetLabelText(*Label1, NumberWithUnit(::parade::WalkerCountText(TrackBar1->value()), "%1人"));
}

void TConfigForm::TrackBar2Change() {
  SetLabelText(*Label2, SpeedLabel(::parade::SpeedName(TrackBar2->value())));
}

void TConfigForm::TrackBar3Change() {
  SetLabelText(*Label3, NumberWithUnit(::parade::SecondsText(TrackBar3->value()), "%1秒"));
}

void TConfigForm::RebuildLabels() {
  TrackBar1Change();
  TrackBar2Change();
  TrackBar3Change();
}

void TConfigForm::RadioButton1Click() {
  RadioButton1->setChecked(true);
  RadioButton2->setChecked(false);
}

void TConfigForm::RadioButton2Click() {
  RadioButton2->setChecked(true);
  RadioButton1->setChecked(false);
}

void TConfigForm::Button3Click() { ChooseColor(); }

void TConfigForm::PaintBox1Click() { ChooseColor(); }

void TConfigForm::ChooseColor() {
  // The colour dialog starts where it was left, black at first, never at
  // the stored colour.
  ColorDialog1->setCurrentColor(lastPick_);
  if (ColorDialog1->exec() != QDialog::Accepted) return;
  lastPick_ = ColorDialog1->selectedColor();
  chosenColor_ = ToColorRef(lastPick_);
  PaintBox1->repaint();
}

void TConfigForm::Button1Click() {
  const ::parade::SaverSettings values{
      .Color = chosenColor_,
      .Delay = TrackBar3->value(),
      .Member = TrackBar1->value(),
      .Speed = TrackBar2->value(),
      .SolidMode = RadioButton1->isChecked() ? 1 : 0,
  };
  Write(::parade::kSettingsTable, values);
}

std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle,
                                        const ::parade::CharacterProfile& profile) {
  return UnlessClosedAtCreation(std::make_unique<TConfigForm>(system, appTitle, profile));
}

}  // namespace platform::qt::parade_config
