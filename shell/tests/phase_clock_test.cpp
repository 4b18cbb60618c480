#include "shell/PhaseClock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

struct ClockCase {
  const char* name;
  std::uint32_t last;
  std::int32_t elapsed;
  std::uint32_t now;
  std::int64_t limit;
  bool up;
  std::int32_t elapsedAfter;
};

TEST(PhaseClock, ReadThenTimeUp) {
  const ClockCase cases[] = {
      {"short of the limit", 1000, 0, 1400, 1000, false, 400},
      {"adds to what was counted", 1000, 250, 1400, 1000, false, 650},
      {"one short", 1000, 599, 1400, 1000, false, 999},
      {"exactly the limit", 1000, 600, 1400, 1000, true, 0},
      {"the surplus is dropped", 1000, 900, 3400, 1000, true, 0},
      {"no time", 1000, 10, 1000, 1000, false, 10},
      // The counter wrapped: only the 5 ms since 0 count, not the 21 across the wrap.
      {"wrapped", 0xFFFFFFF0u, 100, 5, 1000, false, 105},
      {"wrapped onto the limit", 0xFFFFFFF0u, 995, 5, 1000, true, 0},
      // The sum is taken in 64 bits: 32 bits would overflow to a negative sum.
      {"sum past 32 bits", 0, 2'000'000'000, 2'000'000'000, INT32_MAX, true, 0},
      // The difference of the readings is unsigned: 2^32 - 1 ms, not -1.
      {"difference above 2^31", 0, 0, 0xFFFFFFFFu, INT32_MAX, true, 0},
      {"no limit left", 1000, 0, 1000, 0, true, 0},
      {"negative limit", 1000, 0, 1000, -1000, true, 0},
  };
  for (const ClockCase& c : cases) {
    std::uint32_t now = 0, last = c.last;
    std::int32_t elapsed = c.elapsed;
    shell::PhaseClock clock{now, last, elapsed};
    clock.Read(c.now);
    EXPECT_EQ(now, c.now) << c.name;
    EXPECT_EQ(clock.TimeUp(c.limit), c.up) << c.name;
    EXPECT_EQ(elapsed, c.elapsedAfter) << c.name;
    EXPECT_EQ(last, c.now) << c.name << ": the reading becomes the last one";
  }
}

TEST(PhaseClock, SkipMovesOnWithoutCounting) {
  std::uint32_t now = 0, last = 0xFFFFFFF0u;
  std::int32_t elapsed = 70;
  shell::PhaseClock clock{now, last, elapsed};
  clock.Read(20);
  EXPECT_EQ(last, 0u) << "wrapped";
  clock.Skip();
  EXPECT_EQ(last, 20u);
  EXPECT_EQ(elapsed, 70);
  clock.Read(50);
  EXPECT_FALSE(clock.TimeUp(1000));
  EXPECT_EQ(elapsed, 100) << "only the 30 ms since the skip are added";
}

struct GateCase {
  const char* name;
  std::uint32_t last;
  std::uint32_t now;
  bool shutUnsigned;
  bool shutSigned;
};

TEST(BeforeGap, UnsignedAndSignedReadings) {
  const GateCase cases[] = {
      {"no time", 1000, 1000, true, true},
      {"9 ms", 1000, 1009, true, true},
      {"10 ms", 1000, 1010, false, false},
      {"long after", 1000, 900000, false, false},
      {"wrapped: 9 ms", 0xFFFFFFFAu, 3, true, true},
      {"wrapped: 10 ms", 0xFFFFFFFAu, 4, false, false},
      // The two readings part only for a clock that seems to run back.
      {"1 ms back", 5000, 4999, false, true},
      {"2^31 ms on", 5000, 5000 + 0x80000000u, false, true},
      {"2^31 - 1 ms on", 5000, 5000 + 0x7FFFFFFFu, false, false},
  };
  for (const GateCase& c : cases) {
    EXPECT_EQ(shell::BeforeGap(c.now, c.last, 10, shell::TickDifference::Unsigned), c.shutUnsigned)
        << c.name;
    EXPECT_EQ(shell::BeforeGap(c.now, c.last, 10, shell::TickDifference::Signed), c.shutSigned)
        << c.name;
  }
  // A zero gap is always open, but for a clock read signed that ran back.
  static_assert(!shell::BeforeGap(7, 7, 0, shell::TickDifference::Unsigned));
  static_assert(!shell::BeforeGap(6, 7, 0, shell::TickDifference::Unsigned));
  static_assert(shell::BeforeGap(6, 7, 0, shell::TickDifference::Signed));
}

}  // namespace
