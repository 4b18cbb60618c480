#include "backends/wayland/SaverWindow.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "layer-shell-client-protocol.h"
#include "shell/ScreenContent.h"
#include "xdg-shell-client-protocol.h"

namespace platform::wayland {

namespace {

// The layer surface's namespace, which compositors show in their lists and
// may match in their rules.
constexpr const char* kLayerNamespace = "screensaver";
// wl_keyboard and wl_pointer states of a pressed key or button.
constexpr std::uint32_t kPressed = 1;

}  // namespace

const wl_pointer_listener SaverWindow::kPointerListener = {
    // enter: the cursor is hidden over the saver, and where it entered counts
    [](void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
       wl_fixed_t y) {
      auto* self = static_cast<SaverWindow*>(data);
      if (self->kind_ != Kind::Own && self->cursorHidden_) {
        wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
      }
      self->pointerSurface_ = surface;
      self->PointerAt(surface, wl_fixed_to_double(x), wl_fixed_to_double(y));
    },
    [](void* data, wl_pointer*, std::uint32_t, wl_surface*) {
      static_cast<SaverWindow*>(data)->pointerSurface_ = nullptr;
    },
    [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
      auto* self = static_cast<SaverWindow*>(data);
      self->PointerAt(self->pointerSurface_, wl_fixed_to_double(x), wl_fixed_to_double(y));
    },
    [](void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
      auto* self = static_cast<SaverWindow*>(data);
      if (state == kPressed && self->form_) self->form_->FormMouseDown();
    },
    [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},  // axis
    [](void*, wl_pointer*) {},                                           // frame
    [](void*, wl_pointer*, std::uint32_t) {},                            // axis source
    [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},             // axis stop
    [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},              // axis discrete
    nullptr,  // axis value120: version 8, not bound
};

const wl_keyboard_listener SaverWindow::kKeyboardListener = {
    // keymap: not needed, any key ends the saver
    [](void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) { close(fd); },
    // enter: keys already held when the saver came up do not count; on a
    // keyboard that appeared while it ran (a device plugged in, a virtual
    // one) they were pressed since, and end it.
    [](void* data, wl_keyboard*, std::uint32_t, wl_surface*, wl_array* keys) {
      auto* self = static_cast<SaverWindow*>(data);
      if (self->keyboardLate_ && keys->size > 0 && self->form_) self->form_->FormKeyDown();
    },
    [](void*, wl_keyboard*, std::uint32_t, wl_surface*) {},
    [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
      auto* self = static_cast<SaverWindow*>(data);
      if (state == kPressed && self->form_) self->form_->FormKeyDown();
    },
    [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
       std::uint32_t) {},
    [](void*, wl_keyboard*, std::int32_t, std::int32_t) {},  // repeat info
};

const wl_touch_listener SaverWindow::kTouchListener = {
    [](void* data, wl_touch*, std::uint32_t, std::uint32_t, wl_surface*, std::int32_t, wl_fixed_t,
       wl_fixed_t) {
      auto* self = static_cast<SaverWindow*>(data);
      if (self->form_) self->form_->FormMouseDown();
    },
    [](void*, wl_touch*, std::uint32_t, std::uint32_t, std::int32_t) {},
    [](void*, wl_touch*, std::uint32_t, std::int32_t, wl_fixed_t, wl_fixed_t) {},
    [](void*, wl_touch*) {},
    [](void*, wl_touch*) {},
    nullptr,  // shape and orientation: version 6, not bound
    nullptr,
};

SaverWindow::SaverWindow(Display& display, EventLoop& loop, WaylandSystem& system,
                         const shell::PreviewHost& host, const shell::Deliverable& deliverable,
                         const shell::HostOptions& options, std::string appId, std::string title)
    : display_(display),
      loop_(loop),
      system_(system),
      host_(host),
      deliverable_(deliverable),
      options_(options),
      appId_(std::move(appId)),
      title_(std::move(title)),
      kind_(options.target == shell::HostOptions::Target::OwnWindow ? Kind::Own
            : display.LayerShell()                                  ? Kind::Overlay
                                                                    : Kind::FullScreen) {
  // -window draws as into a host's window: big pixels, no scene per output.
  if (kind_ == Kind::Own) options_.target = shell::HostOptions::Target::Window;
  if (options.fps) frameRate_ = std::make_unique<shell::FrameRateOverlay>();
  timer1_ = loop_.AddTimer([this] {
    if (!form_) return;
    form_->Timer1Timer();
    // The form's first tick hands the frame loop to Run.
    stepping_ = true;
  });
  loop_.Watch(display_.Fd(), [this] { ReadEvents(false); });
  // Events read already, and requests not yet sent, before the loop sleeps.
  loop_.BeforeWait([this] { return ReadEvents(true); });
  display_.OnSeatCapabilities([this](std::uint32_t capabilities) { Seat(capabilities); });
  Seat(display_.SeatCapabilities());
  if (kind_ == Kind::Overlay) {
    display_.OnOutputAdded([this](Output& output) {
      if (!closed_) AddScene(&output);
    });
    display_.OnOutputRemoved([this](Output& output) {
      for (const std::unique_ptr<Scene>& s : scenes_) {
        if (s->output == &output) {
          DropScene(*s);
          break;
        }
      }
    });
  }
}

SaverWindow::~SaverWindow() {
  display_.OnOutputAdded({});
  display_.OnOutputRemoved({});
  display_.OnSeatCapabilities({});
  loop_.BeforeWait({});
  frame_ = nullptr;
  form_.reset();
  while (!scenes_.empty()) DropScene(*scenes_.back());
  if (pointer_) wl_pointer_destroy(pointer_);
  if (keyboard_) wl_keyboard_destroy(keyboard_);
  if (touch_) wl_touch_destroy(touch_);
  wl_display_flush(display_.Get());
}

void SaverWindow::Seat(std::uint32_t capabilities) {
  wl_seat* seat = display_.Seat();
  if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && !pointer_) {
    pointer_ = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(pointer_, &kPointerListener, this);
  }
  if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !keyboard_) {
    keyboard_ = wl_seat_get_keyboard(seat);
    keyboardLate_ = started_;
    wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
  }
  if ((capabilities & WL_SEAT_CAPABILITY_TOUCH) && !touch_) {
    touch_ = wl_seat_get_touch(seat);
    wl_touch_add_listener(touch_, &kTouchListener, this);
  }
}

