/*
 * Builds a settings dialog from a table of control designs, fills it from the stored settings and
 * writes the values back on OK. The constructor creates the widgets first and loads the store
 * second, because loading reaches each widget by its name through controls_. User input comes back
 * through Qt signals and the swatch's callbacks, which update value labels, radio groups and the
 * chosen colour. The values read at creation stay in asRead_ and go into the computation of what
 * OK writes. When they cannot be read, closedAtCreation_ is set and the widgets stay as designed.
 */
#include "backends/qt/SettingsDialog.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <functional>

#include "backends/qt/DialogSupport.h"
#include "gfx/Bitmap.h"

namespace platform::qt {

namespace {

// A click on a track bar's groove moves it by this much, as on the platform
// the dialogs were designed for.
constexpr int kTrackBarPageSize = 2;

// The colour swatch: paints through the form and reports clicks.
class Swatch final : public QWidget {
 public:
  explicit Swatch(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Button);  // the button face
    setAutoFillBackground(true);
  }
  // Both callbacks are set after construction and may be empty, so each is tested before it is
  // called.
  std::function<void(QPainter&)> onPaint;
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (onPaint) onPaint(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Each press overwrites the flag: a right press while the left button is held sets it to
    // false, and the left release that follows is no click.
    pressed_ = event->button() == Qt::LeftButton;
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A click is a press and a release of the left button over the box.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the callback runs, since onClick can open the modal colour dialog and return
    // only when that closes.
    pressed_ = false;
    if (click && onClick) onClick();
  }

 private:
  bool pressed_ = false;
};

QRect ToQRect(const shell::DesignRect& r) { return {r.left, r.top, r.width, r.height}; }

// The stored Color value of a picked colour, and the colour of a stored value.
std::int32_t ToColorRef(const QColor& c) {
  const gfx::ColorRef color = gfx::ColorRef::FromRgb(std::uint8_t(c.red()), std::uint8_t(c.green()),
                                                     std::uint8_t(c.blue()));
  // The cast keeps the bit pattern; FromColorRef casts back to unsigned before it decodes. A
  // colour's alpha is dropped on the way.
  return static_cast<std::int32_t>(color.ToStored());
}

QColor FromColorRef(std::int32_t v) {
  const gfx::ColorRef color = gfx::ColorRef::FromStored(static_cast<std::uint32_t>(v));
  return QColor(color.red(), color.green(), color.blue());
}

}  // namespace

