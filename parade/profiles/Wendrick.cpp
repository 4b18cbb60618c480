// Profile 9: Wendrick. Its wide sheets are drawn 40 pixels to the right of
// the walker's cell; slot 3 moves there only from step 4 on.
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
    {.file = "ImageList2", .boxWidth = 104, .boxHeight = 96, .frameWidth = 104, .frameHeight = 96, .imageCount = 5},
    {.file = "ImageList3", .boxWidth = 104, .boxHeight = 96, .frameWidth = 104, .frameHeight = 96, .imageCount = 5},
    {.file = "ImageList4", .boxWidth = 104, .boxHeight = 80, .frameWidth = 104, .frameHeight = 80, .imageCount = 7},
    {.file = "ImageList5", .boxWidth = 104, .boxHeight = 64, .frameWidth = 104, .frameHeight = 64, .imageCount = 4},
    {.file = "ImageList6", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 10},
}};
// clang-format on

// Sheet slot per action code 0..9.
constexpr std::array<std::int16_t, 10> kActionSheet{0, 0, 0, 0, 1, 2, 3, 4, 5, 5};

// Action 6 shows image n at step n up to image 6, then holds it. That timing is tied to
// kDrawOffsets, whose rule for slot 3 changes at step 4, so adding or removing a step before image
// 4 means adjusting fromStep as well.
constexpr std::array<SequenceRow, 6> kSpecialActions{{
    {0, 1, 2, 3, 4, 4, 4, 4, SequenceEnd},     // 4, slot 1
    {4, 3, 2, 1, 0, 0, 0, 0, SequenceEnd},     // 5, slot 2
    {0, 1, 2, 3, 4, 5, 6, 6, 6, SequenceEnd},  // 6, slot 3
    {0, 1, 2, 3, 3, 3, 3, SequenceEnd},        // 7, slot 4
    {0, 1, 1, 2, 3, 3, 4, 4, 4, SequenceEnd},  // 8, slot 5
    {9, 8, 8, 7, 6, 6, 5, 5, 5, SequenceEnd},  // 9, slot 5
}};

constexpr auto kFrameSequence = FrameSequences(kThreeImageWalking, kSpecialActions);

// Both actions of the second pair end without the pause, though they use different sheets.
constexpr std::array<std::int16_t, 2> kNoPauseActions{6, 7};

// A rule goes by slot and step, not by image, and a slot may have one rule at most. For a walker
// at (200, 150), action 6 draws its 104 × 80 box at (160, 134) up to step 3 and at (200, 150) from
// step 4. Slot 1 is just as wide but has no rule, so its box starts 40 pixels left of the walker's
// x.
constexpr std::array<DrawOffsetRule, 3> kDrawOffsets{{
    {.slot = 2, .fromStep = 0, .before = {}, .after = {.dx = 40, .dy = 0}},
    {.slot = 3, .fromStep = 4, .before = {.dx = 0, .dy = 0}, .after = {.dx = 40, .dy = 16}},
    {.slot = 4, .fromStep = 0, .before = {}, .after = {.dx = 40, .dy = 0}},
}};

// Action 8 moves the walker to the right and action 9 to the left, so the order within movingPair
// matters.
constexpr CharacterProfile kWendrick =
    Identified(identity::Wendrick, {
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

// This also rejects a second offset rule for a slot that already has one.
static_assert(FirstViolation(kWendrick).empty());

}  // namespace

// AllProfiles stores the address of this object, so each call must return the same one.
const CharacterProfile& Wendrick() { return kWendrick; }

}  // namespace parade::profiles
