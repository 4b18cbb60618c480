#include "backends/qt/DialogSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform::qt {

namespace {
constexpr int kDialogFontPixels = 12;
const QString kDialogFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString kDialogFaceOnLinux = QStringLiteral("IPAPGothic");
}  // namespace

void InstallDialogFontSubstitution() {
  if (!QFont::substitutes(kDialogFace).contains(kDialogFaceOnLinux)) {
    QFont::insertSubstitution(kDialogFace, kDialogFaceOnLinux);
  }
}

QFont DialogFont() {
  InstallDialogFontSubstitution();
  QFont font(kDialogFace);
  font.setPixelSize(kDialogFontPixels);
  return font;
}

Qt::WindowFlags DialogWindowFlags() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint;
}

void CentreOnPrimaryScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize size = screen->geometry().size();
  window.move((size.width() - window.width()) / 2, (size.height() - window.height()) / 2);
}

void PlaceLabel(QLabel& label, int left, int top, int width, int height) {
  const QSize needed = label.sizeHint();
  label.setGeometry(left, top, std::max(width, needed.width()), std::max(height, needed.height()));
}

void CentreLabel(QLabel& label, int left, int top, int width, int height) {
  label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  const QSize needed = label.sizeHint();
  const int w = std::max(width, needed.width());
  label.setGeometry(left - (w - width) / 2, top, w, std::max(height, needed.height()));
}

void CentreLabelInPanel(QLabel& label, int top, int height, int panelWidth) {
  const int w = label.sizeHint().width();
  CentreLabel(label, (panelWidth - w) / 2, top, w, height);
}

void ShowErrorReport(QWidget* parent, std::string_view appTitle, std::string_view text) {
  QMessageBox::critical(parent, FromUtf8(appTitle), FromUtf8(text));
}

}  // namespace platform::qt
