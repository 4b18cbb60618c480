// Decoding every character saver's built-in pictures with its profile, and
// refusing a set with a file missing or of the wrong size.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "assets/CharacterFiles.h"
#include "assets_torvane.h"
#include "parade/ParadeArt.h"
#include "parade/profiles/Profiles.h"

namespace parade {
namespace {

// Feeds the art loader whole and damaged file sets and checks what comes back. The decoding test
// loads every profile with its own embedded files and compares picture sizes, sheet geometry and
// pixel masks with the profile's slots. The refusal tests start from Torvane's set, drop or swap
// one file and expect no result. FilesWithout supplies the dropped sets by copying each entry
// whose name differs, so a name that matches nothing yields the full set.
std::vector<assets::EmbeddedFile> FilesWithout(std::string_view name) {
  std::vector<assets::EmbeddedFile> files;
  for (const assets::EmbeddedFile& f : assets::torvane::Files()) {
    if (f.name != name) files.push_back(f);
  }
  return files;
}

// The sheets are strips of four images to a row, as many rows as needed, so a
// sheet of the wrong size or count does not decode; every image shows
// something.
TEST(ParadeArt, EveryDeliverableDecodesWithItsProfile) {
  const auto all = profiles::AllProfiles();
  ASSERT_EQ(assets::AllCharacterFiles().size(), all.size()) << "one picture table per profile";
  for (const CharacterProfile* profile : all) {
    const CharacterProfile& p = *profile;
    SCOPED_TRACE(p.displayName);
    const std::optional<ParadeArt> art = LoadParadeArt(p, assets::CharacterFilesOf(p.assetDir));
    ASSERT_TRUE(art.has_value());
    EXPECT_EQ(art->image1.GetSize(), (gfx::Size{640, 480}));
    EXPECT_EQ(art->image2.GetSize(), (gfx::Size{640, 480}));
    EXPECT_EQ(art->image3.GetSize(), (gfx::Size{64, 21}));
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same k.
    ASSERT_EQ(art->sheets.size(), p.sheets.size());
    for (std::size_t k = 0; k < p.sheets.size(); ++k) {
      const gfx::SpriteSheet& sheet = art->sheets[k];
      const SheetSlot& slot = p.sheets[k];
      EXPECT_EQ(sheet.frameWidth, slot.frameWidth) << k;
      EXPECT_EQ(sheet.frameHeight, slot.frameHeight) << k;
      EXPECT_EQ(sheet.count, slot.imageCount) << k;
      // A sheet of fewer than four images is only as wide as those images. Six images of 104 x 80
      // give 4 columns and (6 + 3) / 4 = 2 rows, a sheet of 416 x 160.
      const int columns = std::min<int>(slot.imageCount, 4);
      const int rows = (slot.imageCount + 3) / 4;
      EXPECT_EQ(sheet.colors.GetSize(),
                (gfx::Size{columns * slot.frameWidth, rows * slot.frameHeight}))
          << k;
      for (int i = 0; i < sheet.count; ++i) {
        const gfx::Rect r = sheet.ImageRect(i);
        int opaque = 0;
        for (int y = r.y; y < r.Bottom(); ++y) {
          // A set mask bit means transparent, so the clear bits are counted.
          for (int x = r.x; x < r.Right(); ++x) opaque += sheet.mask.Get(x, y) ? 0 : 1;
        }
        EXPECT_GT(opaque, 0) << "slot " << k << " image " << i << " is empty";
      }
    }
  }
}

TEST(ParadeArt, RefusesASetWithAFileMissing) {
  for (const std::string_view name :
       {"torvane/Image2.png", "shared/Image3.png", "torvane/ImageList4.png"}) {
    const std::vector<assets::EmbeddedFile> files = FilesWithout(name);
    EXPECT_FALSE(LoadParadeArt(profiles::Torvane(), files).has_value()) << name;
  }
}

// The swapped-in bytes belong to a picture of the same set, so the refusal comes from its size and
// not from unreadable data.
TEST(ParadeArt, RefusesAPictureOfTheWrongSize) {
  std::vector<assets::EmbeddedFile> files(assets::torvane::Files().begin(),
                                          assets::torvane::Files().end());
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
