/*
 * Gives the settings dialogs their language, font, window placement and classic group boxes. The
 * language is one choice for the whole program, kept with its translators behind Installed():
 * UseDialogLanguage sets it, and every text lookup goes through EnsureDialogLanguage, which
 * chooses from the locale if nothing was set. For placement, AskFrameExtents learns the frame
 * before the window is shown, ClientSizeFor subtracts it from the outer size, and
 * CentreOnPrimaryScreen positions the client area from the same frame.
 */
#include "backends/qt/DialogSupport.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace platform::qt {

namespace {
constexpr int kDialogFontPixels = 12;
const QString kDialogFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString kDialogFaceOnLinux = QStringLiteral("IPAPGothic");
}  // namespace

namespace {

// Answers every text of Qt's own classes with its English source text, so that
// a translation of Qt for another language (installed for the user's locale)
// does not reach the English dialogs.
class QtInEnglish final : public QTranslator {
 public:
  // No file is loaded into this translator, so the base class would call it empty, and
  // installTranslator reports failure for an empty one.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    // The context is normally the class name, such as QMessageBox. The null string returned for
    // other contexts lets Qt go on to the next translator.
    if (context && context[0] == 'Q') return QString::fromUtf8(sourceText);
    return {};
  }
};

struct Translators {
  QTranslator qt;  // Qt's own texts in Japanese
  QtInEnglish qtInEnglish;
  // Empty until the first choice; EnsureDialogLanguage tells by this whether it must look at the
  // locale.
  std::optional<DialogLanguage> language;
};

// Lives as long as the program: translators stay installed until it ends.
Translators& Installed() {
  // Never deleted, so no translator is destroyed during static destruction, when the application
  // object may already be gone.
  static auto* translators = new Translators;
  return *translators;
}

}  // namespace

DialogLanguage LanguageFor(const QLocale& locale) {
  return locale.language() == QLocale::Japanese ? DialogLanguage::Japanese
                                                : DialogLanguage::English;
}

void UseDialogLanguage(DialogLanguage language) {
  Translators& t = Installed();
  // Both are taken out, whichever was in use, so a repeated call never leaves two installed;
  // removing one that is not installed does no harm.
  for (QTranslator* translator : {&t.qt, static_cast<QTranslator*>(&t.qtInEnglish)}) {
    QCoreApplication::removeTranslator(translator);
  }
  t.language = language;
  if (language == DialogLanguage::English) {
    QCoreApplication::installTranslator(&t.qtInEnglish);
  } else if (t.qt.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Reached only when a file such as qtbase_ja.qm was loaded. Otherwise Qt's own texts stay in
    // their English source while the dialogs' texts are still Japanese.
    QCoreApplication::installTranslator(&t.qt);
  }
}

DialogLanguage EnsureDialogLanguage() {
  if (!Installed().language) UseDialogLanguage(LanguageFor(QLocale()));
  return *Installed().language;
}

QString TranslatedMessage(std::string_view text) {
  return FromUtf8(shell::InLanguage(text, EnsureDialogLanguage()));
}

QString DialogText(shell::TextId id) { return FromUtf8(shell::Text(id, EnsureDialogLanguage())); }

void InstallDialogFontSubstitution() {
  if (!QFont::substitutes(kDialogFace).contains(kDialogFaceOnLinux)) {
    QFont::insertSubstitution(kDialogFace, kDialogFaceOnLinux);
  }
}

QFont DialogFont() {
  InstallDialogFontSubstitution();
  QFont font(kDialogFace);
  // A size in pixels does not follow the screen's DPI as one in points would, so the text keeps
  // fitting controls placed at fixed pixel positions.
  font.setPixelSize(kDialogFontPixels);
  return font;
}

Qt::WindowFlags DialogWindowFlags() {
  // CustomizeWindowHint turns off the default title-bar hints, so just the buttons named here are
  // asked for.
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint;
}

// With kAssumedFrame (3, 22, 3, 3), an outer size of 300 x 200 leaves 300 - 3 - 3 = 294 by 200 -
// 22 - 3 = 175.
QSize ClientSizeFor(QSize outer, const QMargins& frame) {
  return {outer.width() - frame.left() - frame.right(),
          outer.height() - frame.top() - frame.bottom()};
}

namespace {

// The 0 asks the server to create a name it does not know yet, so XCB_ATOM_NONE comes back only
// when the request itself fails.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit items of a window property, empty when it is not set.
std::vector<std::uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                    xcb_atom_t type, std::uint32_t count) {
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, count), nullptr),
      &std::free);
  // A property that is not set still gets a reply, with format 0, so this test covers that case
  // too.
  if (!reply || reply->format != 32) return {};
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The value's length is in bytes: four items are 16 bytes, and 16 / 4 = 4.
  return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

