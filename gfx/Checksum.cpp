#include "gfx/Checksum.h"

#include <array>
#include <cstdio>
#include <vector>

namespace gfx {

namespace {

// The reflected polynomial 0xEDB88320, a byte at a time.
constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  crc = ~crc;
  for (const std::uint8_t b : bytes) crc = kTable[(crc ^ b) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t RgbCrc32(const Bitmap& bitmap) {
  std::uint32_t crc = 0;
  std::vector<std::uint8_t> row(std::size_t(bitmap.Width()) * 3);
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t* pixels = bitmap.Row(y);
    std::uint8_t* out = row.data();
    for (int x = 0; x < bitmap.Width(); ++x) {
      *out++ = std::uint8_t(pixels[x] >> 16);
      *out++ = std::uint8_t(pixels[x] >> 8);
      *out++ = std::uint8_t(pixels[x]);
    }
    crc = Crc32(row, crc);
  }
  return crc;
}

std::string CrcHex(std::uint32_t crc) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", unsigned(crc));
  return text;
}

}  // namespace gfx
