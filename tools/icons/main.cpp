// saver-icon: the menu icon of a saver, made from its own built-in pictures:
// for a character saver the last image of its walking sheet (walking down and
// to the right, toward the viewer), for the slide
// show its first slide, scaled by nearest neighbours to fit a square of the
// given size (whole multiples for sprites, so no pixel is blurred) and
// centred on a transparent background.
//
//   saver-icon FOLDER SIZE OUT.png      FOLDER: "torvane", ..., or "slideshow"
//   saver-icon FOLDER SIZE -            the same icon as an X11 window icon
//                                       (_NET_WM_ICON: width, height, then one
//                                       ARGB number a pixel, as xprop prints it)
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb_image_write.h>

#include "assets/CharacterFiles.h"
#include "assets/Decode.h"
#include "assets_slideshow.h"
#include "parade/ParadeArt.h"
#include "parade/profiles/Profiles.h"

namespace {

// An RGBA picture, 4 bytes a pixel, top row first.
struct Rgba {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> bytes;
};

// The colour of a bitmap pixel as red, green, blue.
void PutColour(unsigned char* out, gfx::ColorRef c) {
  const std::uint32_t v = c.ToStored();  // 0x00BBGGRR
  out[0] = static_cast<unsigned char>(v & 0xFF);
  out[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
  out[2] = static_cast<unsigned char>((v >> 16) & 0xFF);
}

// Scales the w × h source (read through `at`) into a size × size square.
template <class At>
Rgba Fit(int w, int h, int size, bool wholeSteps, At at) {
  Rgba icon{size, size, std::vector<unsigned char>(std::size_t(size) * size * 4, 0)};
  double scale = double(size) / double(std::max(w, h));
  if (wholeSteps && scale >= 1) scale = double(int(scale));
  const int outW = std::max(1, int(w * scale));
  const int outH = std::max(1, int(h * scale));
  const int left = (size - outW) / 2;
  const int top = (size - outH) / 2;
  for (int y = 0; y < outH; ++y) {
    for (int x = 0; x < outW; ++x) {
      const int sx = std::min(w - 1, int(x / scale));
      const int sy = std::min(h - 1, int(y / scale));
      at(sx, sy, &icon.bytes[(std::size_t(top + y) * size + (left + x)) * 4]);
    }
  }
  return icon;
}

std::optional<Rgba> CharacterIcon(std::string_view folder, int size) {
  const parade::CharacterProfile* profile = nullptr;
#define SAVER_FIND_PROFILE(Name, folderName, number, title) \
  if (folder == #folderName) profile = &parade::profiles::Name();
  SAVER_FOR_EACH_CHARACTER(SAVER_FIND_PROFILE)
#undef SAVER_FIND_PROFILE
  if (!profile) return std::nullopt;
  const std::optional<parade::ParadeArt> art =
      parade::LoadParadeArt(*profile, assets::CharacterFilesOf(folder));
  if (!art || art->sheets.empty()) return std::nullopt;
  const gfx::SpriteSheet& sheet = art->sheets.front();
  const gfx::Rect r = sheet.ImageRect(sheet.count - 1);
  return Fit(r.width, r.height, size, true, [&](int x, int y, unsigned char* out) {
    // Mask bit 1 is transparent.
    if (sheet.mask.Get(r.x + x, r.y + y)) return;
    PutColour(out, sheet.colors.GetPixel(r.x + x, r.y + y));
    out[3] = 255;
  });
}

std::optional<Rgba> SlideShowIcon(int size) {
  const assets::EmbeddedFile* slide =
      assets::Find(assets::slideshow::Files(), "slideshow/Slide01.png");
  if (!slide) return std::nullopt;
  const std::optional<gfx::Bitmap> picture = assets::DecodePicture(slide->bytes);
  if (!picture) return std::nullopt;
  return Fit(picture->Width(), picture->Height(), size, false,
             [&](int x, int y, unsigned char* out) {
               PutColour(out, picture->GetPixel(x, y));
               out[3] = 255;
             });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: saver-icon FOLDER SIZE OUT.png\n");
    return 2;
  }
  const std::string_view folder = argv[1];
  const int size = std::atoi(argv[2]);
  if (size < 8 || size > 1024) {
    std::fprintf(stderr, "saver-icon: size must be 8 to 1024\n");
    return 2;
  }
  const std::optional<Rgba> icon =
      folder == "slideshow" ? SlideShowIcon(size) : CharacterIcon(folder, size);
  if (!icon) {
    std::fprintf(stderr, "saver-icon: no pictures for '%s'\n", argv[1]);
    return 1;
  }
  if (std::string_view(argv[3]) == "-") {
    std::printf("%d, %d", icon->width, icon->height);
    for (std::size_t i = 0; i + 3 < icon->bytes.size(); i += 4) {
      const unsigned char* p = &icon->bytes[i];
      std::printf(", %lu", (static_cast<unsigned long>(p[3]) << 24) |
                               (static_cast<unsigned long>(p[0]) << 16) |
                               (static_cast<unsigned long>(p[1]) << 8) | p[2]);
    }
    std::printf("\n");
    return 0;
  }
  if (!stbi_write_png(argv[3], icon->width, icon->height, 4, icon->bytes.data(), icon->width * 4)) {
    std::fprintf(stderr, "saver-icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
