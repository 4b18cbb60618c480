// Profile 7: Sallowe. Its first pair moves the walker; actions 6 and 7 are
// the longest sequences of all profiles.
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
    {.file = "ImageList2", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 12},
    {.file = "ImageList3", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 6},
    {.file = "ImageList4", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 6},
    {.file = "ImageList5", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 14},
    {.file = "ImageList6", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 5},
}};
// clang-format on

// Sheet slot per action code 0..9.
constexpr std::array<std::int16_t, 10> kActionSheet{0, 0, 0, 0, 1, 1, 2, 3, 4, 5};

// Action 6 runs through its six images three times and action 7 does the same backwards, 18 steps
// each, so the loops are written out rather than repeated by a counter. Action 8 plays images 0 to
// 13 once and holds the last for two more steps. Actions 4 and 5 divide slot 1 into images 0 to 5
// and 11 down to 6.
constexpr std::array<SequenceRow, 6> kSpecialActions{{
    {0, 1, 1, 2, 3, 3, 4, 4, 5, 5, SequenceEnd},                          // 4, slot 1
    {11, 10, 10, 9, 8, 8, 7, 7, 6, 6, SequenceEnd},                       // 5, slot 1
    {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, SequenceEnd},  // 6, slot 2
    {5, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0, SequenceEnd},  // 7, slot 3
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 13, SequenceEnd},  // 8, slot 4
    {4, 3, 2, 1, 0, 0, 0, SequenceEnd},                                   // 9, slot 5
}};

// Slot 0 has twelve images, three per direction, which is the layout these walking rows expect.
constexpr auto kFrameSequence = FrameSequences(kThreeImageWalking, kSpecialActions);

// The two looping actions lead straight on without the pause.
constexpr std::array<std::int16_t, 2> kNoPauseActions{6, 7};

// The long rows set the capacity: 18 images and SequenceEnd take 19 of the 20 entries. The moving
// pair is 4 and 5, and its shifts fall on steps 2 to 6, 9 pixels across and 6 down each time, so
// shortening either row below seven steps would cut the 45 by 30 pixel path short.
constexpr CharacterProfile kSallowe =
    Identified(identity::Sallowe, {
                                      .sheets = kSheets,
                                      .actionSheet = kActionSheet,
                                      .frameSequence = kFrameSequence,
                                      .sequenceCapacity = 20,
                                      .pairCount = 3,
                                      .noPauseActions = kNoPauseActions,
                                      .hasMovingPair = true,
                                      .movingPair = {4, 5},
                                      .drawOffsets = {},
                                  });

// Adding two steps to action 6 would fail here, since 20 images leave no entry for SequenceEnd.
static_assert(FirstViolation(kSallowe).empty());

}  // namespace

const CharacterProfile& Sallowe() { return kSallowe; }

}  // namespace parade::profiles
