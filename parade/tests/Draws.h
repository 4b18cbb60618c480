// The random generator written out again from its definition, so tests
// predict the engine's draws without using the engine's own generator, and
// a search for seeds whose next draws have the values a test needs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace parade::testing {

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

}  // namespace parade::testing