std::optional<QMargins> AskFrameExtents(QWidget& window) {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return std::nullopt;
  xcb_connection_t* c = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
  const std::vector<std::uint32_t> supported =
      Property(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
  // Without this test, a window manager that ignores the request would cost the full second of
  // waiting below.
  if (std::find(supported.begin(), supported.end(), request) == supported.end())
    return std::nullopt;  // no window manager, or one that cannot say

  // winId() creates the native window if there is none yet, without showing it, so the window
  // manager has a window to put its answer on.
  const auto id = xcb_window_t(window.winId());
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = id;
  event.type = request;
  // Sent to the root window with these masks, the event reaches the window manager, which is the
  // client that selects substructure redirection there.
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(c);
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 1s;
  do {
    // Polls the property and blocks the calling thread meanwhile, looking at least once. The items
    // are reordered for QMargins, which takes left, top, right, bottom: 3, 3, 22, 3 becomes
    // QMargins(3, 22, 3, 3).
    const std::vector<std::uint32_t> v = Property(c, id, extents, XCB_ATOM_CARDINAL, 4);
    // left, right, top, bottom
    if (v.size() == 4) return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    std::this_thread::sleep_for(5ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

// Only the position changes, so the window must already have its client size. On a 1024 x 768
// screen, an outer size of 300 x 200 with kAssumedFrame puts the client area at 362 + 3 = 365, 284
// + 22 = 306.
void CentreOnPrimaryScreen(QWidget& window, QSize outer, const QMargins& frame) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize size = screen->geometry().size();
  // The client area's place: the frame is not known to Qt before the window
  // is shown, so a move() of the frame would land the client there instead.
  window.setGeometry((size.width() - outer.width()) / 2 + frame.left(),
                     (size.height() - outer.height()) / 2 + frame.top(), window.width(),
                     window.height());
}

namespace {

// Draws group boxes the classic way and leaves everything else to the
// application's style: the caption at 8 px from the left on the dialog's
// face, an etched frame (a shadow line and a highlight line one pixel below
// and right of it) whose top runs through the middle of the caption.
class ClassicGroupBoxStyle final : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
      return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const int h = box->fontMetrics.height();
    const QRect r = box->rect;
    switch (part) {
      case SC_GroupBoxFrame:
        // With a font height of 12 the frame starts 12 / 2 - 1 = 5 px down: the shadow line runs
        // at 5 and the highlight at 6, the middle of the caption's rows 0 to 11.
        return r.adjusted(0, h / 2 - 1, 0, 0);
      case SC_GroupBoxLabel:
        if (box->text.isEmpty()) return {};
        return {r.left() + kCaptionLeft, r.top(), box->fontMetrics.horizontalAdvance(box->text), h};
      case SC_GroupBoxContents:
        return r.adjusted(2, h, -2, -2);
      default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRect f = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(box->palette.color(QPalette::Light));
    // A one-pixel pen covers one pixel more than the width given, hence the - 2: for a frame 100
    // wide, this covers columns 1 to 99 and the dark rectangle 0 to 98. The dark one is drawn
    // second so that it wins where they cross.
    painter->drawRect(f.left() + 1, f.top() + 1, f.width() - 2, f.height() - 2);
    painter->setPen(box->palette.color(QPalette::Dark));
    painter->drawRect(f.left(), f.top(), f.width() - 2, f.height() - 2);
    const QRect caption = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    if (!caption.isEmpty()) {
      // Erases the frame line behind the caption, so it must come after the frame and before the
      // text. An empty caption has an empty rectangle and leaves the line whole.
      painter->fillRect(caption, box->palette.color(QPalette::Window));
      painter->setPen(box->palette.color(QPalette::WindowText));
      painter->drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextHideMnemonic, box->text);
    }
    painter->restore();
  }

 private:
  static constexpr int kCaptionLeft = 8;
};

QStyle* GroupBoxStyle() {
  // One for the program, owned by the application object.
  static QPointer<QStyle> style;
  // The QPointer becomes null when the application object deletes the style, so a later
  // application object gets a new one. The parent is needed because setStyle() does not take
  // ownership.
  if (!style) {
    style = new ClassicGroupBoxStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, QRect geometry) {
  auto* box = new QGroupBox(caption, parent);
  box->setStyle(GroupBoxStyle());
  box->setGeometry(geometry);
  return box;
}

void ShowErrorReport(QWidget* parent, std::string_view appTitle, std::string_view text) {
  EnsureDialogLanguage();  // the buttons' texts
  // The text is shown as given; a caller that wants it in the dialogs' language must translate it
  // first.
  QMessageBox::critical(parent, FromUtf8(appTitle), FromUtf8(text));
}

}  // namespace platform::qt
