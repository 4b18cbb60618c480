// The part of a bitmap a frame changed: a list of rectangles, each clipped to
// the bitmap's bounds when added. Rectangles may overlap; a platform presents
// their union. An empty region means the frame changed nothing.
//
//   gfx::Region changed;
//   changed.SetBounds(back.Bounds());    // once, or whenever the bitmap's size changes
//   changed.Add({x, y, w, h});           // clipped; an empty rectangle is dropped
//   changed.AddWhole();                  // the whole bitmap
//   present(back, changed);
//   changed.Clear();                     // keeps the storage for the next frame
#pragma once

#include <vector>

#include "gfx/Bitmap.h"

namespace gfx {

class Region {
 public:
  Region() = default;
  explicit Region(Rect bounds) : bounds_(bounds) {}

  // The rectangle every added one is clipped to. Clears the region.
  void SetBounds(Rect bounds) {
    bounds_ = bounds;
    rects_.clear();
  }
  Rect Bounds() const { return bounds_; }

  void Add(const Rect& r) {
    const Rect clipped = Intersect(r, bounds_);
    if (!clipped.Empty()) rects_.push_back(clipped);
  }
  void AddWhole() {
    rects_.clear();
    if (!bounds_.Empty()) rects_.push_back(bounds_);
  }
  void Clear() { rects_.clear(); }
  // Room for n rectangles, so that adding up to n of them never allocates.
  void Reserve(std::size_t n) { rects_.reserve(n); }

  bool Empty() const { return rects_.empty(); }
  const std::vector<Rect>& Rects() const { return rects_; }
  // The smallest rectangle holding every rectangle of the region; empty for
  // an empty region.
  Rect Extent() const;

 private:
  Rect bounds_;
  std::vector<Rect> rects_;
};

// The smallest rectangle holding both; an empty one adds nothing.
Rect Bounding(const Rect& a, const Rect& b);

// Copies the pixels of `changed` from frame to the same places of screen,
// as a platform presents them. A screen of another size than the frame is
// first made the frame's size and black, as a new window shows.
void CopyRegion(Bitmap& screen, const Bitmap& frame, const Region& changed);

}  // namespace gfx
