// Small asymmetric fixtures and a naive pixel-by-pixel model of the raster
// operations, for comparing whole bitmaps against the fast implementations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Raster.h"

namespace gfx::test {

// Shorthand for the many colours of these tests.
constexpr ColorRef Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return ColorRef::FromRgb(r, g, b);
}

// A colour that differs in every channel for every (x, y) of a small bitmap,
// so a mirrored row, a transposed image or swapped channels all show.
inline ColorRef FixtureColor(int x, int y) {
  return Rgb(std::uint8_t(10 + 20 * x), std::uint8_t(100 + 30 * y),
             std::uint8_t(200 - 7 * x - 13 * y));
}

// A w × h bitmap of FixtureColor (6 × 5 by default).
inline Bitmap MakeFixture(int w = 6, int h = 5) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, FixtureColor(x, y));
  return b;
}

// A second pattern, for the targets of and / or.
inline ColorRef TargetColor(int x, int y) {
  return Rgb(std::uint8_t(0xF0 ^ (x * 17 + y)), std::uint8_t(0x3C + 9 * x),
             std::uint8_t(0xA5 ^ (y * 29)));
}

inline Bitmap MakeTarget(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, TargetColor(x, y));
  return b;
}

// A mask from ASCII art: '#' is 1, anything else 0. Rows must be equally long.
inline MaskBitmap MaskFromArt(const std::vector<std::string>& rows) {
  MaskBitmap m(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()));
  for (int y = 0; y < int(rows.size()); ++y)
    for (int x = 0; x < int(rows[y].size()); ++x) m.Set(x, y, rows[y][x] == '#');
  return m;
}

// An asymmetric 6 × 5 mask (an "F" whose rows and columns all differ).
inline MaskBitmap MakeFixtureMask() {
  return MaskFromArt({
      "#####.",
      "#.....",
      "####..",
      "#....#",
      "#...##",
  });
}

// The source position that target pixel (x, y) reads when srcRect of a source
// of size src_size is drawn at `at`; false when that pixel is not drawn.
inline bool SourceOf(int x, int y, Point at, Rect srcRect, Rect readable, int& sx, int& sy) {
  const std::int64_t px = std::int64_t(srcRect.x) + (std::int64_t(x) - at.x);
  const std::int64_t py = std::int64_t(srcRect.y) + (std::int64_t(y) - at.y);
  auto inside = [](std::int64_t v, std::int64_t lo, std::int64_t len) {
    return v >= lo && v < lo + len;
  };
  if (srcRect.width <= 0 || srcRect.height <= 0) return false;
  if (!inside(px, srcRect.x, srcRect.width) || !inside(py, srcRect.y, srcRect.height)) return false;
  if (!inside(px, readable.x, readable.width) || !inside(py, readable.y, readable.height))
    return false;
  sx = int(px);
  sy = int(py);
  return true;
}

inline ColorRef ApplyOp(ColorRef target, ColorRef source, RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      return source;
    case RasterOp::And:
      return ColorRef::FromStored(target.ToStored() & source.ToStored());
    case RasterOp::Or:
      return ColorRef::FromStored(target.ToStored() | source.ToStored());
  }
  return ColorRef();
}

inline void ReferenceBlit(Bitmap& dst, Point at, const Bitmap& src, Rect srcRect, RasterOp op) {
  for (int y = 0; y < dst.Height(); ++y)
    for (int x = 0; x < dst.Width(); ++x) {
      int sx, sy;
      if (SourceOf(x, y, at, srcRect, src.Bounds(), sx, sy))
        dst.SetPixel(x, y, ApplyOp(dst.GetPixel(x, y), src.GetPixel(sx, sy), op));
    }
}

inline void ReferenceBlitMono(Bitmap& dst, Point at, const MaskBitmap& src, Rect srcRect,
                              ColorRef one, ColorRef zero, RasterOp op) {
  for (int y = 0; y < dst.Height(); ++y)
    for (int x = 0; x < dst.Width(); ++x) {
      int sx, sy;
      if (SourceOf(x, y, at, srcRect, src.Bounds(), sx, sy))
        dst.SetPixel(x, y, ApplyOp(dst.GetPixel(x, y), src.Get(sx, sy) ? one : zero, op));
    }
}

inline void ReferenceDrawMasked(Bitmap& dst, Point at, const Bitmap& sprite, const MaskBitmap& mask,
                                Rect srcRect) {
  const Rect readable = Intersect(sprite.Bounds(), mask.Bounds());
  for (int y = 0; y < dst.Height(); ++y)
    for (int x = 0; x < dst.Width(); ++x) {
      int sx, sy;
      if (SourceOf(x, y, at, srcRect, readable, sx, sy) && !mask.Get(sx, sy))
        dst.SetPixel(x, y, sprite.GetPixel(sx, sy));
    }
}

// Describes the first differing pixel, or "" when the bitmaps are equal.
inline std::string FirstDifference(const Bitmap& actual, const Bitmap& expected) {
  if (actual.GetSize() != expected.GetSize()) return "sizes differ";
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x)
      if (actual.GetPixel(x, y) != expected.GetPixel(x, y))
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): actual " +
               std::to_string(actual.GetPixel(x, y).ToStored()) + ", expected " +
               std::to_string(expected.GetPixel(x, y).ToStored());
  return "";
}

}  // namespace gfx::test
