// The generator's sheet table against the engine's character profiles: the
// same sheets, boxes and image counts, and every image shown at the one draw
// offset the generator drew it for.
#include <gtest/gtest.h>

#include <string>

#include "SheetTable.h"
#include "parade/profiles/Profiles.h"

namespace artgen {
namespace {

const CharacterSheets* SheetsFor(std::string_view folder) {
  for (const CharacterSheets& c : kCharacters)
    if (c.folder == folder) return &c;
  return nullptr;
}

TEST(ArtworkProfiles, SheetGeometryMatchesEveryProfile) {
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles()) {
    SCOPED_TRACE(std::string(profile->assetDir));
    const CharacterSheets* sheets = SheetsFor(profile->assetDir);
    ASSERT_NE(sheets, nullptr);
    EXPECT_EQ(sheets->profile, profile->number);
    ASSERT_EQ(std::size_t(sheets->slotCount), profile->sheets.size());
    for (std::size_t k = 0; k < profile->sheets.size(); ++k) {
      const parade::SheetSlot& slot = profile->sheets[k];
      const SlotGeometry& g = sheets->slots[k];
      EXPECT_EQ(slot.file, "ImageList" + std::to_string(k + 1));
      EXPECT_EQ(slot.boxWidth, g.boxWidth) << "slot " << k;
      EXPECT_EQ(slot.boxHeight, g.boxHeight) << "slot " << k;
      EXPECT_EQ(slot.frameWidth, g.frameWidth) << "slot " << k;
      EXPECT_EQ(slot.frameHeight, g.frameHeight) << "slot " << k;
      EXPECT_EQ(slot.imageCount, g.count) << "slot " << k;
    }
  }
}

// An image drawn for one offset would jump if the engine showed it at
// another, so each image must always come with the offset it was drawn for.
TEST(ArtworkProfiles, EveryImageShowsAtItsOwnOffset) {
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles()) {
    SCOPED_TRACE(std::string(profile->assetDir));
    const CharacterSheets* sheets = SheetsFor(profile->assetDir);
    ASSERT_NE(sheets, nullptr);
    for (int action = 0; action < profile->ActionCount(); ++action) {
      const int slot = profile->SheetFor(action);
      ASSERT_LT(slot, sheets->slotCount);
      const SlotGeometry& g = sheets->slots[std::size_t(slot)];
      for (int step = 0;; ++step) {
        const int image = profile->ImageAt(action, step);
        if (image >= 0 && image < g.count) {
          const parade::Shift shift = profile->DrawOffset(slot, step);
          EXPECT_EQ(shift.dx, g.Dx(image)) << "action " << action << " step " << step;
          EXPECT_EQ(shift.dy, g.Dy(image)) << "action " << action << " step " << step;
        }
        if (profile->IsLastStep(action, step)) break;
      }
    }
  }
}

}  // namespace
}  // namespace artgen
