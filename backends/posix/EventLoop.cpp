#include "backends/posix/EventLoop.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace platform::posix {

std::uint32_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::uint32_t>(std::uint64_t(ts.tv_sec) * 1000u +
                                    std::uint64_t(ts.tv_nsec) / 1000000u);
}

namespace {

// Milliseconds from now until `due`, on a clock that wraps: a time up to half
// the clock's range behind now counts as past.
int Until(std::uint32_t due, std::uint32_t now) {
  const std::int32_t left = std::int32_t(due - now);
  return left > 0 ? left : 0;
}

}  // namespace

EventLoop::EventLoop(Clock clock) : clock_(clock ? std::move(clock) : Clock(MonotonicMs)) {}

void EventLoop::Watch(int fd, std::function<void()> ready) {
  watched_.push_back({fd, std::move(ready)});
}

EventLoop::TimerId EventLoop::AddTimer(std::function<void()> fire) {
  timers_.push_back({std::move(fire)});
  return timers_.size() - 1;
}

void EventLoop::StartTimer(TimerId timer, int interval_ms) {
  Timer& t = timers_.at(timer);
  t.interval = std::max(0, interval_ms);
  t.due = clock_() + std::uint32_t(t.interval);
  t.running = true;
  t.single = false;
}

void EventLoop::StartSingleShot(TimerId timer, int interval_ms) {
  StartTimer(timer, interval_ms);
  timers_.at(timer).single = true;
}

void EventLoop::StopTimer(TimerId timer) { timers_.at(timer).running = false; }

void EventLoop::Post(std::function<void()> work) { posted_.push_back(std::move(work)); }

int EventLoop::MsUntilNextTimer() const {
  const std::uint32_t now = clock_();
  int soonest = -1;
  for (const Timer& t : timers_) {
    if (!t.running) continue;
    const int left = Until(t.due, now);
    if (soonest < 0 || left < soonest) soonest = left;
  }
  return soonest;
}

bool EventLoop::RunDue() {
  bool ran = false;
  // Work posted while this runs waits for the next round.
  std::vector<std::function<void()>> posted;
  posted.swap(posted_);
  for (std::function<void()>& work : posted) {
    work();
    ran = true;
  }
  const std::uint32_t now = clock_();
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& t = timers_[i];
    if (!t.running || Until(t.due, now) > 0) continue;
    // The next firing counts from now: a timer late by more than its
    // interval fires once, not once for every interval missed.
    if (t.single) {
      t.running = false;
    } else {
      t.due = now + std::uint32_t(std::max(1, t.interval));
    }
    // The callback may restart, stop or add timers: the vector may grow.
    std::function<void()> fire = t.fire;
    fire();
    ran = true;
  }
  return ran;
}

void EventLoop::Dispatch(int wait_ms) {
  bool ran = RunDue();
  if (pending_ && pending_()) ran = true;
  int timeout = ran || !posted_.empty() ? 0 : wait_ms;
  if (timeout != 0) {
    const int timer = MsUntilNextTimer();
    if (timer >= 0 && (timeout < 0 || timer < timeout)) timeout = timer;
  }
  // Kept from call to call: the frame loop dispatches twice a frame.
  pollFds_.clear();
  for (const Watched& w : watched_) pollFds_.push_back({w.fd, POLLIN, 0});
  int n = ::poll(pollFds_.data(), nfds_t(pollFds_.size()), timeout);
  if (n < 0 && errno != EINTR) n = 0;
  for (std::size_t i = 0; n > 0 && i < pollFds_.size(); ++i) {
    if (pollFds_[i].revents != 0) watched_[i].ready();
  }
  if (timeout != 0) RunDue();
}

}  // namespace platform::posix
