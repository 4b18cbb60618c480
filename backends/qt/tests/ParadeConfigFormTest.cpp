// The character savers' settings dialog, driven like a user would, checked
// against the settings store file: the scenarios all settings dialogs share,
// then its own layout, labels and colour choice.
#include "backends/qt/ParadeConfigForm.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "backends/qt/tests/DialogTestSupport.h"
#include "backends/qt/tests/SettingsDialogScenarios.h"
#include "parade/profiles/Profiles.h"

namespace platform::qt::parade_config {
namespace {

using platform::qt::testing::Child;
using platform::qt::testing::DialogTest;
using platform::qt::testing::ModalAnswer;
using platform::qt::testing::Q;
using platform::qt::testing::StoredCase;

// Gives one value line as the store file spells it: quoted name, then eight lower-case hex digits.
// Dword("Delay", 60) yields "Delay"=dword:0000003c and a newline. Eighteen of the buffer's
// characters are fixed text and one is the terminator, so a name may have up to 45 before the line
// is cut short.
std::string Dword(const char* name, std::uint32_t v) {
  char line[64];
  std::snprintf(line, sizeof line, "\"%s\"=dword:%08x\n", name, v);
  return line;
}

// Takes the number from the design name, 1 to 3; slot 0 is only a filler that keeps index and
// number equal.
QSlider& TrackBar(QWidget& form, int n) {
  const char* names[] = {"", "TrackBar1", "TrackBar2", "TrackBar3"};
  return Child<QSlider>(form, names[n]);
}
QLabel& Label(QWidget& form, const char* name) { return Child<QLabel>(form, name); }
QRadioButton& Radio(QWidget& form, const char* name) { return Child<QRadioButton>(form, name); }
// Looked up as a plain QWidget, which is enough for grabbing its picture and clicking it.
QWidget& Swatch(QWidget& form) { return Child<QWidget>(form, "PaintBox1"); }
// Renders the swatch into an image and reads the middle of its 20 × 20 area, so the tests see the
// colour actually painted, not a stored member.
QRgb SwatchCentre(QWidget& form) { return Swatch(form).grab().toImage().pixel(10, 10); }

// Torvane's dialog.
struct ParadeForm {
  using Form = TConfigForm;
  // Outer size, frame included. The shared scenarios take 6 × 25 off it for the client area (363 ×
  // 330) and expect the first start at (218, 244).
  static constexpr QSize kSize{369, 355};
  static constexpr const char* kTitle = "Torvaneスクリーンセーバー";
  static constexpr std::string_view kKey = "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";
  // Compared byte for byte with the whole store file, so the blank line and the final newline
  // count. The path in brackets has to agree with kKey.
  static inline const std::string kHeader =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n";
  static constexpr const char* kKeyTail = "Quillmere ScreenSaver\\Torvane";
  // The value written first, as the order in FiveValues shows; with writes blocked it is the one
  // that fails, so the error report must name it.
  static constexpr const char* kFirstValue = "Color";
  // Has to lie within the bar's 1 to 20 and differ from the default 5, or a stored change could
  // not be told from an untouched dialog.
  static constexpr int kConfiguredTrackBar1 = 12;

  // Hands out the form even if it closed itself during creation, so a test can still inspect it;
  // MakeOrNull is expected to give null in that case.
  static std::unique_ptr<Form> Make(shell::SystemServices& system) {
    return std::make_unique<Form>(system, kTitle, parade::profiles::Torvane());
  }
  static std::unique_ptr<QDialog> MakeOrNull(shell::SystemServices& system) {
    return MakeConfigForm(system, kTitle, parade::profiles::Torvane());
  }

  // The complete store file after OK. The parameters follow the order of the lines in the file,
  // which matters because the tests compare bytes: swapping two lines here fails every comparison
  // even with the right values.
  static std::string FiveValues(std::uint32_t color, int delay, int member, int speed, int solid) {
    return kHeader + Dword("Color", color) + Dword("Delay", delay) + Dword("Member", member) +
           Dword("Speed", speed) + Dword("SolidMode", solid);
  }

