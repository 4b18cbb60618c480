/* Polls the root window's image (children included) until a pixel is not black.
 * Usage: first-frame-probe TIMEOUT_MS   (DISPLAY from the environment)
 * Prints the CLOCK_REALTIME nanoseconds of the first non-black poll and exits 0;
 * exits 1 on timeout, 2 when the display cannot be opened. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <xcb/xcb.h>

static int64_t now_ns(clockid_t clock) {
  struct timespec ts;
  clock_gettime(clock, &ts);
  return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

int main(int argc, char** argv) {
  const int64_t timeout_ns = (argc > 1 ? atoll(argv[1]) : 10000) * 1000000LL;
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) return 2;
  const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const int64_t start = now_ns(CLOCK_MONOTONIC);
  const struct timespec pause = {0, 10 * 1000000};
  while (now_ns(CLOCK_MONOTONIC) - start < timeout_ns) {
    /* One strip of rows at a time keeps each request below the server's request limit. */
    int found = 0;
    const int rows = 256;
    for (int y = 0; y < s->height_in_pixels && !found; y += rows) {
      const int h = y + rows > s->height_in_pixels ? s->height_in_pixels - y : rows;
      xcb_get_image_reply_t* r = xcb_get_image_reply(
          c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, s->root, 0, (int16_t)y,
                           s->width_in_pixels, (uint16_t)h, 0x00ffffff),
          NULL);
      if (!r) break;
      const uint8_t* p = xcb_get_image_data(r);
      const int n = xcb_get_image_data_length(r);
      for (int i = 0; i < n; ++i) {
        if (p[i]) { found = 1; break; }
      }
      free(r);
    }
    if (found) {
      printf("%lld\n", (long long)now_ns(CLOCK_REALTIME));
      xcb_disconnect(c);
      return 0;
    }
    nanosleep(&pause, NULL);
  }
  xcb_disconnect(c);
  return 1;
}
