// -window: the saver's own ordinary top-level window, decorated and
// resizable, that the saver draws into as into a host's window (so that
// input does not end it); the window manager's close ends the saver. It
// names itself as the program's other windows do: WM_CLASS "torvane",
// "Torvane", the saver's title, and the saver's icon from the icon theme's
// hicolor folders where the package installed it.
//
//   OwnWindow frame(x, "torvane", title);
//   options.window = frame.Id();
//   window.OnOtherEvent([&](const xcb_generic_event_t& e) {
//     if (frame.IsClose(e)) window.RequestClose();
//   });
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backends/x11/Connection.h"

namespace platform::x11 {

class OwnWindow {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  OwnWindow(Connection& x, std::string_view program, std::string_view title);
  ~OwnWindow();
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;

  xcb_window_t Id() const { return window_; }
  // Whether the event is the window manager asking the window to close.
  bool IsClose(const xcb_generic_event_t& event) const;

 private:
  Connection& x_;
  xcb_window_t window_ = 0;
  xcb_atom_t protocols_ = 0;
  xcb_atom_t deleteWindow_ = 0;
};

// The _NET_WM_ICON value of the program's icons: width, height and ARGB rows
// of each size found as icons/hicolor/NxN/apps/PROGRAM.png under the data
// folders (XDG_DATA_HOME, XDG_DATA_DIRS); empty when there is none.
std::vector<std::uint32_t> ThemeIcon(std::string_view program);

}  // namespace platform::x11
