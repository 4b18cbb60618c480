// How both settings dialogs look: a screenshot of each, checked against the
// design's rectangles. Every control stands at its design place; every group
// box's frame starts in the middle of its caption, so the frame line runs
// above the controls and not through them. Each test writes the screenshot
// with the design rectangles drawn over it (<form>-design-overlay.png in the
// working folder) for a person to look at. Then the dialogs' two languages.
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/qt/DialogSupport.h"
#include "backends/qt/ParadeConfigForm.h"
#include "backends/qt/SlideConfigForm.h"
#include "backends/qt/tests/DialogTestSupport.h"
#include "parade/profiles/Profiles.h"

namespace platform::qt::testing {
namespace {

// A control's design rectangle, relative to its parent (the form or a group box).
struct Design {
  const char* name;
  const char* parent;  // nullptr: the form
  QRect rect;
  bool grows = false;  // a label or radio button: its text may need more room to the right and down
};

struct FormCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>(shell::SystemServices&)> make;
  std::vector<Design> controls;
};

std::vector<FormCase> Forms() {
  return {
      {"parade",
       [](shell::SystemServices& system) {
         return std::make_unique<parade_config::TConfigForm>(system, "Torvaneスクリーンセーバー",
                                                             parade::profiles::Torvane());
       },
       {
           {"Button1", nullptr, {276, 15, 82, 25}},
           {"Button2", nullptr, {277, 51, 81, 25}},
           {"GroupBox1", nullptr, {12, 14, 254, 46}},
           {"TrackBar1", "GroupBox1", {8, 16, 175, 22}},
           {"Label1", "GroupBox1", {216, 20, 22, 12}, true},
           {"GroupBox2", nullptr, {12, 66, 254, 46}},
           {"TrackBar2", "GroupBox2", {8, 16, 175, 22}},
           {"Label2", "GroupBox2", {186, 21, 55, 12}, true},
           {"GroupBox3", nullptr, {12, 118, 339, 46}},
           {"TrackBar3", "GroupBox3", {8, 16, 281, 22}},
           {"Label3", "GroupBox3", {297, 19, 28, 12}, true},
           {"GroupBox4", nullptr, {12, 174, 339, 46}},
           {"RadioButton1", "GroupBox4", {8, 19, 81, 17}, true},
           {"RadioButton2", "GroupBox4", {150, 18, 55, 17}, true},
           {"PaintBox1", "GroupBox4", {208, 16, 20, 20}},
           {"Button3", "GroupBox4", {241, 16, 87, 22}},
           {"GroupBox5", nullptr, {12, 225, 339, 92}},
       }},
      {"slideshow",
       [](shell::SystemServices& system) {
         return std::make_unique<slide_config::TConfigForm>(system, "Orlindeスライドショー");
       },
       {
           {"Button1", nullptr, {68, 183, 82, 25}},
           {"Button2", nullptr, {221, 183, 81, 25}},
           {"GroupBox1", nullptr, {12, 12, 333, 46}},
           {"TrackBar1", "GroupBox1", {8, 16, 257, 22}},
           {"Label1", "GroupBox1", {286, 20, 20, 12}, true},
           {"GroupBox5", nullptr, {12, 64, 339, 97}},
       }},
  };
}

class DialogLookTest : public DialogTest, public ::testing::WithParamInterface<FormCase> {};

// The design rectangle in the form's coordinates.
QRect OnForm(const QWidget& form, const Design& d) {
  if (!d.parent) return d.rect;
  const QWidget& parent = Child<QWidget>(form, d.parent);
  return d.rect.translated(parent.mapTo(&form, QPoint(0, 0)));
}

TEST_P(DialogLookTest, ControlsStandAtTheirDesignPlacesInsideTheirFrames) {
  const FormCase& c = GetParam();
  std::unique_ptr<QDialog> form = c.make(*system_);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QApplication::processEvents();
  const QImage shot = form->grab().toImage();
  const QRgb face = form->palette().color(QPalette::Window).rgb();
  const QRgb frameShadow = form->palette().color(QPalette::Dark).rgb();

  QImage overlay = shot.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&overlay);
  painter.setPen(QColor(255, 0, 0));
  for (const Design& d : c.controls) {
    SCOPED_TRACE(d.name);
    const QWidget& w = Child<QWidget>(*form, d.name);
    const QRect design = OnForm(*form, d);
    const QRect actual(w.mapTo(form.get(), QPoint(0, 0)), w.size());
    painter.drawRect(design.adjusted(0, 0, -1, -1));
    if (d.grows) {
      EXPECT_EQ(actual.topLeft(), design.topLeft());
      EXPECT_GE(actual.width(), design.width());
      EXPECT_GE(actual.height(), design.height());
    } else {
      EXPECT_EQ(actual, design);
    }
    EXPECT_TRUE(form->rect().contains(actual)) << "outside the client area";
  }
  painter.end();
  overlay.save(QString::fromLatin1(c.name) + QStringLiteral("-design-overlay.png"));

