// The saver's one event loop: file descriptors to watch, timers, and work
// posted for later, on one thread, sleeping in poll() until one of them is
// due. No toolkit: a display connection is one descriptor among the others.
//
//   EventLoop loop;
//   loop.Watch(fd, [&] { ...read what came... });
//   EventLoop::TimerId t = loop.AddTimer([&] { ... });
//   loop.StartTimer(t, 55);               // every 55 ms until stopped
//   loop.Post([&] { ... });               // once, at the next dispatch
//   while (!done) loop.Dispatch(-1);      // waits for whatever comes first
//
// Times come from a clock the loop is given (milliseconds that may wrap), so
// that a test can drive it.
#pragma once

#include <poll.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::posix {

// Milliseconds of the monotonic clock, wrapping at 2^32: the loop's default
// clock and the system's tick.
std::uint32_t MonotonicMs();

class EventLoop {
 public:
  using Clock = std::function<std::uint32_t()>;
  using TimerId = std::size_t;

  // clock: milliseconds, wrapping at 2^32 (the monotonic tick by default).
  explicit EventLoop(Clock clock = {});

  // Calls `ready` whenever fd can be read (or has hung up).
  void Watch(int fd, std::function<void()> ready);
  // Called once at the start of every dispatch, before the descriptors are
  // looked at: for queues the descriptor does not show (events the X library
  // has read already).
  void BeforeWait(std::function<bool()> pending) { pending_ = std::move(pending); }

  // A timer, stopped until started.
  TimerId AddTimer(std::function<void()> fire);
  // (Re)starts the timer: it fires every interval_ms from now on.
  void StartTimer(TimerId timer, int interval_ms);
  // Fires once, interval_ms from now, then stops.
  void StartSingleShot(TimerId timer, int interval_ms);
  void StopTimer(TimerId timer);

  void Post(std::function<void()> work);

  // Runs what is due: posted work, due timers, ready descriptors. With
  // wait_ms != 0 and nothing due, first sleeps until something is, at most
  // wait_ms (for ever when it is negative).
  void Dispatch(int wait_ms);

  // Milliseconds until the soonest timer is due (0 when one is), -1 when none runs.
  int MsUntilNextTimer() const;

 private:
  struct Timer {
    std::function<void()> fire;
    bool running = false;
    bool single = false;
    int interval = 0;
    std::uint32_t due = 0;
  };
  struct Watched {
    int fd;
    std::function<void()> ready;
  };

  bool RunDue();

  Clock clock_;
  std::vector<Timer> timers_;
  std::vector<Watched> watched_;
  std::vector<std::function<void()>> posted_;
  std::function<bool()> pending_;
  std::vector<pollfd> pollFds_;
};

}  // namespace platform::posix
