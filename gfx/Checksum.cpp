#include "gfx/Checksum.h"

#include <array>
#include <cstdio>
#include <vector>

namespace gfx {

namespace {

// The reflected polynomial 0xEDB88320, sliced by eight: table 0 is the
// classic byte-at-a-time table, and table k advances a byte that lies k
// bytes further back, so that eight bytes take eight lookups and no
// dependent shifts between them.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][n] = c;
  }
  for (std::size_t k = 1; k < t.size(); ++k) {
    for (std::uint32_t n = 0; n < 256; ++n) {
      t[k][n] = t[0][t[k - 1][n] & 0xFFu] ^ (t[k - 1][n] >> 8);
    }
  }
  return t;
}
constexpr Tables kTables = MakeTables();

// Four bytes as a little-endian word, whatever the machine's byte order.
std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  crc = ~crc;
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  for (; n >= 8; n -= 8, p += 8) {
    const std::uint32_t one = crc ^ Le32(p);
    const std::uint32_t two = Le32(p + 4);
    crc = kTables[7][one & 0xFFu] ^ kTables[6][(one >> 8) & 0xFFu] ^
          kTables[5][(one >> 16) & 0xFFu] ^ kTables[4][one >> 24] ^ kTables[3][two & 0xFFu] ^
          kTables[2][(two >> 8) & 0xFFu] ^ kTables[1][(two >> 16) & 0xFFu] ^ kTables[0][two >> 24];
  }
  for (; n > 0; --n, ++p) crc = kTables[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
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