  // What a form shows when its key holds no values. The label texts are compared with their
  // leading spaces, which pad the numbers to a fixed width: " 5人" but "20人".
  static void ExpectDefaultsShown(QWidget& form) {
    EXPECT_EQ(TrackBar(form, 1).value(), 5);
    EXPECT_EQ(TrackBar(form, 2).value(), 2);
    EXPECT_EQ(TrackBar(form, 3).value(), 60);
    EXPECT_EQ(Label(form, "Label1").text(), Q(" 5人"));
    EXPECT_EQ(Label(form, "Label2").text(), Q("      ふつう"));
    EXPECT_EQ(Label(form, "Label3").text(), Q(" 60秒"));
    EXPECT_TRUE(Radio(form, "RadioButton1").isChecked());
    EXPECT_FALSE(Radio(form, "RadioButton2").isChecked());
    // One picture serves three checks: the centre and two opposite corners, so black must reach
    // the edges of the swatch.
    const QImage swatch = Swatch(form).grab().toImage();
    EXPECT_EQ(swatch.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(swatch.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(swatch.pixel(19, 19), qRgb(0, 0, 0));
  }
  // Colour 0, 60 seconds, 5 members, speed step 2, and SolidMode 1, which stands for the random
  // choice.
  static std::string DefaultsStored() { return FiveValues(0, 60, 5, 2, 1); }

  // The state before any value is loaded. The label texts tell it from a loaded form: here the
  // space follows the digit ("1 人", not " 1人") and Label2 is padded with full-width spaces instead
  // of ASCII ones.
  static void ExpectDesignValues(QWidget& form) {
    EXPECT_EQ(TrackBar(form, 1).value(), 1);
    EXPECT_EQ(Label(form, "Label1").text(), Q("1 人"));
    EXPECT_EQ(Label(form, "Label2").text(), Q("　　　ふつう"));
    EXPECT_TRUE(Radio(form, "RadioButton1").isChecked());
  }

  // Out of the bars' ranges: the bars clamp, and OK writes the clamped values.
  static std::vector<StoredCase> StoredCases() {
    // One member count below the bar's minimum of 1 and one above its maximum of 20. Delay 30 and
    // speed 7 are out of range in both cases and end up as 60 and 4.
    const struct {
      const char* name;
      int member, shownMember;
      const char* label1;
    } members[] = {{"Member 0", 0, 1, " 1人"}, {"Member 25", 25, 20, "20人"}};
    std::vector<StoredCase> cases;
    // The lambdas capture m by value because they run after this function has returned and its
    // local table is gone.
    for (const auto& m : members) {
      cases.push_back({
          .name = m.name,
          .store =
              [m](platform::RegistryKey& key) {
                key.WriteInteger("Color", 0x12345678);  // bits above the colour are kept
                key.WriteInteger("Delay", 30);
                key.WriteInteger("Member", m.member);
                key.WriteInteger("Speed", 7);
                // Neither 0 nor 1: the form shows it as the single colour, and OK writes it back
                // as 0.
                key.WriteInteger("SolidMode", 2);
              },
          .expectShown =
              [m](QWidget& form) {
                EXPECT_EQ(TrackBar(form, 1).value(), m.shownMember);
                EXPECT_EQ(Label(form, "Label1").text(), Q(m.label1));
                EXPECT_EQ(TrackBar(form, 2).value(), 4);
                EXPECT_EQ(Label(form, "Label2").text(), Q("  うさぎさん"));
                EXPECT_EQ(TrackBar(form, 3).value(), 60);
                EXPECT_EQ(Label(form, "Label3").text(), Q(" 60秒"));
                EXPECT_FALSE(Radio(form, "RadioButton1").isChecked())
                    << "only SolidMode 1 is random";
                EXPECT_TRUE(Radio(form, "RadioButton2").isChecked());
                // The lowest byte is red: 0x12345678 shows as red 0x78, green 0x56, blue 0x34. The
                // top byte 0x12 has no part in the picture, yet survives in the written value.
                EXPECT_EQ(SwatchCentre(form), qRgb(0x78, 0x56, 0x34));
              },
          .written = FiveValues(0x12345678, 60, m.shownMember, 4, 0),
      });
    }
    return cases;
  }

  // Leaves the other three values out of the key, so a Cancel that stored anything, even defaults,
  // would change the file.
  static void StoreSome(platform::RegistryKey& key) {
    key.WriteInteger("Member", 7);
    key.WriteInteger("SolidMode", 1);
  }
  // Moves the member count to 20 and the delay one step up, then switches to the single colour and
  // picks white. Each differs from what StoreSome leaves in the form, so a value that leaked into
  // the store would show.
  static void ChangeEverything(Form& form) {
    TrackBar(form, 1).setFocus();
    QTest::keyClick(&TrackBar(form, 1), Qt::Key_End);
    TrackBar(form, 3).setFocus();
    QTest::keyClick(&TrackBar(form, 3), Qt::Key_Right);
    QTest::mouseClick(&Radio(form, "RadioButton2"), Qt::LeftButton);
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(Radio(form, "RadioButton2").isChecked());
    ModalAnswer<QColorDialog> answer([](QColorDialog& d) {
      d.setCurrentColor(Qt::white);
      d.accept();
    });
    QTest::mouseClick(&Child<QPushButton>(form, "Button3"), Qt::LeftButton);
    ASSERT_EQ(answer.Answered(), 1);
  }

  // The defaults with only the member count replaced: 12 gives "Member"=dword:0000000c.
  static std::string StoredWithTrackBar1(int member) { return FiveValues(0, 60, member, 2, 1); }
};

}  // namespace
}  // namespace platform::qt::parade_config

namespace platform::qt::testing {
// The macro refers to names generated where the suite was defined, so it has to stand in that
// namespace; this is why parade_config is closed above and reopened below.
INSTANTIATE_TYPED_TEST_SUITE_P(Parade, SettingsDialogScenarios, parade_config::ParadeForm);
}  // namespace platform::qt::testing

namespace platform::qt::parade_config {
namespace {

using ParadeConfigFormTest = platform::qt::testing::FormTest<ParadeForm>;

// Checks the laid-out form against tables. Rectangles are relative to the parent widget: a group
// box is measured from the form, and a control inside a box from that box.
TEST_F(ParadeConfigFormTest, DesignAsLaidOut) {
  auto form = Open();
  QWidget& f = *form;
  const struct {
    QWidget* w;
    QRect rect;
    const char* caption;
  } controls[] = {
      {&Child<QPushButton>(f, "Button1"), {276, 15, 82, 25}, "OK"},
      {&Child<QPushButton>(f, "Button2"), {277, 51, 81, 25}, "ｷｬﾝｾﾙ"},
      {&Child<QGroupBox>(f, "GroupBox1"), {12, 14, 254, 46}, "人数"},
      {&TrackBar(f, 1), {8, 16, 175, 22}, nullptr},
      {&Child<QGroupBox>(f, "GroupBox2"), {12, 66, 254, 46}, "歩く速さ"},
      {&TrackBar(f, 2), {8, 16, 175, 22}, nullptr},
      {&Child<QGroupBox>(f, "GroupBox3"), {12, 118, 339, 46}, "背景を切り替える時間"},
      {&TrackBar(f, 3), {8, 16, 281, 22}, nullptr},
      {&Child<QGroupBox>(f, "GroupBox4"), {12, 174, 339, 46}, "背景を塗りつぶす色の指定"},
      {&Radio(f, "RadioButton1"), {8, 19, 81, 17}, "ランダム"},
      {&Radio(f, "RadioButton2"), {150, 18, 55, 17}, "単色"},
      {&Swatch(f), {208, 16, 20, 20}, nullptr},
      {&Child<QPushButton>(f, "Button3"), {241, 16, 87, 22}, "色の指定"},
      {&Child<QGroupBox>(f, "GroupBox5"), {12, 225, 339, 92}, ""},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.w->objectName().toStdString());
    if (qobject_cast<QRadioButton*>(c.w)) {
      // Radio buttons grow from their design corner when their caption needs it.
      EXPECT_EQ(c.w->pos(), c.rect.topLeft());
      EXPECT_GE(c.w->width(), c.rect.width());
      EXPECT_GE(c.w->height(), c.rect.height());
    } else {
      EXPECT_EQ(c.w->geometry(), c.rect);
    }
    if (!c.caption) continue;
    // A row with a caption must be a group box or some kind of button. For another widget the cast
    // in the else branch would give null; such rows carry a null caption and are skipped above.
    if (auto* box = qobject_cast<QGroupBox*>(c.w)) {
      EXPECT_EQ(box->title(), Q(c.caption));
    } else {
      EXPECT_EQ(qobject_cast<QAbstractButton*>(c.w)->text(), Q(c.caption));
    }
  }
  // Labels size themselves to their text from their design corner.
  EXPECT_EQ(Label(f, "Label1").pos(), QPoint(216, 20));
  EXPECT_EQ(Label(f, "Label2").pos(), QPoint(186, 21));
  EXPECT_EQ(Label(f, "Label3").pos(), QPoint(297, 19));

