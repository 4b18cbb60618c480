// The savers' random generator written out again from its definition, so
// tests predict a content's draws without using its own generator; and
// seeds worked out from the values a test needs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace shell::testing {

struct Lcg {
  std::uint32_t state;

  std::uint32_t Next() {
    state = state * 22695477u + 1u;
    return (state >> 16) & 0x7FFFu;
  }
  // r × n / 32767, truncated: a count or a position.
  std::uint32_t Draw(std::uint32_t n) { return Next() * n / 32767u; }
  // The same, limited to n − 1: one of n choices.
  std::uint32_t Choose(std::uint32_t n) { return std::min(Draw(n), n - 1); }
};

// The first seed from `from` on for which pred(Lcg{seed}) holds.
template <typename Pred>
std::uint32_t SeedWhere(Pred pred, std::uint32_t from = 1) {
  for (std::uint32_t seed = from; seed < from + (1u << 24); ++seed) {
    if (pred(Lcg{seed})) return seed;
  }
  throw std::runtime_error("no seed found");
}

// The multiplier's inverse modulo 2^32 (Newton's iteration; the multiplier is odd).
constexpr std::uint32_t InverseMultiplier() {
  const std::uint32_t a = 22695477u;
  std::uint32_t x = a;
  for (int i = 0; i < 5; ++i) x *= 2u - a * x;
  return x;
}
static_assert(22695477u * InverseMultiplier() == 1u);

// The seed whose n-th value (n = 1 for the first) is `value`.
constexpr std::uint32_t SeedForValue(int n, std::uint32_t value) {
  std::uint32_t state = value << 16;  // the state right after that draw
  for (int i = 0; i < n; ++i) state = (state - 1u) * InverseMultiplier();
  return state;
}

}  // namespace shell::testing
