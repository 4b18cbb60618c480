#include "backends/posix/EventLoop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace platform::posix {
namespace {

// A loop on a clock the test moves; each dispatch waits for nothing.
struct Fixture {
  std::uint32_t now = 0;
  EventLoop loop{[this] { return now; }};
  std::string log;
};

TEST(EventLoop, TimersFireWhenDueAndKeepTheirIntervalFromTheLastFiring) {
  Fixture f;
  // Near the clock's wrap: due times past 2^32 still come after now.
  f.now = 0xFFFFFFF0u;
  const EventLoop::TimerId periodic = f.loop.AddTimer([&] { f.log += 'p'; });
  const EventLoop::TimerId once = f.loop.AddTimer([&] { f.log += 'o'; });
  f.loop.StartTimer(periodic, 20);
  f.loop.StartSingleShot(once, 30);
  EXPECT_EQ(f.loop.MsUntilNextTimer(), 20);
  f.now += 19;
  f.loop.Dispatch(0);
  EXPECT_EQ(f.log, "");
  f.now += 1;
  f.loop.Dispatch(0);
  EXPECT_EQ(f.log, "p");
  // Late by far more than its interval: it fires once, and again one
  // interval after that.
  f.now += 100;
  f.loop.Dispatch(0);
  EXPECT_EQ(f.log, "ppo");
  f.loop.Dispatch(0);
  EXPECT_EQ(f.log, "ppo");
  EXPECT_EQ(f.loop.MsUntilNextTimer(), 20);
  f.loop.StopTimer(periodic);
  EXPECT_EQ(f.loop.MsUntilNextTimer(), -1);
}

TEST(EventLoop, PostedWorkRunsOnceAndWhatItPostsWaitsForTheNextRound) {
  Fixture f;
  f.loop.Post([&] {
    f.log += 'a';
    f.loop.Post([&] { f.log += 'b'; });
  });
  f.loop.Dispatch(0);
  EXPECT_EQ(f.log, "a");
  f.loop.Dispatch(0);
  EXPECT_EQ(f.log, "ab");
  f.loop.Dispatch(0);
  EXPECT_EQ(f.log, "ab");
}

TEST(EventLoop, AReadyDescriptorWakesAWaitThatWouldLastForEver) {
  Fixture f;
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  f.loop.Watch(fds[0], [&] {
    char c;
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    f.log += c;
  });
  ASSERT_EQ(::write(fds[1], "x", 1), 1);
  f.loop.Dispatch(-1);
  EXPECT_EQ(f.log, "x");
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(EventLoop, ATimerMayRestartItselfAndAddOthersWhileItFires) {
  Fixture f;
  EventLoop::TimerId later = 0;
  const EventLoop::TimerId first = f.loop.AddTimer([&] {
    f.log += 'f';
    later = f.loop.AddTimer([&] { f.log += 'l'; });
    f.loop.StartSingleShot(later, 5);
  });
  f.loop.StartSingleShot(first, 0);
  f.loop.Dispatch(0);
  EXPECT_EQ(f.log, "f");
  f.now += 5;
  f.loop.Dispatch(0);
  EXPECT_EQ(f.log, "fl");
}

}  // namespace
}  // namespace platform::posix
