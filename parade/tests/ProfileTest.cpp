// The profiles' data against the invariants, the invariant check against
// broken profiles, and profile 1's sheets and sequences against its tables.
// The lookups of all twelve profiles are tested in AllProfilesTest.cpp.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "parade/Parade.h"
#include "parade/profiles/ProfileCheck.h"
#include "parade/profiles/Profiles.h"

namespace parade {
namespace {

// Checks profile data at two levels. The invariant check must find nothing in the listed profiles,
// and must return the matching message for each copy of Torvane with one thing broken. ProfileCopy
// carries those cases: it owns writable tables, a case edits them, and Bind hands them to the
// profile before the check runs. The Torvane tests then compare the sheet slots, and the lookups
// by action and step, with values written out here.
TEST(Profiles, EveryProfileKeepsTheInvariants) {
  ASSERT_FALSE(profiles::AllProfiles().empty());
  int number = 0;
  for (const CharacterProfile* p : profiles::AllProfiles()) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(FirstViolation(*p), "") << p->displayName;
    // The expected numbers run 1, 2, 3 and so on, so a gap, a duplicate or a swapped pair in the
    // list fails here.
    EXPECT_EQ(p->number, ++number) << "listed in profile-number order";
  }
}

// A mutable copy of profile 1, so that one case can break one thing.
struct ProfileCopy {
  std::vector<SheetSlot> sheets;
  std::vector<std::int16_t> actionSheet;
  std::vector<SequenceRow> rows;
  std::vector<std::int16_t> noPause;
  std::vector<DrawOffsetRule> offsets;
  std::vector<SequenceStep> imageless;
  CharacterProfile profile;

  // Five tables are copied; imageless stays empty, so a bound copy declares no imageless step
  // until a case adds one.
  ProfileCopy() : profile(profiles::Torvane()) {
    const CharacterProfile& t = profiles::Torvane();
    sheets.assign(t.sheets.begin(), t.sheets.end());
    actionSheet.assign(t.actionSheet.begin(), t.actionSheet.end());
    rows.assign(t.frameSequence.begin(), t.frameSequence.end());
    noPause.assign(t.noPauseActions.begin(), t.noPauseActions.end());
    offsets.assign(t.drawOffsets.begin(), t.drawOffsets.end());
  }
  // Call this again after every edit: push_back can move a vector's elements and pop_back changes
  // its size, so the profile has to be given the tables anew. The returned reference lives only as
  // long as this copy.
  const CharacterProfile& Bind() {
    profile.sheets = sheets;
    profile.actionSheet = actionSheet;
    profile.frameSequence = rows;
    profile.noPauseActions = noPause;
    profile.drawOffsets = offsets;
    profile.imagelessSteps = imageless;
    return profile;
  }
};

struct BrokenCase {
  const char* name;
  // A plain function pointer, so the lambdas cannot capture and work only on the copy they
  // receive. They may edit a table, or a field such as sequenceCapacity or movingPair, which Bind
  // leaves alone.
  void (*breakIt)(ProfileCopy&);
  // Compared as a whole with the one message the check returns, so a case must not also break a
  // rule that is reported earlier.
  std::string_view violation;
};

// clang-format off
const BrokenCase kBroken[] = {
    {"slot beyond the sheets", [](ProfileCopy& c) { c.actionSheet[9] = 6; },
     "an actionSheet entry names no slot"},
    {"walking on slot 5", [](ProfileCopy& c) { c.actionSheet[2] = 5; },
     "a walking direction does not use slot 0"},
    {"one image only", [](ProfileCopy& c) { c.rows[6] = {0, SequenceEnd}; },
     "a frame sequence has fewer than two images"},
    {"no SequenceEnd", [](ProfileCopy& c) { c.rows[4].fill(1); },
     "a frame sequence has no SequenceEnd"},
    {"too long for the capacity", [](ProfileCopy& c) { c.profile.sequenceCapacity = 11; },
     "a frame sequence does not fit sequenceCapacity"},
    {"image 12 of a 12-image sheet", [](ProfileCopy& c) { c.rows[3][2] = 12; },
     "an image index lies outside its sheet"},
    {"declared imageless but drawn", [](ProfileCopy& c) { c.imageless.push_back({.action = 9, .step = 0}); },
     "an imageless step names an image of its sheet"},
    {"missing action row", [](ProfileCopy& c) { c.rows.pop_back(); },
     "frameSequence size differs from the action count"},
    {"moving pair beyond the codes", [](ProfileCopy& c) { c.profile.movingPair = {8, 10}; },
     "a movingPair entry is no special action"},
    {"walking code without pause", [](ProfileCopy& c) { c.noPause.push_back(3); },
     "a noPauseActions entry is no special action"},
    {"two offsets for one slot", [](ProfileCopy& c) { c.offsets.push_back(c.offsets[0]); },
     "two drawOffsets rules name the same slot"},
    {"walking box not 64", [](ProfileCopy& c) { c.sheets[0].boxHeight = 72; },
     "the walking sheet's box is not 64 x 64"},
};
// clang-format on

TEST(Profiles, InvariantCheckNamesEachBreak) {
  for (const BrokenCase& broken : kBroken) {
    // A fresh copy for each case keeps the breaks from piling up.
    ProfileCopy copy;
    // Passing before the edit shows that the message after it comes from the edit alone.
    EXPECT_EQ(FirstViolation(copy.Bind()), "") << "the unbroken copy";
    broken.breakIt(copy);
    EXPECT_EQ(FirstViolation(copy.Bind()), broken.violation) << broken.name;
  }
}

TEST(Profiles, ImagelessStepIsAcceptedWhereDeclared) {
  ProfileCopy copy;
  // Valid images of this sheet are 0 to 11, so 12 is the first index past its end.
  copy.rows[9][0] = 12;  // image 12 of the 12-image sheet of slot 5
  EXPECT_EQ(FirstViolation(copy.Bind()), "an image index lies outside its sheet");
  // Names exactly the edited cell, action 9 at step 0. The broken cases hold the opposite: the
  // same declaration over a step that has an image is refused.
  copy.imageless.push_back({.action = 9, .step = 0});
  EXPECT_EQ(FirstViolation(copy.Bind()), "");
}

TEST(Torvane, SheetSlots) {
  struct Slot {
    std::string_view file;
    int w, h, n;
  };
  const Slot expected[] = {
      {"ImageList1", 64, 64, 12}, {"ImageList2", 96, 96, 8},  {"ImageList3", 96, 72, 8},
      {"ImageList4", 104, 80, 6}, {"ImageList5", 104, 72, 6}, {"ImageList6", 64, 64, 12},
  };
  const CharacterProfile& t = profiles::Torvane();
  // Guards the loop, which indexes the profile's sheets by the length of the expected table.
  ASSERT_EQ(t.sheets.size(), std::size(expected));
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    const SheetSlot& s = t.sheets[k];
    EXPECT_EQ(s.file, expected[k].file);
    // Box and frame are both held against the same w and h, since they coincide in every slot of
    // this profile.
    EXPECT_EQ(s.boxWidth, expected[k].w) << k;
    EXPECT_EQ(s.boxHeight, expected[k].h) << k;
    EXPECT_EQ(s.frameWidth, expected[k].w) << k;
    EXPECT_EQ(s.frameHeight, expected[k].h) << k;
    EXPECT_EQ(s.imageCount, expected[k].n) << k;
  }
}

