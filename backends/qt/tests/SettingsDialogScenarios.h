// The scenarios every settings dialog goes through, written once and run
// over each form through a small adapter. A form's test file defines its
// adapter and instantiates the suite:
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(Parade, SettingsDialogScenarios, ParadeForm);
//
// An adapter provides:
//   using Form                        the dialog class
//   kSize, kTitle, kKey, kHeader      design size, application title, settings
//                                     key, the store file holding just that key
//   kKeyTail, kFirstValue             what the two OK error reports name
//   Make(system), MakeOrNull(system)  the form as created, and as the factory
//                                     of the configure mode gives it
//   ExpectDefaultsShown(form), DefaultsStored()   a first start
//   ExpectDesignValues(form)          a dialog closed at creation
//   StoredCases()                     stored values, how they are shown and
//                                     what OK writes back untouched
//   StoreSome(key), ChangeEverything(form)        for Cancel and the close box
//   kConfiguredTrackBar1, StoredWithTrackBar1(p)  for the configure mode
#pragma once

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/qt/RunSaver.h"
#include "backends/qt/tests/DialogTestSupport.h"

namespace platform::qt::testing {

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// A store set up by `store` (nothing when empty), how the dialog shows it and
// the store file after OK.
struct StoredCase {
  const char* name;
  std::function<void(platform::RegistryKey&)> store;
  std::function<void(QWidget& form)> expectShown;
  std::string written;
};

template <class Adapter>
class SettingsDialogScenarios : public FormTest<Adapter> {
 protected:
  using Form = typename Adapter::Form;

  // Moves TrackBar1 to its far end with the keyboard.
  static void MoveTrackBar1(Form& form) {
    QSlider& bar = Child<QSlider>(form, "TrackBar1");
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_End);
  }
};

TYPED_TEST_SUITE_P(SettingsDialogScenarios);

TYPED_TEST_P(SettingsDialogScenarios, Face) {
  auto form = this->Open();
  EXPECT_EQ(form->windowTitle(), Q("設定"));
  // The design size is the outer size; no window manager reports a frame
  // here, so the assumed 3 px border and 19 px caption are taken off it.
  EXPECT_EQ(form->size(), TypeParam::kSize - QSize(6, 25));
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowContextHelpButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form->font().family(), Q("ＭＳ Ｐゴシック"));
  EXPECT_EQ(form->font().pixelSize(), 12);
  EXPECT_EQ(QFontInfo(Child<QLabel>(*form, "Label1").font()).family(), Q("IPAPGothic"))
      << "fonts-ipafont-gothic installed?";
  EXPECT_EQ(Child<QPushButton>(*form, "Button1").text(), Q("OK"));
  EXPECT_EQ(Child<QPushButton>(*form, "Button2").text(), Q("ｷｬﾝｾﾙ"));
  form->close();
}

TYPED_TEST_P(SettingsDialogScenarios, FirstStartShowsTheDefaultsAndOkStoresThem) {
  auto form = TypeParam::Make(*this->system_);
  // The outer box centred on the 800 × 800 offscreen screen; the client area
  // inside the assumed frame (a 3 px border and a 19 px caption).
  EXPECT_EQ(form->pos(), QPoint((800 - TypeParam::kSize.width()) / 2 + 3,
                                (800 - TypeParam::kSize.height()) / 2 + 22));
  EXPECT_EQ(this->StoreBytes(), TypeParam::kHeader) << "opening creates the empty key";
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QApplication::processEvents();
  TypeParam::ExpectDefaultsShown(*form);

  QTest::mouseClick(&Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(this->StoreBytes(), TypeParam::DefaultsStored());
}

TYPED_TEST_P(SettingsDialogScenarios, StoredValuesAreShownClampedAndOkWritesThemBack) {
  for (const StoredCase& c : TypeParam::StoredCases()) {
    SCOPED_TRACE(c.name);
    fs::remove_all(this->dir_);
    if (c.store) this->StoreValues(c.store);
    auto form = this->Open();
    c.expectShown(*form);
    QTest::mouseClick(&Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(this->StoreBytes(), c.written);
  }
}

TYPED_TEST_P(SettingsDialogScenarios, CancelAndTheCloseBoxWriteNothing) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    this->StoreValues(TypeParam::StoreSome);
    const std::string before = this->StoreBytes();
    auto form = this->Open();
    TypeParam::ChangeEverything(*form);
    if (closeBox) {
      form->close();
    } else {
      QTest::mouseClick(&Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(this->StoreBytes(), before);
  }
}

TYPED_TEST_P(SettingsDialogScenarios, EscapeDoesNotClose) {
  auto form = this->Open();
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  form->close();
}

// Enter clicks the push button that has the focus, and nothing else: on OK it
// stores and closes, on Cancel it closes without storing, on a track bar it
// does nothing.
TYPED_TEST_P(SettingsDialogScenarios, EnterClicksTheFocusedButton) {
  const struct {
    const char* focus;
    Qt::Key key;
    bool closes;
    bool stores;
  } cases[] = {
      {"Button1", Qt::Key_Return, true, true},
      {"Button1", Qt::Key_Enter, true, true},
      {"Button2", Qt::Key_Return, true, false},
      {"TrackBar1", Qt::Key_Return, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.focus) + (c.key == Qt::Key_Enter ? " Enter" : " Return"));
    fs::remove_all(this->dir_);
    auto form = this->Open();
    Child<QSlider>(*form, "TrackBar1").setValue(TypeParam::kConfiguredTrackBar1);
    QWidget& focus = Child<QWidget>(*form, c.focus);
    focus.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &focus);
    const Qt::KeyboardModifiers modifiers =
        c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(&focus, c.key, modifiers);
    EXPECT_EQ(form->isVisible(), !c.closes);
    EXPECT_EQ(this->StoreBytes(),
              c.stores ? TypeParam::StoredWithTrackBar1(TypeParam::kConfiguredTrackBar1)
                       : TypeParam::kHeader);
    form->close();
  }
}

