// A character profile: everything that differs between the character
// savers, as constant data. The engine reads a profile only through the
// seven lookups at the bottom (SheetFor, ImageAt, IsLastStep, ChooseAction,
// PausesAfter, ActionShift, DrawOffset).
//
// Action codes: 0 UpLeft, 1 UpRight, 2 DownLeft, 3 DownRight are the walking
// directions; 4 .. 3 + 2 × pairCount are the special actions, in pairs: the
// even code 4 + 2k is entered when facing up, the odd code 5 + 2k when facing
// down.
//
// A profile is one constexpr record in its own file under parade/profiles/,
// with its tables as constexpr arrays beside it in an unnamed namespace, one
// record per line:
//
//   constexpr std::array<SheetSlot, 6> kSheets{{
//       {.file = "ImageList1", .boxWidth = 64, .boxHeight = 64, ...},
//       ...
//   }};
//   constexpr CharacterProfile kTorvane =
//       Identified(identity::Torvane, {.sheets = kSheets, .actionSheet = kActionSheet, ...});
//   static_assert(FirstViolation(kTorvane).empty());   // parade/profiles/ProfileCheck.h
//
// Identified (parade/profiles/Profiles.h) fills in the number, names, title
// and folder from the character list; the file gives the tables only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace parade {

enum Direction : std::int16_t { UpLeft = 0, UpRight = 1, DownLeft = 2, DownRight = 3 };

inline constexpr int kWalkingDirections = 4;
// The first special action code.
inline constexpr int kFirstSpecialAction = 4;

// Ends every frame sequence; never an image index.
inline constexpr std::int16_t SequenceEnd = 255;
inline constexpr int kMaxSheets = 7;
inline constexpr int kMaxActions = 14;
// Entries of a stored frame-sequence row (SequenceEnd included). A profile's
// sequenceCapacity may be smaller; its rows then end within that many.
inline constexpr int kMaxSequence = 20;

struct SheetSlot {
  std::string_view file;  // the sheet's picture among the built-in files, e.g. "ImageList1"
  std::int16_t boxWidth;  // placement box: the engine anchors, saves and restores with it
  std::int16_t boxHeight;
  std::int16_t frameWidth;  // size of one image of the sheet (equal to the box but in one slot)
  std::int16_t frameHeight;
  std::int16_t imageCount;
};

struct Shift {
  std::int16_t dx = 0;
  std::int16_t dy = 0;
  friend bool operator==(const Shift&, const Shift&) = default;
};

// A draw-offset rule: for `slot`, `before` while the step is below
// `fromStep`, `after` from then on (a rule that does not depend on the step
// has fromStep 0).
struct DrawOffsetRule {
  std::int16_t slot;
  std::int16_t fromStep;
  Shift before;
  Shift after;
};

// One entry of a frame sequence: the image shown by `action` at `step`.
struct SequenceStep {
  std::int16_t action;
  std::int16_t step;
};

using SequenceRow = std::array<std::int16_t, kMaxSequence>;

struct CharacterProfile {
  // Identity, from the character list (see parade/profiles/Profiles.h).
  int number = 0;                     // profile number
  std::string_view registryName{};    // settings subkey
  std::string_view displayName{};     // shown to the user
  std::string_view appTitle{};        // application title
  std::string_view assetDir{};        // folder of its pictures below assets/, e.g. "torvane"
  std::span<const SheetSlot> sheets;  // slot k = entry k; slot 0 walks
  std::span<const std::int16_t> actionSheet;   // one slot index per action code
  std::span<const SequenceRow> frameSequence;  // rows end with SequenceEnd
  int sequenceCapacity;                        // 20 or 15
  int pairCount;                               // 2, 3 or 5
  std::span<const std::int16_t> noPauseActions;
  bool hasMovingPair;
  std::array<std::int16_t, 2> movingPair;  // first: (+9, +6), second: (−9, +6)
  std::span<const DrawOffsetRule> drawOffsets;
  // Sequence entries that name an image their sheet does not hold: that step
  // draws no sprite (shadow, save and restore go on). Every other entry lies
  // within its sheet.
  std::span<const SequenceStep> imagelessSteps = {};

  constexpr int ActionCount() const { return kFirstSpecialAction + 2 * pairCount; }

  // The seven lookups. Arguments outside the tables give harmless answers
  // (slot 0, image -1 which draws nothing, last step true, no shift), so a
  // corrupt walker record cannot read past a table.
  int SheetFor(int action) const;                    // actionSheet[action]
  int ImageAt(int action, int step) const;           // frameSequence[action][step]
  bool IsLastStep(int action, int step) const;       // entry step + 1 is SequenceEnd
  int ChooseAction(int direction, int k) const;      // 4 + 2k facing up, 5 + 2k facing down
  bool PausesAfter(int action) const;                // not one of noPauseActions
  Shift ActionShift(int action, int newStep) const;  // movingPair's shift on steps 2..6
  Shift DrawOffset(int slot, int step) const;        // by the drawOffsets rules
};

}  // namespace parade
