#include "backends/x11/SaverWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "shell/ScreenContent.h"

namespace platform::x11 {

namespace {
// How often the full-screen window tries its input grabs until it holds
// both: quickly while it starts, then for as long as it runs.
constexpr int kGrabRetryMs = 10;
constexpr int kQuickGrabAttempts = 300;
constexpr int kSlowGrabRetryMs = 100;
// How often, while it holds them, it takes them again, in case another
// client has taken them since.
constexpr int kGrabRenewMs = 500;

// How long a full-screen window lets a change of the screen settle (a mode
// switch comes as several events) before it follows it.
constexpr int kScreenSettleMs = 100;

// What a full-screen window hears of the pointer while it holds it.
constexpr std::uint16_t kPointerEvents =
    XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_POINTER_MOTION;

// A host's window (or the root window), asked on the X server.
class HostWindowProbe final : public shell::WatchedWindow {
 public:
  HostWindowProbe(Connection& x, std::uint32_t window) : x_(x), window_(window) {}
  std::optional<gfx::Size> Size() override { return x_.WindowSize(window_); }

 private:
  Connection& x_;
  std::uint32_t window_;
};

}  // namespace

SaverWindow::SaverWindow(Connection& x, EventLoop& loop, X11System& system,
                         const shell::PreviewHost& host, const shell::Deliverable& deliverable,
                         const shell::HostOptions& options)
    : x_(x),
      loop_(loop),
      system_(system),
      host_(host),
      deliverable_(deliverable),
      options_(options),
      hostTarget_(options.target) {
  // Full screen, and over the root window, a scene per monitor; big pixels
  // wherever the saver fills a screen.
  shell::ContentFactory content = shell::SaverContent(deliverable, host, options, system);
  form_ = std::make_unique<shell::ViewForm>(system, *this, host, deliverable.firstIntervalMs,
                                            std::move(content));
  form_->OverrideSettings(options.overrides);
  if (options.fps) frameRate_ = std::make_unique<shell::FrameRateOverlay>();
  if (options.target == shell::HostOptions::Target::Window) hostWindow_ = options.window;
  timer1_ = loop_.AddTimer([this] { form_->Timer1Timer(); });
  parentTimer_ = loop_.AddTimer([this] {
    if (watch_) watch_->Check();
  });
  grabTimer_ = loop_.AddTimer([this] { GrabInput(); });
  screenTimer_ = loop_.AddTimer([this] { FollowScreen(); });
  loop_.Watch(x_.Fd(), [this] { ReadEvents(false); });
  // Events the X library read while it waited for a reply are in its queue,
  // where poll() does not see them.
  loop_.BeforeWait([this] { return ReadEvents(true); });
  system_.OnCursorChange([this] { ApplyCursor(); });
}

SaverWindow::~SaverWindow() {
  system_.OnCursorChange({});
  loop_.BeforeWait({});
  presenter_.reset();
  if (window_ != 0 && !x_.Broken()) {
    xcb_destroy_window(x_.Get(), window_);
    xcb_flush(x_.Get());
  }
}

bool SaverWindow::Create(xcb_window_t parent, bool overrideRedirect, std::uint32_t events) {
  const Visual& visual = x_.DrawingVisual();
  xcb_connection_t* c = x_.Get();
  window_ = xcb_generate_id(c);
  // Black until the first frame, and where the frame does not reach.
  const std::uint32_t values[] = {0, 0, overrideRedirect ? 1u : 0u, events, visual.colormap};
  xcb_create_window(c, visual.depth, window_, parent, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    visual.id,
                    XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT |
                        XCB_CW_EVENT_MASK | XCB_CW_COLORMAP,
                    values);
  static constexpr char kName[] = "ViewForm";
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      sizeof kName - 1, kName);
  presenter_ = X11Presenter::Create(c, window_, visual);
  if (!presenter_) {
    why_ =
        "the display's colours cannot be drawn: it has no true-colour visual of 16 or 32 bits "
        "a pixel (depth " +
        std::to_string(visual.depth) + ")";
    return false;
  }
  return true;
}

