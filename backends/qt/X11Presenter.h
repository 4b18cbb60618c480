#pragma once

// Copies rectangles of a frame straight to an X11 window through one shared
// memory image (MIT-SHM), below Qt's painting: no backing store in between,
// no copy into it, and no round trip to the X server per frame.

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gfx/Bitmap.h"

namespace platform::qt {

class X11Presenter {
 public:
  // A presenter for the window, or nullptr where it cannot work and Qt's own
  // painting must do: no MIT-SHM (a display across the network), or a window
  // whose pixels are not 32-bit 0xRRGGBB words (the frame's layout).
  static std::unique_ptr<X11Presenter> Create(xcb_connection_t* connection, xcb_window_t window);
  ~X11Presenter();
  X11Presenter(const X11Presenter&) = delete;
  X11Presenter& operator=(const X11Presenter&) = delete;

  // Shows the rectangles of frame at the same places of the window (frame
  // pixel = window pixel); parts of them beyond the frame are shown black.
  // False when the shared image could not be made for this frame size (then
  // nothing was drawn).
  bool Put(const gfx::Bitmap& frame, std::span<const gfx::Rect> rects);

 private:
  X11Presenter(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth);
  bool Reserve(gfx::Size size);
  void Release();
  void AwaitServer();
  // False, with nothing sent, when a row is longer than the server's
  // largest request.
  bool SendOverConnection(const gfx::Bitmap& frame, const gfx::Rect& part);

  // Requests of at most this size carry pixels over the connection: large
  // enough for few requests, small enough for the server's buffers.
  static constexpr std::size_t kBandBytes = 256 * 1024;
  static constexpr std::size_t kPutImageHeaderBytes = 24;

  xcb_connection_t* connection_;
  xcb_window_t window_;
  std::uint8_t depth_;
  xcb_gcontext_t gc_ = 0;
  xcb_gcontext_t blackGc_ = 0;
  // The shared image mirrors the frame: the X server reads each rectangle
  // from it after Put returns, so it is written again only once the server
  // has answered a request sent after the last puts.
  std::uint32_t segment_ = 0;
  int shmId_ = -1;
  std::uint32_t* pixels_ = nullptr;
  gfx::Size size_;
  bool awaiting_ = false;
  // A new shared image's pages are mapped on neither side yet: writing it
  // faults every page here, and reading it every page again in the server,
  // which costs more than sending the pixels over the connection. So the
  // first put after the image is made (a whole frame, mostly) sends them
  // that way, and the shared image is used from the next put on.
  bool untouched_ = false;
  std::vector<std::uint32_t> gathered_;  // a band of a narrower rectangle's rows
  xcb_get_input_focus_cookie_t sync_{};
};

}  // namespace platform::qt
