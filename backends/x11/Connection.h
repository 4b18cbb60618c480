// The saver's one connection to the X server, and the questions the saver
// asks it: windows' sizes, the monitors, the pointer, the visual to draw with.
//
//   std::string why;
//   std::unique_ptr<Connection> x = Connection::Open(nullptr, why);   // $DISPLAY
//   if (!x) { fprintf(stderr, "%s\n", why.c_str()); ... }
//   std::optional<gfx::Size> size = x->WindowSize(id);
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/Bitmap.h"

namespace platform::x11 {

// A visual to create windows with, and how its pixels are laid out.
struct Visual {
  xcb_visualid_t id = 0;
  std::uint8_t depth = 0;
  std::uint32_t redMask = 0, greenMask = 0, blueMask = 0;
  std::uint8_t bitsPerPixel = 0;  // of the server's images of that depth
  std::uint8_t scanlinePad = 32;  // each image row is padded to this many bits
  xcb_colormap_t colormap = 0;    // the screen's default one, or one made for the visual
  bool trueColor = false;

  // Whether frame pixels (32-bit 0x00RRGGBB words) are this visual's pixels
  // as they stand, in the client's byte order.
  bool FrameLayout() const {
    return trueColor && depth == 24 && bitsPerPixel == 32 && redMask == 0xff0000u &&
           greenMask == 0x00ff00u && blueMask == 0x0000ffu;
  }
};

class Connection {
 public:
  // Connects to the display (null: $DISPLAY). Null, with why it failed in
  // `why`, when there is no display to connect to.
  static std::unique_ptr<Connection> Open(const char* display, std::string& why);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  xcb_connection_t* Get() const { return c_; }
  int Fd() const { return xcb_get_file_descriptor(c_); }
  bool Broken() const { return xcb_connection_has_error(c_) != 0; }
  const xcb_screen_t& Screen() const { return *screen_; }
  xcb_window_t Root() const { return screen_->root; }

  // The visual every saver window draws with: a 24-bit true-colour one whose
  // pixels are frame pixels where the screen has one, else the root's.
  const Visual& DrawingVisual() const { return visual_; }

  xcb_atom_t Atom(std::string_view name);

  // The size of a window; nullopt when it does not exist.
  std::optional<gfx::Size> WindowSize(xcb_window_t window);
  // The root window of the window's screen; nullopt when it does not exist.
  std::optional<xcb_window_t> RootOf(xcb_window_t window);
  // The window's rectangle in root coordinates; nullopt when it does not
  // exist or is a root window itself.
  std::optional<gfx::Rect> RectOnRoot(xcb_window_t window);
  // The monitors' rectangles (RandR), the primary one first; the whole
  // screen when the server names none.
  std::vector<gfx::Rect> Monitors();
  gfx::Point Pointer();

  // From now on the server tells of changes of the screen's size and of its
  // monitors (RandR's notifications where it has them, and the root
  // window's configuration); IsScreenChange picks such events out.
  void WatchScreen();
  bool IsScreenChange(const xcb_generic_event_t& event) const;

  // A cursor with no visible pixel (made once).
  xcb_cursor_t BlankCursor();

 private:
  Connection(xcb_connection_t* c, const xcb_screen_t* screen);
  void ChooseVisual();

  xcb_connection_t* c_;
  const xcb_screen_t* screen_;
  Visual visual_;
  xcb_cursor_t blankCursor_ = 0;
  int randrEvents_ = -1;  // RandR's first event code, once watched; -1 without
};

}  // namespace platform::x11
