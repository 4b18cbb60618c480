// A million frames at 1920 × 1080 with twenty walkers on a clock that moves
// one millisecond per frame: nothing grows and the state stays sane.
#include <gtest/gtest.h>

#include <array>

#include "parade/profiles/Profiles.h"
#include "parade/tests/Fakes.h"

namespace parade {
namespace {

using testing::Harness;

constexpr int kFrames = 1'000'000;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

TEST(Soak, MillionFramesFullHdTwentyWalkers) {
  Harness h({kWidth, kHeight}, 0xC0FFEE);
  h.services.now = 0xFFF00000u;  // the tick count wraps during the run
  h.Build({.Color = 0, .Delay = 60, .Member = 20, .Speed = 2, .SolidMode = 1});
  const CharacterProfile& p = profiles::Torvane();
  int largestBox = 0;
  for (const SheetSlot& slot : p.sheets)
    largestBox = std::max(largestBox, slot.boxWidth * slot.boxHeight);

  h.Frame(1);
  std::array<const std::uint32_t*, kWalkerSlots> storage{};
  for (int i = 0; i < kWalkerSlots; ++i)
    storage[std::size_t(i)] = h.content.State().SaveUnder[std::size_t(i)].Data();
  const std::uint32_t* back = h.content.State().BackBuffer.Data();

  int switches = 0;
  std::int16_t lastPicture = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    h.Frame(1);
    const SceneState& s = h.content.State();
    if (s.PictureIndex != lastPicture) {
      ++switches;
      lastPicture = s.PictureIndex;
    }
    if (frame % 1000 != 0) continue;
    ASSERT_GE(s.BackgroundPhase, BackgroundPhase::Reveal);
    ASSERT_LE(s.BackgroundPhase, BackgroundPhase::Cover);
    ASSERT_GE(s.PhaseElapsedMs, 0);
    ASSERT_LT(s.PhaseElapsedMs, 60'000);
    ASSERT_GE(s.MoveCounter, 0);
    ASSERT_LT(s.MoveCounter, 6);
    ASSERT_EQ(s.BackBuffer.Data(), back) << "the screen buffers are never reallocated";
    for (int i = 0; i < kWalkerSlots; ++i) {
      const Walker& w = s.walkers[std::size_t(i)];
      const gfx::Bitmap& save = s.SaveUnder[std::size_t(i)];
      ASSERT_EQ(save.Data(), storage[std::size_t(i)]) << "SaveUnder " << i << " reallocated";
      ASSERT_LE(save.Width() * save.Height(), largestBox);
      // Bounces keep every cell near the screen; a moving action adds 45 across and 30 down.
      ASSERT_GE(w.x, -20 - 6 - 45) << i;
      ASSERT_LE(w.x, kWidth - 44 + 6 + 45) << i;
      ASSERT_GE(w.y, -54 - 4) << i;
      ASSERT_LE(w.y, kHeight - 54 + 4 + 30) << i;
      ASSERT_GE(w.action, 0);
      ASSERT_LT(w.action, p.ActionCount());
      ASSERT_GE(w.state, WalkerState::Walking);
      ASSERT_LE(w.state, WalkerState::Resuming);
      ASSERT_GE(w.step, 0);
      ASSERT_LT(w.step, kMaxSequence);
      ASSERT_NE(p.ImageAt(w.action, w.step), -1) << "step past the sequence";
      if (w.state == WalkerState::Walking) {
        ASSERT_LT(w.action, kWalkingDirections);
      }
      ASSERT_GE(w.runCount, 0);
      ASSERT_LE(w.runCount, 10);
    }
  }
  // 1,000 s of simulated time with a 60 s delay: eight switches.
  EXPECT_EQ(switches, 8);
  EXPECT_GT(h.services.presents, kFrames / 11);
}

}  // namespace
}  // namespace parade
