// What the two settings dialogs share on Qt: their face, their title-bar
// buttons, centring, label placement and the error report.
//
// The dialogs place every control at a fixed position in pixels, the way
// they were designed; nothing is laid out.
#pragma once

#include <QFont>
#include <QString>
#include <Qt>

#include <string_view>

class QLabel;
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

// Maps the dialogs' face, "ＭＳ Ｐゴシック", to IPAPGothic: no Linux font
// package ships that name, and fontconfig would fall back to a face without
// the right Japanese glyph widths. Safe to call more than once.
void InstallDialogFontSubstitution();

// "ＭＳ Ｐゴシック", 12 pixels high.
QFont DialogFont();

// A dialog with a system menu, a help button and a close box, but no
// minimise or maximise box.
Qt::WindowFlags DialogWindowFlags();

// Moves the window so that it lies in the middle of the primary screen:
// left = (screen width − window width) / 2, top likewise, truncated toward zero.
void CentreOnPrimaryScreen(QWidget& window);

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
