// Profile 2: Esmerod.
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
    {.file = "ImageList2", .boxWidth = 72, .boxHeight = 64, .frameWidth = 72, .frameHeight = 64, .imageCount = 5},
    {.file = "ImageList3", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 5},
    {.file = "ImageList4", .boxWidth = 72, .boxHeight = 64, .frameWidth = 72, .frameHeight = 64, .imageCount = 7},
    {.file = "ImageList5", .boxWidth = 72, .boxHeight = 72, .frameWidth = 72, .frameHeight = 72, .imageCount = 9},
    {.file = "ImageList6", .boxWidth = 80, .boxHeight = 72, .frameWidth = 80, .frameHeight = 72, .imageCount = 12},
}};
// clang-format on

// Sheet slot per action code 0..9.
constexpr std::array<std::int16_t, 10> kActionSheet{0, 0, 0, 0, 1, 2, 3, 4, 5, 5};

// clang-format off
constexpr std::array<SequenceRow, 6> kSpecialActions{{
    {0, 1, 2, 3, 4, 4, 4, 4, SequenceEnd},                            // 4, slot 1
    {4, 3, 3, 3, 2, 1, 0, 0, 0, 0, SequenceEnd},                      // 5, slot 2
    {0, 1, 2, 3, 4, 5, 6, 6, 6, 6, SequenceEnd},                      // 6, slot 3
    {8, 7, 6, 5, 4, 3, 5, 4, 3, 2, 1, 0, 2, 1, 0, SequenceEnd},       // 7, slot 4
    {0, 1, 1, 2, 3, 3, 4, 5, 5, 5, 5, SequenceEnd},                   // 8, slot 5
    {12, 11, 11, 10, 9, 8, 7, 6, 6, 6, 6, SequenceEnd},               // 9, slot 5 (step 0: no image)
}};
// clang-format on

constexpr auto kFrameSequence = FrameSequences(kThreeImageWalking, kSpecialActions);

// PausesAfter is false for these two codes and true for the others, the moving pair 8 and 9
// included.
constexpr std::array<std::int16_t, 2> kNoPauseActions{6, 7};

// Only action 7 draws from slot 4, so it alone gets this shift, (0, 8) on every step. Action 6
// uses slot 3, which has no rule and so no offset.
constexpr std::array<DrawOffsetRule, 1> kDrawOffsets{{
    {.slot = 4, .fromStep = 0, .before = {}, .after = {.dx = 0, .dy = 8}},
}};

// Step 0 of action 9 names image 12 of the 12-image sheet of slot 5: only the
// shadow shows for that step.
constexpr std::array<SequenceStep, 1> kImagelessSteps{{
    {.action = 9, .step = 0},
}};

// The longest row, action 7, has 15 images and its SequenceEnd: 16 entries, so a capacity of 15
// would be too small here. For step 0 of action 9 ImageAt answers 12, not -1, since the entry is
// not SequenceEnd; it is the sheet's image count that leaves nothing to draw. None of the seven
// lookups reads imagelessSteps: it declares the exception beside the tables. That step comes
// before the first shift, on step 2, so the walker has not yet moved when its image appears on
// step 1.
constexpr CharacterProfile kEsmerod =
    Identified(identity::Esmerod, {
                                      .sheets = kSheets,
                                      .actionSheet = kActionSheet,
                                      .frameSequence = kFrameSequence,
                                      .sequenceCapacity = 20,
                                      .pairCount = 3,
                                      .noPauseActions = kNoPauseActions,
                                      .hasMovingPair = true,
                                      .movingPair = {8, 9},
                                      .drawOffsets = kDrawOffsets,
                                      .imagelessSteps = kImagelessSteps,
                                  });

// Runs on the finished record, so the tables are checked together and not one by one.
static_assert(FirstViolation(kEsmerod).empty());

}  // namespace

// Gives out the one constant record; callers share it and cannot change it.
const CharacterProfile& Esmerod() { return kEsmerod; }

}  // namespace parade::profiles
