// Bitmaps of the raster core.
//
// Usage:
//   gfx::Bitmap back(1024, 768);                            // all black
//   back.SetPixel(3, 4, gfx::ColorRef::FromRgb(255, 0, 0));  // pure red
//   uint32_t* row = back.Row(4);                            // native pixels, see below
//
// Pixel layout. Colours cross every interface of this library as a ColorRef,
// which holds the 0x00BBGGRR value of the savers' settings store (red in the
// low byte). In memory a pixel is kept as 0x00RRGGBB in a plain uint32_t, rows
// top to bottom with no padding between them, which is the layout of a
// top-down 32-bit device-independent bitmap and of QImage::Format_RGB32: a
// platform can present a Bitmap without converting it. The top byte of a
// stored pixel is always 0. The two orders only meet in ColorRef's
// conversions, so a colour cannot be written as a pixel (or read back from
// one) unswapped.
//
// Every accessor and every drawing operation clips: reading outside a bitmap
// yields black and writing outside one does nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace gfx {

// A colour as the settings store holds it: 0x00BBGGRR, red in the low byte.
//
//   const gfx::ColorRef c = gfx::ColorRef::FromRgb(0x12, 0x34, 0x56);
//   c.ToStored();   // 0x00563412, as the store and the capture trace write it
//   c.ToNative();   // 0x00123456, a pixel of Bitmap::Row
//
// The stored 32-bit value is kept whole, so a store value with bits above the
// colour reads back unchanged; red(), green(), blue() and the native pixel
// use its low three bytes only. Default-constructed, it is black.
class ColorRef {
 public:
  constexpr ColorRef() = default;

  static constexpr ColorRef FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return ColorRef(std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16));
  }
  // The stored value, 0x00BBGGRR, all 32 bits kept.
  static constexpr ColorRef FromStored(std::uint32_t bbggrr) { return ColorRef(bbggrr); }
  // A native pixel, 0x00RRGGBB; its top byte is dropped.
  static constexpr ColorRef FromNative(std::uint32_t rrggbb) {
    return FromRgb(std::uint8_t(rrggbb >> 16), std::uint8_t(rrggbb >> 8), std::uint8_t(rrggbb));
  }

  constexpr std::uint32_t ToStored() const { return value_; }
  // The native pixel 0x00RRGGBB; its top byte is 0.
  constexpr std::uint32_t ToNative() const {
    return (std::uint32_t(red()) << 16) | (std::uint32_t(green()) << 8) | std::uint32_t(blue());
  }

  constexpr std::uint8_t red() const { return std::uint8_t(value_); }
  constexpr std::uint8_t green() const { return std::uint8_t(value_ >> 8); }
  constexpr std::uint8_t blue() const { return std::uint8_t(value_ >> 16); }

  // Compares the whole stored value.
  friend constexpr bool operator==(ColorRef, ColorRef) = default;

 private:
  explicit constexpr ColorRef(std::uint32_t bbggrr) : value_(bbggrr) {}

  std::uint32_t value_ = 0;
};

// Writes the stored value as 0x followed by eight hexadecimal digits (for
// test messages).
std::ostream& operator<<(std::ostream& out, ColorRef c);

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

// The storage of bitmap pixels. Screen-sized bitmaps are allocated on a
// huge-page boundary and, where the system offers it, backed by huge pages:
// a new full-screen buffer then costs a few page faults instead of
// thousands, which is most of a saver's start-up.
void* AllocatePixels(std::size_t bytes);
void FreePixels(void* p, std::size_t bytes);

template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) {}  // NOLINT: converting, as allocators are
  T* allocate(std::size_t n) { return static_cast<T*>(AllocatePixels(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { FreePixels(p, n * sizeof(T)); }
  friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

// A 32-bit colour bitmap.
class Bitmap {
 public:
  Bitmap() = default;
  // A width × height bitmap filled with fill. Negative sizes count as 0.
  Bitmap(int width, int height, ColorRef fill = ColorRef());

  int Width() const { return width_; }
  int Height() const { return height_; }
  Size GetSize() const { return {width_, height_}; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // Changes the size; the pixel contents afterwards are unspecified (reused
  // storage), so callers overwrite them. Does not reallocate when the new size
  // fits the storage already held (see Reserve).
  void Resize(int width, int height);

  // Makes room for at least `pixels` pixels, so that a later Resize to any size
  // of at most that many pixels does not allocate. Size and pixels stay.
  void Reserve(std::size_t pixels) { pixels_.reserve(pixels); }

  // Native pixels (0x00RRGGBB) of row y, Width() of them. y must be in range.
  std::uint32_t* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  const std::uint32_t* Row(int y) const {
    return pixels_.data() + std::size_t(y) * std::size_t(width_);
  }
  const std::uint32_t* Data() const { return pixels_.data(); }
  std::uint32_t* Data() { return pixels_.data(); }

  // Clipped single-pixel access.
  ColorRef GetPixel(int x, int y) const;
  void SetPixel(int x, int y, ColorRef c);

  // Every pixel := c.
  void Fill(ColorRef c);

  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t, PixelAllocator<std::uint32_t>> pixels_;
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
