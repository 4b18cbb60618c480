// Decoding profile 1's built-in pictures, and refusing a set with a file
// missing or of the wrong size.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "assets_torvane.h"
#include "parade/ParadeArt.h"
#include "parade/profiles/Profiles.h"

namespace parade {
namespace {

std::vector<assets::EmbeddedFile> FilesWithout(std::string_view name) {
  std::vector<assets::EmbeddedFile> files;
  for (const assets::EmbeddedFile& f : assets::torvane::Files()) {
    if (f.name != name) files.push_back(f);
  }
  return files;
}

TEST(ParadeArt, DecodesEveryPictureOfProfile1) {
  const CharacterProfile& p = profiles::Torvane();
  const std::optional<ParadeArt> art = LoadParadeArt(p, assets::torvane::Files());
  ASSERT_TRUE(art.has_value());
  EXPECT_EQ(art->image1.GetSize(), (gfx::Size{640, 480}));
  EXPECT_EQ(art->image2.GetSize(), (gfx::Size{640, 480}));
  EXPECT_EQ(art->image3.GetSize(), (gfx::Size{64, 21}));
  ASSERT_EQ(art->sheets.size(), p.sheets.size());
  for (std::size_t k = 0; k < p.sheets.size(); ++k) {
    EXPECT_EQ(art->sheets[k].frame_width, p.sheets[k].frameWidth) << k;
    EXPECT_EQ(art->sheets[k].frame_height, p.sheets[k].frameHeight) << k;
    EXPECT_EQ(art->sheets[k].count, p.sheets[k].imageCount) << k;
  }
}

TEST(ParadeArt, RefusesASetWithAFileMissing) {
  for (const std::string_view name : {"torvane/Image2.png", "shared/Image3.png", "torvane/ImageList4.png"}) {
    const std::vector<assets::EmbeddedFile> files = FilesWithout(name);
    EXPECT_FALSE(LoadParadeArt(profiles::Torvane(), files).has_value()) << name;
  }
}

TEST(ParadeArt, RefusesAPictureOfTheWrongSize) {
  std::vector<assets::EmbeddedFile> files(assets::torvane::Files().begin(), assets::torvane::Files().end());
  const assets::EmbeddedFile* shadow = assets::Find(files, "shared/Image3.png");
  ASSERT_NE(shadow, nullptr);
  const std::span<const std::uint8_t> shadowBytes = shadow->bytes;
  for (assets::EmbeddedFile& f : files) {
    if (f.name == "torvane/Image1.png") f.bytes = shadowBytes;  // 64 × 21, not 640 × 480
  }
  EXPECT_FALSE(LoadParadeArt(profiles::Torvane(), files).has_value());
}

}  // namespace
}  // namespace parade
