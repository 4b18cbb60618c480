/*
 * Turns engine profiles into plain slot geometry by replaying the steps of their actions. SheetsOf
 * handles one character, and AllCharacterSheets gathers the results in profile order.
 */
#include "SheetTable.h"

#include "parade/profiles/Profiles.h"

namespace artgen {

CharacterSheets SheetsOf(const parade::CharacterProfile& profile) {
  CharacterSheets sheets{profile.assetDir, {}};
  for (std::size_t k = 0; k < profile.sheets.size(); ++k) {
    const parade::SheetSlot& slot = profile.sheets[k];
    const int slot_index = int(k);
    sheets.slots.push_back(
        {slot.frameWidth, slot.frameHeight, slot.boxWidth, slot.boxHeight, slot.imageCount, {}});
    std::vector<parade::Shift>& offsets = sheets.slots.back().offsets;
    offsets.assign(std::size_t(slot.imageCount), profile.DrawOffset(slot_index, 0));
    std::vector<bool> seen(std::size_t(slot.imageCount), false);
    for (int action = 0; action < profile.ActionCount(); ++action) {
      if (profile.SheetFor(action) != slot_index) continue;
      for (int step = 0;; ++step) {
        const int image = profile.ImageAt(action, step);
        // Only the first sighting counts, by lowest action and then lowest step; image numbers
        // outside the slot are skipped.
        if (image >= 0 && image < slot.imageCount && !seen[std::size_t(image)]) {
          seen[std::size_t(image)] = true;
          offsets[std::size_t(image)] = profile.DrawOffset(slot_index, step);
        }
        // Tested after the step is handled, so the last step's image counts too; without a last
        // step the loop would not end.
        if (profile.IsLastStep(action, step)) break;
      }
    }
  }
  return sheets;
}

std::vector<CharacterSheets> AllCharacterSheets() {
  std::vector<CharacterSheets> all;
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles())
    all.push_back(SheetsOf(*profile));
  return all;
}

}  // namespace artgen
