// Profile 5: Orlinde. Five pairs of special actions, a walking sheet of
// twenty images, every action ending in the pause, and the first pair moving
// the walker.
#include <array>
#include <cstdint>

#include "parade/profiles/ProfileCheck.h"
#include "parade/profiles/Profiles.h"
#include "parade/profiles/Walking.h"

namespace parade::profiles {

namespace {

// clang-format off
constexpr std::array<SheetSlot, 7> kSheets{{
    {.file = "ImageList1", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 20},
    {.file = "ImageList2", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 14},
    {.file = "ImageList3", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 12},
    {.file = "ImageList4", .boxWidth = 104, .boxHeight = 88, .frameWidth = 104, .frameHeight = 88, .imageCount = 5},
    {.file = "ImageList5", .boxWidth = 72, .boxHeight = 72, .frameWidth = 72, .frameHeight = 72, .imageCount = 5},
    {.file = "ImageList6", .boxWidth = 64, .boxHeight = 80, .frameWidth = 64, .frameHeight = 80, .imageCount = 5},
    {.file = "ImageList7", .boxWidth = 64, .boxHeight = 80, .frameWidth = 64, .frameHeight = 80, .imageCount = 5},
}};
// clang-format on

// Sheet slot per action code 0..13.
constexpr std::array<std::int16_t, 14> kActionSheet{0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 3, 4, 5, 6};

// Even rows are played by a walker facing up and odd ones by a walker facing down, so the two rows
// of a pair must stay next to each other. Slot 2 serves four actions with three images each: 0 to
// 2 for action 6, 3 to 5 for 7, 6 to 8 for 8 and 9 to 11 for 9. Reordering that sheet therefore
// touches four rows.
constexpr std::array<SequenceRow, 10> kSpecialActions{{
    {0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6, SequenceEnd},        // 4, slot 1
    {13, 12, 11, 11, 10, 10, 9, 9, 8, 8, 7, 7, 7, SequenceEnd},  // 5, slot 1
    {0, 0, 1, 2, 1, 2, 2, 2, 2, SequenceEnd},                    // 6, slot 2
    {3, 3, 4, 5, 4, 5, 5, 5, 5, SequenceEnd},                    // 7, slot 2
    {6, 7, 8, 7, 6, 7, 8, 7, 6, 6, SequenceEnd},                 // 8, slot 2
    {9, 10, 11, 10, 9, 10, 11, 10, 9, 9, SequenceEnd},           // 9, slot 2
    {0, 0, 1, 2, 3, 4, 4, 4, 4, 4, SequenceEnd},                 // 10, slot 3
    {4, 3, 2, 1, 2, 1, 2, 1, 0, 0, SequenceEnd},                 // 11, slot 4
    {0, 1, 2, 3, 4, 3, 2, 2, 2, 2, SequenceEnd},                 // 12, slot 5
    {4, 3, 2, 1, 0, 1, 2, 1, 0, 0, SequenceEnd},                 // 13, slot 6
}};

// The five-image rows reach image 19, which only a walking sheet of twenty images can serve; the
// three-image rows would show the wrong directions on it.
constexpr auto kFrameSequence = FrameSequences(kFiveImageWalking, kSpecialActions);

// The capacity counts SequenceEnd too. Actions 4 and 5 have 13 images and so take 14 of the 15
// entries, which leaves room for one more step. Five pairs give 4 + 2 × 5 = 14 action codes.
constexpr CharacterProfile kOrlinde =
    Identified(identity::Orlinde, {
                                      .sheets = kSheets,
                                      .actionSheet = kActionSheet,
                                      .frameSequence = kFrameSequence,
                                      .sequenceCapacity = 15,
                                      .pairCount = 5,
                                      .noPauseActions = {},
                                      .hasMovingPair = true,
                                      .movingPair = {4, 5},
                                      .drawOffsets = {},
                                  });

// Checked while compiling, so a row that outgrows the capacity or its sheet never reaches a
// running program.
static_assert(FirstViolation(kOrlinde).empty());

}  // namespace

// The profile has internal linkage and is reached from other files through this reference, which
// stays valid for the whole run.
const CharacterProfile& Orlinde() { return kOrlinde; }

}  // namespace parade::profiles