bool SaverWindow::Start() {
  if (hostTarget_ != shell::HostOptions::Target::Screen) return StartHosted();
  const std::uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS |
                               XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_POINTER_MOTION;
  if (host_.preview) {
    // A root window covers its screen and never goes away: a preview in it
    // could be neither seen as a preview nor ended.
    const std::optional<xcb_window_t> root = x_.RootOf(host_.parent);
    if (!root || *root == host_.parent) return false;
    if (!Create(host_.parent, false, XCB_EVENT_MASK_EXPOSURE)) return false;
    WatchParent(std::make_unique<shell::WindowRectProbe>(system_, host_.parent));
  } else {
    fullScreen_ = true;
    if (!Create(x_.Root(), true, events)) return false;
    layout_ = shell::ScreensOf(system_);
    x_.WatchScreen();
  }
  form_->FormCreate();
  if (closed_ || closeQueued_) return true;
  if (fullScreen_) {
    // The grabs go on the root window, which is always viewable: they hold
    // from before the window is mapped, so that no key typed meanwhile
    // reaches the window behind.
    GrabInput();
    Map();
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(x_.Get(), window_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
  } else {
    Map();
  }
  xcb_flush(x_.Get());
  return true;
}

bool SaverWindow::StartHosted() {
  const bool root = hostTarget_ == shell::HostOptions::Target::Root;
  if (root) hostWindow_ = x_.Root();
  const std::optional<gfx::Size> size = x_.WindowSize(hostWindow_);
  if (!size) return false;
  // A child of the root window is a top-level window to the window manager:
  // kept unmanaged, it stays a plain drawing surface.
  if (!Create(hostWindow_, root, XCB_EVENT_MASK_EXPOSURE)) return false;
  form_->SetHosted(*size);
  WatchParent(std::make_unique<HostWindowProbe>(x_, hostWindow_));
  form_->FormCreate();
  if (closed_ || closeQueued_) return true;
  Map();
  if (root) {
    const std::uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(x_.Get(), window_, XCB_CONFIG_WINDOW_STACK_MODE, &below);
  }
  xcb_flush(x_.Get());
  return true;
}

void SaverWindow::Map() {
  xcb_map_window(x_.Get(), window_);
  form_->FormShow();
}

void SaverWindow::Run() {
  while (!closed_) loop_.Dispatch(-1);
}

void SaverWindow::WatchParent(std::unique_ptr<shell::WatchedWindow> watched) {
  // A preview, and a saver in a host's window, has no input-driven exit: it
  // ends when the window it lives in goes away, and follows its size.
  watched_ = std::move(watched);
  watch_ = std::make_unique<shell::ParentWatch>(*watched_, *form_, *this);
  loop_.StartTimer(parentTimer_, shell::kParentWatchMs);
}

void SaverWindow::GrabInput() {
  // The saver must not cover the screen without its input: the X server
  // refuses a grab while another client holds one (an open menu, a drag).
  // So it tries until both grabs hold, and then takes them again now and
  // then in case they were taken away.
  if (closed_) return;
  xcb_connection_t* c = x_.Get();
  const xcb_cursor_t cursor = cursorHidden_ || system_.CursorHidden() ? x_.BlankCursor() : 0;
  const xcb_grab_keyboard_cookie_t kc = xcb_grab_keyboard(c, 0, x_.Root(), XCB_CURRENT_TIME,
                                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  const xcb_grab_pointer_cookie_t pc =
      xcb_grab_pointer(c, 0, x_.Root(), kPointerEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                       XCB_NONE, cursor, XCB_CURRENT_TIME);
  xcb_grab_keyboard_reply_t* k = xcb_grab_keyboard_reply(c, kc, nullptr);
  xcb_grab_pointer_reply_t* p = xcb_grab_pointer_reply(c, pc, nullptr);
  const bool keyboard = k && k->status == XCB_GRAB_STATUS_SUCCESS;
  const bool mouse = p && p->status == XCB_GRAB_STATUS_SUCCESS;
  std::free(k);
  std::free(p);
  grabbing_ = mouse;
  const bool held = keyboard && mouse;
  if (!held) {
    // Without the pointer grab the moves may go to another client: watch the
    // pointer here, so that moving it still ends the saver.
    const gfx::Point at = x_.Pointer();
    form_->FormMouseMove(at.x, at.y);
  }
  ++grabAttempts_;
  loop_.StartSingleShot(grabTimer_, held                                 ? kGrabRenewMs
                                    : grabAttempts_ < kQuickGrabAttempts ? kGrabRetryMs
                                                                         : kSlowGrabRetryMs);
}

void SaverWindow::FollowScreen() {
  if (closed_) return;
  system_.ForgetMonitors();
  shell::ScreenLayout now = shell::ScreensOf(system_);
  if (now.window == layout_.window && now.monitors == layout_.monitors) return;
  layout_ = std::move(now);
  form_->ScreenChanged(shell::SaverContent(deliverable_, host_, options_, system_));
  xcb_flush(x_.Get());
}

void SaverWindow::ApplyCursor() {
  if (window_ == 0 || closed_) return;
  const bool hidden = cursorHidden_ || system_.CursorHidden();
  const xcb_cursor_t cursor = hidden ? x_.BlankCursor() : XCB_NONE;
  xcb_change_window_attributes(x_.Get(), window_, XCB_CW_CURSOR, &cursor);
  if (grabbing_) {
    xcb_change_active_pointer_grab(x_.Get(), cursor, XCB_CURRENT_TIME, kPointerEvents);
  }
  xcb_flush(x_.Get());
}

void SaverWindow::Place(int x, int y, int width, int height) {
  if (window_ == 0) return;
  // X has no empty windows: a window of no size keeps one pixel.
  const std::uint32_t values[] = {std::uint32_t(x), std::uint32_t(y),
                                  std::uint32_t(std::max(width, 1)),
                                  std::uint32_t(std::max(height, 1))};
  xcb_configure_window(x_.Get(), window_,
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT,
                       values);
  xcb_flush(x_.Get());
}

void SaverWindow::SetCursorHidden(bool hidden) {
  cursorHidden_ = hidden;
  ApplyCursor();
}

void SaverWindow::StartTimer(int interval_ms) { loop_.StartTimer(timer1_, interval_ms); }

void SaverWindow::StopTimer() { loop_.StopTimer(timer1_); }

void SaverWindow::RequestClose() {
  // Queued, so that a close requested while the window is being created is
  // handled by the event loop like any other.
  if (closeQueued_ || closed_) return;
  closeQueued_ = true;
  loop_.Post([this] {
    closeQueued_ = false;
    Close();
  });
}

void SaverWindow::Close() {
  if (closed_) return;
  if (!lost_ && !form_->FormCloseQuery()) return;
  form_->FormClose();
  closed_ = true;
  loop_.StopTimer(timer1_);
  loop_.StopTimer(parentTimer_);
  loop_.StopTimer(grabTimer_);
  // The window goes before the grabs, so that no key typed meanwhile reaches
  // a window still hidden behind it.
  if (window_ != 0 && !lost_) xcb_unmap_window(x_.Get(), window_);
  if (fullScreen_ && !lost_) {
    xcb_ungrab_keyboard(x_.Get(), XCB_CURRENT_TIME);
    xcb_ungrab_pointer(x_.Get(), XCB_CURRENT_TIME);
  }
  if (!lost_) xcb_flush(x_.Get());
}

void SaverWindow::ProcessEvents(int wait_ms) {
  loop_.Dispatch(0);
  // Nothing is pending now: sleep until input arrives or a timer is due.
  if (wait_ms > 0) loop_.Dispatch(wait_ms);
}

bool SaverWindow::ReadEvents(bool fromQueueOnly) {
  xcb_connection_t* c = x_.Get();
  bool any = false;
  while (xcb_generic_event_t* event =
             fromQueueOnly ? xcb_poll_for_queued_event(c) : xcb_poll_for_event(c)) {
    any = true;
    Handle(*event);
    std::free(event);
  }
  if (!exposed_.empty()) Repaint();
  if (x_.Broken() && !lost_) {
    // The X server went away (or closed the connection): nothing is left to
    // show or to ask, so the window closes without its close query.
    lost_ = true;
    form_->FormClose();
    closed_ = true;
    any = true;
  }
  return any;
}

void SaverWindow::Handle(const xcb_generic_event_t& event) {
  switch (event.response_type & 0x7f) {
    case 0:  // an error: a request about a window that has gone, say
      return;
    case XCB_EXPOSE: {
      const auto& e = reinterpret_cast<const xcb_expose_event_t&>(event);
      if (e.window != window_) break;
      exposed_.push_back({e.x, e.y, e.width, e.height});
      return;
    }
    case XCB_KEY_PRESS:
      if (fullScreen_) form_->FormKeyDown();
      return;
    case XCB_BUTTON_PRESS:
      if (fullScreen_) form_->FormMouseDown();
      return;
    case XCB_MOTION_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_motion_notify_event_t&>(event);
      if (fullScreen_) form_->FormMouseMove(e.root_x, e.root_y);
      return;
    }
    default:
      break;
  }
  if (fullScreen_ && x_.IsScreenChange(event)) {
    loop_.StartSingleShot(screenTimer_, kScreenSettleMs);
    return;
  }
  if (otherEvents_) otherEvents_(event);
}

void SaverWindow::Repaint() {
  // What the server wants shown again: the last frame, black before the
  // first one and beyond it.
  static const gfx::Bitmap kNothing;
  std::vector<gfx::Rect> rects;
  rects.swap(exposed_);
  if (closed_ || !presenter_) return;
  presenter_->Put(frame_ ? *frame_ : kNothing, rects);
}

void SaverWindow::Present(const gfx::Bitmap& backBuffer, const gfx::Region& changedInBuffer) {
  if (closed_ || !presenter_) return;
  // With -fps what is shown is a copy with the counter over it.
  const gfx::Bitmap& frame = frameRate_ ? frameRate_->Compose(backBuffer, changedInBuffer,
                                                              system_.TickCount(), shownRegion_)
                                        : backBuffer;
  const gfx::Region& changed = frameRate_ ? shownRegion_ : changedInBuffer;
  frame_ = &frame;
  if (changed.Empty()) return;
  presenter_->Put(frame, changed.Rects());
}

}  // namespace platform::x11
