// Profile 12: Carrowin.
#include <array>
#include <cstdint>

#include "parade/profiles/ProfileCheck.h"
#include "parade/profiles/Profiles.h"
#include "parade/profiles/Walking.h"

namespace parade::profiles {

namespace {

// clang-format off
constexpr std::array<SheetSlot, 5> kSheets{{
    {.file = "ImageList1", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 12},
    {.file = "ImageList2", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 6},
    {.file = "ImageList3", .boxWidth = 88, .boxHeight = 73, .frameWidth = 88, .frameHeight = 73, .imageCount = 6},
    {.file = "ImageList4", .boxWidth = 72, .boxHeight = 64, .frameWidth = 72, .frameHeight = 64, .imageCount = 7},
    {.file = "ImageList5", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 12},
}};
// clang-format on

// Sheet slot per action code 0..9.
constexpr std::array<std::int16_t, 10> kActionSheet{0, 0, 0, 0, 1, 1, 2, 3, 4, 4};

// Repeating an image holds it for another step: action 6 shows image 5 on steps 5, 6 and 7, and
// step 7 is its last because entry 8 is SequenceEnd. Actions 4 and 5 split the six images of slot
// 1 into 0..2 and 3..5. Action 9 is the row of action 8 with each image i replaced by 11 - i.
constexpr std::array<SequenceRow, 6> kSpecialActions{{
    {0, 1, 2, 1, 0, 1, 2, 1, 0, SequenceEnd},              // 4, slot 1
    {3, 4, 5, 4, 3, 4, 5, 4, 3, SequenceEnd},              // 5, slot 1
    {0, 1, 2, 3, 4, 5, 5, 5, SequenceEnd},                 // 6, slot 2
    {0, 1, 2, 3, 4, 3, 2, 3, 4, 5, 5, 5, 5, SequenceEnd},  // 7, slot 3
    {0, 1, 1, 2, 3, 3, 4, 4, 5, 5, SequenceEnd},           // 8, slot 4
    {11, 10, 10, 9, 8, 8, 7, 7, 6, 6, SequenceEnd},        // 9, slot 4
}};

// The walking rows come first, so that a row's index is its action code.
constexpr auto kFrameSequence = FrameSequences(kThreeImageWalking, kSpecialActions);

// The longest row, action 7, has 13 images and its SequenceEnd: 14 entries, within the capacity of
// 15. With no entry in noPauseActions, PausesAfter is true for every action.
constexpr CharacterProfile kCarrowin =
    Identified(identity::Carrowin, {
                                       .sheets = kSheets,
                                       .actionSheet = kActionSheet,
                                       .frameSequence = kFrameSequence,
                                       .sequenceCapacity = 15,
                                       .pairCount = 3,
                                       .noPauseActions = {},
                                       .hasMovingPair = true,
                                       .movingPair = {8, 9},
                                       .drawOffsets = {},
                                   });

static_assert(FirstViolation(kCarrowin).empty());

}  // namespace

// The record has static storage, so the reference stays valid for as long as a ParadeContent keeps
// it.
const CharacterProfile& Carrowin() { return kCarrowin; }

}  // namespace parade::profiles
