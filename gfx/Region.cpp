/*
 * Merges rectangles into their common bounding box, and presents a region by copying its
 * rectangles one at a time from frame to screen.
 */
#include "gfx/Region.h"

#include <algorithm>

#include "gfx/Raster.h"

namespace gfx {

Rect Bounding(const Rect& a, const Rect& b) {
  // An empty operand's position must not stretch the result; this also lets Extent start from an
  // empty rectangle.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.Right(), b.Right());
  const int bottom = std::max(a.Bottom(), b.Bottom());
  return {left, top, right - left, bottom - top};
}

Rect Region::Extent() const {
  Rect extent;
  for (const Rect& r : rects_) extent = Bounding(extent, r);
  return extent;
}

void CopyRegion(Bitmap& screen, const Bitmap& frame, const Region& changed) {
  // After a size change, whatever `changed` does not cover stays black.
  if (screen.GetSize() != frame.GetSize()) screen = Bitmap(frame.Width(), frame.Height());
  for (const Rect& r : changed.Rects()) Blit(screen, {r.x, r.y}, frame, r, RasterOp::Copy);
}

}  // namespace gfx
