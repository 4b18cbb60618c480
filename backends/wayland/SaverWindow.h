// The saver window on Wayland, on libwayland-client alone. Full screen it is
// a surface on the overlay layer of every output, anchored to all four edges,
// with the keyboard to itself and the cursor hidden over it; where the
// compositor has no layer shell, one full-screen xdg toplevel instead. With
// -window it is an ordinary xdg toplevel that input does not end.
//
// The frame covers every output's scene side by side; each surface shows its
// part of it. Outputs that come or go while it runs get or lose their scene:
// the content is built anew over the new outputs.
//
//   EventLoop loop;
//   SaverWindow window(display, loop, system, host, deliverable, options, "torvane", title);
//   if (window.Start()) window.Run();     // until the window closes
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/posix/EventLoop.h"
#include "backends/wayland/Display.h"
#include "backends/wayland/ShmSurface.h"
#include "backends/wayland/WaylandSystem.h"
#include "shell/EntryPoint.h"
#include "shell/FrameRateOverlay.h"
#include "shell/ViewForm.h"

struct zwlr_layer_surface_v1;
struct xdg_surface;
struct xdg_toplevel;

namespace platform::wayland {

using platform::posix::EventLoop;

class SaverWindow final : public shell::ViewWindow {
 public:
  // How the window is shown.
  enum class Kind {
    Overlay,    // a layer surface per output
    FullScreen, // one full-screen xdg toplevel
    Own,        // -window: an ordinary xdg toplevel
  };
  // The size of the -window toplevel until the compositor says otherwise.
  static constexpr gfx::Size kOwnSize{640, 480};

  SaverWindow(Display& display, EventLoop& loop, WaylandSystem& system,
              const shell::PreviewHost& host, const shell::Deliverable& deliverable,
              const shell::HostOptions& options, std::string appId, std::string title);
  ~SaverWindow() override;
  SaverWindow(const SaverWindow&) = delete;
  SaverWindow& operator=(const SaverWindow&) = delete;

  // Makes the surfaces, waits for their sizes and builds the content; false
  // when there is nothing to show on (`Why` says so then).
  bool Start();
  // Runs the frame loop and handles events until the window has closed.
  void Run();
  Kind GetKind() const { return kind_; }
  bool Closed() const { return closed_; }
  // Whether the window ended because the compositor went away.
  bool Lost() const { return lost_; }
  const std::string& Why() const { return why_; }
  // The content's form of the current outputs (null before Start).
  shell::ViewForm* Form() { return form_.get(); }
  // The first frame is due its interval after this tick.
  void CountFirstIntervalFrom(std::uint32_t tick) { firstIntervalFrom_ = tick; }
  // Called after every present (tests compare what the outputs show).
  void OnPresented(std::function<void()> presented) { presented_ = std::move(presented); }

  // What each output's surface shows, in the frame's coordinates.
  struct ScenePlace {
    std::string output;  // empty for a toplevel
    gfx::Rect place;
    int scale;
  };
  std::vector<ScenePlace> Places() const;
  // Whether every surface has committed what was presented.
  bool Settled() const;
  // The last frame presented (null before the first).
  const gfx::Bitmap* Frame() const { return frame_; }

  // shell::ViewWindow
  std::uint32_t Handle() override { return 0; }
  void Place(int, int, int, int) override {}  // the compositor places the surfaces
  void SetCursorHidden(bool hidden) override { cursorHidden_ = hidden; }
  void DisableInputMethod() override {}
  void HideTaskbarEntry() override {}
  void StartTimer(int interval_ms) override { loop_.StartTimer(timer1_, interval_ms); }
  void StopTimer() override { loop_.StopTimer(timer1_); }
  void RequestClose() override;
  void ProcessEvents(int wait_ms) override;
  void Present(const gfx::Bitmap& frame, const gfx::Region& changed) override;

 private:
  struct Scene {
    SaverWindow* window = nullptr;
    Output* output = nullptr;  // null for a toplevel
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layer = nullptr;
    xdg_surface* xdgSurface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    std::unique_ptr<ShmSurface> shm;
    gfx::Size logical;             // as the shell configured it
    gfx::Size asked;               // a toplevel's size from its last configure
    bool configured = false;
    gfx::Rect place;               // in the frame
  };
  static const wl_pointer_listener kPointerListener;
  static const wl_keyboard_listener kKeyboardListener;
  static const wl_touch_listener kTouchListener;

  static void LayerConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial,
                             std::uint32_t width, std::uint32_t height);
  static void LayerClosed(void* data, zwlr_layer_surface_v1* layer);
  static void SurfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial);
  static void ToplevelConfigure(void* data, xdg_toplevel* toplevel, std::int32_t width,
                                std::int32_t height, wl_array* states);
  static void ToplevelClose(void* data, xdg_toplevel* toplevel);

  void AddScene(Output* output);
  void DropScene(Scene& scene);
  void Configured(Scene& scene, gfx::Size logical);
  Scene* SceneOf(wl_surface* surface);
  void Build();
  void Close();
  bool ReadEvents(bool pendingOnly);
  void Seat(std::uint32_t capabilities);
  void PointerAt(wl_surface* surface, double x, double y);

  Display& display_;
  EventLoop& loop_;
  WaylandSystem& system_;
  const shell::PreviewHost& host_;
  const shell::Deliverable& deliverable_;
  shell::HostOptions options_;
  std::string appId_;
  std::string title_;
  Kind kind_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<shell::ViewForm> form_;
  EventLoop::TimerId timer1_;
  std::optional<std::uint32_t> firstIntervalFrom_;
  std::unique_ptr<shell::FrameRateOverlay> frameRate_;
  gfx::Region shownRegion_;
  const gfx::Bitmap* frame_ = nullptr;
  std::function<void()> presented_;
  wl_pointer* pointer_ = nullptr;
  wl_keyboard* keyboard_ = nullptr;
  wl_touch* touch_ = nullptr;
  wl_surface* pointerSurface_ = nullptr;
  std::string why_;
  bool started_ = false;
  bool stepping_ = false;     // the content's frame loop runs
  bool rebuild_ = false;      // the outputs changed: the content is built anew
  bool cursorHidden_ = true;
  bool keyboardLate_ = false;  // the keyboard came after the surfaces
  bool closeQueued_ = false;
  bool closed_ = false;
  bool lost_ = false;
};

}  // namespace platform::wayland