SettingsDialog::SettingsDialog(shell::SystemServices& system, std::string_view appTitle,
                               const shell::FormDesign& form, shell::FormSettings settings,
                               std::string_view saverName)
    : QDialog(nullptr, DialogWindowFlags()),
      system_(system),
      appTitle_(appTitle),
      form_(form),
      settings_(std::move(settings)),
      saverName_(saverName),
      language_(EnsureDialogLanguage()),
      outerSize_(form.width, form.height),
      frame_(AskFrameExtents(*this).value_or(kAssumedFrame)) {
  setObjectName(FromUtf8(form.name));
  setWindowTitle(DialogText(form.caption));
  // Set before the controls exist: they inherit this font, and SetFittedText measures their texts
  // with it.
  setFont(DialogFont());
  // The design size is the outer size: the client area is what the frame leaves.
  resize(ClientSizeFor(outerSize_, frame_));
  CreateControls();
  FormCreate();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::CreateControls() {
  using shell::ControlKind;
  std::vector<QWidget*> tabOrder;
  for (const shell::ControlDesign& c : form_.controls) {
    // A parent must stand earlier in the table than its children, as the lookup sees just the
    // widgets made so far. An empty parent name means the dialog itself.
    QWidget* parent = c.parent.empty() ? static_cast<QWidget*>(this) : Control(c.parent);
    const QString text = FromUtf8(shell::TextOf(c, language_, saverName_));
    QWidget* w = nullptr;
    switch (c.kind) {
      case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        connect(button, &QPushButton::clicked, this, [this, a = c.action] { Click(a); });
        w = button;
        break;
      }
      case ControlKind::GroupBox:
        w = MakeGroupBox(parent, text, ToQRect(c.rect));
        break;
      case ControlKind::TrackBar: {
        auto* bar = new QSlider(Qt::Horizontal, parent);
        // The range comes before the value because a slider clamps to its current range: with Qt's
        // default of 0 to 99, a position of 120 would be cut to 99 and stay there.
        bar->setRange(c.range.min, c.range.max);
        bar->setValue(c.position);
        bar->setSingleStep(1);
        bar->setPageStep(kTrackBarPageSize);
        bar->setTickInterval(1);
        bar->setTickPosition(c.ticks ? QSlider::TicksBelow : QSlider::NoTicks);
        // Connected after setValue, so the design position triggers no BarChanged while the bar's
        // label may still be uncreated. The handler keeps a reference to the table entry, which
        // must stay in place as long as the dialog lives.
        connect(bar, &QSlider::valueChanged, this, [this, &c] { BarChanged(c); });
        w = bar;
        break;
      }
      case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(c.growth == shell::Growth::Right ? Qt::AlignLeft | Qt::AlignTop
                                                             : Qt::AlignHCenter | Qt::AlignTop);
        w = label;
        break;
      }
      case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, parent);
        // With Qt's exclusive mode on, the checked button of a group could not be unchecked by
        // SetChecked(name, false).
        radio->setAutoExclusive(false);  // checked by the form
        radio->setChecked(c.checked);
        connect(radio, &QRadioButton::clicked, this, [this, &c] { RadioClicked(c); });
        w = radio;
        break;
      }
      case ControlKind::Swatch: {
        auto* swatch = new Swatch(parent);
        swatch->onPaint = [this, swatch](QPainter& painter) {
          // The pen is the canvas's default, one black pixel; the swatch
          // shows the chosen colour whichever radio button is checked.
          painter.setPen(QPen(Qt::black, 1));
          // The colour is read at paint time, so a change needs nothing but a repaint.
          painter.setBrush(FromColorRef(chosenColor_));
          // A one-pixel outline reaches one pixel past the given size: for a swatch 40 wide, a
          // width of 39 covers columns 0 to 39.
          painter.drawRect(0, 0, swatch->width() - 1, swatch->height() - 1);
        };
        swatch->onClick = [this, a = c.action] { Click(a); };
        w = swatch;
        break;
      }
    }
    w->setObjectName(FromUtf8(c.name));
    // Registered before SetFittedText, which finds the widget by this name. Names must be unique,
    // or the later widget hides the earlier one from every lookup.
    controls_[c.name] = w;
    if (c.kind == ControlKind::Label || c.kind == ControlKind::RadioButton) {
      SetFittedText(c, text);
    } else {
      w->setGeometry(ToQRect(c.rect));
    }
    // Only the sign of tab counts here: a negative one leaves the widget out of the chain, and the
    // number itself sorts nothing.
    if (c.tab >= 0) tabOrder.push_back(w);
    // Created along with the first control that can ask for it, so ChooseColor uses the pointer
    // unchecked; further such controls share it.
    if (c.action == shell::Action::ChooseColour && !ColorDialog1) {
      ColorDialog1 = new QColorDialog(this);
      ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
      ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
      ColorDialog1->setWindowModality(Qt::ApplicationModal);
      ColorDialog1->setWindowTitle(DialogText(shell::TextId::ColourDialogTitle));
    }
  }
  // The table holds the tab stops in their tab order.
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// A name that is not in the table makes at() throw. The accessors below cast without a check, so
// the name must also belong to a control of the right kind.
QWidget* SettingsDialog::Control(std::string_view name) const { return controls_.at(name); }

void SettingsDialog::SetFittedText(const shell::ControlDesign& c, const QString& text) {
  QWidget* w = Control(c.name);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(text);
  }
  // Measured after the text is set. The fit starts from the design rectangle, not the current
  // geometry, so repeated changes do not add up.
  const QSize needed = w->sizeHint();
  w->setGeometry(ToQRect(shell::FitText(c.rect, c.growth, needed.width(), needed.height())));
}

void SettingsDialog::FormCreate() {
  CentreOnPrimaryScreen(*this, outerSize_, frame_);
  std::optional<std::vector<std::int32_t>> stored = settings_.Load(system_.Store());
  if (!stored) {
    closedAtCreation_ = true;  // the controls keep their design values
    return;
  }
  asRead_ = std::move(*stored);
  shell::ShowValues(form_, settings_, asRead_, *this);
  for (const shell::ControlDesign& c : form_.controls) {
    // Called for each bar because setValue signals only a change: a bar designed at 5 and stored
    // as 5 emits nothing, and its label would keep the design text.
    if (c.kind == shell::ControlKind::TrackBar) BarChanged(c);
  }
}

