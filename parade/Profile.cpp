/*
 * Answers questions about a profile from its constant tables. An action code picks a sheet slot
 * and a row of images, and a step picks the entry in that row; the two shift lookups turn an
 * action or a slot, with a step, into pixel offsets.
 */
#include "parade/Profile.h"

#include <algorithm>

namespace parade {

namespace {

// A moving action carries the walker 9 pixels across and 6 down on each turn
// whose new step lies in 2..6: 45 and 30 pixels in all.
constexpr int kShiftFirstStep = 2;
constexpr int kShiftLastStep = 6;
constexpr Shift kFirstMovingShift{.dx = 9, .dy = 6};
constexpr Shift kSecondMovingShift{.dx = -9, .dy = 6};

// Returned for an image lookup outside the tables: no sheet holds it.
constexpr int kNoImage = -1;

}  // namespace

int CharacterProfile::SheetFor(int action) const {
  if (action < 0 || std::size_t(action) >= actionSheet.size()) return 0;
  return actionSheet[std::size_t(action)];
}

int CharacterProfile::ImageAt(int action, int step) const {
  if (action < 0 || std::size_t(action) >= frameSequence.size()) return kNoImage;
  if (step < 0 || step >= kMaxSequence) return kNoImage;
  const std::int16_t entry = frameSequence[std::size_t(action)][std::size_t(step)];
  return entry == SequenceEnd ? kNoImage : entry;
}

bool CharacterProfile::IsLastStep(int action, int step) const {
  if (action < 0 || std::size_t(action) >= frameSequence.size()) return true;
  // Step 19 has no entry after it in the row, so it counts as last without a read.
  if (step < 0 || step + 1 >= kMaxSequence) return true;
  return frameSequence[std::size_t(action)][std::size_t(step) + 1] == SequenceEnd;
}

int CharacterProfile::ChooseAction(int direction, int k) const {
  const bool facingUp = direction == UpLeft || direction == UpRight;
  // k = 1 gives 6 facing up and 7 facing down. k is not checked here: the caller keeps it in 0 ..
  // pairCount - 1.
  return kFirstSpecialAction + 2 * k + (facingUp ? 0 : 1);
}

bool CharacterProfile::PausesAfter(int action) const {
  return std::find(noPauseActions.begin(), noPauseActions.end(), action) == noPauseActions.end();
}

Shift CharacterProfile::ActionShift(int action, int newStep) const {
  // movingPair holds two codes even when a profile has no moving pair, so the flag is tested
  // before they are compared.
  if (!hasMovingPair || newStep < kShiftFirstStep || newStep > kShiftLastStep) return {};
  if (action == movingPair[0]) return kFirstMovingShift;
  if (action == movingPair[1]) return kSecondMovingShift;
  return {};
}

Shift CharacterProfile::DrawOffset(int slot, int step) const {
  for (const DrawOffsetRule& rule : drawOffsets) {
    // The first rule for the slot decides.
    if (rule.slot == slot) return step >= rule.fromStep ? rule.after : rule.before;
  }
  return {};
}

}  // namespace parade
