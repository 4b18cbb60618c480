/*
 * Connects to the Wayland compositor, binds the globals it announces and keeps a live list of its
 * outputs. Connect registers a registry listener and makes two round trips: in the first Global
 * binds what it can use, in the second the bound objects describe themselves. Events fill an
 * Output until its done event, after which Outputs lists it and the added callback hears of it.
 * Listeners get their Display or Output as a raw pointer, so those objects must keep their address
 * while their proxies live. Callbacks run inside event dispatch.
 */
#include "backends/wayland/Display.h"

#include <algorithm>
#include <cstring>

#include "layer-shell-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace platform::wayland {

namespace {

// Surface damage in buffer pixels needs version 4 of the compositor; the
// seat's input frames version 5; the output's scale and done events version 2,
// its name version 4.
constexpr std::uint32_t kCompositorVersion = 4;
constexpr std::uint32_t kSeatVersion = 5;
constexpr std::uint32_t kOutputVersion = 2;
// The version asked for, not required: an output offered at version 2 or 3 is still bound, and its
// name stays empty.
constexpr std::uint32_t kOutputNameVersion = 4;
constexpr std::uint32_t kLayerShellVersion = 1;

// A client that leaves pings unanswered may be treated as hung by the compositor.
void WmBasePing(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener kWmBaseListener = {WmBasePing};

// Binds at the lower of two versions: offered 6 and wanted 4 gives 4, offered 3 gives 3. Asking
// for more than is offered is a protocol error, and asking for more than is wanted could bring
// events that the listener tables have no entry for. T must be the type that belongs to the
// interface, as the cast is unchecked.
template <typename T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
        std::uint32_t offered, std::uint32_t wanted) {
  return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

}  // namespace

// The entries are matched to events by position, so they must keep the protocol's order.
const wl_output_listener Display::kOutputListener = {
    // geometry: where the output lies in the compositor's space
    [](void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
       std::int32_t, const char*, const char*, std::int32_t) {
      auto* o = static_cast<Output*>(data);
      o->x = x;
      o->y = y;
    },
    // mode: only the current one matters
    [](void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
       std::int32_t) {
      if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
      auto* o = static_cast<Output*>(data);
      o->modeWidth = width;
      o->modeHeight = height;
    },
    // done: the description is complete; the first time, the output is new
    [](void* data, wl_output*) {
      auto* o = static_cast<Output*>(data);
      // Read before the flag is set, because done comes again after later changes and those must
      // not report the output as new.
      const bool first = !o->done;
      o->done = true;
      if (first && o->display->added_) o->display->added_(*o);
    },
    // scale
    [](void* data, wl_output*, std::int32_t factor) {
      static_cast<Output*>(data)->scale = std::max(1, factor);
    },
    // name
    [](void* data, wl_output*, const char* name) { static_cast<Output*>(data)->name = name; },
    [](void*, wl_output*, const char*) {},  // description
};

const wl_seat_listener Display::kSeatListener = {
    [](void* data, wl_seat*, std::uint32_t capabilities) {
      auto* self = static_cast<Display*>(data);
      // Stored before the callback is called. During Connect no callback can be set yet, so
      // SeatCapabilities is how a caller learns this first state.
      self->seatCapabilities_ = capabilities;
      if (self->seatChanged_) self->seatChanged_(capabilities);
    },
    [](void*, wl_seat*, const char*) {},  // name
};

const wl_registry_listener Display::kRegistryListener = {Display::Global, Display::GlobalRemove};

// Runs for the globals present at the start and for those that appear later, so an output plugged
// in at run time takes the same path.
void Display::Global(void* data, wl_registry* registry, std::uint32_t name,
                     const char* interface, std::uint32_t version) {
  auto* self = static_cast<Display*>(data);
  // An older compositor global leaves compositor_ null, and Connect then gives up.
  if (std::strcmp(interface, wl_compositor_interface.name) == 0 && version >= kCompositorVersion) {
    self->compositor_ = Bind<wl_compositor>(registry, name, &wl_compositor_interface, version,
                                            kCompositorVersion);
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    self->shm_ = Bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
  } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->seat_) {
    // The first seat is kept and further ones are passed over.
    self->seat_ = Bind<wl_seat>(registry, name, &wl_seat_interface, version, kSeatVersion);
    wl_seat_add_listener(self->seat_, &kSeatListener, self);
  } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
    self->layerShell_ = Bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface,
                                                  version, kLayerShellVersion);
  } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
    self->wmBase_ = Bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 1);
    xdg_wm_base_add_listener(self->wmBase_, &kWmBaseListener, self);
  } else if (std::strcmp(interface, wl_output_interface.name) == 0 &&
             version >= kOutputVersion) {
    // Allocated on its own so that its address survives growth of the vector; the listener below
    // holds that address.
    auto output = std::make_unique<Output>();
    output->global = name;
    output->output =
        Bind<wl_output>(registry, name, &wl_output_interface, version, kOutputNameVersion);
    output->display = self;
    wl_output_add_listener(output->output, &kOutputListener, output.get());
    self->outputs_.push_back(std::move(output));
  }
}

