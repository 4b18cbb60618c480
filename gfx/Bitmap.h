// Bitmaps of the raster core.
//
// Usage:
//   gfx::Bitmap back(1024, 768);              // all black
//   back.SetPixel(3, 4, 0x0000FF);            // pure red, given as 0x00BBGGRR
//   uint32_t* row = back.Row(4);              // native pixels, see below
//
// Pixel layout. Colours cross every interface of this library as 0x00BBGGRR
// (red in the low byte), the layout the savers' settings store. In memory a
// pixel is kept as 0x00RRGGBB in a uint32_t, rows top to bottom with no padding
// between them, which is the layout of a top-down 32-bit device-independent
// bitmap and of QImage::Format_RGB32: a platform can present a Bitmap without
// converting it. The top byte of a stored pixel is always 0.
//
// Every accessor and every drawing operation clips: reading outside a bitmap
// yields 0 (black) and writing outside one does nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace gfx {

// A colour as 0x00BBGGRR.
using Color = std::uint32_t;

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}

// 0x00BBGGRR <-> native 0x00RRGGBB. The swap is its own inverse.
constexpr std::uint32_t ToNative(Color c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr Color FromNative(std::uint32_t p) { return ToNative(p); }

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle given by its left, top, width and height. Width or height of
// zero or less means an empty rectangle.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr int Right() const { return x + width; }    // one past the last column
  constexpr int Bottom() const { return y + height; }  // one past the last row
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The part of a that also lies in b; empty when they do not overlap.
Rect Intersect(const Rect& a, const Rect& b);

// A 32-bit colour bitmap.
class Bitmap {
 public:
  Bitmap() = default;
  // A width × height bitmap filled with fill (0x00BBGGRR). Negative sizes count as 0.
  Bitmap(int width, int height, Color fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Size GetSize() const { return {width_, height_}; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // Changes the size; the pixel contents afterwards are unspecified (reused
  // storage), so callers overwrite them. Does not reallocate when the new size
  // fits the storage already held.
  void Resize(int width, int height);

  // Native pixels (0x00RRGGBB) of row y, Width() of them. y must be in range.
  std::uint32_t* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  const std::uint32_t* Row(int y) const {
    return pixels_.data() + std::size_t(y) * std::size_t(width_);
  }
  const std::uint32_t* Data() const { return pixels_.data(); }
  std::uint32_t* Data() { return pixels_.data(); }

  // Clipped single-pixel access in 0x00BBGGRR.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);

  // Every pixel := c.
  void Fill(Color c);

  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// A one-bit bitmap: each pixel is 0 or 1, one byte per pixel in memory
// (simple and fast to test; the bitmaps of the savers are small).
class MaskBitmap {
 public:
  MaskBitmap() = default;
  MaskBitmap(int width, int height, bool fill = false);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  const std::uint8_t* Row(int y) const {
    return bits_.data() + std::size_t(y) * std::size_t(width_);
  }
  std::uint8_t* Row(int y) { return bits_.data() + std::size_t(y) * std::size_t(width_); }

  // Clipped access: outside reads 0, outside writes do nothing.
  bool Get(int x, int y) const;
  void Set(int x, int y, bool bit);

  friend bool operator==(const MaskBitmap& a, const MaskBitmap& b);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bits_;  // 0 or 1
};

}  // namespace gfx
