// Profile 3: Pivelle. Two pairs of special actions, none of which moves the
// walker.
#include <array>
#include <cstdint>

#include "parade/profiles/ProfileCheck.h"
#include "parade/profiles/Profiles.h"
#include "parade/profiles/Walking.h"

namespace parade::profiles {

namespace {

// clang-format off
constexpr std::array<SheetSlot, 4> kSheets{{
    {.file = "ImageList1", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 12},
    {.file = "ImageList2", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 10},
    {.file = "ImageList3", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 5},
    {.file = "ImageList4", .boxWidth = 72, .boxHeight = 88, .frameWidth = 72, .frameHeight = 88, .imageCount = 3},
}};
// clang-format on

// Sheet slot per action code 0..7.
constexpr std::array<std::int16_t, 8> kActionSheet{0, 0, 0, 0, 1, 1, 2, 3};

// Actions 4 and 5 play the same out-and-back motion on the two halves of slot 1, images 0 to 4 and
// 5 to 9. Action 7 shows each image for two steps and needs 16 steps for its three images.
constexpr std::array<SequenceRow, 4> kSpecialActions{{
    {0, 1, 2, 3, 4, 3, 2, 1, 0, 0, SequenceEnd},                    // 4, slot 1
    {5, 6, 7, 8, 9, 8, 7, 6, 5, 5, SequenceEnd},                    // 5, slot 1
    {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, SequenceEnd},                    // 6, slot 2
    {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, SequenceEnd},  // 7, slot 3
}};

// Walking rows come first, so the first special row lands at index 4, its action code.
constexpr auto kFrameSequence = FrameSequences(kThreeImageWalking, kSpecialActions);

// After these two actions the walker goes straight on instead of pausing.
constexpr std::array<std::int16_t, 2> kNoPauseActions{6, 7};

// Boxes are anchored at the bottom-right corner of the walker's 64 × 64 cell. For a walker at
// (200, 150) the 72 × 88 box starts at 200 + 64 − 72 + 8 = 200 across and 150 + 64 − 88 + 16 = 142
// down. With fromStep 0 the after offset holds from the first step, so before is not used.
constexpr std::array<DrawOffsetRule, 1> kDrawOffsets{{
    {.slot = 3, .fromStep = 0, .before = {}, .after = {.dx = 8, .dy = 16}},
}};

// With hasMovingPair false, FirstViolation does not look at movingPair, so it can stay empty.
constexpr CharacterProfile kPivelle =
    Identified(identity::Pivelle, {
                                      .sheets = kSheets,
                                      .actionSheet = kActionSheet,
                                      .frameSequence = kFrameSequence,
                                      .sequenceCapacity = 20,
                                      .pairCount = 2,
                                      .noPauseActions = kNoPauseActions,
                                      .hasMovingPair = false,
                                      .movingPair = {},
                                      .drawOffsets = kDrawOffsets,
                                  });

static_assert(FirstViolation(kPivelle).empty());

}  // namespace

const CharacterProfile& Pivelle() { return kPivelle; }

}  // namespace parade::profiles
