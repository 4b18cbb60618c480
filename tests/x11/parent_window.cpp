// A stand-in for a host that shows a saver's preview: opens a plain X11
// window, prints its id (decimal) and, after the given number of
// milliseconds, counts the pixels of the window that are not black — the
// preview child draws into them — prints "drawn N", then closes.
//
//   parent_window WIDTH HEIGHT MILLISECONDS [WIDTH2 HEIGHT2]
//
// With a second size it takes that size halfway through, and also prints
// "grown N M": N of the M pixels outside the first size are not black.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: parent_window WIDTH HEIGHT MILLISECONDS [WIDTH2 HEIGHT2]\n");
    return 2;
  }
  const int first_width = std::atoi(argv[1]);
  const int first_height = std::atoi(argv[2]);
  const int wait_ms = std::atoi(argv[3]);
  const bool grows = argc == 6;
  const int width = grows ? std::atoi(argv[4]) : first_width;
  const int height = grows ? std::atoi(argv[5]) : first_height;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "parent_window: no X server\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  const uint32_t values[] = {screen->black_pixel};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 40, 30, uint16_t(first_width),
                    uint16_t(first_height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL, values);
  xcb_map_window(c, window);
  xcb_flush(c);
  std::printf("%u\n", window);
  std::fflush(stdout);

  if (grows) {
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms / 2));
    const uint32_t size[] = {uint32_t(width), uint32_t(height)};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms - wait_ms / 2));
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
  }
  xcb_get_image_reply_t* image =
      xcb_get_image_reply(c,
                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(width),
                                        uint16_t(height), ~0u),
                          nullptr);
  long drawn = 0, grown = 0, outside = 0;
  if (image) {
    const uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    for (int i = 0; i + 3 < length; i += 4) {
      const int x = (i / 4) % width;
      const int y = (i / 4) / width;
      const bool lit = (data[i] | data[i + 1] | data[i + 2]) != 0;
      drawn += lit;
      if (x >= first_width || y >= first_height) {
        ++outside;
        grown += lit;
      }
    }
    std::free(image);
  }
  std::printf("drawn %ld\n", drawn);
  if (grows) std::printf("grown %ld %ld\n", grown, outside);
  std::fflush(stdout);
  xcb_destroy_window(c, window);
  xcb_flush(c);
  xcb_disconnect(c);
  return 0;
}
