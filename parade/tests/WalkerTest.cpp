// Walker turns: moves and bounces, runs, turns and action choice, acting,
// pausing and resuming. Each test drives walker slot 0 alone on a 640 × 480
// screen at Speed 5, so that every frame is a move frame with one turn.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "parade/profiles/Profiles.h"
#include "parade/tests/Draws.h"
#include "parade/tests/Fakes.h"

namespace parade {
namespace {

using testing::Harness;
using testing::Lcg;
using testing::SeedWhere;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Holds one running scene that a test steers by writing walker 0 directly and then running frames.
// Expected draws come from an Lcg started at the same seed, read in the order in which the walker
// draws.
class WalkerTurn : public ::testing::Test {
 protected:
  WalkerTurn() : h({kWidth, kHeight}, 11) {
    h.Build({.Color = 0, .Delay = 600, .Member = 1, .Speed = 5, .SolidMode = 1});
  }

  // Puts walker 0 somewhere with a state; the rest keep their values.
  Walker& Set(int x, int y, int action, int step = 0, WalkerState state = WalkerState::Walking,
              int runCount = 5) {
    // savedDirection and pauseCount are left alone, so a test that starts in the middle of an
    // action sets what it needs through the returned reference.
    Walker& w = h.walker(0);
    w.x = std::int16_t(x);
    w.y = std::int16_t(y);
    w.action = std::int16_t(action);
    w.step = std::int16_t(step);
    w.state = state;
    w.runCount = std::int16_t(runCount);
    return w;
  }
  // One turn with the random source at seed.
  const Walker& TurnWith(std::uint32_t seed) {
    // Seeding just before the frame makes the turn's first draw the seed's first value, which an
    // Lcg with that seed then repeats.
    h.random.Seed(seed);
    h.Frame();
    return h.walker(0);
  }

