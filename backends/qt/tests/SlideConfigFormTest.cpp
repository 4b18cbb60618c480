// The slide show's settings dialog, driven like a user would, checked
// against the settings store file: the scenarios all settings dialogs share,
// then its own layout and label.
#include "backends/qt/SlideConfigForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "backends/qt/tests/DialogTestSupport.h"
#include "backends/qt/tests/SettingsDialogScenarios.h"

namespace platform::qt::slide_config {
namespace {

using platform::qt::testing::Child;
using platform::qt::testing::DialogTest;
using platform::qt::testing::Q;
using platform::qt::testing::StoredCase;

// Supplies the facts about one dialog that shared test templates need, then adds two tests of its
// own. SlideForm carries them as static members: how to build the form, what it shows for a given
// store and what the store should hold. The typed suite and the FormTest fixture both take it as
// their type parameter, so the scenarios and the tests below work from the same description.
// Widgets are found by object name, so renaming one in the form breaks the lookups here.
QSlider& TrackBar1(QWidget& form) { return Child<QSlider>(form, "TrackBar1"); }
QLabel& Label(QWidget& form, const char* name) { return Child<QLabel>(form, name); }

struct SlideForm {
  using Form = TConfigForm;
  // The outer size, window frame included; DesignAsLaidOut centres the same two numbers on its
  // screen.
  static constexpr QSize kSize{369, 252};
  static constexpr const char* kTitle = "Orlindeスライドショー";
  static constexpr std::string_view kKey = "Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow";
  // Spells out the path in kKey again, so the two have to change together.
  static inline const std::string kHeader =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow]\n";
  static constexpr const char* kKeyTail = "Quillmere ScreenSaver\\SlideShow";
  static constexpr const char* kFirstValue = "Delay";
  // Inside the slider's 5..60, so it is not clamped, and different from the default 5.
  static constexpr int kConfiguredTrackBar1 = 42;

  static std::unique_ptr<Form> Make(shell::SystemServices& system) {
    return std::make_unique<Form>(system, kTitle);
  }
  // Goes through the factory MakeConfigForm instead of the constructor, so only a QDialog comes
  // back.
  static std::unique_ptr<QDialog> MakeOrNull(shell::SystemServices& system) {
    return MakeConfigForm(system, kTitle);
  }

  // Eight lower-case hex digits, padded with zeros, as FormatValueLine writes them: 42 gives
  // dword:0000002a.
  static std::string WithDelay(std::uint32_t v) {
    char line[64];
    std::snprintf(line, sizeof line, "\"Delay\"=dword:%08x\n", v);
    return kHeader + line;
  }

  // The painted text pads one-digit numbers with a leading space, which the expected string has to
  // contain.
  static void ExpectDefaultsShown(QWidget& form) {
    EXPECT_EQ(TrackBar1(form).value(), 5);
    EXPECT_EQ(Label(form, "Label1").text(), Q(" 5秒")) << "set when the form paints";
  }
  static std::string DefaultsStored() { return WithDelay(5); }

  // The design text has a full-width digit and no padding, so it cannot be mistaken for the
  // painted " 5秒".
  static void ExpectDesignValues(QWidget& form) {
    EXPECT_EQ(Label(form, "Label1").text(), Q("５秒"));
  }

  // The slider clamps what it is given into 5..60; a value of another type
  // is taken as missing.
  static std::vector<StoredCase> StoredCases() {
    // One number serves as both the slider position and the value expected in the file: a stored
    // 100 shows as 60 and is expected back as 60, and the text "7" gives way to a dword 5.
    const struct {
      const char* name;
      std::function<void(platform::RegistryKey&)> store;
      int shown;
      const char* label;
    } delays[] = {
        {"no key", nullptr, 5, " 5秒"},
        {"text", [](platform::RegistryKey& k) { k.WriteString("Delay", "7"); }, 5, " 5秒"},
        {"0", [](platform::RegistryKey& k) { k.WriteInteger("Delay", 0); }, 5, " 5秒"},
        {"negative", [](platform::RegistryKey& k) { k.WriteInteger("Delay", -30); }, 5, " 5秒"},
        {"30", [](platform::RegistryKey& k) { k.WriteInteger("Delay", 30); }, 30, "30秒"},
        {"100", [](platform::RegistryKey& k) { k.WriteInteger("Delay", 100); }, 60, "60秒"},
    };
    std::vector<StoredCase> cases;
    for (const auto& d : delays) {
      // The check captures its row by value because the table is gone once this function returns;
      // the label pointers stay valid, as they point to string literals.
      cases.push_back({.name = d.name,
                       .store = d.store,
                       .expectShown =
                           [d](QWidget& form) {
                             EXPECT_EQ(TrackBar1(form).value(), d.shown);
                             EXPECT_EQ(Label(form, "Label1").text(), Q(d.label))
                                 << "set when the form paints";
                           },
                       .written = WithDelay(std::uint32_t(d.shown))});
    }
    return cases;
  }