void SaverWindow::LayerConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial,
                                 std::uint32_t width, std::uint32_t height) {
  zwlr_layer_surface_v1_ack_configure(layer, serial);
  auto* scene = static_cast<Scene*>(data);
  scene->window->Configured(*scene, {int(width), int(height)});
}

void SaverWindow::LayerClosed(void* data, zwlr_layer_surface_v1*) {
  auto* scene = static_cast<Scene*>(data);
  // The compositor took the surface away (its output went, mostly).
  scene->window->DropScene(*scene);
}

void SaverWindow::ToplevelConfigure(void* data, xdg_toplevel*, std::int32_t width,
                                    std::int32_t height, wl_array*) {
  static_cast<Scene*>(data)->asked = {width, height};
}

void SaverWindow::SurfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
  xdg_surface_ack_configure(surface, serial);
  auto* scene = static_cast<Scene*>(data);
  SaverWindow& self = *scene->window;
  gfx::Size size = scene->asked;
  // No size from the compositor: the client chooses. Full screen that is an
  // output's, else the -window default.
  if (size.width <= 0 || size.height <= 0) {
    size = kOwnSize;
    if (self.kind_ == Kind::FullScreen) {
      const std::vector<Output*> outputs = self.display_.Outputs();
      if (!outputs.empty() && outputs[0]->modeWidth > 0) {
        size = {outputs[0]->modeWidth / outputs[0]->scale, outputs[0]->modeHeight / outputs[0]->scale};
      }
    }
  }
  self.Configured(*scene, size);
}

void SaverWindow::ToplevelClose(void* data, xdg_toplevel*) {
  static_cast<Scene*>(data)->window->RequestClose();
}

