// The slide show's settings dialog, driven like a user would, checked
// against the settings store file.
#include "backends/qt/SlideConfigForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "backends/qt/RunSaver.h"
#include "backends/qt/tests/DialogTestSupport.h"

namespace platform::qt::slide_config {
namespace {

using platform::qt::testing::DialogTest;
using platform::qt::testing::ModalAnswer;
namespace fs = std::filesystem;

constexpr std::string_view kKey = "Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow";
constexpr std::string_view kTitle = "Orlindeスライドショー";
const std::string kHeader =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow]\n";

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

std::string WithDelay(std::uint32_t v) {
  char line[64];
  std::snprintf(line, sizeof line, "\"Delay\"=dword:%08x\n", v);
  return kHeader + line;
}

class SlideConfigFormTest : public DialogTest {
 protected:
  std::unique_ptr<TConfigForm> Open() {
    auto form = std::make_unique<TConfigForm>(*system_, kTitle);
    EXPECT_FALSE(form->ClosedAtCreation());
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    return form;
  }
};

TEST_F(SlideConfigFormTest, DesignAsLaidOut) {
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), Q("設定"));
  EXPECT_EQ(form->size(), QSize(369, 252));
  EXPECT_EQ(form->pos(), QPoint((800 - 369) / 2, (800 - 252) / 2));
  EXPECT_TRUE(form->windowFlags() & Qt::WindowContextHelpButtonHint);
  EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form->font().pixelSize(), 12);
  EXPECT_EQ(form->Button1->geometry(), QRect(68, 183, 82, 25));
  EXPECT_EQ(form->Button1->text(), Q("OK"));
  EXPECT_EQ(form->Button2->geometry(), QRect(221, 183, 81, 25));
  EXPECT_EQ(form->Button2->text(), Q("ｷｬﾝｾﾙ"));
  EXPECT_EQ(form->GroupBox1->geometry(), QRect(12, 12, 333, 46));
  EXPECT_EQ(form->GroupBox1->title(), Q("表示時間"));
  EXPECT_EQ(form->TrackBar1->geometry(), QRect(8, 16, 257, 22));
  EXPECT_EQ(form->TrackBar1->minimum(), 5);
  EXPECT_EQ(form->TrackBar1->maximum(), 60);
  EXPECT_EQ(form->TrackBar1->tickPosition(), QSlider::NoTicks);
  EXPECT_EQ(form->Label1->pos(), QPoint(286, 20));
  EXPECT_EQ(form->GroupBox5->geometry(), QRect(12, 64, 339, 97));
  EXPECT_EQ(form->GroupBox5->title(), QString());
  EXPECT_EQ(form->Label5->text(), Q("スライドショー"));
  const struct {
    QLabel* label;
    QRect design;
  } about[] = {{form->Label4, {51, 19, 236, 12}},
               {form->Label5, {136, 38, 70, 12}},
               {form->Label6, {6, 56, 328, 12}},
               {form->Label7, {71, 72, 197, 12}}};
  for (const auto& a : about) {
    // At its design place, or grown evenly on both sides for a longer text.
    EXPECT_EQ(a.label->y(), a.design.y());
    EXPECT_LE(a.label->x(), a.design.x());
    EXPECT_GE(a.label->width(), a.design.width());
    EXPECT_LE(std::abs(2 * a.label->x() + a.label->width() - (2 * a.design.x() + a.design.width())), 1);
  }
  EXPECT_EQ(form->Button1->nextInFocusChain(), form->Button2);
  QWidget* w = form->Button2->nextInFocusChain();
  while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
  EXPECT_EQ(w, form->TrackBar1);
  form->close();
}

