#include "backends/qt/SaverWindow.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include <xcb/xcb.h>

#include <vector>

#include "backends/qt/QtSystem.h"
#include "shell/EntryPoint.h"
#include "shell/ScreenContent.h"

namespace platform::qt {

namespace {

// A host's window (or the root window), asked on the X server.
class HostWindowProbe final : public shell::WatchedWindow {
 public:
  explicit HostWindowProbe(std::uint32_t window) : window_(window) {}
  std::optional<gfx::Size> Size() override { return X11WindowSize(window_); }

 private:
  std::uint32_t window_;
};

}  // namespace

SaverWindow::SaverWindow(shell::SystemServices& system, const shell::PreviewHost& host,
                         const shell::Deliverable& deliverable, const shell::HostOptions& options)
    : system_(system), host_(host), hostTarget_(options.target) {
  setWindowTitle(QStringLiteral("ViewForm"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  if (options.Hosted()) {
    // The host owns the keyboard; the saver never takes the focus from it.
    setFocusPolicy(Qt::NoFocus);
  } else if (!host.preview && OnWayland()) {
    // Wayland makes no positioned tool window full screen: a plain window
    // that asks for it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  } else if (!host.preview) {
    // A tool window keeps the saver off the task bar.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
  }
  // Full screen, and over the root window, a scene per monitor; big pixels
  // wherever the saver fills a screen.
  shell::ContentFactory content = shell::SaverContent(deliverable, host, options, system);
  form_ = std::make_unique<shell::ViewForm>(system, *this, host, deliverable.firstIntervalMs,
                                            std::move(content));
  form_->OverrideSettings(options.overrides);
  if (options.fps) frameRate_ = std::make_unique<shell::FrameRateOverlay>();
  if (options.target == shell::HostOptions::Target::Window) hostWindow_ = options.window;
  timer1_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer1_, &QTimer::timeout, this, [this] { form_->Timer1Timer(); });
  idleWait_.setSingleShot(true);
  idleWait_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&parentWatch_, &QTimer::timeout, this, [this] { watch_->Check(); });
}

SaverWindow::~SaverWindow() = default;

bool SaverWindow::Start() {
  if (hostTarget_ != shell::HostOptions::Target::Screen) return StartHosted();
  originKnown_ = !OnWayland();
  if (host_.preview) {
    if (!IsPreviewParent(host_.parent)) return false;
    QWindow* parent = QWindow::fromWinId(host_.parent);
    if (!parent) return false;
    setAttribute(Qt::WA_NativeWindow);
    winId();
    windowHandle()->setParent(parent);
    WatchParent(std::make_unique<shell::WindowRectProbe>(system_, host_.parent));
  }
  form_->FormCreate();
  if (closed_) return true;
  if (host_.preview) {
    show();
  } else if (OnWayland()) {
    // The compositor gives a full-screen window the input it needs; it
    // grants no grabs to retry.
    showFullScreen();
  } else {
    // Qt's window is the saver window only where X11 is not (the X11
    // window takes its grabs itself): nothing to grab here.
    show();
    raise();
    activateWindow();
  }
  return true;
}

bool SaverWindow::StartHosted() {
  const bool root = hostTarget_ == shell::HostOptions::Target::Root;
  if (root) hostWindow_ = X11RootWindow();
  const std::optional<gfx::Size> size = X11WindowSize(hostWindow_);
  if (!size) return false;
  QWindow* parent = QWindow::fromWinId(hostWindow_);
  if (!parent) return false;
  setAttribute(Qt::WA_NativeWindow);
  winId();
  windowHandle()->setParent(parent);
  if (root) {
    // A child of the root window is a top-level window to the window
    // manager: keep it unmanaged, so that it stays a plain drawing surface.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      const std::uint32_t on = 1;
      xcb_change_window_attributes(x11->connection(), static_cast<xcb_window_t>(winId()),
                                   XCB_CW_OVERRIDE_REDIRECT, &on);
    }
  }
  form_->SetHosted(*size);
  WatchParent(std::make_unique<HostWindowProbe>(hostWindow_));
  form_->FormCreate();
  if (closed_) return true;
  show();
  if (root) lower();
  return true;
}

std::uint32_t SaverWindow::Handle() { return static_cast<std::uint32_t>(winId()); }

void SaverWindow::Place(int x, int y, int width, int height) {
  // The shell counts in the screen's real pixels; Qt places in device-independent ones.
  const qreal ratio = DevicePixelRatio();
  setGeometry(qRound(x / ratio), qRound(y / ratio), qRound(std::max(width, 0) / ratio),
              qRound(std::max(height, 0) / ratio));
}

void SaverWindow::SetCursorHidden(bool hidden) {
  setCursor(hidden ? Qt::BlankCursor : Qt::ArrowCursor);
}