void SaverWindow::AddScene(Output* output) {
  static const zwlr_layer_surface_v1_listener layerListener = {&LayerConfigure, &LayerClosed};
  static const xdg_surface_listener surfaceListener = {&SurfaceConfigure};
  // Bound at version 1: the events of later versions never come.
  static const xdg_toplevel_listener toplevelListener = {&ToplevelConfigure, &ToplevelClose,
                                                         nullptr, nullptr};
  auto scene = std::make_unique<Scene>();
  scene->window = this;
  scene->output = output;
  scene->surface = wl_compositor_create_surface(display_.Compositor());
  scene->shm = std::make_unique<ShmSurface>(display_.Shm(), scene->surface);
  if (kind_ == Kind::Overlay) {
    scene->layer = zwlr_layer_shell_v1_get_layer_surface(
        display_.LayerShell(), scene->surface, output->output, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY,
        kLayerNamespace);
    zwlr_layer_surface_v1_add_listener(scene->layer, &layerListener, scene.get());
    // Size 0, 0 with all four edges anchored: the whole output.
    zwlr_layer_surface_v1_set_size(scene->layer, 0, 0);
    zwlr_layer_surface_v1_set_anchor(
        scene->layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                          ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // -1: over panels too, which keep no space from it.
    zwlr_layer_surface_v1_set_exclusive_zone(scene->layer, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(scene->layer, 1);
  } else {
    scene->xdgSurface = xdg_wm_base_get_xdg_surface(display_.WmBase(), scene->surface);
    xdg_surface_add_listener(scene->xdgSurface, &surfaceListener, scene.get());
    scene->toplevel = xdg_surface_get_toplevel(scene->xdgSurface);
    xdg_toplevel_add_listener(scene->toplevel, &toplevelListener, scene.get());
    xdg_toplevel_set_title(scene->toplevel, title_.c_str());
    xdg_toplevel_set_app_id(scene->toplevel, appId_.c_str());
    if (kind_ == Kind::FullScreen) xdg_toplevel_set_fullscreen(scene->toplevel, nullptr);
  }
  // The first commit carries no buffer: the compositor answers with the size.
  wl_surface_commit(scene->surface);
  scenes_.push_back(std::move(scene));
}

void SaverWindow::DropScene(Scene& scene) {
  scene.shm.reset();
  if (scene.layer) zwlr_layer_surface_v1_destroy(scene.layer);
  if (scene.toplevel) xdg_toplevel_destroy(scene.toplevel);
  if (scene.xdgSurface) xdg_surface_destroy(scene.xdgSurface);
  if (pointerSurface_ == scene.surface) pointerSurface_ = nullptr;
  wl_surface_destroy(scene.surface);
  std::erase_if(scenes_, [&scene](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (!started_ || closed_) return;
  // The last surface gone ends the saver as a close would; otherwise the
  // content is built anew over the outputs left.
  if (scenes_.empty()) {
    RequestClose();
  } else {
    rebuild_ = true;
  }
}

void SaverWindow::Configured(Scene& scene, gfx::Size logical) {
  if (scene.configured && logical == scene.logical) return;
  const bool first = !scene.configured;
  scene.configured = true;
  scene.logical = logical;
  // Layer surfaces show the output's own pixels; a toplevel keeps scale 1.
  const int scale = scene.output ? scene.output->scale : 1;
  scene.shm->Resize({logical.width * scale, logical.height * scale}, scale);
  if (first) {
    // Black at once, so that the surface is mapped (and holds the keyboard)
    // before the first frame.
    scene.shm->Show(nullptr, gfx::Region(), {0, 0, 0, 0});
  }
  if (!started_) return;
  if (kind_ == Kind::Own) {
    scene.place = {0, 0, logical.width * scale, logical.height * scale};
    form_->HostResized({logical.width * scale, logical.height * scale});
  } else {
    rebuild_ = true;
  }
}

SaverWindow::Scene* SaverWindow::SceneOf(wl_surface* surface) {
  for (const std::unique_ptr<Scene>& s : scenes_) {
    if (s->surface == surface) return s.get();
  }
  return nullptr;
}

std::vector<SaverWindow::ScenePlace> SaverWindow::Places() const {
  std::vector<ScenePlace> places;
  for (const std::unique_ptr<Scene>& s : scenes_) {
    places.push_back({s->output ? s->output->name : "", s->place, s->output ? s->output->scale : 1});
  }
  return places;
}

bool SaverWindow::Settled() const {
  return std::all_of(scenes_.begin(), scenes_.end(),
                     [](const std::unique_ptr<Scene>& s) { return s->shm->Settled(); });
}

bool SaverWindow::Start() {
  if (kind_ != Kind::Overlay && !display_.WmBase()) {
    why_ = "the Wayland compositor offers no xdg shell for an ordinary window";
    return false;
  }
  if (kind_ == Kind::Overlay) {
    for (Output* output : display_.Outputs()) AddScene(output);
    if (scenes_.empty()) {
      why_ = "the Wayland compositor reports no output";
      return false;
    }
  } else {
    AddScene(nullptr);
  }
  // Every surface's first size.
  for (int round = 0; round < 10; ++round) {
    const bool all = std::all_of(scenes_.begin(), scenes_.end(),
                                 [](const std::unique_ptr<Scene>& s) { return s->configured; });
    if (all) break;
    if (wl_display_roundtrip(display_.Get()) < 0) {
      why_ = "the Wayland compositor closed the connection";
      return false;
    }
  }
  std::erase_if(scenes_, [](const std::unique_ptr<Scene>& s) { return !s->configured; });
  if (scenes_.empty()) {
    why_ = "the Wayland compositor gave the saver's surface no size";
    return false;
  }
  started_ = true;
  Build();
  return true;
}

void SaverWindow::Build() {
  rebuild_ = false;
  stepping_ = false;
  loop_.StopTimer(timer1_);
  // The old content owns the frame the surfaces were shown from: they keep
  // their buffers until the new content's first present repaints them all.
  frame_ = nullptr;
  for (const std::unique_ptr<Scene>& s : scenes_) s->shm->Invalidate();
  form_.reset();
  // The scenes side by side in one frame, each at its output's pixels.
  std::vector<gfx::Rect> monitors;
  int x = 0;
  for (const std::unique_ptr<Scene>& s : scenes_) {
    const gfx::Size pixels = s->shm->Pixels();
    s->place = {x, 0, pixels.width, pixels.height};
    x += pixels.width;
    monitors.push_back(s->place);
  }
  system_.SetMonitors(monitors);
  form_ = std::make_unique<shell::ViewForm>(system_, *this, host_, deliverable_.firstIntervalMs,
                                            shell::SaverContent(deliverable_, host_, options_,
                                                                system_));
  form_->OverrideSettings(options_.overrides);
  form_->RunLoopByPlatform();
  if (kind_ == Kind::Own) form_->SetHosted(scenes_.front()->shm->Pixels());
  if (firstIntervalFrom_) form_->CountFirstIntervalFrom(*firstIntervalFrom_);
  firstIntervalFrom_.reset();
  form_->FormCreate();
  form_->FormShow();
}

void SaverWindow::Run() {
  while (!closed_) {
    if (rebuild_) Build();
    if (!stepping_) {
      loop_.Dispatch(-1);
      continue;
    }
    const std::optional<int> wait = form_->FrameLoopStep();
    if (!wait) break;
    loop_.Dispatch(0);
    if (*wait > 0 && !closed_ && !rebuild_) loop_.Dispatch(*wait);
  }
}

void SaverWindow::ProcessEvents(int wait_ms) {
  loop_.Dispatch(0);
  if (wait_ms > 0) loop_.Dispatch(wait_ms);
}

void SaverWindow::PointerAt(wl_surface* surface, double x, double y) {
  const Scene* scene = SceneOf(surface);
  if (!scene || !form_) return;
  // Where the pointer is over all outputs: the output's place in the
  // compositor's space plus the place on its surface.
  const gfx::Point at{int(x) + (scene->output ? scene->output->x : 0),
                      int(y) + (scene->output ? scene->output->y : 0)};
  // A Wayland client learns the pointer's position only over its own
  // surfaces: where it is first seen is the origin of the dismissal distance.
  if (!system_.PointerOriginKnown()) {
    system_.SetPointerOrigin(at);
    form_->SetCursorOrigin(at);
    return;
  }
  form_->FormMouseMove(at.x, at.y);
}

void SaverWindow::RequestClose() {
  // Queued, so that a close requested from an event of the compositor's is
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
  if (!lost_ && form_ && !form_->FormCloseQuery()) return;
  if (form_) form_->FormClose();
  closed_ = true;
  loop_.StopTimer(timer1_);
  if (lost_) return;
  // The surfaces go at once; the content (which owns the frame) after them.
  frame_ = nullptr;
  while (!scenes_.empty()) DropScene(*scenes_.back());
  wl_display_flush(display_.Get());
}

bool SaverWindow::ReadEvents(bool pendingOnly) {
  wl_display* d = display_.Get();
  int n = 0;
  if (!lost_) {
    n = pendingOnly ? wl_display_dispatch_pending(d) : wl_display_dispatch(d);
    // Whatever was asked for goes out before the loop sleeps.
    if (n >= 0 && wl_display_flush(d) < 0 && errno != EAGAIN) n = -1;
  }
  if (n < 0 && !lost_) {
    // The compositor went away: nothing is left to show or to ask.
    lost_ = true;
    if (form_) form_->FormClose();
    closed_ = true;
    return true;
  }
  return n > 0;
}

void SaverWindow::Present(const gfx::Bitmap& backBuffer, const gfx::Region& changedInBuffer) {
  if (closed_) return;
  // With -fps what is shown is a copy with the counter over it.
  const gfx::Bitmap& frame = frameRate_ ? frameRate_->Compose(backBuffer, changedInBuffer,
                                                              system_.TickCount(), shownRegion_)
                                        : backBuffer;
  const gfx::Region& changed = frameRate_ ? shownRegion_ : changedInBuffer;
  frame_ = &frame;
  for (const std::unique_ptr<Scene>& s : scenes_) s->shm->Show(frame_, changed, s->place);
  if (presented_) presented_();
}

}  // namespace platform::wayland
