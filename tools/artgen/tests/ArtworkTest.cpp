// The committed artwork of every character and the slide show, decoded with
// the savers' own decoder and checked against the sheet geometry.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SheetTable.h"
#include "assets/Decode.h"

namespace artgen {
namespace {

const std::string kAssets = SAVER_ASSETS_DIR;
const std::vector<CharacterSheets> kCharacters = AllCharacterSheets();

}  // namespace

// Test names and messages show a character by its folder.
void PrintTo(const CharacterSheets& c, std::ostream* os) { *os << c.folder; }

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(kAssets + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bit depth and colour type from the PNG header.
struct PngKind {
  int bitDepth, colorType;
};
PngKind KindOf(const std::vector<std::uint8_t>& png) {
  if (png.size() < 26) return {0, -1};
  return {png[24], png[25]};
}
constexpr int kPalette = 3, kGrey = 0, kRgba = 6;

// Whether the colour survives a round trip through 16-bit RGB565.
bool Is565(gfx::ColorRef c) {
  const int r = c.red(), g = c.green(), b = c.blue();
  auto exact = [](int v, int bits) {
    const int level = v >> (8 - bits);
    return v == ((level << (8 - bits)) | (level >> (2 * bits - 8)));
  };
  return exact(r, 5) && exact(g, 6) && exact(b, 5);
}

// Alpha values of an RGBA strip, read directly (the decoder keeps only a mask).
std::vector<std::uint8_t> AlphaOf(const std::vector<std::uint8_t>& png) {
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &channels, 4), stbi_image_free);
  std::vector<std::uint8_t> alpha;
  if (!pixels) return alpha;
  for (int i = 0; i < w * h; ++i) alpha.push_back(pixels.get()[i * 4 + 3]);
  return alpha;
}

void ExpectPalettePicture(const std::string& name, const std::vector<std::uint8_t>& png) {
  const PngKind kind = KindOf(png);
  EXPECT_EQ(kind.colorType, kPalette) << name;
  EXPECT_EQ(kind.bitDepth, 8) << name;
}

// How many distinct colours a picture uses: a flat or nearly flat picture is
// a fault, an illustrated one uses dozens.
int ColorCount(const gfx::Bitmap& b) {
  std::vector<std::uint32_t> colors;
  for (int y = 0; y < b.GetSize().height; y += 3)
    for (int x = 0; x < b.GetSize().width; x += 3) colors.push_back(b.GetPixel(x, y).ToStored());
  std::sort(colors.begin(), colors.end());
  return int(std::unique(colors.begin(), colors.end()) - colors.begin());
}

class CharacterArtwork : public ::testing::TestWithParam<CharacterSheets> {};

TEST_P(CharacterArtwork, BackgroundsArePaletteScenesOfTheirOwn) {
  const CharacterSheets& c = GetParam();
  std::vector<gfx::Bitmap> pictures;
  for (const char* file : {"/Image1.png", "/Image2.png"}) {
    const std::string name = std::string(c.folder) + file;
    const auto png = ReadFile(name);
    ExpectPalettePicture(name, png);
    auto picture = assets::DecodePicture(png);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->GetSize(), (gfx::Size{640, 480})) << name;
    EXPECT_GT(ColorCount(*picture), 64) << name;
    pictures.push_back(std::move(*picture));
  }
  EXPECT_FALSE(pictures[0] == pictures[1]);
}

TEST_P(CharacterArtwork, SheetsHaveTheSlotGeometryAndCleanPixels) {
  const CharacterSheets& c = GetParam();
  int slot = 0;
  for (const SlotGeometry& g : c.slots) {
    const std::string name = std::string(c.folder) + "/ImageList" + std::to_string(++slot) + ".png";
    SCOPED_TRACE(name);
    const auto png = ReadFile(name);
    EXPECT_EQ(KindOf(png).colorType, kRgba);
    const auto sheet = assets::DecodeSheet(png, g.frameWidth, g.frameHeight, g.count);
    ASSERT_TRUE(sheet) << "strip size does not match " << g.count << " images of " << g.frameWidth
                       << "x" << g.frameHeight;
    for (std::uint8_t a : AlphaOf(png)) ASSERT_TRUE(a == 0 || a == 255) << "soft alpha " << int(a);
    std::vector<gfx::Bitmap> images;
    for (int i = 0; i < g.count; ++i) {
      const gfx::Rect r = sheet->ImageRect(i);
      gfx::Bitmap image(g.frameWidth, g.frameHeight, gfx::ColorRef::FromRgb(3, 2, 1));
      int opaque = 0;
      for (int y = r.y; y < r.Bottom(); ++y)
        for (int x = r.x; x < r.Right(); ++x) {
          if (sheet->mask.Get(x, y)) continue;
          ++opaque;
          ASSERT_TRUE(Is565(sheet->colors.GetPixel(x, y)))
              << "image " << i << " at " << x << "," << y;
          image.SetPixel(x - r.x, y - r.y, sheet->colors.GetPixel(x, y));
        }
      // Something to see with clear space around it (a few images show only
      // what the character leaves on the ground, such as a travelling mound).
      EXPECT_GT(opaque, 64 * 64 / 20) << "image " << i;
      EXPECT_LT(opaque, g.frameWidth * g.frameHeight * 3 / 4) << "image " << i;
      EXPECT_TRUE(sheet->mask.Get(r.x, r.y)) << "image " << i << " top-left corner";
      for (std::size_t k = 0; k < images.size(); ++k)
        EXPECT_FALSE(image == images[k]) << "images " << k << " and " << i << " are the same";
      images.push_back(std::move(image));
    }
  }
}

