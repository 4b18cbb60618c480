#include "gfx/Raster.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "gfx/Region.h"

namespace gfx {

namespace {

// A clipped transfer: w × h pixels from (sx, sy) of the source to (dx, dy) of
// the target, all of it inside both buffers.
struct Transfer {
  int dx = 0;
  int dy = 0;
  int sx = 0;
  int sy = 0;
  int w = 0;
  int h = 0;
};

// Clips the part srcRect of a source (whose readable area is src_bounds,
// always at 0, 0) placed with srcRect's top-left at `at` of a target of size
// dst. Every edge is computed in 64 bits, so coordinates near INT_MAX or
// INT_MIN cannot overflow. False when nothing remains.
bool ClipTransfer(Size dst, Point at, Rect src_bounds, Rect srcRect, Transfer& out) {
  const Rect sr = Intersect(srcRect, src_bounds);
  if (sr.Empty()) return false;
  std::int64_t dx = std::int64_t(at.x) + (std::int64_t(sr.x) - srcRect.x);
  std::int64_t dy = std::int64_t(at.y) + (std::int64_t(sr.y) - srcRect.y);
  std::int64_t sx = sr.x;
  std::int64_t sy = sr.y;
  std::int64_t w = sr.width;
  std::int64_t h = sr.height;
  if (dx < 0) {
    sx -= dx;
    w += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy -= dy;
    h += dy;
    dy = 0;
  }
  w = std::min(w, std::int64_t(dst.width) - dx);
  h = std::min(h, std::int64_t(dst.height) - dy);
  if (w <= 0 || h <= 0) return false;
  out = {int(dx), int(dy), int(sx), int(sy), int(w), int(h)};
  return true;
}

// Fills the rectangle (x, y, w, h), given in 64 bits, clipped to dst.
void FillClipped(Bitmap& dst, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                 std::uint32_t native) {
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(x + w, dst.Width());
  const std::int64_t bottom = std::min<std::int64_t>(y + h, dst.Height());
  if (right <= left || bottom <= top) return;
  for (std::int64_t row = top; row < bottom; ++row) {
    std::fill_n(dst.Row(int(row)) + left, right - left, native);
  }
}

// Where a transfer reads its source pixels: the source itself at (x, y), or,
// for an operation whose source is its target, a copy of the source area
// taken into `copy` first, at (0, 0).
struct SourcePixels {
  const Bitmap* bitmap;
  int x;
  int y;
};

SourcePixels ReadSource(const Bitmap& dst, const Bitmap& src, const Transfer& t, Bitmap& copy) {
  if (&dst != &src) return {&src, t.sx, t.sy};
  copy = Bitmap(t.w, t.h);
  for (int y = 0; y < t.h; ++y) {
    std::memcpy(copy.Row(y), src.Row(t.sy + y) + t.sx, std::size_t(t.w) * sizeof(std::uint32_t));
  }
  return {&copy, 0, 0};
}

template <RasterOp op>
inline std::uint32_t Combine(std::uint32_t target, std::uint32_t source) {
  if constexpr (op == RasterOp::Copy) {
    return source;
  } else if constexpr (op == RasterOp::And) {
    return target & source;
  } else {
    return target | source;
  }
}

template <RasterOp op>
void BlitRows(Bitmap& dst, const Bitmap& src, const Transfer& t) {
  for (int y = 0; y < t.h; ++y) {
    std::uint32_t* d = dst.Row(t.dy + y) + t.dx;
    const std::uint32_t* s = src.Row(t.sy + y) + t.sx;
    if constexpr (op == RasterOp::Copy) {
      std::memcpy(d, s, std::size_t(t.w) * sizeof(std::uint32_t));
    } else {
      for (int x = 0; x < t.w; ++x) d[x] = Combine<op>(d[x], s[x]);
    }
  }
}

template <RasterOp op>
void BlitMonoRows(Bitmap& dst, const MaskBitmap& src, const Transfer& t, std::uint32_t one,
                  std::uint32_t zero) {
  for (int y = 0; y < t.h; ++y) {
    std::uint32_t* d = dst.Row(t.dy + y) + t.dx;
    const std::uint8_t* s = src.Row(t.sy + y) + t.sx;
    for (int x = 0; x < t.w; ++x) {
      const std::uint32_t sel = 0u - std::uint32_t(s[x] != 0);  // all ones for a 1 bit
      d[x] = Combine<op>(d[x], (one & sel) | (zero & ~sel));
    }
  }
}

}  // namespace

void Blit(Bitmap& dst, Point at, const Bitmap& src, Rect srcRect, RasterOp op) {
  Transfer t;
  if (!ClipTransfer(dst.GetSize(), at, src.Bounds(), srcRect, t)) return;
  Bitmap copy;
  const SourcePixels source = ReadSource(dst, src, t, copy);
  const Bitmap* from = source.bitmap;
  t.sx = source.x;
  t.sy = source.y;
  switch (op) {
    case RasterOp::Copy:
      BlitRows<RasterOp::Copy>(dst, *from, t);
      break;
    case RasterOp::And:
      BlitRows<RasterOp::And>(dst, *from, t);
      break;
    case RasterOp::Or:
      BlitRows<RasterOp::Or>(dst, *from, t);
      break;
  }
}

void BlitRuns(Bitmap& dst, Point at, const Bitmap& src, Rect srcRect,
              std::span<const PixelRun> runs) {
  Transfer t;
  if (!ClipTransfer(dst.GetSize(), at, src.Bounds(), srcRect, t)) return;
  Bitmap copy;
  const auto [from, fx, fy] = ReadSource(dst, src, t, copy);
  // The clipped transfer in srcRect's own coordinates, where the runs are.
  const std::int64_t left = std::int64_t(t.sx) - srcRect.x;
  const std::int64_t top = std::int64_t(t.sy) - srcRect.y;
  for (const PixelRun& run : runs) {
    const std::int64_t y = run.row - top;
    if (y < 0 || y >= t.h) continue;
    const std::int64_t begin = std::max<std::int64_t>(run.begin, left);
    const std::int64_t end = std::min<std::int64_t>(run.end, left + t.w);
    if (begin >= end) continue;
    const int skip = int(begin - left);
    std::memcpy(dst.Row(t.dy + int(y)) + t.dx + skip, from->Row(fy + int(y)) + fx + skip,
                std::size_t(end - begin) * sizeof(std::uint32_t));
  }
}

void BlitMono(Bitmap& dst, Point at, const MaskBitmap& src, Rect srcRect, ColorRef one,
              ColorRef zero, RasterOp op) {
  Transfer t;
  if (!ClipTransfer(dst.GetSize(), at, src.Bounds(), srcRect, t)) return;
  const std::uint32_t one_n = one.ToNative();
  const std::uint32_t zero_n = zero.ToNative();
  switch (op) {
    case RasterOp::Copy:
      BlitMonoRows<RasterOp::Copy>(dst, src, t, one_n, zero_n);
      break;
    case RasterOp::And:
      BlitMonoRows<RasterOp::And>(dst, src, t, one_n, zero_n);
      break;
    case RasterOp::Or:
      BlitMonoRows<RasterOp::Or>(dst, src, t, one_n, zero_n);
      break;
  }
}

void DrawMasked(Bitmap& dst, Point at, const Bitmap& sprite, const MaskBitmap& mask, Rect srcRect) {
  // Only pixels that both the sprite and its mask hold are drawn.
  const Rect readable = Intersect(sprite.Bounds(), mask.Bounds());
  Transfer t;
  if (!ClipTransfer(dst.GetSize(), at, readable, srcRect, t)) return;
  Bitmap copy;
  const auto [from, fx, fy] = ReadSource(dst, sprite, t, copy);
  const auto blend = [](std::uint32_t* d, const std::uint32_t* s, const std::uint8_t* m, int n) {
    for (int x = 0; x < n; ++x) {
      const std::uint32_t keep = 0u - std::uint32_t(m[x] != 0);  // all ones: keep the target
      d[x] = (d[x] & keep) | (s[x] & ~keep);
    }
  };
  // Sprites are mostly wholly clear or wholly solid over a run of pixels:
  // such a run is skipped, or copied, without reading the target.
  constexpr int kRun = 16;
  constexpr std::uint64_t kAllSet = 0x0101010101010101u;
  for (int y = 0; y < t.h; ++y) {
    std::uint32_t* d = dst.Row(t.dy + y) + t.dx;
    const std::uint32_t* s = from->Row(fy + y) + fx;
    const std::uint8_t* m = mask.Row(t.sy + y) + t.sx;
    int x = 0;
    for (; x + kRun <= t.w; x += kRun) {
      std::uint64_t low = 0, high = 0;
      std::memcpy(&low, m + x, 8);
      std::memcpy(&high, m + x + 8, 8);
      if ((low | high) == 0) {
        std::memcpy(d + x, s + x, kRun * sizeof(std::uint32_t));
      } else if ((low & high) != kAllSet) {
        blend(d + x, s + x, m + x, kRun);
      }
    }
    blend(d + x, s + x, m + x, t.w - x);
  }
}

void DrawSheetImage(Bitmap& dst, Point at, const SpriteSheet& sheet, int index) {
  if (index < 0 || index >= sheet.count) return;
  DrawMasked(dst, at, sheet.colors, sheet.mask, sheet.ImageRect(index));
}

std::vector<PixelRun> DrawnRuns(const SpriteSheet& sheet, int index) {
  if (index < 0 || index >= sheet.count) return {};
  // Only pixels the colours hold are drawn.
  const Rect image = sheet.ImageRect(index);
  std::vector<PixelRun> runs = ZeroRuns(sheet.mask, image);
  const int width = sheet.colors.Width() - image.x;
  const int height = sheet.colors.Height() - image.y;
  for (PixelRun& run : runs) run.end = std::min(run.end, width);
  std::erase_if(runs,
                [&](const PixelRun& run) { return run.row >= height || run.begin >= run.end; });
  return runs;
}

std::vector<PixelRun> ZeroRuns(const MaskBitmap& mask, Rect area) {
  const Rect inside = Intersect(mask.Bounds(), area);
  std::vector<PixelRun> runs;
  for (int y = inside.y; y < inside.Bottom(); ++y) {
    const std::uint8_t* m = mask.Row(y);
    for (int x = inside.x; x < inside.Right();) {
      if (m[x] != 0) {
        ++x;
        continue;
      }
      const int begin = x;
      while (x < inside.Right() && m[x] == 0) ++x;
      runs.push_back({y - area.y, begin - area.x, x - area.x});
    }
  }
  return runs;
}

Rect RunsExtent(std::span<const PixelRun> runs) {
  Rect extent;
  for (const PixelRun& run : runs)
    extent = Bounding(extent, {run.begin, run.row, run.end - run.begin, 1});
  return extent;
}

std::vector<PixelRun> RowExtents(std::span<const PixelRun> runs) {
  std::vector<PixelRun> rows;
  for (const PixelRun& run : runs) {
    auto it =
        std::find_if(rows.begin(), rows.end(), [&](const PixelRun& r) { return r.row == run.row; });
    if (it == rows.end()) {
      rows.push_back(run);
    } else {
      it->begin = std::min(it->begin, run.begin);
      it->end = std::max(it->end, run.end);
    }
  }
  return rows;
}

void FillRectangle(Bitmap& dst, Rect r, ColorRef brush, ColorRef pen) {
  if (r.Empty()) return;
  const std::int64_t x = r.x;
  const std::int64_t y = r.y;
  const std::int64_t w = r.width;
  const std::int64_t h = r.height;
  const std::uint32_t pen_n = pen.ToNative();
  FillClipped(dst, x, y, w, h, brush.ToNative());
  FillClipped(dst, x, y, w, 1, pen_n);          // top row
  FillClipped(dst, x, y + h - 1, w, 1, pen_n);  // bottom row
  FillClipped(dst, x, y, 1, h, pen_n);          // left column
  FillClipped(dst, x + w - 1, y, 1, h, pen_n);  // right column
}

namespace {
// The destination range [first, last) of a stretch of `from` source cells
// onto `to`, whose cell k shows source cell floor(k × from / to), that shows
// the source cells [begin, end): k from ceil(begin × to / from) to
// ceil(end × to / from), kept to 0 .. to.
std::pair<std::int64_t, std::int64_t> StretchedSpan(std::int64_t begin, std::int64_t end,
                                                    std::int64_t from, std::int64_t to) {
  const auto ceil_div = [](std::int64_t a, std::int64_t b) { return (a + b - 1) / b; };
  begin = std::clamp<std::int64_t>(begin, 0, from);
  end = std::clamp<std::int64_t>(end, 0, from);
  return {ceil_div(begin * to, from), ceil_div(end * to, from)};
}
}  // namespace

Rect StretchedArea(Rect src_part, Size src_size, Rect dst_rect) {
  if (src_part.Empty() || dst_rect.Empty() || src_size.width <= 0 || src_size.height <= 0) {
    return {};
  }
  const auto [x0, x1] = StretchedSpan(src_part.x, std::int64_t(src_part.x) + src_part.width,
                                      src_size.width, dst_rect.width);
  const auto [y0, y1] = StretchedSpan(src_part.y, std::int64_t(src_part.y) + src_part.height,
                                      src_size.height, dst_rect.height);
  if (x0 >= x1 || y0 >= y1) return {};
  return {dst_rect.x + int(x0), dst_rect.y + int(y0), int(x1 - x0), int(y1 - y0)};
}

void StretchNearest(Bitmap& dst, Rect dst_rect, const Bitmap& src) {
  if (dst_rect.Empty() || src.Width() <= 0 || src.Height() <= 0) return;
  const std::int64_t W = src.Width();
  const std::int64_t H = src.Height();
  const std::int64_t w = dst_rect.width;
  const std::int64_t h = dst_rect.height;
  // The visible part of dst_rect, counted from its top-left corner.
  const std::int64_t i0 = std::max<std::int64_t>(0, -std::int64_t(dst_rect.x));
  const std::int64_t i1 = std::min<std::int64_t>(w, std::int64_t(dst.Width()) - dst_rect.x);
  const std::int64_t j0 = std::max<std::int64_t>(0, -std::int64_t(dst_rect.y));
  const std::int64_t j1 = std::min<std::int64_t>(h, std::int64_t(dst.Height()) - dst_rect.y);
  if (i0 >= i1 || j0 >= j1) return;

  const Bitmap* from = &src;
  Bitmap tmp;
  if (&dst == &src) {
    tmp = src;
    from = &tmp;
  }

  const std::size_t n = std::size_t(i1 - i0);
  const bool same_width = (W == w);
  std::vector<int> columns;
  if (!same_width) {
    columns.resize(n);
    for (std::size_t k = 0; k < n; ++k) columns[k] = int((i0 + std::int64_t(k)) * W / w);
  }
  const std::int64_t left = dst_rect.x + i0;  // inside dst, so it fits an int
  std::int64_t prev_row = -1;
  const std::uint32_t* prev_out = nullptr;
  for (std::int64_t j = j0; j < j1; ++j) {
    const std::int64_t sy = j * H / h;
    std::uint32_t* d = dst.Row(int(dst_rect.y + j)) + left;
    if (sy == prev_row) {
      // A repeated source row: copy the row just made.
      std::memcpy(d, prev_out, n * sizeof(std::uint32_t));
    } else {
      const std::uint32_t* s = from->Row(int(sy));
      if (same_width) {
        std::memcpy(d, s + i0, n * sizeof(std::uint32_t));
      } else {
        const int* c = columns.data();
        for (std::size_t k = 0; k < n; ++k) d[k] = s[c[k]];
      }
      prev_row = sy;
    }
    prev_out = d;
  }
}

void StretchRuns(Bitmap& dst, Point at, const Bitmap& src, Rect dst_rect,
                 std::span<const PixelRun> runs) {
  if (dst_rect.Empty() || src.Width() <= 0 || src.Height() <= 0) return;
  const std::int64_t W = src.Width();
  const std::int64_t H = src.Height();
  const std::int64_t w = dst_rect.width;
  const std::int64_t h = dst_rect.height;
  // The part of dst_rect inside dst, in dst's coordinates.
  const std::int64_t left = std::max<std::int64_t>(dst_rect.x, 0);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t(dst_rect.x) + w, dst.Width());
  const std::int64_t top = std::max<std::int64_t>(dst_rect.y, 0);
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(dst_rect.y) + h, dst.Height());
  if (left >= right || top >= bottom) return;

  const Bitmap* from = &src;
  Bitmap tmp;
  if (&dst == &src) {
    tmp = src;
    from = &tmp;
  }
  // Along a row the source column floor(i × W / w) grows by W / w for each
  // step of i, and by one more whenever the remainder passes w.
  const std::int64_t whole = W / w;
  const std::int64_t part = W % w;
  for (const PixelRun& run : runs) {
    const std::int64_t y = std::int64_t(at.y) + run.row;
    if (y < top || y >= bottom) continue;
    const std::int64_t x0 = std::max<std::int64_t>(std::int64_t(at.x) + run.begin, left);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(at.x) + run.end, right);
    if (x0 >= x1) continue;
    const std::uint32_t* s = from->Row(int((y - dst_rect.y) * H / h));
    std::uint32_t* d = dst.Row(int(y));
    const std::int64_t i = x0 - dst_rect.x;
    std::int64_t sx = i * W / w;
    std::int64_t rem = i * W % w;
    for (std::int64_t x = x0; x < x1; ++x) {
      d[x] = s[sx];
      sx += whole;
      rem += part;
      if (rem >= w) {
        rem -= w;
        ++sx;
      }
    }
  }
}

}  // namespace gfx