TEST_F(SlideConfigFormTest, StoredDelayIsShownClampedAndOkStoresIt) {
  const struct {
    const char* name;
    std::function<void(platform::RegistryKey&)> store;
    int shown;
    const char* label;
  } cases[] = {
      {"no key", nullptr, 5, " 5秒"},
      {"text", [](platform::RegistryKey& k) { k.WriteString("Delay", "7"); }, 5, " 5秒"},
      {"0", [](platform::RegistryKey& k) { k.WriteInteger("Delay", 0); }, 5, " 5秒"},
      {"negative", [](platform::RegistryKey& k) { k.WriteInteger("Delay", -30); }, 5, " 5秒"},
      {"30", [](platform::RegistryKey& k) { k.WriteInteger("Delay", 30); }, 30, "30秒"},
      {"100", [](platform::RegistryKey& k) { k.WriteInteger("Delay", 100); }, 60, "60秒"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    if (c.store) {
      platform::FileRegistry store = Store();
      auto key = store.OpenKey(kKey, true);
      ASSERT_TRUE(key);
      c.store(*key);
    }
    auto form = Open();
    EXPECT_EQ(form->TrackBar1->value(), c.shown);
    EXPECT_EQ(form->Label1->text(), Q(c.label)) << "set when the form paints";
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(StoreBytes(), WithDelay(c.shown));
  }
}

TEST_F(SlideConfigFormTest, LabelAtBothEndsOfTheSlider) {
  auto form = Open();
  const struct {
    int start;
    Qt::Key key;
    const char* text;
  } cases[] = {{30, Qt::Key_Home, " 5秒"}, {9, Qt::Key_Right, "10秒"}, {30, Qt::Key_End, "60秒"}};
  form->TrackBar1->setFocus();
  for (const auto& c : cases) {
    form->TrackBar1->setValue(c.start);
    QTest::keyClick(form->TrackBar1, c.key);
    EXPECT_EQ(form->Label1->text(), Q(c.text));
  }
  form->close();
}

TEST_F(SlideConfigFormTest, CancelAndTheCloseBoxWriteNothing) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    {
      platform::FileRegistry store = Store();
      store.OpenKey(kKey, true)->WriteInteger("Delay", 12);
    }
    const std::string before = StoreBytes();
    auto form = Open();
    form->TrackBar1->setFocus();
    QTest::keyClick(form->TrackBar1, Qt::Key_End);
    ASSERT_EQ(form->TrackBar1->value(), 60);
    if (closeBox) {
      form->close();
    } else {
      QTest::mouseClick(form->Button2, Qt::LeftButton);
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(StoreBytes(), before);
  }
}

TEST_F(SlideConfigFormTest, StoreThatCannotBeOpenedClosesAtOnceWithoutAMessage) {
  BreakStore();
  TConfigForm form(*system_, kTitle);
  EXPECT_TRUE(form.ClosedAtCreation());
  EXPECT_EQ(form.Label1->text(), Q("５秒"));
  EXPECT_EQ(MakeConfigForm(*system_, kTitle), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SlideConfigFormTest, OkFailuresThatKeepTheDialogOpen) {
  const struct {
    const char* name;
    void (DialogTest::*breakIt)();
    const char* inText;
  } cases[] = {
      {"key cannot be created", &DialogTest::BreakStore, "Quillmere ScreenSaver\\SlideShow"},
      {"write fails", &DialogTest::BlockWrites, "Delay"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    auto form = Open();
    form->TrackBar1->setFocus();
    QTest::keyClick(form->TrackBar1, Qt::Key_End);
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
  }
}

TEST_F(SlideConfigFormTest, KeyThatCannotBeOpenedAfterCreationClosesWithoutWriting) {
  auto form = Open();
  form->TrackBar1->setFocus();
  QTest::keyClick(form->TrackBar1, Qt::Key_End);
  store_->failOpenAfterCreate = true;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(StoreBytes(), kHeader);
}

TEST_F(SlideConfigFormTest, ConfigureModeRunsTheDialogUntilItCloses) {
  const ConfigDialogFactory factory = [](shell::SystemServices& system, std::string_view title) {
    return MakeConfigForm(system, title);
  };
  ModalAnswer<TConfigForm> answer([&](TConfigForm& form) {
    form.TrackBar1->setValue(42);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
  });
  RunConfigDialog(*system_, factory, kTitle);
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_EQ(StoreBytes(), WithDelay(42));
}

}  // namespace
}  // namespace platform::qt::slide_config
