#include "gfx/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(_WIN32)
#include <malloc.h>
#endif
#include <iomanip>
#include <ostream>

namespace gfx {

namespace {
// Buffers from this size on are aligned to, and rounded up to, huge pages.
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLargeBuffer = 2 * kHugePage;
}  // namespace

void* AllocatePixels(std::size_t bytes) {
  if (bytes < kLargeBuffer) return ::operator new(bytes);
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
#if defined(_WIN32)
  // The Windows C run time has no aligned_alloc: its own aligned allocator.
  void* p = _aligned_malloc(rounded, kHugePage);
#else
  void* p = std::aligned_alloc(kHugePage, rounded);
#endif
  if (p == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // A hint: where transparent huge pages are off, nothing changes.
  madvise(p, rounded, MADV_HUGEPAGE);
#endif
  return p;
}

void FreePixels(void* p, std::size_t bytes) {
  if (bytes < kLargeBuffer) {
    ::operator delete(p);
  } else {
#if defined(_WIN32)
    _aligned_free(p);
#else
    std::free(p);
#endif
  }
}

namespace {

// A bitmap dimension: negative sizes count as 0.
int ClampSize(int v) { return v < 0 ? 0 : v; }

std::size_t PixelCount(int width, int height) { return std::size_t(width) * std::size_t(height); }

}  // namespace

std::ostream& operator<<(std::ostream& out, ColorRef c) {
  const std::ios_base::fmtflags flags = out.flags();
  const char fill = out.fill('0');
  out << "0x" << std::hex << std::nouppercase << std::setw(8) << c.ToStored();
  out.fill(fill);
  out.flags(flags);
  return out;
}

Rect Intersect(const Rect& a, const Rect& b) {
  if (a.Empty() || b.Empty()) return {};
  // 64-bit edges: x + width may pass INT_MAX.
  const std::int64_t left = std::max<std::int64_t>(a.x, b.x);
  const std::int64_t top = std::max<std::int64_t>(a.y, b.y);
  const std::int64_t right = std::min(std::int64_t(a.x) + a.width, std::int64_t(b.x) + b.width);
  const std::int64_t bottom = std::min(std::int64_t(a.y) + a.height, std::int64_t(b.y) + b.height);
  if (right <= left || bottom <= top) return {};
  // The overlap is no wider than either rectangle, so it fits an int.
  return {int(left), int(top), int(right - left), int(bottom - top)};
}

Bitmap::Bitmap(int width, int height, ColorRef fill)
    : width_(ClampSize(width)),
      height_(ClampSize(height)),
      pixels_(PixelCount(width_, height_), fill.ToNative()) {}

void Bitmap::Resize(int width, int height) {
  width_ = ClampSize(width);
  height_ = ClampSize(height);
  // std::vector keeps its capacity when it shrinks and grows in place while
  // the new size fits it.
  pixels_.resize(PixelCount(width_, height_));
}

ColorRef Bitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return ColorRef();
  return ColorRef::FromNative(Row(y)[x]);
}

void Bitmap::SetPixel(int x, int y, ColorRef c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = c.ToNative();
}

void Bitmap::Fill(ColorRef c) { std::fill(pixels_.begin(), pixels_.end(), c.ToNative()); }

bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  const std::size_t n = PixelCount(a.width_, a.height_);
  return n == 0 || std::memcmp(a.pixels_.data(), b.pixels_.data(), n * sizeof(std::uint32_t)) == 0;
}

MaskBitmap::MaskBitmap(int width, int height, bool fill)
    : width_(ClampSize(width)),
      height_(ClampSize(height)),
      bits_(PixelCount(width_, height_), fill ? 1 : 0) {}

bool MaskBitmap::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return Row(y)[x] != 0;
}

void MaskBitmap::Set(int x, int y, bool bit) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = bit ? 1 : 0;
}

bool operator==(const MaskBitmap& a, const MaskBitmap& b) {
  return a.width_ == b.width_ && a.height_ == b.height_ && a.bits_ == b.bits_;
}

}  // namespace gfx