  Harness h;
};

// Where a walker lands after its move decides the bounce; the last edge test
// that holds (left, top, right, bottom) wins.
struct BounceCase {
  const char* name;
  int x, y, action;
  int bounced;
};

// Positions are those before the move of 6 across and 4 down, and the plain cases land one pixel
// past a limit: −15 − 6 = −21 against −20, 591 + 6 = 597 against 596, −51 − 4 = −55 against −54,
// 423 + 4 = 427 against 426. In a corner both parts of the direction turn round.
const BounceCase kBounceCases[] = {
    {"left, up", -15, 200, UpLeft, UpRight},
    {"left, down", -15, 200, DownLeft, DownRight},
    {"top, left", 300, -51, UpLeft, DownLeft},
    {"top, right", 300, -51, UpRight, DownRight},
    {"right, up", 591, 200, UpRight, UpLeft},
    {"right, down", 591, 200, DownRight, DownLeft},
    {"bottom, left", 300, 423, DownLeft, UpLeft},
    {"bottom, right", 300, 423, DownRight, UpRight},
    {"top-left corner", -15, -51, UpLeft, DownRight},
    {"top-right corner", 591, -51, UpRight, DownLeft},
    {"bottom-left corner", -15, 423, DownLeft, UpRight},
    {"bottom-right corner", 591, 423, DownRight, UpLeft},
    // Two edges where the earlier edge's rule would answer differently.
    {"top outranks left", -30, -51, UpRight, DownRight},
    {"bottom outranks right", 603, 423, DownLeft, UpLeft},
    {"bottom outranks right, moving up", 610, 440, UpRight, UpLeft},
    // Edges that the direction already points away from.
    {"left, already moving right", -40, 200, DownRight, DownRight},
    {"bottom, already moving up", 300, 440, UpLeft, UpLeft},
};

TEST_F(WalkerTurn, BouncesByEdgeAndDirection) {
  for (const BounceCase& c : kBounceCases) {
    SCOPED_TRACE(c.name);
    Set(c.x, c.y, c.action, /*step=*/3);
    const int dx = (c.action == UpRight || c.action == DownRight) ? 6 : -6;
    const int dy = (c.action == DownLeft || c.action == DownRight) ? 4 : -4;
    const Walker& w = TurnWith(77);
    EXPECT_EQ(w.x, c.x + dx);
    EXPECT_EQ(w.y, c.y + dy);
    EXPECT_EQ(w.action, c.bounced);
    EXPECT_EQ(w.step, 3) << "a bounce does not advance the step";
    Lcg r{77};
    EXPECT_EQ(w.runCount, std::int16_t(r.Draw(4) + 2)) << "a bounce starts a new run";
    EXPECT_EQ(w.prevX, c.x);
    EXPECT_EQ(w.prevY, c.y);
    EXPECT_EQ(w.prevAction, c.action);
    EXPECT_EQ(w.prevStep, 3);
  }
}

TEST_F(WalkerTurn, BeyondTheLeftEdgeMovingRightKeepsGoingWithAFrozenStep) {
  Set(-40, 200, UpRight, /*step=*/5);
  const std::uint32_t seeds[] = {3, 4, 5};
  for (int turn = 0; turn < 3; ++turn) {  // x: −34, −28, −22, all beyond −20
    const Walker& w = TurnWith(seeds[turn]);
    EXPECT_EQ(w.x, -40 + 6 * (turn + 1));
    EXPECT_EQ(w.action, UpRight);
    EXPECT_EQ(w.step, 5);
    Lcg r{seeds[turn]};
    EXPECT_EQ(w.runCount, std::int16_t(r.Draw(4) + 2)) << "redrawn on every turn";
  }
  // Being past the edge counts as a bounce even with the direction unchanged, which held the step
  // at 5; at −16 the limit of −20 no longer applies and the step moves on.
  const Walker& w = TurnWith(6);  // x = −16: inside again
  EXPECT_EQ(w.x, -16);
  EXPECT_EQ(w.step, 6);
}

TEST_F(WalkerTurn, StepsThroughTheSequenceWithoutDrawing) {
  Set(300, 200, DownLeft, /*step=*/3, WalkerState::Walking, /*runCount=*/4);
  const std::uint32_t before = h.random.State();
  h.Frame();
  EXPECT_EQ(h.walker(0).step, 4);
  EXPECT_EQ(h.walker(0).x, 294);
  EXPECT_EQ(h.walker(0).y, 204);
  // The last step of the sequence: the run goes on from step 0 in the same direction.
  Set(300, 200, DownLeft, /*step=*/7, WalkerState::Walking, /*runCount=*/4);
  h.Frame();
  EXPECT_EQ(h.walker(0).step, 0);
  EXPECT_EQ(h.walker(0).runCount, 3);
  EXPECT_EQ(h.walker(0).action, DownLeft);
  EXPECT_EQ(h.random.State(), before) << "no draw until a run ends";
}

// A run that ends: runCount, then the one-in-four draw, then the coin.
TEST_F(WalkerTurn, RunEndsInARightAngleTurn) {
  // Rows are the direction before the turn, columns the coin; an entry changes either the
  // left-right or the up-down part, never both.
  const int turns[4][2] = {
      {UpRight, DownLeft}, {UpLeft, DownRight}, {UpLeft, DownRight}, {UpRight, DownLeft}};
  for (int direction = 0; direction < 4; ++direction) {
    for (int coin = 0; coin < 2; ++coin) {
      SCOPED_TRACE(::testing::Message() << "direction " << direction << " coin " << coin);
      // The predicate gets its own copy of the generator and reads it as the walker will: the
      // first value goes to runCount and is skipped, the second must be nonzero to choose a turn
      // over an action, the third is the coin.
      const std::uint32_t seed = SeedWhere([&](Lcg r) {
        r.Next();
        return r.Draw(4) != 0 && (r.Draw(2) != 0) == (coin != 0);
      });
      Set(300, 200, direction, /*step=*/7, WalkerState::Walking, /*runCount=*/1);
      const Walker& w = TurnWith(seed);
      Lcg r{seed};
      EXPECT_EQ(w.runCount, std::int16_t(r.Draw(4) + 2));
      EXPECT_EQ(w.action, turns[direction][coin]);
      EXPECT_EQ(w.state, WalkerState::Walking);
      EXPECT_EQ(w.step, 0);
    }
  }
}

TEST_F(WalkerTurn, RunEndsInAnActionOfTheFacingPair) {
  for (int direction = 0; direction < 4; ++direction) {
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(::testing::Message() << "direction " << direction << " pair " << k);
      const std::uint32_t seed = SeedWhere([&](Lcg r) {
        r.Next();
        if (r.Draw(4) != 0) return false;
        const std::uint32_t v = r.Next();
        // v × 3 / 32767 is 0 up to 10922, 1 up to 21844 and 2 from there; only 32767 itself gives
        // 3. Pair 2 asks for that value so that the limit is exercised.
        return k == 2 ? v == 32767
                      : v * 3 / 32767 == std::uint32_t(k);  // the top draw is limited to 2
      });
      Set(300, 200, direction, /*step=*/7, WalkerState::Walking, /*runCount=*/1);
      const Walker& w = TurnWith(seed);
      Lcg r{seed};
      EXPECT_EQ(w.runCount, std::int16_t(r.Draw(4) + 2));
      EXPECT_EQ(w.state, WalkerState::Acting);
      EXPECT_EQ(w.savedDirection, direction);
      // From DownLeft onwards the second action of the pair is taken: pair 1 from DownRight gives
      // 4 + 2 + 1 = 7.
      EXPECT_EQ(w.action, 4 + 2 * k + (direction >= DownLeft ? 1 : 0));
      EXPECT_EQ(w.step, 0);
      // The walker still takes its 6 pixels in the old direction on the turn that starts the
      // action.
      EXPECT_EQ(w.x, 300 + (direction == UpRight || direction == DownRight ? 6 : -6));
    }
  }
}

// An action from step 0 to the walk after it: how many turns show its last
// image, and where the walker heads afterwards.
TEST_F(WalkerTurn, ActionsHoldTheirLastImageThenTurnAtARightAngle) {
  struct Case {
    int action;
    int holdTurns;  // turns that show the last image
  };
  const Case cases[] = {{4, 8}, {5, 8}, {6, 2}, {7, 2}, {8, 8}, {9, 8}};
  const CharacterProfile& p = profiles::Torvane();
  for (const Case& c : cases) {
    for (const std::uint32_t seed : {21u, 22u, 23u}) {
      SCOPED_TRACE(::testing::Message() << "action " << c.action << " seed " << seed);
      const int saved = c.action % 2 == 0 ? UpLeft : DownRight;
      Walker& start = Set(300, 100, c.action, 0, WalkerState::Acting);
      start.savedDirection = std::int16_t(saved);
      h.random.Seed(seed);
      int last = 0;
      while (!p.IsLastStep(c.action, last)) ++last;
      int hold = 0;
      int turns = 0;
      while (h.walker(0).state != WalkerState::Walking && turns < 50) {
        h.Frame();
        ++turns;
        const Walker& w = h.walker(0);
        // Pausing and resuming keep the action and its last image, so those turns count too. Where
        // a pause follows, they are one turn reaching the image, one entering the pause and six
        // pausing, 8 in all; actions 6 and 7 do without those six and show it for 2.
        if (w.action == c.action && w.step == last) ++hold;
      }
      const Walker& w = h.walker(0);
      EXPECT_EQ(hold, c.holdTurns);
      // The turn that reaches the last image is in both counts, but the final one, which starts
      // walking, is only in turns, so the plain sum fits: action 4 takes 10 + 8 = 18.
      EXPECT_EQ(turns, last + c.holdTurns);
      EXPECT_EQ(w.step, 0);
      // Flipping bit 0 or bit 1 of the direction changes one part of it; flipping both would send
      // the walker straight back.
      EXPECT_TRUE(w.action == (saved ^ 1) || w.action == (saved ^ 2))
          << "new direction " << w.action;
      EXPECT_GE(w.runCount, 2);
      EXPECT_LE(w.runCount, 6);
    }
  }
}

TEST_F(WalkerTurn, PausesForSixTurnsAfterAPausingAction) {
  Walker& w = Set(300, 100, 4, /*step=*/10, WalkerState::Acting);
  w.savedDirection = UpRight;
  // A stale count, so that the 0 expected below shows that entering the pause resets it.
  w.pauseCount = 9;
  h.Frame();
  EXPECT_EQ(h.walker(0).state, WalkerState::Pausing);
  EXPECT_EQ(h.walker(0).pauseCount, 0);
  EXPECT_EQ(h.walker(0).step, 10) << "the last image stays";
  for (int turn = 1; turn <= 6; ++turn) {
    h.Frame();
    EXPECT_EQ(h.walker(0).pauseCount, turn);
    EXPECT_EQ(h.walker(0).state, turn < 6 ? WalkerState::Pausing : WalkerState::Resuming);
  }
  const std::uint32_t seed = 1234;
  h.random.Seed(seed);
  h.Frame();
  Lcg r{seed};
  EXPECT_EQ(h.walker(0).state, WalkerState::Walking);
  EXPECT_EQ(h.walker(0).runCount, std::int16_t(r.Draw(4) + 2));
  EXPECT_EQ(h.walker(0).action, r.Draw(2) != 0 ? DownRight : UpLeft);
  EXPECT_EQ(h.walker(0).x, 300) << "resuming does not move";
  EXPECT_EQ(h.walker(0).y, 100);
}

TEST_F(WalkerTurn, TheMovingPairShiftsOnSteps2To6) {
  struct Case {
    int action;
    int dx;
  };
  for (const Case c : {Case{8, 9}, Case{9, -9}}) {
    SCOPED_TRACE(c.action);
    Set(300, 100, c.action, 0, WalkerState::Acting);
    int x = 300;
    int y = 100;
    for (int step = 1; step <= 9; ++step) {
      h.Frame();
      // Five shifting steps make 45 pixels across and 30 down; steps 1 and 7 to 9 hold the
      // position.
      if (step >= 2 && step <= 6) {
        x += c.dx;
        y += 6;
      }
      EXPECT_EQ(h.walker(0).step, step);
      EXPECT_EQ(h.walker(0).x, x) << "step " << step;
      EXPECT_EQ(h.walker(0).y, y) << "step " << step;
    }
    EXPECT_EQ(x, 300 + 5 * c.dx);
    EXPECT_EQ(y, 130);
  }
}

TEST_F(WalkerTurn, AMovingActionIgnoresTheBottomEdgeUntilItWalksAgain) {
  // The action carries the walker 5 × 6 = 30 pixels down, from 420 to 450, well past the limit of
  // 426, where a walking one would bounce.
  Walker& start = Set(300, 420, 9, 0, WalkerState::Acting);  // bottom bounce from y > 426
  start.savedDirection = DownLeft;
  const std::uint32_t seed = SeedWhere([](Lcg r) {
    r.Next();
    return r.Draw(2) != 0;  // resumes DownRight
  });
  while (h.walker(0).state != WalkerState::Resuming) h.Frame();
  EXPECT_EQ(h.walker(0).y, 450) << "30 pixels down without a bounce";
  EXPECT_EQ(h.walker(0).x, 255);
  TurnWith(seed);
  EXPECT_EQ(h.walker(0).action, DownRight);
  // The resuming turn only picked the direction; this one moves 4 down to 454, finds the edge and
  // turns DownRight into UpRight without advancing the step.
  TurnWith(99);
  EXPECT_EQ(h.walker(0).y, 454);
  EXPECT_EQ(h.walker(0).action, UpRight) << "the first walking turn bounces";
  EXPECT_EQ(h.walker(0).step, 0);
}

TEST_F(WalkerTurn, OnlyActiveSlotsChange) {
  const std::array<Walker, kWalkerSlots> before = h.content.State().walkers;
  for (int i = 0; i < 200; ++i) h.Frame();
  const SceneState& s = h.content.State();
  // Shows that walker 0 really moved; without it the loop below would also pass on a scene
  // standing still.
  EXPECT_NE(s.walkers[0].x, before[0].x);
  for (int i = 1; i < kWalkerSlots; ++i) {
    EXPECT_EQ(std::memcmp(&s.walkers[std::size_t(i)], &before[std::size_t(i)], sizeof(Walker)), 0)
        << i;
  }
}

}  // namespace
}  // namespace parade