TYPED_TEST_P(SettingsDialogScenarios, StoreThatCannotBeOpenedClosesAtOnceWithoutAMessage) {
  this->BreakStore();
  auto form = TypeParam::Make(*this->system_);
  EXPECT_TRUE(form->ClosedAtCreation());
  EXPECT_FALSE(form->isVisible());
  TypeParam::ExpectDesignValues(*form);
  EXPECT_EQ(TypeParam::MakeOrNull(*this->system_), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// OK fails before anything is stored; the error report names the failure,
// captioned with the application title, and the dialog stays open.
TYPED_TEST_P(SettingsDialogScenarios, OkFailuresThatKeepTheDialogOpen) {
  const struct {
    const char* name;
    void (DialogTest::*breakIt)();
    const char* inText;
  } cases[] = {
      {"key cannot be created", &DialogTest::BreakStore, TypeParam::kKeyTail},
      {"write fails", &DialogTest::BlockWrites, TypeParam::kFirstValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(this->dir_);
    auto form = this->Open();
    this->MoveTrackBar1(*form);
    (this->*c.breakIt)();
    const std::string before = this->StoreBytes();
    QString caption, text;
    ModalAnswer<QMessageBox> answer([&](QMessageBox& box) {
      caption = box.windowTitle();
      text = box.text();
      box.accept();
    });
    QTest::mouseClick(&Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    ASSERT_EQ(answer.Answered(), 1);
    EXPECT_EQ(caption, Q(TypeParam::kTitle));
    EXPECT_TRUE(text.contains(Q(c.inText))) << text.toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(this->StoreBytes(), before);
    form->close();
    fs::remove_all(this->dir_);
  }
}

TYPED_TEST_P(SettingsDialogScenarios, KeyThatCannotBeOpenedAfterCreationClosesWithoutWriting) {
  auto form = this->Open();
  this->MoveTrackBar1(*form);
  this->store_->failOpenAfterCreate = true;
  QTest::mouseClick(&Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(this->StoreBytes(), TypeParam::kHeader);
}

TYPED_TEST_P(SettingsDialogScenarios, ConfigureModeRunsTheDialogUntilItCloses) {
  const ConfigDialogFactory factory = [](shell::SystemServices& system, std::string_view) {
    return TypeParam::MakeOrNull(system);
  };
  QString title;
  ModalAnswer<typename TypeParam::Form> answer([&](typename TypeParam::Form& form) {
    title = form.windowTitle();
    Child<QSlider>(form, "TrackBar1").setValue(TypeParam::kConfiguredTrackBar1);
    QTest::mouseClick(&Child<QPushButton>(form, "Button1"), Qt::LeftButton);
  });
  RunConfigDialog(*this->system_, factory, TypeParam::kTitle);
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_EQ(title, Q("設定"));
  EXPECT_EQ(this->StoreBytes(), TypeParam::StoredWithTrackBar1(TypeParam::kConfiguredTrackBar1));

  // A dialog that closed itself while being created is never shown; a box
  // captioned with the application title says why, and nothing is stored.
  this->BreakStore();
  const std::string before = this->StoreBytes();
  answer.Again();
  QString caption, text;
  ModalAnswer<QMessageBox> box([&](QMessageBox& shown) {
    caption = shown.windowTitle();
    text = shown.text();
    shown.accept();
  });
  RunConfigDialog(*this->system_, factory, TypeParam::kTitle);
  EXPECT_EQ(answer.Answered(), 1);
  ASSERT_EQ(box.Answered(), 1);
  EXPECT_EQ(caption, Q(TypeParam::kTitle));
  EXPECT_EQ(text, Q("キーが開けません。"));
  EXPECT_EQ(this->StoreBytes(), before);
}

REGISTER_TYPED_TEST_SUITE_P(SettingsDialogScenarios, Face,
                            FirstStartShowsTheDefaultsAndOkStoresThem,
                            StoredValuesAreShownClampedAndOkWritesThemBack,
                            CancelAndTheCloseBoxWriteNothing, EscapeDoesNotClose,
                            EnterClicksTheFocusedButton,
                            StoreThatCannotBeOpenedClosesAtOnceWithoutAMessage,
                            OkFailuresThatKeepTheDialogOpen,
                            KeyThatCannotBeOpenedAfterCreationClosesWithoutWriting,
                            ConfigureModeRunsTheDialogUntilItCloses);

}  // namespace platform::qt::testing