  // Each group box: the frame's top line runs through the middle of the
  // caption (a few pixels below the box's top), and the band between that
  // line and the controls is the dialog's face.
  for (const Design& d : c.controls) {
    const auto* box = qobject_cast<const QGroupBox*>(&Child<QWidget>(*form, d.name));
    if (!box) continue;
    SCOPED_TRACE(d.name);
    const QRect r = OnForm(*form, d);
    const int frameTop = box->fontMetrics().height() / 2 - 1;
    EXPECT_GE(frameTop, 4);
    EXPECT_LE(frameTop, 8);
    EXPECT_EQ(shot.pixel(r.left() + 4, r.top() + frameTop), frameShadow) << "top line, left end";
    EXPECT_EQ(shot.pixel(r.right() - 4, r.top() + frameTop), frameShadow) << "top line, right end";
    EXPECT_EQ(shot.pixel(r.left(), r.top() + r.height() / 2), frameShadow) << "left line";
    for (int y = r.top() + frameTop + 2; y < r.top() + 16; ++y) {
      EXPECT_EQ(shot.pixel(r.left() + 4, y), face) << "a line above the controls at y " << y;
    }
  }
  form->close();
}

// Each form in Japanese and in English: the texts in that language, and no
// text cut off, with every track bar at each end (and the speed bar at each
// position): each label, button and caption has the room its text needs,
// inside its parent. Writes <form>-<language>.png.
TEST_P(DialogLookTest, EveryTextFitsInBothLanguages) {
  const FormCase& c = GetParam();
  for (const DialogLanguage language : {DialogLanguage::English, DialogLanguage::Japanese}) {
    const bool english = language == DialogLanguage::English;
    SCOPED_TRACE(english ? "English" : "Japanese");
    UseDialogLanguage(language);
    std::unique_ptr<QDialog> form = c.make(*system_);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(english ? "Settings" : "設定"));
    EXPECT_EQ(Child<QPushButton>(*form, "Button2").text(),
              QString::fromUtf8(english ? "Cancel" : "ｷｬﾝｾﾙ"));

    auto expectAllFit = [&](const char* when) {
      SCOPED_TRACE(when);
      QApplication::processEvents();
      for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QString name = w->objectName();
        const QRect inParent = w->parentWidget()->rect();
        if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) {
          EXPECT_LE(w->sizeHint().width(), w->width()) << name.toStdString();
          EXPECT_LE(w->sizeHint().height(), w->height()) << name.toStdString();
          EXPECT_TRUE(inParent.contains(w->geometry()))
              << name.toStdString() << " leaves its parent: " << w->geometry().x() << ","
              << w->geometry().y() << " " << w->width() << "x" << w->height();
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(w); box && !box->title().isEmpty()) {
          EXPECT_LE(8 + box->fontMetrics().horizontalAdvance(box->title()), box->width() - 8)
              << name.toStdString();
        }
      }
    };
    for (QSlider* bar : form->findChildren<QSlider*>()) {
      for (int v = bar->minimum(); v <= bar->maximum();
           v += bar->maximum() - bar->minimum() <= 4 ? 1 : bar->maximum() - bar->minimum()) {
        bar->setValue(v);
        expectAllFit((bar->objectName() + QStringLiteral(" at %1").arg(v)).toUtf8().constData());
      }
    }
    if (english) {
      for (const QGroupBox* box : form->findChildren<QGroupBox*>()) {
        for (const QChar ch : box->title()) EXPECT_LT(ch.unicode(), 0x3000) << "untranslated";
      }
    }
    form->grab().save(QString::fromLatin1(c.name) +
                      QString::fromLatin1(english ? "-english.png" : "-japanese.png"));
    form->close();
  }
  UseDialogLanguage(DialogLanguage::Japanese);
}

// Qt's colour dialog speaks the dialogs' language, whatever Qt translation the
// program installed for the locale before.
TEST(DialogLanguageTest, TheColourDialogFollowsTheDialogsLanguage) {
  UseDialogLanguage(DialogLanguage::English);
  EXPECT_EQ(QColorDialog().windowTitle(), QStringLiteral("Select Color"));
  UseDialogLanguage(DialogLanguage::Japanese);
  const QString japanese = QColorDialog().windowTitle();
  if (japanese == QStringLiteral("Select Color")) GTEST_SKIP() << "qt6-translations-l10n missing";
  EXPECT_TRUE(std::any_of(japanese.begin(), japanese.end(), [](QChar ch) {
    return ch.unicode() >= 0x3000;
  })) << japanese.toStdString();
}

TEST(DialogLanguageTest, JapaneseOnJapaneseSystemsEnglishElsewhere) {
  EXPECT_EQ(LanguageFor(QLocale(QLocale::Japanese, QLocale::Japan)), DialogLanguage::Japanese);
  EXPECT_EQ(LanguageFor(QLocale(QLocale::English, QLocale::UnitedStates)), DialogLanguage::English);
  EXPECT_EQ(LanguageFor(QLocale(QLocale::German, QLocale::Germany)), DialogLanguage::English);
  EXPECT_EQ(LanguageFor(QLocale::c()), DialogLanguage::English);
}

TEST(DialogLanguageTest, TheSaversMessagesAreTranslated) {
  UseDialogLanguage(DialogLanguage::English);
  EXPECT_EQ(TranslatedMessage("キーが開けません。"),
            QStringLiteral("The settings key cannot be opened."));
  UseDialogLanguage(DialogLanguage::Japanese);
  EXPECT_EQ(TranslatedMessage("キーが開けません。"), QString::fromUtf8("キーが開けません。"));
}

INSTANTIATE_TEST_SUITE_P(BothForms, DialogLookTest, ::testing::ValuesIn(Forms()),
                         [](const ::testing::TestParamInfo<FormCase>& form) {
                           return std::string(form.param.name);
                         });

}  // namespace
}  // namespace platform::qt::testing