// Per action: its slot, its images at steps 0.. and whether it pauses.
TEST(Torvane, ActionTable) {
  struct Row {
    int action;
    int slot;
    std::vector<int> images;
    bool pauses;
  };
  // Repeated images at the end count as steps: action 4 reaches image 7 at step 7 but ends at step
  // 10. Actions 8 and 9 share slot 5, one using images 0 to 5 upwards, the other 11 to 6
  // downwards.
  const Row rows[] = {
      {0, 0, {0, 1, 0, 2, 0, 1, 0, 2}, true},
      {1, 0, {3, 4, 3, 5, 3, 4, 3, 5}, true},
      {2, 0, {6, 7, 6, 8, 6, 7, 6, 8}, true},
      {3, 0, {9, 10, 9, 11, 9, 10, 9, 11}, true},
      {4, 1, {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7}, true},
      {5, 2, {7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0}, true},
      {6, 3, {0, 1, 2, 3, 4, 5, 5, 5, 5}, false},
      {7, 4, {5, 4, 3, 2, 1, 0, 0, 0, 0}, false},
      {8, 5, {0, 1, 1, 2, 3, 3, 4, 4, 5, 5}, true},
      {9, 5, {11, 10, 10, 9, 8, 8, 7, 7, 6, 6}, true},
  };
  const CharacterProfile& t = profiles::Torvane();
  ASSERT_EQ(t.ActionCount(), 10);
  for (const Row& r : rows) {
    EXPECT_EQ(t.SheetFor(r.action), r.slot) << r.action;
    const int n = int(r.images.size());
    for (int s = 0; s < n; ++s) {
      EXPECT_EQ(t.ImageAt(r.action, s), r.images[std::size_t(s)]) << r.action << " step " << s;
      // Checked at every step, so an end reported too early fails as well as one that is missed.
      // Action 6 has nine images, so only step 8 may be the last.
      EXPECT_EQ(t.IsLastStep(r.action, s), s == n - 1) << r.action << " step " << s;
    }
    // The pauses value of the walking rows is not compared, as the question is put only for
    // special actions.
    if (r.action >= kFirstSpecialAction) {
      EXPECT_EQ(t.PausesAfter(r.action), r.pauses) << r.action;
    }
  }
}

}  // namespace
}  // namespace parade