void SaverWindow::DisableInputMethod() { setAttribute(Qt::WA_InputMethodEnabled, false); }

void SaverWindow::HideTaskbarEntry() {
  // Done by the window flags at creation (a tool window has no task-bar entry).
}

void SaverWindow::StartTimer(int interval_ms) { timer1_.start(interval_ms); }

void SaverWindow::StopTimer() { timer1_.stop(); }

void SaverWindow::RequestClose() {
  // Queued, so that a close requested while the window is being created is
  // handled by the event loop like any other.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void SaverWindow::ProcessEvents(int wait_ms) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (wait_ms <= 0) return;
  // Nothing is pending now: sleep until input arrives or the short timer fires.
  idleWait_.start(wait_ms);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  idleWait_.stop();
}

void SaverWindow::Present(const gfx::Bitmap& backBuffer, const gfx::Region& changedInBuffer) {
  if (closed_) return;
  // With -fps what is shown is a copy with the counter over it.
  const gfx::Bitmap& frame = frameRate_ ? frameRate_->Compose(backBuffer, changedInBuffer,
                                                              system_.TickCount(), shownRegion_)
                                        : backBuffer;
  const gfx::Region& changed = frameRate_ ? shownRegion_ : changedInBuffer;
  frame_ = &frame;
  if (changed.Empty()) return;
  QRegion region;
  const qreal ratio = devicePixelRatio();
  for (const gfx::Rect& r : changed.Rects()) {
    region +=
        ratio == 1
            ? QRect(r.x, r.y, r.width, r.height)
            : QRectF(r.x / ratio, r.y / ratio, r.width / ratio, r.height / ratio).toAlignedRect();
  }
  // Paints the changed part into the backing store and copies just that to
  // the screen, before returning.
  repaint(region);
}

void SaverWindow::paintEvent(QPaintEvent* event) {
  const QRegion& region = event->region();
  QPainter painter(this);
  if (frame_ == nullptr || frame_->Width() <= 0 || frame_->Height() <= 0) {
    // Nothing presented yet: the black background.
    for (const QRect& r : region) painter.fillRect(r, Qt::black);
    return;
  }
  // The bitmap's native layout is that of Format_RGB32: no conversion. Only
  // the rectangles asked for are copied: those a present changed, or all
  // that the system wants repainted. One frame pixel goes to one screen
  // pixel, also where Qt scales the window (the region counts in Qt's
  // device-independent pixels, the frame in real ones).
  QImage image(reinterpret_cast<const uchar*>(frame_->Data()), frame_->Width(), frame_->Height(),
               qsizetype(frame_->Width()) * 4, QImage::Format_RGB32);
  const qreal ratio = devicePixelRatio();
  image.setDevicePixelRatio(ratio);
  const QRect inside = QRectF(QPointF(0, 0), image.deviceIndependentSize()).toAlignedRect();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& r : region) {
    const QRect part = r & inside;
    if (!part.isEmpty()) {
      painter.drawImage(
          QPointF(part.topLeft()), image,
          QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio));
    }
    // Beyond the frame (a window larger than it): black.
    for (const QRect& rest : QRegion(r).subtracted(part)) painter.fillRect(rest, Qt::black);
  }
}

void SaverWindow::keyPressEvent(QKeyEvent*) { form_->FormKeyDown(); }

void SaverWindow::mousePressEvent(QMouseEvent*) { form_->FormMouseDown(); }

void SaverWindow::mouseMoveEvent(QMouseEvent* event) {
  // The window lies at 0, 0 of the screen: window and screen coordinates agree.
  const QPoint p = event->globalPosition().toPoint();
  if (!originKnown_) {
    // Wayland tells no cursor position before the first movement: the 30
    // pixels count from there.
    originKnown_ = true;
    form_->SetCursorOrigin({p.x(), p.y()});
  }
  form_->FormMouseMove(p.x(), p.y());
}

void SaverWindow::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (!form_->FormCloseQuery()) {
    event->ignore();
    return;
  }
  form_->FormClose();
  closed_ = true;
  timer1_.stop();
  parentWatch_.stop();
  event->accept();
  // The saver window is the application's main window: closing it ends the
  // program, also in preview, where a child of a foreign window does not
  // count as a last window of its own.
  QCoreApplication::quit();
}

void SaverWindow::showEvent(QShowEvent*) { form_->FormShow(); }

void SaverWindow::WatchParent(std::unique_ptr<shell::WatchedWindow> watched) {
  // A preview, and a saver in a host's window, has no input-driven exit: it
  // ends when the window it lives in goes away, and follows its size.
  watched_ = std::move(watched);
  watch_ = std::make_unique<shell::ParentWatch>(*watched_, *form_, *this);
  parentWatch_.start(shell::kParentWatchMs);
}

}  // namespace platform::qt