  const struct {
    QSlider* bar;
    int min, max;
    QSlider::TickPosition ticks;
  } bars[] = {{&TrackBar(f, 1), 1, 20, QSlider::TicksBelow},
              {&TrackBar(f, 2), 0, 4, QSlider::TicksBelow},
              {&TrackBar(f, 3), 60, 600, QSlider::NoTicks}};
  for (const auto& b : bars) {
    EXPECT_EQ(b.bar->minimum(), b.min);
    EXPECT_EQ(b.bar->maximum(), b.max);
    EXPECT_EQ(b.bar->tickPosition(), b.ticks);
    // The parent is the group box and its parent the form, so the bars' positions above count from
    // their boxes.
    EXPECT_EQ(b.bar->parentWidget()->parentWidget(), form.get());
  }

  // The about panel: the saver's name on the second line, each line centred.
  QLabel* about[] = {&Label(f, "Label4"), &Label(f, "Label5"), &Label(f, "Label6"),
                     &Label(f, "Label7")};
  const int tops[] = {19, 37, 56, 72};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(about[i]->parentWidget(), &Child<QGroupBox>(f, "GroupBox5"));
    EXPECT_EQ(about[i]->y(), tops[i]);
    // A line is centred in the 339 px wide box when twice its x plus its width makes 339. An odd
    // remainder cannot be split, hence the tolerance: a 100 px label at x = 119 gives 338.
    EXPECT_LE(std::abs(2 * about[i]->x() + about[i]->width() - 339), 1) << i;
    EXPECT_FALSE(about[i]->text().isEmpty());
  }
  EXPECT_EQ(Label(f, "Label5").text(), Q("Torvane"));

