// The character savers' settings dialog, driven like a user would, checked
// against the settings store file.
#include "backends/qt/ParadeConfigForm.h"

#include <QColorDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "parade/profiles/Profiles.h"
#include "backends/qt/RunSaver.h"
#include "backends/qt/tests/DialogTestSupport.h"

namespace platform::qt::parade_config {
namespace {

using platform::qt::testing::DialogTest;
using platform::qt::testing::ModalAnswer;
namespace fs = std::filesystem;

constexpr std::string_view kKey = "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";
constexpr std::string_view kTitle = "Torvaneスクリーンセーバー";
const std::string kHeader =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n";

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

std::string Dword(const char* name, std::uint32_t v) {
  char line[64];
  std::snprintf(line, sizeof line, "\"%s\"=dword:%08x\n", name, v);
  return line;
}

std::string FiveValues(std::uint32_t color, int delay, int member, int speed, int solid) {
  return kHeader + Dword("Color", color) + Dword("Delay", delay) + Dword("Member", member) +
         Dword("Speed", speed) + Dword("SolidMode", solid);
}

class ParadeConfigFormTest : public DialogTest {
 protected:
  std::unique_ptr<TConfigForm> Open() {
    auto form = std::make_unique<TConfigForm>(*system_, kTitle, parade::profiles::Torvane());
    EXPECT_FALSE(form->ClosedAtCreation());
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
  }

  void Store(const std::function<void(platform::RegistryKey&)>& write) {
    platform::FileRegistry store = DialogTest::Store();
    auto key = store.OpenKey(kKey, true);
    ASSERT_TRUE(key);
    write(*key);
  }

  static QRgb SwatchCentre(TConfigForm& form) { return form.PaintBox1->grab().toImage().pixel(10, 10); }
};

TEST_F(ParadeConfigFormTest, DesignAsLaidOut) {
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), Q("設定"));
  EXPECT_EQ(form->size(), QSize(369, 355));
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowContextHelpButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form->font().family(), Q("ＭＳ Ｐゴシック"));
  EXPECT_EQ(form->font().pixelSize(), 12);
  EXPECT_EQ(QFontInfo(form->Label1->font()).family(), Q("IPAPGothic")) << "fonts-ipafont-gothic installed?";

  const struct {
    QWidget* w;
    QRect rect;
    const char* caption;
  } controls[] = {
      {form->Button1, {276, 15, 82, 25}, "OK"},
      {form->Button2, {277, 51, 81, 25}, "ｷｬﾝｾﾙ"},
      {form->GroupBox1, {12, 14, 254, 46}, "人数"},
      {form->TrackBar1, {8, 16, 175, 22}, nullptr},
      {form->GroupBox2, {12, 66, 254, 46}, "歩く速さ"},
      {form->TrackBar2, {8, 16, 175, 22}, nullptr},
      {form->GroupBox3, {12, 118, 339, 46}, "背景を切り替える時間"},
      {form->TrackBar3, {8, 16, 281, 22}, nullptr},
      {form->GroupBox4, {12, 174, 339, 46}, "背景を塗りつぶす色の指定"},
      {form->RadioButton1, {8, 19, 81, 17}, "ランダム"},
      {form->RadioButton2, {150, 18, 55, 17}, "単色"},
      {form->PaintBox1, {208, 16, 20, 20}, nullptr},
      {form->Button3, {241, 16, 87, 22}, "色の指定"},
      {form->GroupBox5, {12, 225, 339, 92}, ""},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.w->metaObject()->className());
    EXPECT_EQ(c.w->geometry(), c.rect);
    if (!c.caption) continue;
    if (auto* box = qobject_cast<QGroupBox*>(c.w)) {
      EXPECT_EQ(box->title(), Q(c.caption));
    } else {
      EXPECT_EQ(qobject_cast<QAbstractButton*>(c.w)->text(), Q(c.caption));
    }
  }
  // Labels size themselves to their text from their design corner.
  EXPECT_EQ(form->Label1->pos(), QPoint(216, 20));
  EXPECT_EQ(form->Label2->pos(), QPoint(186, 21));
  EXPECT_EQ(form->Label3->pos(), QPoint(297, 19));

  const struct {
    QSlider* bar;
    int min, max;
    QSlider::TickPosition ticks;
  } bars[] = {{form->TrackBar1, 1, 20, QSlider::TicksBelow},
              {form->TrackBar2, 0, 4, QSlider::TicksBelow},
              {form->TrackBar3, 60, 600, QSlider::NoTicks}};
  for (const auto& b : bars) {
    EXPECT_EQ(b.bar->minimum(), b.min);
    EXPECT_EQ(b.bar->maximum(), b.max);
    EXPECT_EQ(b.bar->tickPosition(), b.ticks);
    EXPECT_EQ(b.bar->parentWidget()->parentWidget(), form.get());
  }

  // The about panel: the saver's name on the second line, each line centred.
  QLabel* about[] = {form->Label4, form->Label5, form->Label6, form->Label7};
  const int tops[] = {19, 37, 56, 72};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(about[i]->parentWidget(), form->GroupBox5);
    EXPECT_EQ(about[i]->y(), tops[i]);
    EXPECT_LE(std::abs(2 * about[i]->x() + about[i]->width() - 339), 1) << i;
    EXPECT_FALSE(about[i]->text().isEmpty());
  }
  EXPECT_EQ(form->Label5->text(), Q("Torvane"));

  // Tab order: the buttons, the bars, then the colour group's button and radio buttons.
  std::vector<QWidget*> chain;
  QWidget* w = form->Button1;
  do {
    if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != form->Button1);
  const std::vector<QWidget*> expected = {form->Button1,   form->Button2, form->TrackBar1,
                                          form->TrackBar2, form->TrackBar3, form->Button3,
                                          form->RadioButton1, form->RadioButton2};
  EXPECT_EQ(chain, expected);
  form->close();
}