void SettingsDialog::FormShow() {
  // Nothing to hide: on this platform the program has no task window of its
  // own besides the dialog.
}

void SettingsDialog::BarChanged(const shell::ControlDesign& bar) {
  const shell::ControlDesign* label = shell::Find(form_, bar.valueLabel);
  // A bar without a value label or a text function has nothing to update.
  if (!label || !bar.valueText) return;
  const QString text = FromUtf8(bar.valueText(Position(bar.name), language_));
  if (static_cast<QLabel*>(Control(label->name))->text() == text) return;
  SetFittedText(*label, text);
}

void SettingsDialog::RadioClicked(const shell::ControlDesign& radio) {
  // Checks it and unchecks the other radio buttons of its group box.
  for (const shell::ControlDesign& c : form_.controls) {
    if (c.kind == shell::ControlKind::RadioButton && c.parent == radio.parent) {
      // With exclusivity off, clicking a checked button makes Qt uncheck it first; this loop
      // checks it again. setChecked emits no clicked signal, so the handler does not re-enter
      // itself.
      SetChecked(c.name, c.name == radio.name);
    }
  }
}

void SettingsDialog::Click(shell::Action action) {
  switch (action) {
    case shell::Action::Ok:
      Ok();
      break;
    case shell::Action::Cancel:
      close();  // writes nothing
      break;
    case shell::Action::ChooseColour:
      ChooseColor();
      break;
    case shell::Action::None:
      break;
  }
}

void SettingsDialog::ChooseColor() {
  // The colour dialog starts where it was left, black at first, never at
  // the stored colour; choosing does not change the radio buttons.
  ColorDialog1->setCurrentColor(lastPick_);
  // Cancelling leaves lastPick_ and the swatch alone, so the next opening starts from the last
  // accepted colour, not from one merely tried.
  if (ColorDialog1->exec() != QDialog::Accepted) return;
  lastPick_ = ColorDialog1->selectedColor();
  SetChosenColour(ToColorRef(lastPick_));
}

void SettingsDialog::Ok() {
  const std::vector<std::int32_t> values = shell::ValuesToStore(form_, settings_, asRead_, *this);
  const shell::SettingsWrite result = settings_.Write(system_.Store(), values);
  // Reporting and closing are decided separately, so the dialog can stay open for another try.
  // asRead_ is not refreshed by a write: a second OK again starts from the values read at
  // creation.
  const shell::AfterOk after = shell::AfterWrite(result.outcome);
  if (after.errorReport) ShowErrorReport(this, appTitle_, shell::ErrorReport(result, language_));
  if (after.close) accept();
}

int SettingsDialog::Position(std::string_view trackBar) const {
  return static_cast<QSlider*>(Control(trackBar))->value();
}

void SettingsDialog::SetPosition(std::string_view trackBar, int position) {
  // A changed value emits valueChanged, so the bar's label follows through BarChanged.
  static_cast<QSlider*>(Control(trackBar))->setValue(position);  // clamps into the range
}

bool SettingsDialog::Checked(std::string_view radioButton) const {
  return static_cast<QRadioButton*>(Control(radioButton))->isChecked();
}

void SettingsDialog::SetChecked(std::string_view radioButton, bool checked) {
  static_cast<QRadioButton*>(Control(radioButton))->setChecked(checked);
}

void SettingsDialog::SetChosenColour(std::int32_t colour) {
  chosenColor_ = colour;
  for (const shell::ControlDesign& c : form_.controls) {
    // Paints at once when the swatch is visible and does nothing while it is hidden; the first
    // show then picks up the stored colour.
    if (c.kind == shell::ControlKind::Swatch) Control(c.name)->repaint();
  }
}

void SettingsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
  // Enter on the keypad carries KeypadModifier and still counts as plain; Shift+Enter does not and
  // goes to QDialog.
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (plain && (enter || event->key() == Qt::Key_Escape)) {
    event->accept();
    const shell::DialogKey key = enter ? shell::DialogKey::Enter : shell::DialogKey::Escape;
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    // QDialog would press its default button on Enter and reject on Escape. Here a key can click
    // just the focused, enabled push button; with the focus on a slider the key is swallowed
    // without effect.
    if (shell::ClicksFocusedButton(key) && focused && focused->isEnabled()) focused->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace platform::qt
