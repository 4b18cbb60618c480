// The savers' random generator: a 32-bit linear congruential generator,
//   state := state × 22695477 + 1 (mod 2^32),   value := (state >> 16) & 0x7FFF,
// so each value lies in 0..32767. It is seeded once by the shell (with the
// calendar time in whole seconds) or by a test.
#pragma once

#include <cstdint>

namespace shell {

class Random {
 public:
  static constexpr std::uint32_t kMax = 32767;

  explicit Random(std::uint32_t seed = 0) : state_(seed) {}

  void Seed(std::uint32_t seed) { state_ = seed; }
  std::uint32_t State() const { return state_; }

  // The next value, 0..32767.
  std::uint32_t Next() {
    state_ = state_ * 22695477u + 1u;
    return (state_ >> 16) & 0x7FFFu;
  }

  // A draw r × n / 32767 in unsigned 32-bit arithmetic with truncating
  // division: 0..n, n only when r is 32767. Used unchanged for counts and
  // positions. n must not be negative.
  std::uint32_t Draw(std::uint32_t n) { return Next() * n / kMax; }

  // The same draw picking one of n choices: limited to n − 1.
  std::uint32_t Choose(std::uint32_t n) {
    const std::uint32_t v = Draw(n);
    return v < n ? v : n - 1;
  }

 private:
  std::uint32_t state_;
};

}  // namespace shell