TEST_F(ParadeConfigFormTest, FirstStartShowsTheDefaultsAndOkStoresThem) {
  auto form = std::make_unique<TConfigForm>(*system_, kTitle, parade::profiles::Torvane());
  // Centred on the 800 × 800 offscreen screen.
  EXPECT_EQ(form->pos(), QPoint((800 - 369) / 2, (800 - 355) / 2));
  EXPECT_EQ(StoreBytes(), kHeader) << "opening creates the empty key";
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

  EXPECT_EQ(form->TrackBar1->value(), 5);
  EXPECT_EQ(form->TrackBar2->value(), 2);
  EXPECT_EQ(form->TrackBar3->value(), 60);
  EXPECT_EQ(form->Label1->text(), Q(" 5人"));
  EXPECT_EQ(form->Label2->text(), Q("      ふつう"));
  EXPECT_EQ(form->Label3->text(), Q(" 60秒"));
  EXPECT_TRUE(form->RadioButton1->isChecked());
  EXPECT_FALSE(form->RadioButton2->isChecked());
  const QImage swatch = form->PaintBox1->grab().toImage();
  EXPECT_EQ(swatch.pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(swatch.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(swatch.pixel(19, 19), qRgb(0, 0, 0));

  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(StoreBytes(), FiveValues(0, 60, 5, 2, 1));
}

TEST_F(ParadeConfigFormTest, StoredValuesAreClampedByTheBarsAndWrittenBackClamped) {
  const struct {
    int member, shownMember;
    const char* label1;
  } cases[] = {{0, 1, " 1人"}, {25, 20, "20人"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    Store([&](platform::RegistryKey& key) {
      key.WriteInteger("Color", 0x12345678);  // bits above the colour are kept
      key.WriteInteger("Delay", 30);
      key.WriteInteger("Member", c.member);
      key.WriteInteger("Speed", 7);
      key.WriteInteger("SolidMode", 2);
    });
    auto form = Open();
    EXPECT_EQ(form->TrackBar1->value(), c.shownMember);
    EXPECT_EQ(form->Label1->text(), Q(c.label1));
    EXPECT_EQ(form->TrackBar2->value(), 4);
    EXPECT_EQ(form->Label2->text(), Q("  うさぎさん"));
    EXPECT_EQ(form->TrackBar3->value(), 60);
    EXPECT_EQ(form->Label3->text(), Q(" 60秒"));
    EXPECT_FALSE(form->RadioButton1->isChecked()) << "only SolidMode 1 is random";
    EXPECT_TRUE(form->RadioButton2->isChecked());
    EXPECT_EQ(SwatchCentre(*form), qRgb(0x78, 0x56, 0x34));

    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(StoreBytes(), FiveValues(0x12345678, 60, c.shownMember, 4, 0));
  }
}

TEST_F(ParadeConfigFormTest, LabelsFollowTheBarsToTheirEnds) {
  auto form = Open();
  const struct {
    QSlider* bar;
    int start;
    Qt::Key key;
    QLabel* label;
    const char* text;
  } cases[] = {
      {form->TrackBar1, 5, Qt::Key_Home, form->Label1, " 1人"},
      {form->TrackBar1, 9, Qt::Key_Right, form->Label1, "10人"},
      {form->TrackBar1, 5, Qt::Key_End, form->Label1, "20人"},
      {form->TrackBar2, 2, Qt::Key_Home, form->Label2, "    かめさん"},
      {form->TrackBar2, 2, Qt::Key_Left, form->Label2, "少しゆっくり"},
      {form->TrackBar2, 2, Qt::Key_Right, form->Label2, "  少し急ぎ足"},
      {form->TrackBar2, 2, Qt::Key_End, form->Label2, "  うさぎさん"},
      {form->TrackBar3, 600, Qt::Key_Home, form->Label3, " 60秒"},
      {form->TrackBar3, 99, Qt::Key_Right, form->Label3, "100秒"},
      {form->TrackBar3, 60, Qt::Key_End, form->Label3, "600秒"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    c.bar->setValue(c.start);
    c.bar->setFocus();
    QTest::keyClick(c.bar, c.key);
    EXPECT_EQ(c.label->text(), Q(c.text));
  }
  form->close();
}

TEST_F(ParadeConfigFormTest, ColourPickedWhileRandomIsStoredWithRandomMode) {
  Store([](platform::RegistryKey& key) { key.WriteInteger("Color", 0x0000FF); });
  auto form = Open();
  ASSERT_TRUE(form->RadioButton1->isChecked());
  EXPECT_EQ(SwatchCentre(*form), qRgb(0xFF, 0, 0));

  QColor startedAt;
  const QColor pick(0x12, 0x34, 0x56);
  ModalAnswer<QColorDialog> answer([&](QColorDialog& d) {
    startedAt = d.currentColor();
    d.setCurrentColor(pick);
    d.accept();
  });
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  ASSERT_EQ(answer.Answered(), 1);
  EXPECT_EQ(startedAt, QColor(Qt::black)) << "never preset with the stored colour";
  EXPECT_EQ(form->ChosenColor(), 0x563412);
  EXPECT_EQ(SwatchCentre(*form), pick.rgb()) << "the swatch shows the pick, random or not";
  EXPECT_TRUE(form->RadioButton1->isChecked());

  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(StoreBytes(), FiveValues(0x563412, 60, 5, 2, 1));
}

TEST_F(ParadeConfigFormTest, ColourDialogKeepsItsLastPickAndACancelChangesNothing) {
  auto form = Open();
  std::vector<QColor> starts;
  const QColor answers[] = {QColor(10, 20, 30), QColor(200, 100, 50), QColor(1, 2, 3)};
  const bool accepts[] = {true, false, true};
  int n = 0;
  ModalAnswer<QColorDialog> answer([&](QColorDialog& d) {
    starts.push_back(d.currentColor());
    d.setCurrentColor(answers[n]);
    accepts[n++] ? d.accept() : d.reject();
  });
  QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(10, 10));  // the swatch opens it too
  EXPECT_EQ(form->ChosenColor(), 0x1E140A);
  answer.Again();
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  EXPECT_EQ(form->ChosenColor(), 0x1E140A) << "cancelled";
  EXPECT_EQ(SwatchCentre(*form), QColor(10, 20, 30).rgb());
  answer.Again();
  QTest::mouseClick(form->Button3, Qt::LeftButton);
  EXPECT_EQ(form->ChosenColor(), 0x030201);
  const std::vector<QColor> expected = {QColor(Qt::black), QColor(10, 20, 30), QColor(10, 20, 30)};
  EXPECT_EQ(starts, expected);
  form->close();
}

TEST_F(ParadeConfigFormTest, CancelAndTheCloseBoxWriteNothing) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    Store([](platform::RegistryKey& key) {
      key.WriteInteger("Member", 7);
      key.WriteInteger("SolidMode", 1);
    });
    const std::string before = StoreBytes();
    auto form = Open();
    form->TrackBar1->setFocus();
    QTest::keyClick(form->TrackBar1, Qt::Key_End);
    form->TrackBar3->setFocus();
    QTest::keyClick(form->TrackBar3, Qt::Key_Right);
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    ASSERT_TRUE(form->RadioButton2->isChecked());
    ModalAnswer<QColorDialog> answer([](QColorDialog& d) {
      d.setCurrentColor(Qt::white);
      d.accept();
    });
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    ASSERT_EQ(answer.Answered(), 1);

    if (closeBox) {
      form->close();
    } else {
      QTest::mouseClick(form->Button2, Qt::LeftButton);
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(StoreBytes(), before);
  }
}

TEST_F(ParadeConfigFormTest, EscapeDoesNotClose) {
  auto form = Open();
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  form->close();
}

TEST_F(ParadeConfigFormTest, StoreThatCannotBeOpenedClosesAtOnceWithoutAMessage) {
  BreakStore();
  TConfigForm form(*system_, kTitle, parade::profiles::Torvane());
  EXPECT_TRUE(form.ClosedAtCreation());
  EXPECT_FALSE(form.isVisible());
  // The controls keep their design values.
  EXPECT_EQ(form.TrackBar1->value(), 1);
  EXPECT_EQ(form.Label1->text(), Q("1 人"));
  EXPECT_EQ(form.Label2->text(), Q("　　　ふつう"));
  EXPECT_TRUE(form.RadioButton1->isChecked());
  EXPECT_EQ(MakeConfigForm(*system_, kTitle, parade::profiles::Torvane()), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// OK fails before anything is stored; the error report names the failure,
// captioned with the application title, and the dialog stays open.
TEST_F(ParadeConfigFormTest, OkFailuresThatKeepTheDialogOpen) {
  const struct {
    const char* name;
    void (DialogTest::*breakIt)();
    const char* inText;
  } cases[] = {
      {"key cannot be created", &DialogTest::BreakStore, "Quillmere ScreenSaver\\Torvane"},
      {"write fails", &DialogTest::BlockWrites, "Color"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    auto form = Open();
    (this->*c.breakIt)();
    const std::string before = StoreBytes();
    QString caption, text;
    ModalAnswer<QMessageBox> answer([&](QMessageBox& box) {
      caption = box.windowTitle();
      text = box.text();
      box.accept();
    });
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(answer.Answered(), 1);
    EXPECT_EQ(caption, Q(kTitle.data()));
    EXPECT_TRUE(text.contains(Q(c.inText))) << text.toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(StoreBytes(), before);
    form->close();
    fs::remove_all(dir_);
  }
}

TEST_F(ParadeConfigFormTest, KeyThatCannotBeOpenedAfterCreationClosesWithoutWriting) {
  auto form = Open();
  store_->failOpenAfterCreate = true;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(StoreBytes(), kHeader);
}

TEST_F(ParadeConfigFormTest, ConfigureModeRunsTheDialogUntilItCloses) {
  const ConfigDialogFactory factory = [](shell::SystemServices& system, std::string_view title) {
    return MakeConfigForm(system, title, parade::profiles::Torvane());
  };
  QString title;
  ModalAnswer<TConfigForm> answer([&](TConfigForm& form) {
    title = form.windowTitle();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
  });
  RunConfigDialog(*system_, factory, kTitle);
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_EQ(title, Q("設定"));
  EXPECT_EQ(StoreBytes(), FiveValues(0, 60, 5, 2, 1));

  // A dialog that closed itself while being created is never shown.
  BreakStore();
  answer.Again();
  RunConfigDialog(*system_, factory, kTitle);
  EXPECT_EQ(answer.Answered(), 1);
}

}  // namespace
}  // namespace platform::qt::parade_config