  static void StoreSome(platform::RegistryKey& key) { key.WriteInteger("Delay", 12); }
  // End takes the slider to its maximum whatever it showed before. A failing ASSERT leaves only
  // this helper, not the test that called it.
  static void ChangeEverything(Form& form) {
    TrackBar1(form).setFocus();
    QTest::keyClick(&TrackBar1(form), Qt::Key_End);
    ASSERT_EQ(TrackBar1(form).value(), 60);
  }

  static std::string StoredWithTrackBar1(int delay) { return WithDelay(std::uint32_t(delay)); }
};

}  // namespace
}  // namespace platform::qt::slide_config

namespace platform::qt::testing {
// Stands in the suite's own namespace because the macro refers to the registered suite by
// unqualified names.
INSTANTIATE_TYPED_TEST_SUITE_P(SlideShow, SettingsDialogScenarios, slide_config::SlideForm);
}  // namespace platform::qt::testing

namespace platform::qt::slide_config {
namespace {

using SlideConfigFormTest = platform::qt::testing::FormTest<SlideForm>;

// With integer division the expected corner is (215 + 3, 274 + 22), that is (218, 296).
TEST_F(SlideConfigFormTest, DesignAsLaidOut) {
  auto form = Open();
  QWidget& f = *form;
  // The outer box, 369 × 252 with the assumed frame, centred on the screen:
  // the client area stands inside that frame.
  EXPECT_EQ(form->geometry().topLeft(), QPoint((800 - 369) / 2 + 3, (800 - 252) / 2 + 22));
  EXPECT_EQ(Child<QPushButton>(f, "Button1").geometry(), QRect(68, 183, 82, 25));
  EXPECT_EQ(Child<QPushButton>(f, "Button2").geometry(), QRect(221, 183, 81, 25));
  QGroupBox& box1 = Child<QGroupBox>(f, "GroupBox1");
  EXPECT_EQ(box1.geometry(), QRect(12, 12, 333, 46));
  EXPECT_EQ(box1.title(), Q("表示時間"));
  EXPECT_EQ(TrackBar1(f).geometry(), QRect(8, 16, 257, 22));
  EXPECT_EQ(TrackBar1(f).minimum(), 5);
  EXPECT_EQ(TrackBar1(f).maximum(), 60);
  EXPECT_EQ(TrackBar1(f).tickPosition(), QSlider::NoTicks);
  EXPECT_EQ(Label(f, "Label1").pos(), QPoint(286, 20));
  QGroupBox& box5 = Child<QGroupBox>(f, "GroupBox5");
  EXPECT_EQ(box5.geometry(), QRect(12, 64, 339, 97));
  EXPECT_EQ(box5.title(), QString());
  EXPECT_EQ(Label(f, "Label5").text(), Q("スライドショー"));
  const struct {
    const char* label;
    QRect design;
  } about[] = {{"Label4", {51, 19, 236, 12}},
               {"Label5", {136, 38, 70, 12}},
               {"Label6", {6, 56, 328, 12}},
               {"Label7", {71, 72, 197, 12}}};
  for (const auto& a : about) {
    SCOPED_TRACE(a.label);
    const QLabel& label = Label(f, a.label);
    // At its design place, or grown evenly on both sides for a longer text.
    EXPECT_EQ(label.parentWidget(), &box5);
    EXPECT_EQ(label.y(), a.design.y());
    EXPECT_LE(label.x(), a.design.x());
    EXPECT_GE(label.width(), a.design.width());
    // Compares doubled centres to stay in whole numbers. Label5 has 2 * 136 + 70 = 342; grown to
    // 90 wide it belongs at x = 126, again 342. A difference of 1 is allowed because an odd growth
    // cannot be split evenly.
    EXPECT_LE(std::abs(2 * label.x() + label.width() - (2 * a.design.x() + a.design.width())), 1);
  }
  EXPECT_EQ(Child<QPushButton>(f, "Button1").nextInFocusChain(), &Child<QPushButton>(f, "Button2"));
  // The focus chain also runs through widgets that Tab skips, such as labels and group boxes, so
  // the loop passes over those before comparing.
  QWidget* w = Child<QPushButton>(f, "Button2").nextInFocusChain();
  while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
  EXPECT_EQ(w, &TrackBar1(f));
  form->close();
}

TEST_F(SlideConfigFormTest, LabelAtBothEndsOfTheSlider) {
  auto form = Open();
  // Each start value differs from the result, so the key press has to move the slider. The step
  // from 9 to 10 covers the point where the padding space disappears.
  const struct {
    int start;
    Qt::Key key;
    const char* text;
  } cases[] = {{30, Qt::Key_Home, " 5秒"}, {9, Qt::Key_Right, "10秒"}, {30, Qt::Key_End, "60秒"}};
  QSlider& bar = TrackBar1(*form);
  bar.setFocus();
  for (const auto& c : cases) {
    bar.setValue(c.start);
    QTest::keyClick(&bar, c.key);
    EXPECT_EQ(Label(*form, "Label1").text(), Q(c.text));
  }
  form->close();
}

}  // namespace
}  // namespace platform::qt::slide_config
