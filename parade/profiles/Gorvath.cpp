// Profile 10: Gorvath. Slot 4 is the one slot whose placement box (96 × 72)
// is wider than its images (84 × 72): the image fills the box's left part.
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
    {.file = "ImageList2", .boxWidth = 80, .boxHeight = 72, .frameWidth = 80, .frameHeight = 72, .imageCount = 5},
    {.file = "ImageList3", .boxWidth = 80, .boxHeight = 72, .frameWidth = 80, .frameHeight = 72, .imageCount = 5},
    {.file = "ImageList4", .boxWidth = 128, .boxHeight = 88, .frameWidth = 128, .frameHeight = 88, .imageCount = 8},
    {.file = "ImageList5", .boxWidth = 96, .boxHeight = 72, .frameWidth = 84, .frameHeight = 72, .imageCount = 8},
    {.file = "ImageList6", .boxWidth = 64, .boxHeight = 64, .frameWidth = 64, .frameHeight = 64, .imageCount = 12},
}};
// clang-format on

// Sheet slot per action code 0..9.
constexpr std::array<std::int16_t, 10> kActionSheet{0, 0, 0, 0, 1, 2, 3, 4, 5, 5};

// Row i belongs to action 4 + i, and each entry is an image index in the sheet that kActionSheet
// gives that action. Repeating an index holds the image: action 4 reaches image 4 at step 4 and
// keeps it through step 8. Actions 8 and 9 share slot 5, one using images 0 to 5, the other 11
// down to 6.
constexpr std::array<SequenceRow, 6> kSpecialActions{{
    {0, 1, 2, 3, 4, 4, 4, 4, 4, SequenceEnd},        // 4, slot 1
    {4, 3, 2, 1, 0, 0, 0, 0, 0, SequenceEnd},        // 5, slot 2
    {0, 1, 2, 3, 4, 5, 6, 7, 7, SequenceEnd},        // 6, slot 3
    {6, 5, 4, 3, 2, 1, 0, 0, 0, SequenceEnd},        // 7, slot 4
    {0, 1, 1, 2, 3, 3, 4, 4, 5, 5, SequenceEnd},     // 8, slot 5
    {11, 10, 10, 9, 8, 8, 7, 7, 6, 6, SequenceEnd},  // 9, slot 5
}};

// The walking rows name images 0 to 11, so slot 0 needs all twelve of its images.
constexpr auto kFrameSequence = FrameSequences(kThreeImageWalking, kSpecialActions);

// Three pairs after the four walking directions make ten action codes, the size both tables must
// have. Identified fills in the number, names, title and folder, so they are not set here.
constexpr CharacterProfile kGorvath =
    Identified(identity::Gorvath, {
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

// Cutting slot 5 to eleven images, for example, would stop the build here, because action 9 starts
// at image 11.
static_assert(FirstViolation(kGorvath).empty());

}  // namespace

const CharacterProfile& Gorvath() { return kGorvath; }

}  // namespace parade::profiles
