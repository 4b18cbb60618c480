#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "assets/Decode.h"

namespace assets {
namespace {

using test::MakePng;

// A 3 × 2 picture whose six pixels differ in every channel.
const std::vector<std::uint8_t> kRgbSamples = {
    255, 0,  0,  0,   255, 0,   0, 0, 255,  // red, green, blue
    10,  20, 30, 200, 150, 100, 1, 2, 3,
};

// Recomputes the checksum of the IHDR chunk after its fields were changed.
void FixHeaderCrc(std::vector<std::uint8_t>& png) {
  const std::uint32_t crc = test::Crc32(png.data() + 12, 17);  // type and 13 bytes of data
  for (int k = 0; k < 4; ++k) png[29 + k] = std::uint8_t(crc >> (24 - 8 * k));
}

TEST(DecodePicture, RgbPixelsInPlace) {
  const auto bitmap = DecodePicture(MakePng(3, 2, test::kRgb, kRgbSamples));
  ASSERT_TRUE(bitmap);
  ASSERT_EQ(bitmap->GetSize(), (gfx::Size{3, 2}));
  EXPECT_EQ(bitmap->GetPixel(0, 0), gfx::ColorRef::FromRgb(255, 0, 0));
  EXPECT_EQ(bitmap->GetPixel(1, 0), gfx::ColorRef::FromRgb(0, 255, 0));
  EXPECT_EQ(bitmap->GetPixel(2, 0), gfx::ColorRef::FromRgb(0, 0, 255));
  EXPECT_EQ(bitmap->GetPixel(0, 1), gfx::ColorRef::FromRgb(10, 20, 30));
  EXPECT_EQ(bitmap->GetPixel(1, 1), gfx::ColorRef::FromRgb(200, 150, 100));
  EXPECT_EQ(bitmap->GetPixel(2, 1), gfx::ColorRef::FromRgb(1, 2, 3));
  EXPECT_EQ(bitmap->Row(0)[0], 0x00FF0000u);  // native 0x00RRGGBB
}

TEST(DecodePicture, EveryColourType) {
  // Palette: three entries, indexes laid out asymmetrically.
  const auto palette = DecodePicture(
      MakePng(3, 2, test::kPalette, {2, 0, 1, 1, 1, 0}, {9, 8, 7, 100, 110, 120, 250, 0, 5}));
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->GetPixel(0, 0), gfx::ColorRef::FromRgb(250, 0, 5));
  EXPECT_EQ(palette->GetPixel(1, 0), gfx::ColorRef::FromRgb(9, 8, 7));
  EXPECT_EQ(palette->GetPixel(2, 1), gfx::ColorRef::FromRgb(9, 8, 7));
  EXPECT_EQ(palette->GetPixel(0, 1), gfx::ColorRef::FromRgb(100, 110, 120));

  const auto grey = DecodePicture(MakePng(2, 1, test::kGrey, {0x20, 0xE0}));
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->GetPixel(0, 0), gfx::ColorRef::FromRgb(0x20, 0x20, 0x20));
  EXPECT_EQ(grey->GetPixel(1, 0), gfx::ColorRef::FromRgb(0xE0, 0xE0, 0xE0));

  // Alpha is ignored by DecodePicture.
  const auto rgba = DecodePicture(MakePng(2, 1, test::kRgba, {1, 2, 3, 0, 4, 5, 6, 255}));
  ASSERT_TRUE(rgba);
  EXPECT_EQ(rgba->GetPixel(0, 0), gfx::ColorRef::FromRgb(1, 2, 3));
  EXPECT_EQ(rgba->GetPixel(1, 0), gfx::ColorRef::FromRgb(4, 5, 6));

  const auto grey_alpha = DecodePicture(MakePng(1, 2, test::kGreyAlpha, {7, 0, 9, 128}));
  ASSERT_TRUE(grey_alpha);
  EXPECT_EQ(grey_alpha->GetPixel(0, 1), gfx::ColorRef::FromRgb(9, 9, 9));
}

// Two 2 × 1 images side by side; alpha 0 transparent, anything else opaque.
TEST(DecodeSheet, ColoursAndMask) {
  const std::vector<std::uint8_t> samples = {
      10, 20, 30, 255, 40, 50, 60, 0, 70, 80, 90, 1, 100, 110, 120, 128,
  };
  const auto sheet = DecodeSheet(MakePng(4, 1, test::kRgba, samples), 2, 1, 2);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->frameWidth, 2);
  EXPECT_EQ(sheet->frameHeight, 1);
  EXPECT_EQ(sheet->count, 2);
  ASSERT_EQ(sheet->colors.GetSize(), (gfx::Size{4, 1}));
  ASSERT_EQ(sheet->mask.Bounds(), (gfx::Rect{0, 0, 4, 1}));
  EXPECT_EQ(sheet->colors.GetPixel(0, 0), gfx::ColorRef::FromRgb(10, 20, 30));
  EXPECT_EQ(sheet->colors.GetPixel(3, 0), gfx::ColorRef::FromRgb(100, 110, 120));
  EXPECT_FALSE(sheet->mask.Get(0, 0));
  EXPECT_TRUE(sheet->mask.Get(1, 0));
  EXPECT_FALSE(sheet->mask.Get(2, 0));  // alpha 1 is opaque
  EXPECT_FALSE(sheet->mask.Get(3, 0));
  EXPECT_EQ(sheet->ImageRect(1), (gfx::Rect{2, 0, 2, 1}));
}

