#include "backends/x11/FencedRing.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::x11 {
namespace {

// A reader that reads nothing until a fence is awaited, and then everything
// named before that fence: the slowest reader the fences allow.
struct SlowReader : FencedRing::Fences {
  struct Request {
    std::size_t at, bytes;
    std::uint32_t after;  // fences sent before it
  };
  std::vector<Request> unread;
  std::uint32_t sent = 0, awaited = 0, forgotten = 0;
  std::uint32_t Send() override {
    // Fences without end: a fault that would otherwise never return.
    if (sent > 1000000) throw std::runtime_error("fences without end");
    return sent++;
  }
  void Await(std::uint32_t fence) override {
    ++awaited;
    std::erase_if(unread, [&](const Request& r) { return r.after <= fence; });
  }
  void Forget(std::uint32_t) override { ++forgotten; }

  // Takes n bytes and names them in a request; false when they overlap
  // bytes the reader has not read yet, or lie beyond the ring.
  bool TakeAndName(FencedRing& ring, std::size_t n) {
    const std::size_t at = ring.Take(n, *this);
    if (at + n > ring.Bytes()) return false;
    for (const Request& r : unread) {
      if (at < r.at + r.bytes && r.at < at + n) return false;
    }
    unread.push_back({at, n, sent});
    ring.AfterRequests(*this);
    return true;
  }
};

TEST(FencedRing, NeverHandsOutWhatIsUnreadAndFencesSeldom) {
  struct Case {
    std::string name;
    std::vector<std::size_t> sizes;  // taken in turn, over and over
  };
  const std::vector<Case> cases = {
      {"small pieces", {40}},
      {"the whole ring each time", {1000}},
      {"a piece too long for the rest of the turn", {100, 950}},
      {"uneven pieces", {7, 333, 1, 999, 250, 64}},
  };
  for (const Case& c : cases) {
    FencedRing ring(1000);
    SlowReader reader;
    std::size_t taken = 0;
    for (int i = 0; i < 2000; ++i) {
      const std::size_t n = c.sizes[std::size_t(i) % c.sizes.size()];
      ASSERT_TRUE(reader.TakeAndName(ring, n)) << c.name << ", piece " << i;
      taken += n;
    }
    // Small pieces: about four fences a turn, however many pieces.
    if (c.name == "small pieces") {
      EXPECT_LE(reader.sent, taken / 1000 * 5);
    }
  }
}

TEST(FencedRing, RandomPiecesAndResets) {
  std::mt19937 random(7);
  FencedRing ring(4096);
  SlowReader reader;
  for (int i = 0; i < 20000; ++i) {
    if (i % 5000 == 4999) {
      // A new image: the unanswered fences are let go of, nothing is waited for.
      const std::uint32_t awaited = reader.awaited;
      ring.Reset(reader, 4096);
      reader.unread.clear();
      EXPECT_EQ(reader.awaited, awaited);
    }
    const std::size_t n = 1 + random() % (random() % 8 == 0 ? 4096 : 300);
    ASSERT_TRUE(reader.TakeAndName(ring, n)) << "piece " << i;
  }
  EXPECT_GT(reader.forgotten, 0u);
}

}  // namespace
}  // namespace platform::x11
