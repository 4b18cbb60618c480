/*
 * Pins the generator's exact numbers: the values drawn from known seeds, the 32-bit wrap of its
 * state, and how Draw and Choose scale one value.
 */
#include "shell/Random.h"

#include <gtest/gtest.h>

#include "shell/tests/ReferenceLcg.h"

namespace {

TEST(Random, FirstValuesForKnownSeeds) {
  // Worked by hand: state 1 -> 22695478 -> 346; the next states follow mod 2^32.
  shell::Random r(1);
  EXPECT_EQ(r.Next(), 346u);
  EXPECT_EQ(r.State(), 22695478u);
  EXPECT_EQ(r.Next(), 130u);
  EXPECT_EQ(r.Next(), 10982u);

  // A zero seed does not stick: 0 × 22695477 + 1 = 1, which draws 0, and from there the values are
  // those of seed 1.
  shell::Random zero(0);
  EXPECT_EQ(zero.Next(), 0u);  // state 1
  EXPECT_EQ(zero.Next(), 346u);
}

TEST(Random, StateWrapsModulo32Bits) {
  shell::Random r(0xFFFFFFFFu);
  // 0xFFFFFFFF × 22695477 + 1 = -22695477 + 1 (mod 2^32)
  r.Next();
  EXPECT_EQ(r.State(), std::uint32_t(0u - 22695477u + 1u));
}

TEST(Random, DrawAndChooseAtTheTop) {
  struct Case {
    std::uint32_t r, n, draw, choose;
  } cases[] = {
      {32767, 7, 7, 6}, {32766, 7, 6, 6}, {0, 7, 0, 0},           {32767, 4, 4, 3},
      {16383, 2, 0, 0}, {16384, 2, 1, 1}, {32767, 960, 960, 959},
  };
  for (const Case& c : cases) {
    // Both get the same r; at the top Draw(7) reaches 7, Choose(7) stops at 6.
    shell::Random a(shell::testing::SeedForValue(1, c.r)), b(shell::testing::SeedForValue(1, c.r));
    EXPECT_EQ(a.Draw(c.n), c.draw) << "r=" << c.r << " n=" << c.n;
    EXPECT_EQ(b.Choose(c.n), c.choose) << "r=" << c.r << " n=" << c.n;
  }
}

}  // namespace
