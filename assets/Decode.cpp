#include "assets/Decode.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

// PNG only, from memory only, with no global error text; pictures larger than
// this bound are refused before any pixel memory is taken.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_FAILURE_STRINGS
#define STBI_MAX_DIMENSIONS (1 << 14)
#include <stb_image.h>

#include "gfx/Checksum.h"

namespace assets {

namespace {

struct StbFree {
  void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

// Decoded pixels, four bytes R, G, B, A each, rows top to bottom.
struct Rgba {
  int width = 0;
  int height = 0;
  std::unique_ptr<stbi_uc, StbFree> pixels;

  const stbi_uc* At(int x, int y) const {
    return pixels.get() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  }
};

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
         std::uint32_t(p[3]);
}

// Whether png is a signature followed by whole chunks with correct checksums
// up to and including IEND. stb_image checks neither, so without this a
// truncated or damaged file could still come out as a picture.
bool ChunksIntact(std::span<const std::uint8_t> png) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < sizeof kSignature || std::memcmp(png.data(), kSignature, sizeof kSignature) != 0)
    return false;
  std::size_t pos = sizeof kSignature;
  for (;;) {
    if (png.size() - pos < 12) return false;  // length, type and checksum
    const std::size_t length = BigEndian32(png.data() + pos);
    if (length > png.size() - pos - 12) return false;
    const std::uint8_t* type = png.data() + pos + 4;
    if (gfx::Crc32({type, length + 4}) != BigEndian32(type + 4 + length)) return false;
    pos += 12 + length;
    if (std::memcmp(type, "IEND", 4) == 0) return true;
  }
}

std::optional<Rgba> DecodeRgba(std::span<const std::uint8_t> png) {
  if (png.size() > std::size_t(INT_MAX) || !ChunksIntact(png)) return std::nullopt;
  Rgba image;
  int channels = 0;
  image.pixels.reset(stbi_load_from_memory(png.data(), int(png.size()), &image.width, &image.height,
                                           &channels, 4));
  if (!image.pixels || image.width <= 0 || image.height <= 0) return std::nullopt;
  return image;
}

std::uint32_t NativePixel(const stbi_uc* p) {
  return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | std::uint32_t(p[2]);
}

}  // namespace

std::optional<gfx::Bitmap> DecodePicture(std::span<const std::uint8_t> png) {
  std::optional<Rgba> image = DecodeRgba(png);
  if (!image) return std::nullopt;
  gfx::Bitmap bitmap(image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    std::uint32_t* row = bitmap.Row(y);
    for (int x = 0; x < image->width; ++x) row[x] = NativePixel(image->At(x, y));
  }
  return bitmap;
}

std::optional<gfx::SpriteSheet> DecodeSheet(std::span<const std::uint8_t> png, int frameWidth,
                                            int frameHeight, int count) {
  const gfx::Size strip = gfx::SpriteSheet::StripSize(frameWidth, frameHeight, count);
  if (strip.width <= 0 || strip.height <= 0) return std::nullopt;
  std::optional<Rgba> image = DecodeRgba(png);
  if (!image || image->width != strip.width || image->height != strip.height) return std::nullopt;
  gfx::SpriteSheet sheet;
  sheet.frameWidth = frameWidth;
  sheet.frameHeight = frameHeight;
  sheet.count = count;
  sheet.colors = gfx::Bitmap(strip.width, strip.height);
  sheet.mask = gfx::MaskBitmap(strip.width, strip.height);
  for (int y = 0; y < strip.height; ++y) {
    std::uint32_t* colors = sheet.colors.Row(y);
    std::uint8_t* mask = sheet.mask.Row(y);
    for (int x = 0; x < strip.width; ++x) {
      const stbi_uc* p = image->At(x, y);
      colors[x] = NativePixel(p);
      mask[x] = p[3] == 0 ? 1 : 0;  // alpha 0: transparent
    }
  }
  return sheet;
}

}  // namespace assets
