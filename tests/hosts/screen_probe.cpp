// Tells whether the screen shows one of the given pictures: reads the whole
// root window of the X display and counts how many distinct colours of the
// pictures appear on it. The parade stretches its pictures by nearest
// neighbours, so every uncovered pixel keeps a colour of its picture exactly,
// while a blank or one-colour screen matches at most a handful.
//
//   screen_probe [--region X,Y,W,H] PICTURE.png...
// prints "picture-colours N screen-colours M lit L" (of the region, or of the
// whole screen; L pixels are not black); exit 0, or 2 on a failure.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "assets/Decode.h"

int main(int argc, char** argv) {
  int first = 1;
  int rx = 0, ry = 0, rw = 0, rh = 0;
  if (argc >= 3 && std::strcmp(argv[1], "--region") == 0) {
    if (std::sscanf(argv[2], "%d,%d,%d,%d", &rx, &ry, &rw, &rh) != 4 || rw <= 0 || rh <= 0) {
      std::fprintf(stderr, "screen_probe: --region X,Y,W,H\n");
      return 2;
    }
    first = 3;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: screen_probe [--region X,Y,W,H] PICTURE.png...\n");
    return 2;
  }
  std::unordered_set<std::uint32_t> picture;
  for (int i = first; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const std::optional<gfx::Bitmap> image = assets::DecodePicture(bytes);
    if (!image) {
      std::fprintf(stderr, "screen_probe: cannot read %s\n", argv[i]);
      return 2;
    }
    for (int y = 0; y < image->Height(); ++y) {
      for (int x = 0; x < image->Width(); ++x) {
        picture.insert(image->GetPixel(x, y).ToStored() & 0xFFFFFFu);
      }
    }
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "screen_probe: no X server\n");
    return 2;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (rw == 0) {
    rw = screen->width_in_pixels;
    rh = screen->height_in_pixels;
  }
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(rx), std::int16_t(ry),
                    std::uint16_t(rw), std::uint16_t(rh), ~0u),
      nullptr);
  if (!image || image->depth != 24) {
    std::fprintf(stderr, "screen_probe: cannot read the screen (24-bit depth needed)\n");
    return 2;
  }
  const std::uint8_t* data = xcb_get_image_data(image);
  const int length = xcb_get_image_data_length(image);
  std::unordered_set<std::uint32_t> seen, matched;
  long lit = 0;
  for (int i = 0; i + 3 < length; i += 4) {
    // B, G, R, pad in memory; the picture colours are kept as 0x00BBGGRR.
    const std::uint32_t stored = std::uint32_t(data[i + 2]) | std::uint32_t(data[i + 1]) << 8 |
                                 std::uint32_t(data[i]) << 16;
    if (stored != 0) ++lit;
    if (seen.insert(stored).second && picture.count(stored)) matched.insert(stored);
  }
  std::free(image);
  xcb_disconnect(c);
  std::printf("picture-colours %zu screen-colours %zu lit %ld\n", matched.size(), seen.size(),
              lit);
  return 0;
}
