#include "backends/qt/QtSystem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QString>

#include <xcb/xcb.h>

#include <time.h>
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

bool IsX11Window(std::uint32_t handle) { return RootOf(handle).has_value(); }

bool IsPreviewParent(std::uint32_t handle) {
  // A root window covers its screen and never goes away: a preview in it
  // could be neither seen as a preview nor ended.
  const std::optional<xcb_window_t> root = RootOf(handle);
  return root && *root != handle;
}

QtSystem::QtSystem(std::unique_ptr<platform::Registry> store) : store_(std::move(store)) {}

gfx::Size QtSystem::ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0};
  const QRect g = screen->geometry();
  return {g.width(), g.height()};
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

std::uint32_t QtSystem::TickCount() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const std::uint64_t ms = std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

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
  QMessageBox::information(nullptr, FromUtf8(caption), TranslatedMessage(text));
}

}  // namespace platform::qt
