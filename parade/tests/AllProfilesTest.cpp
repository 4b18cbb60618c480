// The twelve character profiles as one table: names and titles, the
// invariants of their sequences read through the lookups, the facing rule of
// ChooseAction, which actions pause and which move the walker, the draw
// offsets, and the engine drawing each profile's odd cases (wide boxes,
// step-dependent offsets, imageless steps) without leaving a trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "parade/Parade.h"
#include "parade/profiles/ProfileCheck.h"
#include "parade/profiles/Profiles.h"
#include "parade/tests/Fakes.h"
#include "parade/tests/TestArt.h"

namespace parade {
namespace {

using testing::Harness;

constexpr int kNone = -1;

// What the lookups must answer for each of the twelve characters; a
// character added to the list later is held to the invariants alone.
struct Expected {
  int number;
  std::string_view name;   // registryName and displayName
  std::string_view title;  // appTitle
  std::string_view assetDir;
  int actionCount;
  int sequenceCapacity;
  std::vector<int> noPause;       // special actions that end without the pause
  std::array<int, 2> movingPair;  // kNone when no action moves the walker
  // Steps whose image index their sheet does not hold: {action, step}.
  std::vector<std::pair<int, int>> imageless;
};

const std::vector<Expected>& Table() {
  // clang-format off
  static const std::vector<Expected> kTable{
      {.number = 1, .name = "Torvane", .title = "Torvaneスクリーンセーバー", .assetDir = "torvane", .actionCount = 10, .sequenceCapacity = 20, .noPause = {6, 7}, .movingPair = {8, 9}, .imageless = {}},
      {.number = 2, .name = "Esmerod", .title = "Esmerodスクリーンセーバー", .assetDir = "esmerod", .actionCount = 10, .sequenceCapacity = 20, .noPause = {6, 7}, .movingPair = {8, 9}, .imageless = {{9, 0}}},
      {.number = 3, .name = "Pivelle", .title = "Pivelleスクリーンセーバー", .assetDir = "pivelle", .actionCount = 8, .sequenceCapacity = 20, .noPause = {6, 7}, .movingPair = {kNone, kNone}, .imageless = {}},
      {.number = 4, .name = "Nollis", .title = "Nollisスクリーンセーバー", .assetDir = "nollis", .actionCount = 10, .sequenceCapacity = 20, .noPause = {6, 7}, .movingPair = {8, 9}, .imageless = {{9, 0}}},
      {.number = 5, .name = "Orlinde", .title = "Orlindeスクリーンセーバー", .assetDir = "orlinde", .actionCount = 14, .sequenceCapacity = 15, .noPause = {}, .movingPair = {4, 5}, .imageless = {}},
      {.number = 6, .name = "Kestrow", .title = "Kestrowクリーンセーバー", .assetDir = "kestrow", .actionCount = 10, .sequenceCapacity = 20, .noPause = {6, 7}, .movingPair = {8, 9}, .imageless = {}},
      {.number = 7, .name = "Sallowe", .title = "Salloweクリーンセーバー", .assetDir = "sallowe", .actionCount = 10, .sequenceCapacity = 20, .noPause = {6, 7}, .movingPair = {4, 5}, .imageless = {}},
      {.number = 8, .name = "Draymont", .title = "Draymontスクリーンセーバー", .assetDir = "draymont", .actionCount = 10, .sequenceCapacity = 20, .noPause = {6, 7}, .movingPair = {8, 9}, .imageless = {}},
      {.number = 9, .name = "Wendrick", .title = "Wendrickスクリーンセーバー", .assetDir = "wendrick", .actionCount = 10, .sequenceCapacity = 20, .noPause = {6, 7}, .movingPair = {8, 9}, .imageless = {}},
      {.number = 10, .name = "Gorvath", .title = "Gorvathクリーンセーバー", .assetDir = "gorvath", .actionCount = 10, .sequenceCapacity = 15, .noPause = {}, .movingPair = {8, 9}, .imageless = {}},
      {.number = 11, .name = "Lunetta", .title = "Lunettaクリーンセーバー", .assetDir = "lunetta", .actionCount = 10, .sequenceCapacity = 15, .noPause = {}, .movingPair = {8, 9}, .imageless = {}},
      {.number = 12, .name = "Carrowin", .title = "Carrowinスクリーンセーバー", .assetDir = "carrowin", .actionCount = 10, .sequenceCapacity = 15, .noPause = {}, .movingPair = {8, 9}, .imageless = {}},
  };
  // clang-format on
  return kTable;
}

// The profile of a row, found in the list by its name.
const CharacterProfile& ProfileOf(const Expected& e) {
  for (const CharacterProfile* p : profiles::AllProfiles()) {
    if (p->registryName == e.name) return *p;
  }
  ADD_FAILURE() << e.name << " is not in the character list";
  return *profiles::AllProfiles()[0];
}

// The profile of a profile number.
const CharacterProfile& ProfileNumbered(int number) {
  for (const Expected& e : Table()) {
    if (e.number == number) return ProfileOf(e);
  }
  ADD_FAILURE() << "no profile " << number;
  return *profiles::AllProfiles()[0];
}

// Number of images a sequence shows: steps 0 .. n − 1, the last one being
// the step IsLastStep answers true for.
int ShownSteps(const CharacterProfile& p, int action) {
  int step = 0;
  while (!p.IsLastStep(action, step) && step < kMaxSequence) ++step;
  return step + 1;
}

// ---- Names -----------------------------------------------------------------------

TEST(AllProfiles, NamesTitlesAndSettingsKey) {
  for (const Expected& e : Table()) {
    const CharacterProfile& p = ProfileOf(e);
    SCOPED_TRACE(e.name);
    EXPECT_EQ(p.number, e.number);
    EXPECT_EQ(p.registryName, e.name);
    EXPECT_EQ(p.displayName, e.name);
    EXPECT_EQ(p.appTitle, e.title);
    EXPECT_EQ(p.assetDir, e.assetDir);
    EXPECT_EQ(SettingsKeyPath(p),
              "Software\\Varnholt\\Quillmere ScreenSaver\\" + std::string(e.name));
  }
}

TEST(AllProfiles, TheListHoldsTheTwelveInProfileOrder) {
  const auto all = profiles::AllProfiles();
  ASSERT_GE(all.size(), Table().size());
  for (std::size_t i = 0; i < Table().size(); ++i) EXPECT_EQ(all[i], &ProfileOf(Table()[i])) << i;
}

// Every character of the list, the twelve and any added later: names derived
// from the one name, numbers unique, the invariants every profile keeps.
TEST(AllProfiles, EveryListedCharacterIsNamedFromItsOneName) {
  std::set<int> numbers;
  for (const CharacterProfile* p : profiles::AllProfiles()) {
    SCOPED_TRACE(p->registryName);
    EXPECT_TRUE(numbers.insert(p->number).second) << "profile number " << p->number << " twice";
    EXPECT_EQ(p->displayName, p->registryName);
    std::string folder(p->registryName);
    for (char& c : folder) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(p->assetDir, folder);
    EXPECT_TRUE(p->appTitle.starts_with(p->registryName));
    EXPECT_TRUE(p->appTitle.ends_with("クリーンセーバー"));
    EXPECT_EQ(FirstViolation(*p), "");
  }
}

// ---- Sequences -------------------------------------------------------------------

TEST(AllProfiles, EverySequenceKeepsTheInvariants) {
  int longest = 0;
  std::vector<std::string> longestAt;
  for (const Expected& e : Table()) {
    const CharacterProfile& p = ProfileOf(e);
    SCOPED_TRACE(e.name);
    ASSERT_EQ(p.ActionCount(), e.actionCount);
    ASSERT_EQ(p.actionSheet.size(), std::size_t(e.actionCount));
    ASSERT_EQ(p.frameSequence.size(), std::size_t(e.actionCount));
    EXPECT_EQ(p.sequenceCapacity, e.sequenceCapacity);
    ASSERT_GE(p.sheets.size(), 4u);
    ASSERT_LE(p.sheets.size(), 7u);
    EXPECT_EQ(p.sheets[0].boxWidth, 64);
    EXPECT_EQ(p.sheets[0].boxHeight, 64);
    EXPECT_EQ(p.sheets[0].frameWidth, 64);
    EXPECT_EQ(p.sheets[0].frameHeight, 64);

    std::vector<std::pair<int, int>> outside;
    for (int a = 0; a < p.ActionCount(); ++a) {
      SCOPED_TRACE("action " + std::to_string(a));
      const int slot = p.SheetFor(a);
      ASSERT_GE(slot, 0);
      ASSERT_LT(std::size_t(slot), p.sheets.size());
      if (a < kWalkingDirections) {
        EXPECT_EQ(slot, 0) << "walking uses slot 0";
      }

      const int n = ShownSteps(p, a);
      EXPECT_GE(n, 2);
      EXPECT_LE(n + 1, p.sequenceCapacity) << "the sequence and its SequenceEnd fit";
      ASSERT_LT(n, kMaxSequence);
      EXPECT_EQ(p.frameSequence[std::size_t(a)][std::size_t(n)], SequenceEnd);
      if (a < kWalkingDirections) {
        EXPECT_EQ(n, 8);
      }
      if (n > longest) longestAt.clear();
      if (n >= longest) {
        longest = n;
        longestAt.push_back(std::string(e.name) + " " + std::to_string(a));
      }

      const int count = p.sheets[std::size_t(slot)].imageCount;
      for (int s = 0; s < n; ++s) {
        const int image = p.ImageAt(a, s);
        EXPECT_NE(image, SequenceEnd);
        if (image < 0 || image >= count) {
          outside.push_back({a, s});
          EXPECT_EQ(image, count) << "step " << s << ": one past the sheet's last image";
        }
      }
    }
    EXPECT_EQ(outside, e.imageless);
    std::vector<std::pair<int, int>> declared;
    for (const SequenceStep& s : p.imagelessSteps) declared.push_back({s.action, s.step});
    EXPECT_EQ(declared, e.imageless) << "the profile marks exactly the steps without an image";
  }
  EXPECT_EQ(longest, 18);
  EXPECT_EQ(longestAt, (std::vector<std::string>{"Sallowe 6", "Sallowe 7"}));
}

// ---- Behaviour variants ----------------------------------------------------------

TEST(AllProfiles, ChooseActionTakesThePairByFacing) {
  for (const Expected& e : Table()) {
    const CharacterProfile& p = ProfileOf(e);
    SCOPED_TRACE(e.name);
    std::vector<int> up;
    std::vector<int> down;
    for (int a = kFirstSpecialAction; a < e.actionCount; ++a) (a % 2 == 0 ? up : down).push_back(a);
    for (int d : {UpLeft, UpRight, DownLeft, DownRight}) {
      std::vector<int> chosen;
      for (int k = 0; k < p.pairCount; ++k) chosen.push_back(p.ChooseAction(d, k));
      EXPECT_EQ(chosen, d == UpLeft || d == UpRight ? up : down) << "direction " << d;
    }
    EXPECT_EQ(p.ChooseAction(UpLeft, 0), 4);
    EXPECT_EQ(p.ChooseAction(DownRight, p.pairCount - 1), e.actionCount - 1);
  }
}

TEST(AllProfiles, OnlyTheNoPauseActionsGoStraightOn) {
  for (const Expected& e : Table()) {
    const CharacterProfile& p = ProfileOf(e);
    SCOPED_TRACE(e.name);
    for (int a = kFirstSpecialAction; a < e.actionCount; ++a) {
      const bool straightOn = std::find(e.noPause.begin(), e.noPause.end(), a) != e.noPause.end();
      EXPECT_EQ(p.PausesAfter(a), !straightOn) << "action " << a;
    }
  }
}

TEST(AllProfiles, TheMovingPairCarriesTheWalker45AcrossAnd30Down) {
  for (const Expected& e : Table()) {
    const CharacterProfile& p = ProfileOf(e);
    SCOPED_TRACE(e.name);
    for (int a = 0; a < e.actionCount; ++a) {
      const int sign = a == e.movingPair[0] ? 1 : a == e.movingPair[1] ? -1 : 0;
      int dx = 0;
      int dy = 0;
      for (int s = 0; s < kMaxSequence; ++s) {
        const Shift expected =
            sign != 0 && s >= 2 && s <= 6 ? Shift{.dx = std::int16_t(9 * sign), .dy = 6} : Shift{};
        EXPECT_EQ(p.ActionShift(a, s), expected) << "action " << a << " step " << s;
      }
      // The steps an action reaches after its first.
      for (int s = 1; s < ShownSteps(p, a); ++s) {
        dx += p.ActionShift(a, s).dx;
        dy += p.ActionShift(a, s).dy;
      }
      EXPECT_EQ(dx, 45 * sign) << "action " << a;
      EXPECT_EQ(dy, sign != 0 ? 30 : 0) << "action " << a;
    }
  }
}

// Every named draw offset, at the steps around each change; every other slot
// of every profile has none at any step.
TEST(AllProfiles, DrawOffsets) {
  struct Case {
    int profile, slot, step;
    Shift offset;
  };
  const Case cases[] = {
      {1, 1, 0, {0, 8}},   {1, 1, 6, {0, 8}},   {1, 1, 7, {32, 8}}, {1, 1, 10, {32, 8}},
      {1, 3, 0, {0, 0}},   {1, 3, 4, {0, 0}},   {1, 3, 5, {32, 0}}, {1, 3, 8, {32, 0}},
      {2, 4, 0, {0, 8}},   {2, 4, 14, {0, 8}},  {3, 3, 0, {8, 16}}, {3, 3, 15, {8, 16}},
      {4, 3, 0, {0, 8}},   {4, 3, 8, {0, 8}},   {6, 3, 0, {0, 16}}, {6, 3, 8, {0, 16}},
      {6, 4, 0, {0, 8}},   {6, 4, 9, {0, 8}},   {8, 3, 0, {8, 0}},  {8, 3, 12, {8, 0}},
      {8, 4, 0, {8, 0}},   {8, 4, 12, {8, 0}},  {9, 2, 0, {40, 0}}, {9, 2, 7, {40, 0}},
      {9, 4, 0, {40, 0}},  {9, 4, 6, {40, 0}},  {9, 3, 0, {0, 0}},  {9, 3, 3, {0, 0}},
      {9, 3, 4, {40, 16}}, {9, 3, 8, {40, 16}},
  };
  for (const Case& c : cases) {
    const CharacterProfile& p = ProfileNumbered(c.profile);
    EXPECT_EQ(p.DrawOffset(c.slot, c.step), c.offset)
        << p.displayName << " slot " << c.slot << " step " << c.step;
  }
  for (const Expected& e : Table()) {
    const CharacterProfile& p = ProfileOf(e);
    for (int slot = 0; slot < int(p.sheets.size()); ++slot) {
      const bool named = std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) {
        return c.profile == e.number && c.slot == slot;
      });
      if (named) continue;
      for (int s = 0; s < kMaxSequence; ++s) {
        EXPECT_EQ(p.DrawOffset(slot, s), Shift{}) << e.name << " slot " << slot << " step " << s;
      }
    }
  }
}

