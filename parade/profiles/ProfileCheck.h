// The invariants every character profile keeps, as one constexpr check that
// each profile file runs in a static_assert and the profile test runs over
// the whole list:
//
//   static_assert(parade::FirstViolation(kProfile).empty());
//
// A violation is named by a short sentence; an empty answer means the
// profile is sound.
#pragma once

#include <string_view>

#include "parade/Profile.h"

namespace parade {

// At least one sheet must exist for the check of sheets[0] in FirstViolation; this bound
// guarantees it.
inline constexpr int kMinSheets = 4;
inline constexpr int kWalkingBox = 64;  // the walking sheet's placement box, both sides
// Counted without SequenceEnd, so the shortest valid row has three entries.
inline constexpr int kMinSequenceImages = 2;

namespace detail {

// Walking directions come below kFirstSpecialAction and are rejected here, as are codes past the
// last pair.
constexpr bool IsSpecialAction(const CharacterProfile& p, int action) {
  return action >= kFirstSpecialAction && action < p.ActionCount();
}

// A linear search through the steps the profile declares as having no image; an empty list makes
// every step need one.
constexpr bool IsImageless(const CharacterProfile& p, int action, int step) {
  for (const SequenceStep& s : p.imagelessSteps) {
    if (s.action == action && s.step == step) return true;
  }
  return false;
}

// Index of SequenceEnd in a row, or -1 when the row has none.
constexpr int SequenceLength(const SequenceRow& row) {
  for (int i = 0; i < kMaxSequence; ++i) {
    if (row[std::size_t(i)] == SequenceEnd) return i;
  }
  return -1;
}

}  // namespace detail

// The checks run in an order that later ones depend on: sizes are settled before anything is
// indexed, and the first failure ends the check. Each message is a string literal, so the returned
// view stays valid.
constexpr std::string_view FirstViolation(const CharacterProfile& p) {
  if (p.registryName.empty() || p.displayName.empty() || p.assetDir.empty())
    return "a name is empty";
  if (!p.appTitle.starts_with(p.displayName))
    return "the title does not start with the display name";
  if (p.pairCount < 1 || p.ActionCount() > kMaxActions) return "pairCount out of range";
  if (p.sheets.size() < std::size_t(kMinSheets) || p.sheets.size() > std::size_t(kMaxSheets)) {
    return "sheet count out of range";
  }
  for (const SheetSlot& s : p.sheets) {
    if (s.file.empty()) return "a sheet slot has no file";
    if (s.boxWidth <= 0 || s.boxHeight <= 0 || s.frameWidth <= 0 || s.frameHeight <= 0 ||
        s.imageCount <= 0) {
      return "a sheet slot has an empty size";
    }
  }
  if (p.sheets[0].boxWidth != kWalkingBox || p.sheets[0].boxHeight != kWalkingBox) {
    return "the walking sheet's box is not 64 x 64";
  }
  if (p.actionSheet.size() != std::size_t(p.ActionCount()))
    return "actionSheet size differs from the action count";
  if (p.frameSequence.size() != std::size_t(p.ActionCount()))
    return "frameSequence size differs from the action count";
  // The lower bound leaves room for two images and SequenceEnd; the upper one keeps the capacity
  // within a row's storage.
  if (p.sequenceCapacity < kMinSequenceImages + 1 || p.sequenceCapacity > kMaxSequence) {
    return "sequenceCapacity out of range";
  }
  for (int a = 0; a < p.ActionCount(); ++a) {
    const int slot = p.actionSheet[std::size_t(a)];
    // This must come before the slot is used to read imageCount below.
    if (slot < 0 || std::size_t(slot) >= p.sheets.size())
      return "an actionSheet entry names no slot";
    if (a < kWalkingDirections && slot != 0) return "a walking direction does not use slot 0";
    const SequenceRow& row = p.frameSequence[std::size_t(a)];
    const int length = detail::SequenceLength(row);
    if (length < 0) return "a frame sequence has no SequenceEnd";
    if (length < kMinSequenceImages) return "a frame sequence has fewer than two images";
    // SequenceEnd needs an entry of its own, so with a capacity of 15 a row of 14 images passes
    // and one of 15 fails.
    if (length >= p.sequenceCapacity) return "a frame sequence does not fit sequenceCapacity";
    // Entries omitted from a row's initializer are zero, so a nonzero one here means images were
    // written behind the end, where they would not be shown.
    for (int i = length + 1; i < kMaxSequence; ++i) {
      if (row[std::size_t(i)] != 0) return "a frame sequence has entries after SequenceEnd";
    }
    const int count = p.sheets[std::size_t(slot)].imageCount;
    for (int i = 0; i < length; ++i) {
      const int image = row[std::size_t(i)];
      const bool inSheet = image >= 0 && image < count;
      // Equal answers are the error: a step marked imageless whose image exists, or an unmarked
      // step whose image does not. Image 12 of a twelve-image sheet passes only if its step is
      // listed in imagelessSteps.
      if (detail::IsImageless(p, a, i) == inSheet) {
        return inSheet ? "an imageless step names an image of its sheet"
                       : "an image index lies outside its sheet";
      }
    }
  }
  // The loop above visits real steps only, so an entry naming a step past a sequence's end would
  // go unnoticed without this. The action is tested first because it indexes frameSequence.
  for (const SequenceStep& s : p.imagelessSteps) {
    if (s.action < 0 || s.action >= p.ActionCount() || s.step < 0 ||
        s.step >= detail::SequenceLength(p.frameSequence[std::size_t(s.action)])) {
      return "an imageless step lies outside the sequences";
    }
  }
  for (const std::int16_t a : p.noPauseActions) {
    if (!detail::IsSpecialAction(p, a)) return "a noPauseActions entry is no special action";
  }
  if (p.hasMovingPair && (!detail::IsSpecialAction(p, p.movingPair[0]) ||
                          !detail::IsSpecialAction(p, p.movingPair[1]))) {
    return "a movingPair entry is no special action";
  }
  for (const DrawOffsetRule& r : p.drawOffsets) {
    if (r.slot < 0 || std::size_t(r.slot) >= p.sheets.size())
      return "a drawOffsets rule names no slot";
    if (r.fromStep < 0) return "a drawOffsets rule has a negative step";
    int rulesForSlot = 0;
    // The count includes r itself, so a slot with a single rule gives 1 and a duplicate gives 2.
    for (const DrawOffsetRule& other : p.drawOffsets) rulesForSlot += other.slot == r.slot ? 1 : 0;
    if (rulesForSlot > 1) return "two drawOffsets rules name the same slot";
  }
  return {};
}

}  // namespace parade
