#pragma once

// The bookkeeping of a ring buffer that another party reads some time after
// it is written: the X server reads a shared image after the request that
// names it has gone out. A part of the ring is handed out again only once
// the reader has surely read what it last held. The reader tells so through
// fences: a fence sent after some requests is answered after it has read
// everything they named.
//
//   FencedRing ring(bytes);
//   std::size_t at = ring.Take(n, fences);   // write n bytes at `at`, send the request
//   ring.AfterRequests(fences);              // now and then a fence
//
// Positions count on across the ring's turns, so that "read before" is a
// plain comparison.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace platform::x11 {

class FencedRing {
 public:
  // How fences are sent and awaited: a fence is a number of the sender's.
  struct Fences {
    virtual std::uint32_t Send() = 0;
    virtual void Await(std::uint32_t fence) = 0;
    virtual void Forget(std::uint32_t fence) = 0;

   protected:
    ~Fences() = default;
  };

  explicit FencedRing(std::size_t bytes = 0) : bytes_(bytes) {}

  std::size_t Bytes() const { return bytes_; }

  // Room for n bytes (at most Bytes()), free to write: their offset in the
  // ring. Waits for fences where the reader may not have read there yet.
  std::size_t Take(std::size_t n, Fences& fences) {
    std::uint64_t start = written_;
    std::size_t at = std::size_t(start % bytes_);
    if (at + n > bytes_) {
      // Too little room before the end: on from the ring's start.
      start += bytes_ - at;
      at = 0;
    }
    // The bytes there last held positions one turn back; of those, only
    // the ones handed out already can still be waiting for the reader.
    const std::uint64_t end = start + n;
    if (end > bytes_) AwaitRead(std::min(end - bytes_, written_), fences);
    written_ = end;
    return at;
  }

  // After the requests that name what was taken: a fence every quarter turn,
  // so that answers come seldom and have come long before Take needs them.
  // None while nothing was taken since the last one.
  void AfterRequests(Fences& fences) {
    if (written_ != fenced_ && written_ - fenced_ >= bytes_ / 4) Send(fences);
  }

  // Lets go of the fences still unanswered and starts over, with a ring of
  // bytes.
  void Reset(Fences& fences, std::size_t bytes) {
    for (const Fence& fence : pending_) fences.Forget(fence.fence);
    pending_.clear();
    written_ = read_ = fenced_ = 0;
    bytes_ = bytes;
  }

 private:
  struct Fence {
    std::uint32_t fence;
    std::uint64_t readUpTo;  // everything before this is read once it is answered
  };

  void Send(Fences& fences) {
    pending_.push_back({fences.Send(), written_});
    fenced_ = written_;
  }

  void AwaitRead(std::uint64_t position, Fences& fences) {
    while (read_ < position) {
      // With no fence left to await, one sent now follows every request.
      if (pending_.empty()) Send(fences);
      const Fence fence = pending_.front();
      pending_.pop_front();
      fences.Await(fence.fence);
      read_ = std::max(read_, fence.readUpTo);
    }
  }

  std::size_t bytes_;
  std::deque<Fence> pending_;
  std::uint64_t written_ = 0;  // everything before this is handed out
  std::uint64_t read_ = 0;     // everything before this is read
  std::uint64_t fenced_ = 0;   // written_ when the last fence was sent
};

}  // namespace platform::x11
