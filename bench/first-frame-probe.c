/* Polls the root window's image (children included) until a pixel is not black.
 * Usage: first-frame-probe TIMEOUT_MS   (DISPLAY from the environment)
 * Prints the CLOCK_REALTIME nanoseconds of the first non-black poll and exits 0;
 * exits 1 on timeout, 2 when the display cannot be opened.
 * Then it goes on polling for up to a second more, until the bottom row it
 * reads is not black either, and prints that time after the first, or "-":
 * for a program that fills the whole screen, when its whole first frame is
 * there (a frame drawn from the top down shows its first rows earlier). */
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
  int64_t first = 0;      /* CLOCK_REALTIME of the first non-black poll */
  int64_t first_mono = 0; /* the same moment on CLOCK_MONOTONIC */
  while (now_ns(CLOCK_MONOTONIC) - start < timeout_ns) {
    /* Every 16th row: a first frame covers far more than that, and reading
     * the whole screen every poll would keep the X server busy copying
     * (8 MB a poll at 1920x1080) and delay the very frame being waited for.
     * The requests go out together; their replies are read afterwards. */
    enum { kStep = 16, kMaxRows = 4096 / kStep };
    xcb_get_image_cookie_t cookies[kMaxRows];
    int n_rows = 0;
    for (int y = 0; y < s->height_in_pixels && n_rows < kMaxRows; y += kStep) {
      cookies[n_rows++] = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, s->root, 0, (int16_t)y,
                                        s->width_in_pixels, 1, 0x00ffffff);
    }
    int found = 0;
    int bottom = 0;
    for (int i = 0; i < n_rows; ++i) {
      xcb_get_image_reply_t* r = xcb_get_image_reply(c, cookies[i], NULL);
      if (!r) continue;
      const uint8_t* p = xcb_get_image_data(r);
      const int n = xcb_get_image_data_length(r);
      int lit = 0;
      for (int k = 0; k < n && !lit; ++k) {
        if (p[k]) lit = 1;
      }
      found |= lit;
      if (i == n_rows - 1) bottom = lit;
      free(r);
    }
    const int64_t now = now_ns(CLOCK_REALTIME);
    if (found && first == 0) {
      first = now;
      first_mono = now_ns(CLOCK_MONOTONIC);
    }
    if (bottom) {
      printf("%lld %lld\n", (long long)first, (long long)now);
      xcb_disconnect(c);
      return 0;
    }
    if (first != 0 && now_ns(CLOCK_MONOTONIC) - first_mono >= 1000000000LL) break;
    nanosleep(&pause, NULL);
  }
  xcb_disconnect(c);
  if (first == 0) return 1;
  printf("%lld -\n", (long long)first);
  return 0;
}
