// Pixel operations of the raster core.
//
// Every operation clips to both the source and the target: only pixels whose
// source position lies inside the source bitmap (and inside the given source
// rectangle) and whose target position lies inside the target are touched;
// nothing is read or written outside a buffer.
//
// Colours are ColorRef values at this interface (see Bitmap.h). The bitwise
// operations work on every bit of a 24-bit colour, so they give the same
// result in either byte order.
#pragma once

#include <span>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/SpriteSheet.h"

namespace gfx {

enum class RasterOp {
  Copy,  // target := source
  And,   // target := target AND source
  Or,    // target := target OR source
};

// Draws the part srcRect of src with its top-left corner at `at` of dst.
void Blit(Bitmap& dst, Point at, const Bitmap& src, Rect srcRect, RasterOp op);

// Whole-source shorthand.
inline void Blit(Bitmap& dst, Point at, const Bitmap& src, RasterOp op) {
  Blit(dst, at, src, src.Bounds(), op);
}

// A run of pixels in one row of a rectangle: the columns [begin, end) of
// row `row`, all counted from the rectangle's top-left corner.
struct PixelRun {
  int row = 0;
  int begin = 0;
  int end = 0;
  friend bool operator==(const PixelRun&, const PixelRun&) = default;
};

// A copy of only some pixels of srcRect, the runs given (in srcRect's own
// coordinates). Placed and clipped as Blit's copy is. Runs may come in any
// order; where two overlap the later one wins (they copy the same pixels).
void BlitRuns(Bitmap& dst, Point at, const Bitmap& src, Rect srcRect,
              std::span<const PixelRun> runs);

// Draws a one-bit source onto a colour target, the way a canvas draws a
// monochrome bitmap: a 1 bit counts as `one` (the target canvas's brush
// colour) and a 0 bit as `zero` (its font colour); the resulting colour is
// then combined with the target by op.
void BlitMono(Bitmap& dst, Point at, const MaskBitmap& src, Rect srcRect, ColorRef one,
              ColorRef zero, RasterOp op);

inline void BlitMono(Bitmap& dst, Point at, const MaskBitmap& src, ColorRef one, ColorRef zero,
                     RasterOp op) {
  BlitMono(dst, at, src, src.Bounds(), one, zero, op);
}

// Masked sprite draw: the part srcRect of sprite and the same part of mask
// (same size as sprite) are placed at `at`. Where the mask bit is 0 the
// sprite's pixel replaces the target; where it is 1 the target stays.
void DrawMasked(Bitmap& dst, Point at, const Bitmap& sprite, const MaskBitmap& mask, Rect srcRect);

// Draws image `index` of a sprite sheet with its top-left corner at `at`.
// An index the sheet does not hold draws nothing.
void DrawSheetImage(Bitmap& dst, Point at, const SpriteSheet& sheet, int index);

// The pixels DrawSheetImage draws from image `index`, as runs of the
// image's rectangle, row by row from the top and left to right: copying
// them (BlitRuns from sheet.colors) draws the image. None for an index the
// sheet does not hold.
std::vector<PixelRun> DrawnRuns(const SpriteSheet& sheet, int index);

// The runs of 0 bits of the mask inside `area` (clipped to the mask), row by
// row from the top and left to right, counted from area's top-left corner.
std::vector<PixelRun> ZeroRuns(const MaskBitmap& mask, Rect area);

// The smallest rectangle holding every run; empty for none.
Rect RunsExtent(std::span<const PixelRun> runs);

// One run per row that has any, from the first of its runs' columns to the
// last: the runs' rows as whole spans.
std::vector<PixelRun> RowExtents(std::span<const PixelRun> runs);

// The canvas rectangle: the pixels of r get `brush`, then its outermost
// rows and columns (a one-pixel outline) get `pen`. Clipped to dst.
// Left, top inclusive; right, bottom exclusive, as r.Right() and r.Bottom().
void FillRectangle(Bitmap& dst, Rect r, ColorRef brush, ColorRef pen);

// Nearest-neighbour stretch of the whole of src into dst_rect of dst.
// With w × h the size of dst_rect and W × H that of src, destination column
// i (0 ≤ i < w, counted from dst_rect's left) takes source column
// floor(i × W / w), and destination row j takes source row floor(j × H / h);
// the products are computed in 64 bits. Columns and rows of dst_rect that
// fall outside dst are clipped. An empty src or dst_rect draws nothing.
void StretchNearest(Bitmap& dst, Rect dst_rect, const Bitmap& src);

// The runs of a BlitRuns (placed at `at`, clipped to dst), copied from the
// picture StretchNearest(dst, dst_rect, src) would draw instead of from a
// bitmap: every pixel of a run gets the source pixel that stretch puts at its
// place, and pixels outside dst_rect are left alone. The same pixels as
// stretching src into a dst-sized bitmap first and copying the runs from
// there, without keeping the stretched copy.
void StretchRuns(Bitmap& dst, Point at, const Bitmap& src, Rect dst_rect,
                 std::span<const PixelRun> runs);

// The pixels of dst_rect that StretchNearest(dst, dst_rect, src) takes from
// the part src_part of a source of size src_size: the columns i with
// floor(i × W / w) inside src_part, and likewise the rows. Empty when none do.
Rect StretchedArea(Rect src_part, Size src_size, Rect dst_rect);

}  // namespace gfx