// Walkers stand on the bottom of their cell, where the shadow lies, and fit
// inside it.
TEST_P(CharacterArtwork, WalkersStandAtTheBottomOfTheCell) {
  const CharacterSheets& c = GetParam();
  const SlotGeometry& g = c.slots[0];
  ASSERT_EQ(g.frameWidth, 64);
  const auto sheet =
      assets::DecodeSheet(ReadFile(std::string(c.folder) + "/ImageList1.png"), 64, 64, g.count);
  ASSERT_TRUE(sheet);
  for (int i = 0; i < g.count; ++i) {
    const gfx::Rect r = sheet->ImageRect(i);
    int lowest = -1, top = 64;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (!sheet->mask.Get(r.x + x, r.y + y)) {
          lowest = std::max(lowest, y);
          top = std::min(top, y);
          EXPECT_TRUE(x > 0 && x < 63) << "image " << i << " touches the cell's side";
        }
    EXPECT_GE(lowest, 56) << "image " << i;
    EXPECT_LE(lowest, 63) << "image " << i;
    EXPECT_GT(top, 0) << "image " << i << " touches the cell's top";
  }
}

INSTANTIATE_TEST_SUITE_P(AllCharacters, CharacterArtwork, ::testing::ValuesIn(kCharacters),
                         [](const auto& test) { return std::string(test.param.folder); });

// The characters are different creatures: their front views differ in shape,
// not only in colour.
TEST(CharacterArtwork, DifferentSilhouettes) {
  std::vector<gfx::MaskBitmap> masks;
  for (const CharacterSheets& c : kCharacters) {
    const auto sheet = assets::DecodeSheet(ReadFile(std::string(c.folder) + "/ImageList1.png"), 64,
                                           64, c.slots[0].count);
    ASSERT_TRUE(sheet) << c.folder;
    // The standing pose facing down and to the right: the middle of the last
    // quarter of a five-pose sheet, the first of a three-pose one.
    const int per_direction = c.slots[0].count / 4;
    const gfx::Rect r = sheet->ImageRect(3 * per_direction + (per_direction == 5 ? 2 : 0));
    gfx::MaskBitmap mask(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) mask.Set(x, y, sheet->mask.Get(r.x + x, r.y + y));
    masks.push_back(std::move(mask));
  }
  for (std::size_t a = 0; a < masks.size(); ++a)
    for (std::size_t b = a + 1; b < masks.size(); ++b) {
      int differing = 0;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) differing += masks[a].Get(x, y) != masks[b].Get(x, y);
      EXPECT_GT(differing, 150) << kCharacters[a].folder << " and " << kCharacters[b].folder;
    }
}

TEST(SharedArtwork, ShadowIsABlackEllipseOnWhite) {
  const auto shadow = assets::DecodePicture(ReadFile("shared/Image3.png"));
  ASSERT_TRUE(shadow);
  ASSERT_EQ(shadow->GetSize(), (gfx::Size{64, 21}));
  const gfx::ColorRef black = gfx::ColorRef::FromRgb(0, 0, 0);
  const gfx::ColorRef white = gfx::ColorRef::FromRgb(255, 255, 255);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 64; ++x) {
      const gfx::ColorRef c = shadow->GetPixel(x, y);
      ASSERT_TRUE(c == black || c == white) << x << "," << y;
      EXPECT_EQ(c, shadow->GetPixel(63 - x, y)) << x << "," << y;
      EXPECT_EQ(c, shadow->GetPixel(x, 20 - y)) << x << "," << y;
    }
  EXPECT_EQ(shadow->GetPixel(0, 0), white);
  EXPECT_EQ(shadow->GetPixel(63, 20), white);
  // The ellipse fills the box: it touches all four sides at their middles.
  EXPECT_EQ(shadow->GetPixel(0, 10), black);
  EXPECT_EQ(shadow->GetPixel(63, 10), black);
  EXPECT_EQ(shadow->GetPixel(31, 0), black);
  EXPECT_EQ(shadow->GetPixel(32, 20), black);
}

TEST(SlideArtwork, FifteenDifferentPaletteSlides) {
  std::vector<gfx::Bitmap> slides;
  for (int k = 1; k <= 15; ++k) {
    char name[40];
    std::snprintf(name, sizeof name, "slideshow/Slide%02d.png", k);
    const auto png = ReadFile(name);
    ExpectPalettePicture(name, png);
    auto slide = assets::DecodePicture(png);
    ASSERT_TRUE(slide) << name;
    EXPECT_EQ(slide->GetSize(), (gfx::Size{640, 480})) << name;
    EXPECT_GT(ColorCount(*slide), 64) << name;
    for (const gfx::Bitmap& earlier : slides) EXPECT_FALSE(*slide == earlier) << name;
    slides.push_back(std::move(*slide));
  }
}

TEST(SlideArtwork, BlankSlideIsOneBitBlack) {
  const auto png = ReadFile("slideshow/BlankSlide.png");
  const PngKind kind = KindOf(png);
  EXPECT_EQ(kind.bitDepth, 1);
  EXPECT_TRUE(kind.colorType == kGrey || kind.colorType == kPalette);
  const auto blank = assets::DecodePicture(png);
  ASSERT_TRUE(blank);
  ASSERT_EQ(blank->GetSize(), (gfx::Size{640, 480}));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(blank->GetPixel(x, y), gfx::ColorRef()) << x << "," << y;
}

}  // namespace
}  // namespace artgen
