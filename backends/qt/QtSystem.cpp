#include "backends/qt/QtSystem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QString>

#include <xcb/xcb.h>

#include <time.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "backends/qt/DialogSupport.h"

namespace platform::qt {

namespace {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

namespace {
// The root window of the screen that holds the window `handle`; nothing when
// handle names no window.
std::optional<xcb_window_t> RootOf(std::uint32_t handle) {
  xcb_connection_t* c = X11Connection();
  if (!c || handle == 0) return std::nullopt;
  xcb_generic_error_t* error = nullptr;
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, handle), &error);
  std::free(error);
  if (geometry == nullptr) return std::nullopt;
  const xcb_window_t root = geometry->root;
  std::free(geometry);
  return root;
}
}  // namespace

bool IsPreviewParent(std::uint32_t handle) {
  // A root window covers its screen and never goes away: a preview in it
  // could be neither seen as a preview nor ended.
  const std::optional<xcb_window_t> root = RootOf(handle);
  return root && *root != handle;
}

std::optional<gfx::Size> X11WindowSize(std::uint32_t handle) {
  xcb_connection_t* c = X11Connection();
  if (!c || handle == 0) return std::nullopt;
  xcb_generic_error_t* error = nullptr;
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, handle), &error);
  std::free(error);
  if (!geometry) return std::nullopt;
  const gfx::Size size{geometry->width, geometry->height};
  std::free(geometry);
  return size;
}

std::uint32_t X11RootWindow() {
  xcb_connection_t* c = X11Connection();
  if (!c) return 0;
  // The screen number is the one DISPLAY names (":0.1" is screen 1).
  int screen_number = 0;
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen_number) == 0) screen_number = 0;
  std::free(host);
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; it.rem > 0 && i < screen_number; ++i) xcb_screen_next(&it);
  return it.rem > 0 ? it.data->root : 0;
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool HeadlessPlatform() {
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

QtSystem::QtSystem(std::unique_ptr<platform::Registry> store) : store_(std::move(store)) {}

gfx::Size QtSystem::ScreenSize() {
  gfx::Size whole{0, 0};
  for (const gfx::Rect& m : MonitorRects()) {
    whole.width = std::max(whole.width, m.Right());
    whole.height = std::max(whole.height, m.Bottom());
  }
  return whole;
}

std::vector<gfx::Rect> QtSystem::Monitors() { return MonitorRects(); }

std::vector<gfx::Rect> MonitorRects() {
  std::vector<gfx::Rect> rects;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return rects;
  // The monitors of the primary screen's X screen (a second X screen is a
  // desktop of its own).
  QList<QScreen*> screens = primary->virtualSiblings();
  screens.removeAll(primary);
  screens.prepend(primary);
  // A Wayland window is made full screen on one output only.
  if (OnWayland()) screens = {primary};
  // The scenes run at the real pixels: never drawn small and blown up.
  const qreal ratio = primary->devicePixelRatio();
  for (QScreen* s : screens) {
    const QRect g = s->geometry();
    rects.push_back({qRound(g.x() * ratio), qRound(g.y() * ratio), qRound(g.width() * ratio),
                     qRound(g.height() * ratio)});
  }
  return rects;
}

qreal DevicePixelRatio() {
  QScreen* primary = QGuiApplication::primaryScreen();
  return primary ? primary->devicePixelRatio() : 1.0;
}

gfx::Point QtSystem::CursorPos() {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

void QtSystem::ShowCursor(bool show) {
  // A display counter as the system keeps it: hidden while it is below zero.
  if (show) {
    if (cursorHidden_ > 0) {
      --cursorHidden_;
      QGuiApplication::restoreOverrideCursor();
    }
  } else {
    ++cursorHidden_;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  }
}

std::optional<std::uint32_t> QtSystem::PlatformId() { return shell::kPlatformNtFamily; }

std::uint32_t MonotonicTick() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const std::uint64_t ms = std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

std::uint32_t QtSystem::TickCount() { return MonotonicTick(); }

std::uint32_t QtSystem::CalendarSeconds() { return static_cast<std::uint32_t>(std::time(nullptr)); }

platform::Registry& QtSystem::Store() { return *store_; }

std::string QtSystem::SystemDirectory(std::size_t) { return {}; }

std::unique_ptr<shell::PasswordLibrary> QtSystem::LoadLibrary(const std::string&) {
  return nullptr;
}

bool QtSystem::GetWindowRect(std::uint32_t handle, std::int32_t& left, std::int32_t& top,
                             std::int32_t& right, std::int32_t& bottom) {
  xcb_connection_t* c = X11Connection();
  if (!c || handle == 0) return false;
  xcb_generic_error_t* error = nullptr;
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, handle), &error);
  std::free(error);
  if (!g) return false;
  const xcb_window_t root = g->root;
  if (root == handle) {
    // No preview parent: see IsPreviewParent.
    std::free(g);
    return false;
  }
  const int width = g->width;
  const int height = g->height;
  std::free(g);
  // The geometry is relative to the parent: translate the origin to the root.
  error = nullptr;
  xcb_translate_coordinates_reply_t* t =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, handle, root, 0, 0), &error);
  std::free(error);
  int x = 0, y = 0;
  if (t) {
    x = t->dst_x;
    y = t->dst_y;
    std::free(t);
  }
  left = x;
  top = y;
  right = x + width;
  bottom = y + height;
  return true;
}

void QtSystem::MessageBox(std::string_view text, std::string_view caption) {
  if (reportOnStderr_) {
    ++stderrReports_;
    std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()),
                 text.data());
    return;
  }
  QMessageBox::information(nullptr, FromUtf8(caption), TranslatedMessage(text));
}

}  // namespace platform::qt
