// A connection to the Wayland compositor and the globals the saver uses: the
// compositor, shared memory, the seat, the layer shell (where the compositor
// has one), the xdg shell, and every output with its position, size and
// scale. Outputs that come and go while it runs are reported.
//
//   std::string why;
//   std::unique_ptr<Display> display = Display::Connect(why);
//   if (!display) { ...why says what is missing... }
//   display->OnOutputsChanged([&] { ...outputs were added or removed... });
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct zwlr_layer_shell_v1;
struct xdg_wm_base;

namespace platform::wayland {

class Display;

struct Output {
  std::uint32_t global = 0;  // the global's name in the registry
  std::string name;          // the connector, "HDMI-A-1" (compositors of version 4)
  wl_output* output = nullptr;
  int x = 0, y = 0;                  // in the compositor's space
  int modeWidth = 0, modeHeight = 0; // the current mode, in pixels
  int scale = 1;
  bool done = false;  // its description is complete
  Display* display = nullptr;
};

class Display {
 public:
  // Connects to the compositor that WAYLAND_DISPLAY names and waits for the
  // globals and the outputs' descriptions; null when it cannot connect or
  // the compositor lacks what any saver surface needs (why says so).
  static std::unique_ptr<Display> Connect(std::string& why);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  wl_display* Get() const { return display_; }
  int Fd() const { return wl_display_get_fd(display_); }
  wl_compositor* Compositor() const { return compositor_; }
  wl_shm* Shm() const { return shm_; }
  wl_seat* Seat() const { return seat_; }
  // The seat's devices now (WL_SEAT_CAPABILITY_*), and whenever they change.
  std::uint32_t SeatCapabilities() const { return seatCapabilities_; }
  void OnSeatCapabilities(std::function<void(std::uint32_t)> changed) {
    seatChanged_ = std::move(changed);
  }
  // Null where the compositor offers no layer shell.
  zwlr_layer_shell_v1* LayerShell() const { return layerShell_; }
  xdg_wm_base* WmBase() const { return wmBase_; }
  // Outputs whose description is complete.
  std::vector<Output*> Outputs() const;
  // Called after an output was added (once described) or before one goes.
  void OnOutputAdded(std::function<void(Output&)> added) { added_ = std::move(added); }
  void OnOutputRemoved(std::function<void(Output&)> removed) { removed_ = std::move(removed); }

 private:
  Display() = default;
  static const wl_registry_listener kRegistryListener;
  static const wl_output_listener kOutputListener;
  static const wl_seat_listener kSeatListener;
  static void Global(void* data, wl_registry* registry, std::uint32_t name,
                     const char* interface, std::uint32_t version);
  static void GlobalRemove(void* data, wl_registry* registry, std::uint32_t name);

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  wl_seat* seat_ = nullptr;
  zwlr_layer_shell_v1* layerShell_ = nullptr;
  xdg_wm_base* wmBase_ = nullptr;
  std::vector<std::unique_ptr<Output>> outputs_;
  std::function<void(Output&)> added_;
  std::function<void(Output&)> removed_;
  std::uint32_t seatCapabilities_ = 0;
  std::function<void(std::uint32_t)> seatChanged_;
};

}  // namespace platform::wayland