// ---- The engine drawing each profile ----------------------------------------------

constexpr gfx::Size kScreen{480, 360};

// Two contents of one profile with the same seed and clock, one with visible
// sprites and one whose sprites are all transparent. Where their screens
// differ, a sprite is drawn; outside this frame's sprite rectangles they must
// agree, or something was left behind.
class DrawnAndBlank {
 public:
  DrawnAndBlank(const CharacterProfile& profile, std::uint32_t seed, const SaverSettings& settings)
      : profile_(profile),
        drawn(kScreen, seed, profile, testing::MakeTestArt(profile)),
        blank(kScreen, seed, profile,
              testing::MakeTestArt(profile, testing::Sprites::Transparent)) {
    Both([&](Harness& h) { h.Build(settings); });
  }

  void Both(const std::function<void(Harness&)>& f) {
    f(drawn);
    f(blank);
  }

  // The bounding box of the pixels where the two screens differ.
  gfx::Rect DifferenceBox() const {
    int left = kScreen.width, top = kScreen.height, right = 0, bottom = 0;
    const gfx::Bitmap& a = drawn.content.State().BackBuffer;
    const gfx::Bitmap& b = blank.content.State().BackBuffer;
    for (int y = 0; y < kScreen.height; ++y) {
      for (int x = 0; x < kScreen.width; ++x) {
        if (a.GetPixel(x, y) == b.GetPixel(x, y)) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
    }
    if (right == 0) return {};
    return {left, top, right - left, bottom - top};
  }

  // The sprite rectangle by its definition: the placement box anchored at the
  // cell's bottom-right corner, shifted by the draw offset.
  gfx::Rect SpriteRect(const Walker& w) const {
    const int slot = profile_.SheetFor(w.action);
    const SheetSlot& box = profile_.sheets[std::size_t(slot)];
    const Shift off = profile_.DrawOffset(slot, w.step);
    return {w.x + 64 - box.boxWidth + off.dx, w.y + 64 - box.boxHeight + off.dy, box.boxWidth,
            box.boxHeight};
  }

  // Pixels outside this frame's sprite rectangles where the two differ.
  int Traces() const {
    const SceneState& a = drawn.content.State();
    const SceneState& b = blank.content.State();
    std::vector<gfx::Rect> sprites;
    for (int i = 0; i < drawn.content.Settings().Member; ++i) {
      sprites.push_back(SpriteRect(a.walkers[std::size_t(i)]));
    }
    int traces = 0;
    for (int y = 0; y < a.ScreenHeight; ++y) {
      const std::uint32_t* ra = a.BackBuffer.Row(y);
      const std::uint32_t* rb = b.BackBuffer.Row(y);
      for (int x = 0; x < a.ScreenWidth; ++x) {
        if (ra[x] == rb[x]) continue;
        const bool inSprite = std::any_of(sprites.begin(), sprites.end(), [&](const gfx::Rect& r) {
          return x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom();
        });
        traces += inSprite ? 0 : 1;
      }
    }
    return traces;
  }

 private:
  const CharacterProfile& profile_;

 public:
  Harness drawn;
  Harness blank;
};

// Speed 4: the frames after BuildScene alternate idle (drawn where the walkers
// stand) and move (one turn each).
constexpr SaverSettings kOneWalker{
    .Color = 0, .Delay = 600, .Member = 1, .Speed = 4, .SolidMode = 1};

void SetActing(Walker& w, int x, int y, int action, int step) {
  w.x = w.prevX = std::int16_t(x);
  w.y = w.prevY = std::int16_t(y);
  w.action = w.prevAction = std::int16_t(action);
  w.step = w.prevStep = std::int16_t(step);
  w.state = WalkerState::Acting;
  w.savedDirection = action % 2 == 0 ? UpLeft : DownLeft;
}

gfx::ColorRef SpriteColor(const ParadeArt& art, int slot, int image, int x, int y) {
  const gfx::SpriteSheet& sheet = art.sheets[std::size_t(slot)];
  const gfx::Rect r = sheet.ImageRect(image);
  return sheet.colors.GetPixel(r.x + x, r.y + y);
}

// A walker at (200, 150) showing one step of an action: where the image
// lands (left x + 64 − box width + dx, top y + 64 − box height + dy, the
// image's own size) and the rectangle saved under it (the box). Then it acts
// on until it walks again, and nothing is left behind.
TEST(AllProfilesDrawn, EachImageLandsInItsBoxAndLeavesNoTrace) {
  struct Case {
    const char* what;
    int profile, action, step;
    int image;            // kNone: nothing is drawn
    gfx::Rect imageRect;  // empty when nothing is drawn
    gfx::Size saved;
  };
  // clang-format off
  const Case cases[] = {
      {"profile 1 action 4 before step 7: 8 lower", 1, 4, 6, 6, {168, 126, 96, 96}, {96, 96}},
      {"profile 1 action 4 from step 7: 32 right, 8 lower", 1, 4, 7, 7, {200, 126, 96, 96}, {96, 96}},
      {"profile 1 action 4 holding image 7", 1, 4, 10, 7, {200, 126, 96, 96}, {96, 96}},
      {"profile 1 action 6 from step 5: 32 right", 1, 6, 5, 5, {192, 134, 104, 80}, {104, 80}},
      {"profile 2 action 9 step 0: image 12 of 12", 2, 9, 0, kNone, {}, {80, 72}},
      {"profile 2 action 9 step 1: image 11", 2, 9, 1, 11, {184, 142, 80, 72}, {80, 72}},
      {"profile 2 action 7: 8 lower", 2, 7, 0, 8, {192, 150, 72, 72}, {72, 72}},
      {"profile 3 action 7: 8 right, 16 lower", 3, 7, 0, 0, {200, 142, 72, 88}, {72, 88}},
      {"profile 4 action 9 step 0: image 12 of 12", 4, 9, 0, kNone, {}, {88, 72}},
      {"profile 4 action 9 step 1: image 11", 4, 9, 1, 11, {176, 142, 88, 72}, {88, 72}},
      {"profile 5 action 10", 5, 10, 3, 2, {160, 126, 104, 88}, {104, 88}},
      {"profile 6 action 7: 16 lower", 6, 7, 0, 3, {176, 142, 88, 88}, {88, 88}},
      {"profile 8 action 6: 8 right", 8, 6, 0, 0, {192, 142, 80, 72}, {80, 72}},
      {"profile 9 action 6 step 3: no shift", 9, 6, 3, 3, {160, 134, 104, 80}, {104, 80}},
      {"profile 9 action 6 step 4: 40 right, 16 lower", 9, 6, 4, 4, {200, 150, 104, 80}, {104, 80}},
      {"profile 9 action 5: 40 right", 9, 5, 0, 4, {200, 118, 104, 96}, {104, 96}},
      {"profile 10 action 7: 84 of a 96-wide box, 32 left of x", 10, 7, 0, 6, {168, 142, 84, 72}, {96, 72}},
      {"profile 12 action 6: a box 73 high", 12, 6, 0, 0, {176, 141, 88, 73}, {88, 73}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CharacterProfile& p = ProfileNumbered(c.profile);
    DrawnAndBlank run(p, 5, kOneWalker);
    run.Both([&](Harness& h) { SetActing(h.walker(0), 200, 150, c.action, c.step); });
    run.Both([](Harness& h) { h.Frame(10); });  // idle: drawn where it stands

    ASSERT_EQ(run.DifferenceBox(), c.imageRect);
    const SceneState& s = run.drawn.content.State();
    EXPECT_EQ(s.SaveUnder[0].GetSize(), c.saved);
    if (c.image != kNone) {
      // The middle of the image shows the image the sequence names.
      const int fx = c.imageRect.width / 2;
      const int fy = c.imageRect.height / 2;
      EXPECT_EQ(s.BackBuffer.GetPixel(c.imageRect.x + fx, c.imageRect.y + fy),
                SpriteColor(run.drawn.art, p.SheetFor(c.action), c.image, fx, fy));
    }
    // The shadow goes on under every step, drawn or not: the picture shows
    // in the middle of the ellipse wherever no sprite covers it.
    const gfx::Bitmap& blankScreen = run.blank.content.State().BackBuffer;
    EXPECT_EQ(blankScreen.GetPixel(232, 150 + 43 + 10),
              run.drawn.content.PicturePixel(232, 150 + 43 + 10));

    // Act on, pause and walk again: nothing may stay behind at any frame.
    bool walkedAgain = false;
    for (int frame = 0; frame < 60; ++frame) {
      run.Both([](Harness& h) { h.Frame(10); });
      ASSERT_EQ(run.Traces(), 0) << "frame " << frame;
      walkedAgain |= s.walkers[0].state == WalkerState::Walking;
    }
    EXPECT_TRUE(walkedAgain);
  }
}

// Twenty walkers of each profile, every kind of turn, background switches:
// no sprite is left behind anywhere, and every special action is seen.
TEST(AllProfilesDrawn, LongRunsLeaveNoTrace) {
  constexpr SaverSettings kBusy{.Color = 0, .Delay = 1, .Member = 20, .Speed = 5, .SolidMode = 1};
  for (const Expected& e : Table()) {
    SCOPED_TRACE(e.name);
    DrawnAndBlank run(ProfileOf(e), 1000 + std::uint32_t(e.number), kBusy);
    std::set<int> seen;
    for (int frame = 0; frame < 1500; ++frame) {
      run.Both([](Harness& h) { h.Frame(5); });
      for (const Walker& w : run.drawn.content.State().walkers) seen.insert(w.action);
      if (frame % 25 == 24) {
        ASSERT_EQ(run.Traces(), 0) << "frame " << frame;
      }
    }
    EXPECT_EQ(int(seen.size()), e.actionCount) << "every action code was played";
  }
}

}  // namespace
}  // namespace parade
