// The application a user was typing into when the saver started: a small
// window with the keyboard focus that counts the key presses it receives
// while another client's override-redirect window (the saver's) is mapped
// over the screen — keys that should have gone to the saver.
//
//   key_recorder MILLISECONDS
// Prints "ready" once it has the focus; when the covering window is
// unmapped again (or after MILLISECONDS), prints
// "keys N leaked M covered C": N presses in all, M of them while covered,
// C how many times it was covered; exits 0.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: key_recorder MILLISECONDS\n");
    return 2;
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[1]));
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "key_recorder: no X server\n");
    return 2;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t root = screen->root;
  const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootEvents);
  const xcb_window_t window = xcb_generate_id(c);
  const std::uint32_t events = XCB_EVENT_MASK_KEY_PRESS;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 50, 50, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
  xcb_map_window(c, window);
  xcb_flush(c);
  int keys = 0, leaked = 0, covered = 0;
  xcb_window_t cover = XCB_NONE;
  bool ready = false;
  while (std::chrono::steady_clock::now() < deadline) {
    xcb_generic_event_t* event = xcb_poll_for_event(c);
    if (!event) {
      if (xcb_connection_has_error(c)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    bool done = false;
    switch (event->response_type & 0x7f) {
      case XCB_MAP_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (e->window == window && !ready) {
          xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
          xcb_flush(c);
          ready = true;
          std::printf("ready\n");
          std::fflush(stdout);
        } else if (e->window != window && e->override_redirect && cover == XCB_NONE) {
          cover = e->window;
          ++covered;
        }
        break;
      }
      case XCB_UNMAP_NOTIFY:
      case XCB_DESTROY_NOTIFY: {
        // Both events start with the event window and the window.
        const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
        if (cover != XCB_NONE && e->window == cover) {
          cover = XCB_NONE;
          done = true;
        }
        break;
      }
      case XCB_KEY_PRESS:
        ++keys;
        if (cover != XCB_NONE) ++leaked;
        break;
      default:
        break;
    }
    std::free(event);
    if (done) break;
  }
  std::printf("keys %d leaked %d covered %d\n", keys, leaked, covered);
  xcb_disconnect(c);
  return 0;
}