  // Tab order: the buttons, the bars, then the colour group's button and radio buttons.
  QWidget* const first = &Child<QPushButton>(f, "Button1");
  std::vector<QWidget*> chain;
  QWidget* w = first;
  // The focus chain is a ring, so the walk ends when it is back at the first button. It also
  // passes widgets that Tab never stops at, such as labels; the focus policy filters them out.
  do {
    if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != first);
  const std::vector<QWidget*> expected = {first,
                                          &Child<QPushButton>(f, "Button2"),
                                          &TrackBar(f, 1),
                                          &TrackBar(f, 2),
                                          &TrackBar(f, 3),
                                          &Child<QPushButton>(f, "Button3"),
                                          &Radio(f, "RadioButton1"),
                                          &Radio(f, "RadioButton2")};
  EXPECT_EQ(chain, expected);
  form->close();
}

TEST_F(ParadeConfigFormTest, LabelsFollowTheBarsToTheirEnds) {
  auto form = Open();
  // Each row sets a start value, presses one key and names the expected label text. The starts 9
  // and 99 sit just before a new digit, where the padding has to shrink: 9 and Right gives "10人",
  // 99 gives "100秒".
  const struct {
    int bar;
    int start;
    Qt::Key key;
    const char* label;
    const char* text;
  } cases[] = {
      {1, 5, Qt::Key_Home, "Label1", " 1人"},
      {1, 9, Qt::Key_Right, "Label1", "10人"},
      {1, 5, Qt::Key_End, "Label1", "20人"},
      {2, 2, Qt::Key_Home, "Label2", "    かめさん"},
      {2, 2, Qt::Key_Left, "Label2", "少しゆっくり"},
      {2, 2, Qt::Key_Right, "Label2", "  少し急ぎ足"},
      {2, 2, Qt::Key_End, "Label2", "  うさぎさん"},
      {3, 600, Qt::Key_Home, "Label3", " 60秒"},
      {3, 99, Qt::Key_Right, "Label3", "100秒"},
      {3, 60, Qt::Key_End, "Label3", "600秒"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QSlider& bar = TrackBar(*form, c.bar);
    // Earlier rows leave the bar elsewhere, so each row sets its own start and does not depend on
    // their order.
    bar.setValue(c.start);
    bar.setFocus();
    QTest::keyClick(&bar, c.key);
    EXPECT_EQ(Label(*form, c.label).text(), Q(c.text));
  }
  form->close();
}

TEST_F(ParadeConfigFormTest, ColourPickedWhileRandomIsStoredWithRandomMode) {
  // Only the colour is stored; the missing SolidMode leaves the form in random mode, and the other
  // values take their defaults. 0x0000FF is pure red, as the low byte is red.
  StoreValues([](platform::RegistryKey& key) { key.WriteInteger("Color", 0x0000FF); });
  auto form = Open();
  ASSERT_TRUE(Radio(*form, "RadioButton1").isChecked());
  EXPECT_EQ(SwatchCentre(*form), qRgb(0xFF, 0, 0));

  // Filled in while the colour dialog is open and checked after it has closed, when the dialog can
  // no longer be asked.
  QColor startedAt;
  QString title;
  const QColor pick(0x12, 0x34, 0x56);
  ModalAnswer<QColorDialog> answer([&](QColorDialog& d) {
    startedAt = d.currentColor();
    title = d.windowTitle();
    d.setCurrentColor(pick);
    d.accept();
  });
  QTest::mouseClick(&Child<QPushButton>(*form, "Button3"), Qt::LeftButton);
  ASSERT_EQ(answer.Answered(), 1);
  EXPECT_EQ(startedAt, QColor(Qt::black)) << "never preset with the stored colour";
  EXPECT_EQ(title, Q("色の設定"));
  // Red 0x12 goes into the low byte and blue 0x56 into the high one, so the pick reads reversed as
  // 0x563412.
  EXPECT_EQ(form->ChosenColor(), 0x563412);
  EXPECT_EQ(SwatchCentre(*form), pick.rgb()) << "the swatch shows the pick, random or not";
  EXPECT_TRUE(Radio(*form, "RadioButton1").isChecked());

  QTest::mouseClick(&Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  // The new colour is stored although SolidMode stays 1; the remaining values are the defaults.
  EXPECT_EQ(StoreBytes(), ParadeForm::FiveValues(0x563412, 60, 5, 2, 1));
}

TEST_F(ParadeConfigFormTest, ColourDialogKeepsItsLastPickAndACancelChangesNothing) {
  auto form = Open();
  std::vector<QColor> starts;
  // Both arrays are indexed by n, one entry per opening of the colour dialog; another opening
  // needs another entry in each.
  const QColor answers[] = {QColor(10, 20, 30), QColor(200, 100, 50), QColor(1, 2, 3)};
  const bool accepts[] = {true, false, true};
  int n = 0;
  ModalAnswer<QColorDialog> answer([&](QColorDialog& d) {
    starts.push_back(d.currentColor());
    d.setCurrentColor(answers[n]);
    // n may only advance here, after answers[n] has been used for the same opening.
    accepts[n++] ? d.accept() : d.reject();
  });
  QTest::mouseClick(&Swatch(*form), Qt::LeftButton, {}, QPoint(10, 10));  // the swatch opens it too
  // The pick (10, 20, 30) is 0x0A, 0x14, 0x1E, with red in the low byte.
  EXPECT_EQ(form->ChosenColor(), 0x1E140A);
  // The timer stops after each answer. Without starting it again nothing would close the next
  // colour dialog, and the click below would not return.
  answer.Again();
  QTest::mouseClick(&Child<QPushButton>(*form, "Button3"), Qt::LeftButton);
  EXPECT_EQ(form->ChosenColor(), 0x1E140A) << "cancelled";
  EXPECT_EQ(SwatchCentre(*form), QColor(10, 20, 30).rgb());
  answer.Again();
  QTest::mouseClick(&Child<QPushButton>(*form, "Button3"), Qt::LeftButton);
  EXPECT_EQ(form->ChosenColor(), 0x030201);
  // The second opening starts at the first pick, and so does the third: the cancelled (200, 100,
  // 50) is not remembered.
  const std::vector<QColor> expected = {QColor(Qt::black), QColor(10, 20, 30), QColor(10, 20, 30)};
  EXPECT_EQ(starts, expected);
  form->close();
}

}  // namespace
}  // namespace platform::qt::parade_config
