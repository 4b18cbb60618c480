// What the two settings dialogs share on Qt: their face, their title-bar
// buttons, centring, label placement and the error report.
//
// The dialogs place every control at a fixed position in pixels, the way
// they were designed; nothing is laid out.
#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <optional>
#include <string_view>

#include "shell/Texts.h"

class QGroupBox;
class QLocale;
class QWidget;

namespace platform::qt {

inline QString FromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Gives a control its design name ("TrackBar1") as its object name, by which
// tests find it; returns the control.
template <class Control>
Control* Named(const char* designName, Control* control) {
  control->setObjectName(QString::fromLatin1(designName));
  return control;
}

// The dialogs' language. Their texts (shell/Texts.h) are shown in Japanese,
// as designed, on Japanese systems and in English elsewhere. Qt's own texts,
// such as the buttons of the colour dialog, follow the same language.
using DialogLanguage = shell::Language;

DialogLanguage LanguageFor(const QLocale& locale);

// Makes `language` the dialogs' language and installs Qt's own translation
// for it in the application, replacing that of an earlier call.
void UseDialogLanguage(DialogLanguage language);

// The language in use; chosen from the system's locale at the first call
// unless UseDialogLanguage chose it before.
DialogLanguage EnsureDialogLanguage();

// A message of the savers' own, handed over in Japanese (such as the slide
// show's "キーが開けません。"), in the dialogs' language.
QString TranslatedMessage(std::string_view text);

// A text of the table in the dialogs' language.
QString DialogText(shell::TextId id);

// Maps the dialogs' face, "ＭＳ Ｐゴシック", to IPAPGothic: no Linux font
// package ships that name, and fontconfig would fall back to a face without
// the right Japanese glyph widths. Safe to call more than once.
void InstallDialogFontSubstitution();

// "ＭＳ Ｐゴシック", 12 pixels high.
QFont DialogFont();

// A dialog with a system menu, a help button and a close box, but no
// minimise or maximise box.
Qt::WindowFlags DialogWindowFlags();

// The dialogs' design sizes are outer sizes, frame included. When the window
// manager does not say how thick its frame is, the frame is taken to be a
// 3 px border with a 19 px caption.
inline constexpr QMargins kAssumedFrame{3, 3 + 19, 3, 3};

// The client size that gives a window the outer size `outer` inside `frame`.
QSize ClientSizeFor(QSize outer, const QMargins& frame);

// The frame the window manager will put around `window`, asked for before the
// window is shown (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS).
// nullopt when the platform is not X11, no window manager supports the
// request, or it does not answer within a second.
std::optional<QMargins> AskFrameExtents(QWidget& window);

// Places the window so that its outer box, of size `outer` with the client
// area inside `frame`, lies in the middle of the primary screen: the box's
// left = (screen width − outer width) / 2, top likewise, truncated toward zero.
void CentreOnPrimaryScreen(QWidget& window, QSize outer, const QMargins& frame);

// A group box drawn the classic way: its frame line runs through the middle of
// the caption, which starts 8 px from the left, so the controls placed at
// their design positions sit inside the frame.
QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, QRect geometry);

// The platform's error report: a message box with the failure's text and a
// stop icon, captioned with the application title; returns when it is dismissed.
void ShowErrorReport(QWidget* parent, std::string_view appTitle, std::string_view text);

}  // namespace platform::qt