TEST(DecodeSheet, StripWithoutAlphaIsOpaque) {
  const auto sheet = DecodeSheet(MakePng(3, 2, test::kRgb, kRgbSamples), 1, 2, 3);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->mask, gfx::MaskBitmap(3, 2, false));
  EXPECT_EQ(sheet->colors.GetPixel(2, 1), gfx::ColorRef::FromRgb(1, 2, 3));
}

struct GeometryCase {
  int w, h, count;
};

TEST(DecodeSheet, WrongGeometryIsRefused) {
  const auto png = MakePng(3, 2, test::kRgb, kRgbSamples);  // 3 × 2
  // clang-format off
  const GeometryCase cases[] = {
      {1, 2, 2}, {1, 2, 4}, {1, 1, 3}, {3, 2, 2}, {3, 1, 1}, {0, 2, 3}, {1, 0, 3}, {1, 2, 0}, {1, 2, -3},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_FALSE(DecodeSheet(png, c.w, c.h, c.count)) << c.w << "x" << c.h << " ×" << c.count;
  // Five 1 × 1 images need a 4 × 2 strip, whose last three cells are unused.
  EXPECT_TRUE(DecodeSheet(MakePng(4, 2, test::kGrey, std::vector<std::uint8_t>(8, 1)), 1, 1, 5));
  EXPECT_FALSE(DecodeSheet(MakePng(4, 1, test::kGrey, std::vector<std::uint8_t>(4, 1)), 1, 1, 5));
}

TEST(Decode, EmptyAndGarbageGiveNothing) {
  EXPECT_FALSE(DecodePicture({}));
  EXPECT_FALSE(DecodeSheet({}, 1, 1, 1));
  const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(DecodePicture(text));
  const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_FALSE(DecodePicture(signature));
  // Random bytes, with and without a PNG signature in front.
  std::mt19937 random(12345);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::uint8_t> bytes = round % 2 ? signature : std::vector<std::uint8_t>{};
    const int n = int(random() % 400);
    for (int i = 0; i < n; ++i) bytes.push_back(std::uint8_t(random()));
    EXPECT_FALSE(DecodePicture(bytes)) << "round " << round;
  }
}

TEST(Decode, EveryTruncationGivesNothing) {
  const auto png = MakePng(3, 2, test::kRgb, kRgbSamples);
  ASSERT_TRUE(DecodePicture(png));
  for (std::size_t n = 0; n < png.size(); ++n) {
    EXPECT_FALSE(DecodePicture(std::span(png.data(), n))) << n << " of " << png.size() << " bytes";
  }
}

TEST(Decode, EveryFlippedBitGivesNothing) {
  // Every chunk carries a checksum, so no damaged picture comes out as pixels.
  const auto png = MakePng(3, 2, test::kRgba, std::vector<std::uint8_t>(24, 0x5A));
  ASSERT_TRUE(DecodeSheet(png, 1, 2, 3));
  for (std::size_t i = 0; i < png.size(); ++i)
    for (int bit = 0; bit < 8; ++bit) {
      auto bad = png;
      bad[i] ^= std::uint8_t(1 << bit);
      EXPECT_FALSE(DecodePicture(bad)) << "byte " << i << " bit " << bit;
      EXPECT_FALSE(DecodeSheet(bad, 1, 2, 3)) << "byte " << i << " bit " << bit;
    }
}

TEST(Decode, BadPixelDataWithGoodChecksumsGivesNothing) {
  // Valid chunks around a zlib stream that is not one: the decoder itself must refuse.
  auto png = MakePng(3, 2, test::kRgb, kRgbSamples);
  const std::size_t idat = 8 + 25 + 8;  // signature, IHDR chunk, IDAT length and type
  ASSERT_EQ(std::string(png.begin() + idat - 4, png.begin() + idat), "IDAT");
  png[idat] = 0x00;  // a zlib header that says no deflate
  const std::uint32_t length =
      (png[idat - 8] << 24) | (png[idat - 7] << 16) | (png[idat - 6] << 8) | png[idat - 5];
  const std::uint32_t crc = test::Crc32(png.data() + idat - 4, length + 4);
  for (int k = 0; k < 4; ++k) png[idat + length + k] = std::uint8_t(crc >> (24 - 8 * k));
  EXPECT_FALSE(DecodePicture(png));
  // A 3 × 1 stream under a header that says 3 × 2.
  auto lying = MakePng(3, 1, test::kRgb, kRgbSamples);
  lying[23] = 2;  // low byte of the height
  FixHeaderCrc(lying);
  EXPECT_FALSE(DecodePicture(lying));
}

TEST(Decode, HugeDeclaredSizeIsRefused) {
  // A header that claims 100000 × 100000 pixels over a few bytes of data.
  auto png = MakePng(1, 1, test::kGrey, {0});
  const std::uint8_t huge[8] = {0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0};
  std::copy(huge, huge + 8, png.begin() + 16);  // IHDR width and height
  FixHeaderCrc(png);
  EXPECT_FALSE(DecodePicture(png));
}

}  // namespace
}  // namespace assets
