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

class QGroupBox;
class QLabel;
class QLocale;
class QWidget;

namespace platform::qt {

// The lines of the about panel around the saver's own name.
inline constexpr std::string_view kProductLine = "Quillmere ScreenSaver  Version 1.0";
inline constexpr std::string_view kRightsNotice = "Copyright (C) Varnholt.  All rights reserved.";
inline constexpr std::string_view kCreditLine = "Program and pictures: Varnholt";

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

// The dialogs' language. Their texts are written in Japanese and shown as
// written on Japanese systems; elsewhere they are shown in English, through
// Qt's translation system (translations/saver_en.ts). Qt's own texts, such as
// those of the colour dialog, follow the same language.
enum class DialogLanguage { Japanese, English };

DialogLanguage LanguageFor(const QLocale& locale);

// Installs the translators of `language` in the application, replacing those
// of an earlier call.
void UseDialogLanguage(DialogLanguage language);

// The language in use; chosen from the system's locale at the first call
// unless UseDialogLanguage chose it before.
DialogLanguage EnsureDialogLanguage();

// A message of the savers' own (such as the slide show's "キーが開けません。")
// in the dialogs' language.
QString TranslatedMessage(std::string_view text);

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

// Places a label at its design position and size, grown to the right and
// down when its text needs more room (labels size themselves to their text).
void PlaceLabel(QLabel& label, int left, int top, int width, int height);

// Places a label with its text centred in the design box; a text that needs
// more room grows the box evenly on both sides.
void CentreLabel(QLabel& label, int left, int top, int width, int height);

// Places a label as wide as its text, centred in a panel of the given width.
void CentreLabelInPanel(QLabel& label, int top, int height, int panelWidth);

// The platform's error report: a message box with the failure's text and a
// stop icon, captioned with the application title; returns when it is dismissed.
void ShowErrorReport(QWidget* parent, std::string_view appTitle, std::string_view text);

}  // namespace platform::qt
