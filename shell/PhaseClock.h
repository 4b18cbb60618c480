// The two timing rules the contents share, on the system's millisecond tick
// count (unsigned 32-bit, wrapping to 0 after about 49.7 days).
//
// The phase clock adds up the time a phase has lasted, one reading at a time,
// in three fields of the content's state record:
//
//   shell::PhaseClock clock{s.PhaseTickNow, s.PhaseTickLast, s.PhaseElapsedMs};
//   clock.Read(env.services.TickCount());
//   if (clock.TimeUp(delay_ms)) ...the next phase...
//
// The frame gate holds a frame back until a few milliseconds have passed
// since the last one:
//
//   if (shell::BeforeGap(now, last, 10, shell::TickDifference::Signed)) return;
#pragma once

#include <cstdint>

namespace shell {

// A view of the phase clock's fields, which stay in the content's record.
struct PhaseClock {
  std::uint32_t& tickNow;   // the latest reading
  std::uint32_t& tickLast;  // the reading before it
  std::int32_t& elapsedMs;  // time counted toward the phase's end so far

  // Takes a reading. A reading below the last one means the counter wrapped:
  // the last reading then counts as 0, so only the time since the wrap is
  // added.
  void Read(std::uint32_t now) {
    tickNow = now;
    if (tickNow < tickLast) tickLast = 0;
  }

  // Adds the time from the last reading to the current one (their unsigned
  // 32-bit difference) to elapsedMs, the sum taken in 64 bits. When the sum
  // reaches limit_ms the phase is over: elapsedMs goes back to 0, the surplus
  // dropped, and the answer is true. Otherwise elapsedMs keeps the sum, which
  // is below limit_ms, so a limit_ms that fits 32 bits keeps it in 32 bits.
  // Either way the current reading becomes the last one.
  bool TimeUp(std::int64_t limit_ms) {
    const std::int64_t elapsed = std::int64_t(elapsedMs) + std::int64_t(tickNow - tickLast);
    const bool up = elapsed >= limit_ms;
    elapsedMs = up ? 0 : std::int32_t(elapsed);
    tickLast = tickNow;
    return up;
  }

  // The current reading becomes the last one without counting the time in
  // between, for a phase that is not timed.
  void Skip() { tickLast = tickNow; }
};

// How a frame gate reads the tick difference now − last, taken modulo 2^32.
// Both readings give the true time across a wrap of the counter; they part
// only for a clock that seems to run back. The character parade reads the
// difference unsigned and the slide show signed, each as it always has: their
// frame timing, and the traces recorded from it, depend on it.
enum class TickDifference : std::uint8_t {
  // A reading below the last one counts as a wait of nearly 2^32 ms: the gate
  // opens at once.
  Unsigned,
  // As a signed 32-bit count: a reading up to 2^31 ms below the last one
  // counts as negative, and the gate stays shut until the clock has caught up.
  Signed,
};

// Whether fewer than gap_ms milliseconds (gap_ms ≥ 0) have passed from the
// tick `last` to the tick `now`, the difference read as `reading` says.
constexpr bool BeforeGap(std::uint32_t now, std::uint32_t last, std::int32_t gap_ms,
                         TickDifference reading) {
  if (reading == TickDifference::Signed) return std::int32_t(now - last) < gap_ms;
  return now - last < std::uint32_t(gap_ms);
}

}  // namespace shell
