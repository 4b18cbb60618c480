// Decoding the sixteen pictures: every one there, 640 × 480, BlankSlide black.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/tests/PngWriter.h"
#include "slideshow/SlideArt.h"

namespace slideshow {
namespace {

using assets::test::MakePng;

// A 640 × 480 palette picture whose colour index at (x, y) is (x + 3y + k) & 255.
std::vector<std::uint8_t> PalettePng(int k, int width = 640, int height = 480) {
  std::vector<std::uint8_t> palette;
  // Red equals the index, so the red of a decoded pixel gives its index back. Blue wraps at 256:
  // entry 40 holds 280 - 256 = 24.
  for (int i = 0; i < 256; ++i)
    palette.insert(palette.end(), {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
  std::vector<std::uint8_t> indices(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    // Stored row by row from the top. The narrowing to a byte does the & 255: at x = 255, y = 1, k
    // = 0 the sum 258 becomes 2.
    for (int x = 0; x < width; ++x)
      indices[std::size_t(y * width + x)] = std::uint8_t(x + 3 * y + k);
  }
  return MakePng(width, height, assets::test::kPalette, indices, palette);
}

std::vector<std::uint8_t> BlankPng(std::uint8_t grey = 0) {
  return MakePng(640, 480, assets::test::kGrey, std::vector<std::uint8_t>(640 * 480, grey));
}

// Sixteen files in table order, any of which a test may replace.
struct Files {
  std::vector<std::vector<std::uint8_t>> bytes;
  std::vector<assets::EmbeddedFile> table;

  Files() : bytes(Good()) {}

  // Encoded once, on the first call. Each Files starts from its own copy in bytes, so a test that
  // replaces an entry leaves the files of other tests as they were.
  static const std::vector<std::vector<std::uint8_t>>& Good() {
    static const auto good = [] {
      std::vector<std::vector<std::uint8_t>> files;
      for (int k = 0; k < kSlideCount; ++k) files.push_back(PalettePng(k));
      files.push_back(BlankPng());
      return files;
    }();
    return good;
  }
  // The span looks into the table member, so it lasts only until the next call or the end of this
  // Files. No k equals the default -1, so by default nothing is left out; after an omitted file
  // the later ones move up but keep their own names.
  std::span<const assets::EmbeddedFile> Table(int leave_out = -1) {
    table.clear();
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      if (int(k) == leave_out) continue;
      table.push_back({kSlideFiles[k].file, bytes[k]});
    }
    return table;
  }
};

TEST(LoadSlideArt, DecodesTheSixteenPicturesInTableOrder) {
  Files files;
  std::string error;
  const std::optional<SlideArt> art = LoadSlideArt(files.Table(), &error);
  ASSERT_TRUE(art) << error;
  for (int k = 0; k < kSlideCount; ++k) {
    const gfx::Bitmap& p = art->pictures[std::size_t(k)];
    ASSERT_EQ(p.GetSize(), (gfx::Size{640, 480}));
    // Index (x + 3y + k) & 255 maps to red (x + 3y + k) & 255.
    EXPECT_EQ(p.GetPixel(5, 2).red(), (5 + 6 + k) & 255) << k;
  }
  EXPECT_EQ(art->pictures[kBlankSlide].GetPixel(639, 479), gfx::ColorRef());
}

TEST(LoadSlideArt, RefusesMissingWrongSizedOrUnblackPictures) {
  struct Case {
    const char* what;
    int slot;
    std::vector<std::uint8_t> bytes;  // empty: the file is left out
  };
  const Case cases[] = {
      {.what = "missing slide", .slot = 4, .bytes = {}},
      {.what = "missing BlankSlide", .slot = kBlankSlide, .bytes = {}},
      {.what = "not a picture", .slot = 0, .bytes = {1, 2, 3}},
      {.what = "too small", .slot = 14, .bytes = PalettePng(14, 320, 240)},
      {.what = "BlankSlide not black", .slot = kBlankSlide, .bytes = BlankPng(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Files files;
    int leave_out = -1;
    // An empty entry takes the file out of the table rather than listing it with no bytes; the
    // other cases swap the contents under an unchanged name.
    if (c.bytes.empty()) {
      leave_out = c.slot;
    } else {
      files.bytes[std::size_t(c.slot)] = c.bytes;
    }
    std::string error;
    EXPECT_FALSE(LoadSlideArt(files.Table(leave_out), &error));
    // The message has to name the file of the failing slot, so a refusal that blames another
    // picture does not pass.
    EXPECT_NE(error.find(kSlideFiles[std::size_t(c.slot)].file), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace slideshow
