/*
 * Converts bitmaps and sprite sheets to PNG files through libpng's simplified write interface. The
 * two public writers check the dimensions, repack the 32-bit pixels into a gapless byte buffer and
 * pass it to WritePng, the one place that calls libpng. A failure returns false with the error
 * text set; on success the error string is left as it was.
 */
#include "tools/capture/Image.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace capture {

namespace {

// One row of native 0x00RRGGBB pixels as R, G, B bytes.
void RowToRgb(const std::uint32_t* row, int width, std::uint8_t* out) {
  // The shifts pick the channels by value, so the result does not depend on the machine's byte
  // order: 0x00112233 becomes 0x11, 0x22, 0x33. The output must have room for 3 * width bytes.
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = row[x];
    *out++ = std::uint8_t(p >> 16);
    *out++ = std::uint8_t(p >> 8);
    *out++ = std::uint8_t(p);
  }
}

bool WritePng(const std::filesystem::path& path, int width, int height, bool alpha,
              const std::vector<std::uint8_t>& bytes, std::string& error) {
  // libpng requires the structure to be zeroed and its version set before use.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // The rows are packed without padding, so a 1024-pixel row has a stride of 3072 for RGB and 4096
  // for RGBA.
  const png_int_32 stride = png_int_32(width * (alpha ? 4 : 3));
  if (png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), stride, nullptr) == 0) {
    error = "cannot write " + path.string() + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace

bool WriteRgbPng(const std::filesystem::path& path, const gfx::Bitmap& bitmap, std::string& error) {
  const int w = bitmap.Width();
  const int h = bitmap.Height();
  if (w == 0 || h == 0) {
    error = "cannot write " + path.string() + ": the picture is empty";
    return false;
  }
  std::vector<std::uint8_t> bytes(std::size_t(w) * std::size_t(h) * 3);
  // Row y starts at byte y * w * 3; with a width of 10, row 2 starts at byte 60.
  for (int y = 0; y < h; ++y) RowToRgb(bitmap.Row(y), w, bytes.data() + std::size_t(y) * w * 3);
  return WritePng(path, w, h, false, bytes, error);
}

bool WriteSheetPng(const std::filesystem::path& path, const gfx::SpriteSheet& sheet,
                   std::string& error) {
  const gfx::Bitmap& colors = sheet.colors;
  const int w = colors.Width();
  const int h = colors.Height();
  // The loop below reads the mask at the same x and y as the colors, so both strips must have
  // equal dimensions.
  if (w == 0 || h == 0 || sheet.mask.Width() != w || sheet.mask.Height() != h) {
    error = "cannot write " + path.string() + ": the sheet's strips are empty or unequal";
    return false;
  }
  std::vector<std::uint8_t> bytes(std::size_t(w) * std::size_t(h) * 4);
  std::uint8_t* out = bytes.data();
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = colors.Row(y);
    const std::uint8_t* mask = sheet.mask.Row(y);
    for (int x = 0; x < w; ++x) {
      *out++ = std::uint8_t(row[x] >> 16);
      *out++ = std::uint8_t(row[x] >> 8);
      *out++ = std::uint8_t(row[x]);
      *out++ = mask[x] != 0 ? 0 : 255;  // mask bit 1: transparent
    }
  }
  return WritePng(path, w, h, true, bytes, error);
}

}  // namespace capture
