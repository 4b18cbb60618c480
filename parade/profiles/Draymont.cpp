// Profile 8: Draymont.
#include <array>
#include <cstdint>

#include "parade/profiles/ProfileCheck.h"
#include "parade/profiles/Profiles.h"
#include "parade/profiles/Walking.h"

namespace parade::profiles {

namespace {

// clang-format off
constexpr std::array<SheetSlot, 6> kSheets{{
    {.file = "ImageList1", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 12},
    {.file = "ImageList2", .boxWidth = 96, .boxHeight = 72, .frameWidth = 96, .frameHeight = 72, .imageCount = 7},
    {.file = "ImageList3", .boxWidth = 88, .boxHeight = 64, .frameWidth = 88, .frameHeight = 64, .imageCount = 9},
    {.file = "ImageList4", .boxWidth = 80, .boxHeight = 72, .frameWidth = 80, .frameHeight = 72, .imageCount = 7},
    {.file = "ImageList5", .boxWidth = 72, .boxHeight = 72, .frameWidth = 72, .frameHeight = 72, .imageCount = 7},
    {.file = "ImageList6", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 12},
}};
// clang-format on

// Sheet slot per action code 0..9.
constexpr std::array<std::int16_t, 10> kActionSheet{0, 0, 0, 0, 1, 2, 3, 4, 5, 5};

// Action 7 is the row of action 6 with each image i replaced by 6 - i, and action 9 that of action
// 8 with 11 - i, so a change to one row of such a pair calls for the same change in the other.
// Action 5 counts down and leaves out image 6.
constexpr std::array<SequenceRow, 6> kSpecialActions{{
    {0, 1, 2, 3, 4, 5, 6, 6, 6, SequenceEnd},              // 4, slot 1
    {8, 7, 5, 4, 3, 2, 1, 0, 0, 0, SequenceEnd},           // 5, slot 2
    {0, 1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6, SequenceEnd},  // 6, slot 3
    {6, 5, 4, 3, 5, 4, 3, 2, 1, 0, 2, 1, 0, SequenceEnd},  // 7, slot 4
    {0, 1, 1, 2, 3, 3, 4, 4, 5, 5, SequenceEnd},           // 8, slot 5
    {11, 10, 10, 9, 8, 8, 7, 7, 6, 6, SequenceEnd},        // 9, slot 5
}};

constexpr auto kFrameSequence = FrameSequences(kThreeImageWalking, kSpecialActions);

// Codes 6 and 7 are the two that draw from slots 3 and 4, the slots with a draw offset below.
constexpr std::array<std::int16_t, 2> kNoPauseActions{6, 7};

// With fromStep 0 the value in after holds from the first step on and before is not used:
// DrawOffset gives (8, 0) on every step of slots 3 and 4, and no shift for the other slots.
constexpr std::array<DrawOffsetRule, 2> kDrawOffsets{{
    {.slot = 3, .fromStep = 0, .before = {}, .after = {.dx = 8, .dy = 0}},
    {.slot = 4, .fromStep = 0, .before = {}, .after = {.dx = 8, .dy = 0}},
}};

// The order in movingPair matters: the first code moves right, the second left. Both rows run to
// step 9 and so pass all of steps 2..6: action 8 ends 45 pixels to the right, action 9 45 to the
// left, both 30 down.
constexpr CharacterProfile kDraymont =
    Identified(identity::Draymont, {
                                       .sheets = kSheets,
                                       .actionSheet = kActionSheet,
                                       .frameSequence = kFrameSequence,
                                       .sequenceCapacity = 20,
                                       .pairCount = 3,
                                       .noPauseActions = kNoPauseActions,
                                       .hasMovingPair = true,
                                       .movingPair = {8, 9},
                                       .drawOffsets = kDrawOffsets,
                                   });

// Evaluated while compiling: a table that breaks a profile rule stops the build.
static_assert(FirstViolation(kDraymont).empty());

}  // namespace

const CharacterProfile& Draymont() { return kDraymont; }

}  // namespace parade::profiles
