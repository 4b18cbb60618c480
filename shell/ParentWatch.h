// The watch over the window a saver lives in when it does not own the
// screen: a preview's parent, or a screen-saver host's window. Such a saver
// has no input-driven exit, and its window may be resized under it, so the
// platform looks every kParentWatchMs: a window that is gone ends the saver,
// one of a new size is followed (a preview stretches its scene into it, a
// host's window gets its scene built anew at that size).
//
// The platform answers the one question it can (does the window still
// exist, and how big is it) through WatchedWindow; the decisions are here.
//
//   ParentWatch watch(probe, form, window);      // probe: a WatchedWindow
//   every kParentWatchMs on the platform's timer: watch.Check();
#pragma once

#include <cstdint>
#include <optional>

#include "gfx/Bitmap.h"
#include "shell/Platform.h"
#include "shell/ViewForm.h"

namespace shell {

// How often the platform looks at the watched window.
inline constexpr int kParentWatchMs = 200;

// What the platform tells of the watched window.
class WatchedWindow {
 public:
  virtual ~WatchedWindow() = default;
  // The window's size in pixels; nullopt when it no longer exists.
  virtual std::optional<gfx::Size> Size() = 0;
};

// A window asked through the system's GetWindowRect (a preview's parent).
class WindowRectProbe final : public WatchedWindow {
 public:
  WindowRectProbe(SystemServices& system, std::uint32_t handle)
      : system_(system), handle_(handle) {}
  std::optional<gfx::Size> Size() override;

 private:
  SystemServices& system_;
  std::uint32_t handle_;
};

class ParentWatch {
 public:
  ParentWatch(WatchedWindow& watched, ViewForm& form, ViewWindow& window)
      : watched_(watched), form_(form), window_(window) {}

  // One look: the watched window gone requests the saver window's close
  // (once); a new size is passed on to the form.
  void Check();

 private:
  WatchedWindow& watched_;
  ViewForm& form_;
  ViewWindow& window_;
  bool closing_ = false;
};

}  // namespace shell
