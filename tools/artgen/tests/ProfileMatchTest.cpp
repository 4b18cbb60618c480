// The generator's sheets against the engine's character profiles: the same
// sheets, boxes and image counts, and every image shown at the one draw
// offset the generator drew it for.
#include <gtest/gtest.h>

#include <string>

#include "SheetTable.h"
#include "parade/profiles/Profiles.h"

namespace artgen {
namespace {

TEST(ArtworkProfiles, SheetGeometryMatchesEveryProfile) {
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles()) {
    SCOPED_TRACE(std::string(profile->assetDir));
    const CharacterSheets sheets = SheetsOf(*profile);
    EXPECT_EQ(sheets.folder, profile->assetDir);
    ASSERT_EQ(sheets.slots.size(), profile->sheets.size());
    for (std::size_t k = 0; k < profile->sheets.size(); ++k) {
      const parade::SheetSlot& slot = profile->sheets[k];
      const SlotGeometry& g = sheets.slots[k];
      // The generator writes slot k as ImageList<k + 1>.png.
      EXPECT_EQ(slot.file, "ImageList" + std::to_string(k + 1));
      EXPECT_EQ(slot.boxWidth, g.boxWidth) << "slot " << k;
      EXPECT_EQ(slot.boxHeight, g.boxHeight) << "slot " << k;
      EXPECT_EQ(slot.frameWidth, g.frameWidth) << "slot " << k;
      EXPECT_EQ(slot.frameHeight, g.frameHeight) << "slot " << k;
      EXPECT_EQ(slot.imageCount, g.count) << "slot " << k;
      EXPECT_EQ(g.offsets.size(), std::size_t(g.count)) << "slot " << k;
    }
  }
}

// An image drawn for one offset would jump if the engine showed it at
// another, so each image must always come with the offset it was drawn for.
TEST(ArtworkProfiles, EveryImageShowsAtItsOwnOffset) {
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles()) {
    SCOPED_TRACE(std::string(profile->assetDir));
    const CharacterSheets sheets = SheetsOf(*profile);
    for (int action = 0; action < profile->ActionCount(); ++action) {
      const int slot = profile->SheetFor(action);
      ASSERT_LT(std::size_t(slot), sheets.slots.size());
      const SlotGeometry& g = sheets.slots[std::size_t(slot)];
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
