/*
 * Builds artwork by formula: a pixel's colour is computed from its picture or sheet and its
 * position, so a test can work out what a drawn pixel must be. MakeTestArt gathers the two
 * pictures, the shadow and one sheet per profile slot, in slot order, into the ParadeArt it
 * returns.
 */
#include "parade/tests/TestArt.h"

namespace parade::testing {

namespace {

constexpr int kShadowWidth = 64;
constexpr int kShadowHeight = 21;
constexpr int kTransparentCorner = 5;  // pixels with x + y below this are see-through

}  // namespace

gfx::ColorRef PictureColor(int picture, int x, int y) {
  // The low four blue bits carry bits 8 and 9 of x and y, so positions stay distinct up to 1023:
  // (300, 260) in picture 0 gives red 44, green 4, blue 64 | 1 | 4 = 69.
  const int blue = (picture == 0 ? 64 : 128) | ((x >> 8) & 3) | (((y >> 8) & 3) << 2);
  return gfx::ColorRef::FromRgb(std::uint8_t(x & 0xFF), std::uint8_t(y & 0xFF), std::uint8_t(blue));
}

gfx::Bitmap MakePicture(int picture, int width, int height) {
  gfx::Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, PictureColor(picture, x, y));
  }
  return b;
}

gfx::Bitmap MakeShadowPicture() {
  gfx::Bitmap b(kShadowWidth, kShadowHeight, gfx::ColorRef::FromRgb(255, 255, 255));
  const double a = kShadowWidth / 2.0;
  const double c = kShadowHeight / 2.0;
  for (int y = 0; y < kShadowHeight; ++y) {
    for (int x = 0; x < kShadowWidth; ++x) {
      // The half moves the test to the pixel's centre, which keeps the ellipse symmetrical.
      const double u = (x + 0.5 - a) / a;
      const double v = (y + 0.5 - c) / c;
      if (u * u + v * v <= 1.0) b.SetPixel(x, y, gfx::ColorRef());
    }
  }
  return b;
}

ParadeArt MakeTestArt(const CharacterProfile& profile, Sprites sprites) {
  ParadeArt art;
  art.image1 = MakePicture(0);
  art.image2 = MakePicture(1);
  art.image3 = MakeShadowPicture();
  for (std::size_t slot = 0; slot < profile.sheets.size(); ++slot) {
    const SheetSlot& s = profile.sheets[slot];
    gfx::SpriteSheet sheet = gfx::SpriteSheet::Blank(s.frameWidth, s.frameHeight, s.imageCount);
    for (int i = 0; i < s.imageCount; ++i) {
      const gfx::Rect r = sheet.ImageRect(i);
      for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
          // Slot 2, image 3, pixel (5, 20) gives red 69, green 52, blue 227; eight slots and
          // sixteen images fit before a byte wraps.
          const auto red = std::uint8_t(slot * 32 + std::size_t(x % 32));
          const auto green = std::uint8_t(i * 16 + y % 16);
          const auto blue = std::uint8_t(224 | (i & 15));
          sheet.colors.SetPixel(r.x + x, r.y + y, gfx::ColorRef::FromRgb(red, green, blue));
          const bool clear = sprites == Sprites::Transparent || x + y < kTransparentCorner;
          sheet.mask.Set(r.x + x, r.y + y, clear);
        }
      }
    }
    art.sheets.push_back(std::move(sheet));
  }
  return art;
}

}  // namespace parade::testing
