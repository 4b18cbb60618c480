// The committed stand-in pictures of profile 1, decoded from the table built
// into the program.
#include <gtest/gtest.h>

#include <string>

#include "assets/Decode.h"
#include "assets/Embedded.h"
#include "assets_torvane.h"

namespace assets {
namespace {

// A missing name is reported here and gives an empty span, which does not decode, so the caller's
// ASSERT then ends its test.
std::span<const std::uint8_t> BytesOf(std::string_view name) {
  const EmbeddedFile* f = Find(torvane::Files(), name);
  EXPECT_NE(f, nullptr) << name;
  return f ? f->bytes : std::span<const std::uint8_t>{};
}

TEST(StandInArt, Backgrounds) {
  for (const char* name : {"torvane/Image1.png", "torvane/Image2.png"}) {
    const auto picture = DecodePicture(BytesOf(name));
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->GetSize(), (gfx::Size{640, 480})) << name;
  }
  // Dereferencing is fine here because the ASSERT above has left the test if either picture failed
  // to decode.
  EXPECT_NE(*DecodePicture(BytesOf("torvane/Image1.png")), *DecodePicture(BytesOf("torvane/Image2.png")));
}

TEST(StandInArt, ShadowIsABlackEllipseOnWhite) {
  const auto shadow = DecodePicture(BytesOf("shared/Image3.png"));
  ASSERT_TRUE(shadow);
  ASSERT_EQ(shadow->GetSize(), (gfx::Size{64, 21}));
  const gfx::Color white = gfx::Rgb(255, 255, 255);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 64; ++x) {
      const gfx::Color c = shadow->GetPixel(x, y);
      ASSERT_TRUE(c == 0 || c == white) << x << "," << y;
      // Mirror symmetric in both directions.
      EXPECT_EQ(c, shadow->GetPixel(63 - x, y)) << x << "," << y;
      // With 21 rows, row 10 is its own mirror image; with 64 columns there is no middle one, and
      // 31 and 32 mirror each other. That is why the top and bottom are probed at those two
      // columns below.
      EXPECT_EQ(c, shadow->GetPixel(x, 20 - y)) << x << "," << y;
    }
  EXPECT_EQ(shadow->GetPixel(0, 0), white);
  EXPECT_EQ(shadow->GetPixel(63, 20), white);
  // The ellipse fills the box: it touches all four sides at their middles.
  EXPECT_EQ(shadow->GetPixel(0, 10), 0u);
  EXPECT_EQ(shadow->GetPixel(63, 10), 0u);
  EXPECT_EQ(shadow->GetPixel(31, 0), 0u);
  EXPECT_EQ(shadow->GetPixel(32, 20), 0u);
}

// w and h are the size of one image, not of the whole strip.
struct SheetCase {
  const char* name;
  int w, h, count;
};

constexpr SheetCase kSheets[] = {
    {"torvane/ImageList1.png", 64, 64, 12}, {"torvane/ImageList2.png", 96, 96, 8},
    {"torvane/ImageList3.png", 96, 72, 8},  {"torvane/ImageList4.png", 104, 80, 6},
    {"torvane/ImageList5.png", 104, 72, 6}, {"torvane/ImageList6.png", 64, 64, 12},
};

// Whether the colour survives a round trip through 16-bit RGB565.
bool Is565(gfx::Color c) {
  // A gfx::Color holds red in its low byte, unlike the native pixels of a Bitmap row.
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  // Keeps the top bits of v and refills the low ones from the top of that level. With 5 bits, 132
  // gives level 16 and expands to 128 | 4 = 132, so it is exact; 130 gives level 16 too, comes
  // back as 132 and fails.
  auto exact = [](int v, int bits) {
    const int level = v >> (8 - bits);
    return v == ((level << (8 - bits)) | (level >> (2 * bits - 8)));
  };
  return exact(r, 5) && exact(g, 6) && exact(b, 5);
}

TEST(StandInArt, SheetsHaveProfileOneGeometry) {
  for (const SheetCase& c : kSheets) {
    SCOPED_TRACE(c.name);
    // DecodeSheet refuses a strip of any other size, so success already confirms the geometry.
    const auto sheet = DecodeSheet(BytesOf(c.name), c.w, c.h, c.count);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->colors.GetSize(), gfx::SpriteSheet::StripSize(c.w, c.h, c.count));
    std::vector<gfx::Bitmap> images;
    for (int i = 0; i < c.count; ++i) {
      const gfx::Rect r = sheet->ImageRect(i);
      int opaque = 0, transparent = 0;
      // Transparent pixels keep this fill, whatever colour the strip stores under them. The fill
      // itself fails Is565 (1 has level 0 and expands to 0), so it cannot pass for an opaque pixel
      // that meets the check, and a different outline makes a different image.
      gfx::Bitmap image(c.w, c.h, gfx::Rgb(1, 2, 3));
      for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x) {
          if (sheet->mask.Get(x, y)) {
            ++transparent;
            continue;
          }
          ++opaque;
          EXPECT_TRUE(Is565(sheet->colors.GetPixel(x, y))) << x << "," << y;
          image.SetPixel(x - r.x, y - r.y, sheet->colors.GetPixel(x, y));
        }
      // A figure with transparent space around it: the corners are clear.
      EXPECT_GT(opaque, c.w * c.h / 5) << "image " << i;
      // For a 64 × 64 image, both counts must exceed 819 of the 4096 pixels.
      EXPECT_GT(transparent, c.w * c.h / 5) << "image " << i;
      EXPECT_TRUE(sheet->mask.Get(r.x, r.y) && sheet->mask.Get(r.Right() - 1, r.Bottom() - 1)) << "image " << i;
      // Each image is compared with all earlier ones of its sheet, so no two may be alike.
      for (const gfx::Bitmap& earlier : images) EXPECT_NE(image, earlier) << "image " << i;
      images.push_back(image);
    }
  }
}

}  // namespace
}  // namespace assets