void Display::GlobalRemove(void* data, wl_registry*, std::uint32_t name) {
  auto* self = static_cast<Display*>(data);
  auto it = std::find_if(self->outputs_.begin(), self->outputs_.end(),
                         [name](const std::unique_ptr<Output>& o) { return o->global == name; });
  // Names of other globals end up here too, and their removal is ignored.
  if (it == self->outputs_.end()) return;
  // An output that was not yet described was not reported as added, so it is not reported as
  // removed. The callback runs while the Output is still valid; pointers to it must be dropped by
  // the time it returns.
  if ((*it)->done && self->removed_) self->removed_(**it);
  // The proxy goes before the Output is freed, so that no event can reach freed memory.
  wl_output_destroy((*it)->output);
  self->outputs_.erase(it);
}

std::unique_ptr<Display> Display::Connect(std::string& why) {
  // Each early return below destroys this object, and the destructor copes with one that is partly
  // filled.
  std::unique_ptr<Display> d(new Display);
  d->display_ = wl_display_connect(nullptr);
  if (!d->display_) {
    why = "cannot connect to the Wayland compositor";
    return nullptr;
  }
  d->registry_ = wl_display_get_registry(d->display_);
  wl_registry_add_listener(d->registry_, &kRegistryListener, d.get());
  // The globals, then what the bound ones say of themselves.
  if (wl_display_roundtrip(d->display_) < 0 || wl_display_roundtrip(d->display_) < 0) {
    why = "the Wayland compositor closed the connection";
    return nullptr;
  }
  // Checked after the round trips, since these members are null until the registry's events were
  // dispatched.
  if (!d->compositor_ || !d->shm_) {
    why = "the Wayland compositor offers no shared-memory surfaces";
    return nullptr;
  }
  if (!d->layerShell_ && !d->wmBase_) {
    why = "the Wayland compositor offers neither the layer shell nor the xdg shell";
    return nullptr;
  }
  return d;
}

Display::~Display() {
  // Null when the connection failed, and then nothing else was created either.
  if (!display_) return;
  for (const std::unique_ptr<Output>& o : outputs_) wl_output_destroy(o->output);
  // Frees just the client's side, as the layer shell has no destroy request at the version bound
  // here.
  if (layerShell_) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layerShell_));
  if (wmBase_) xdg_wm_base_destroy(wmBase_);
  if (seat_) wl_seat_destroy(seat_);
  if (shm_) wl_shm_destroy(shm_);
  if (compositor_) wl_compositor_destroy(compositor_);
  if (registry_) wl_registry_destroy(registry_);
  // Sends the queued destroy requests while the connection is still open; every proxy must be gone
  // before the disconnect.
  wl_display_flush(display_);
  wl_display_disconnect(display_);
}

// The pointers stay owned by the Display and end with the removal of their output, so fetch them
// anew after dispatching events.
std::vector<Output*> Display::Outputs() const {
  std::vector<Output*> described;
  for (const std::unique_ptr<Output>& o : outputs_) {
    if (o->done) described.push_back(o.get());
  }
  return described;
}

}  // namespace platform::wayland
