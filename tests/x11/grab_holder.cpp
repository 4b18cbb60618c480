// Holds the keyboard and pointer grabs of the display for a while, as an open
// menu or a drag would, then lets them go and takes the input focus to a
// small window of its own, as the application behind the menu would have it.
//
//   grab_holder MILLISECONDS
// Prints "held" once both grabs hold (retrying for up to 5 s), "released"
// after letting them go, and stays 5 s more with the focus; exits 0, or 1
// when it never held them.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: grab_holder MILLISECONDS\n");
    return 2;
  }
  const int hold_ms = std::atoi(argv[1]);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "grab_holder: no X server\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t root = screen->root;
  const xcb_window_t window = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 10, 10, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  xcb_map_window(c, window);
  xcb_flush(c);
  bool held = false;
  for (int attempt = 0; attempt < 500 && !held; ++attempt) {
    xcb_grab_keyboard_reply_t* k = xcb_grab_keyboard_reply(
        c,
        xcb_grab_keyboard(c, 1, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    xcb_grab_pointer_reply_t* p = xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 1, root, XCB_EVENT_MASK_POINTER_MOTION, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    held = k && p && k->status == XCB_GRAB_STATUS_SUCCESS && p->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(k);
    std::free(p);
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!held) {
    std::fprintf(stderr, "grab_holder: the grabs never held\n");
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(hold_ms));
  xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
  xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
  xcb_flush(c);
  std::printf("released\n");
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(5000));
  xcb_disconnect(c);
  return 0;
}
