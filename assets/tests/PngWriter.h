// A tiny PNG writer for test inputs: 8-bit samples, no filtering, stored
// (uncompressed) deflate blocks. Enough to make exact little pictures of every
// colour type without an encoder library.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets::test {

enum PngColorType : std::uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

// Bitwise CRC-32 with the reflected polynomial. The inversions on entry and exit cancel between
// calls, so passing an earlier result as crc continues that checksum over further bytes.
inline std::uint32_t Crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// High byte first, as PNG stores its numbers: 0x01020304 is appended as 1, 2, 3, 4.
inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

inline void Chunk(std::vector<std::uint8_t>& out, const char type[5],
                  const std::vector<std::uint8_t>& data) {
  Put32(out, std::uint32_t(data.size()));
  // Taken after the length has been written, because the checksum covers the type and the data but
  // not the length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc32(out.data() + start, out.size() - start));
}

// samples: height rows of width × channels bytes (palette: one index each).
inline std::vector<std::uint8_t> MakePng(int width, int height, PngColorType type,
                                         const std::vector<std::uint8_t>& samples,
                                         const std::vector<std::uint8_t>& palette_rgb = {}) {
  const int channels = type == kRgb ? 3 : type == kRgba ? 4 : type == kGreyAlpha ? 2 : 1;
  std::vector<std::uint8_t> raw;  // each row: filter byte 0, then the samples
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    // Nothing checks the size here: samples must hold at least height × width × channels bytes.
    const auto row = samples.begin() + std::ptrdiff_t(y) * width * channels;
    raw.insert(raw.end(), row, row + width * channels);
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};  // zlib header, no dictionary
  std::size_t pos = 0;
  // A stored block has a 16-bit length, so longer data is split at 65535 bytes, and only the last
  // block gets the final flag 1. A 3 × 2 RGB picture has 2 × (1 + 9) = 20 raw bytes and makes one
  // block with the header 01 14 00 EB FF.
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    const bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(std::uint8_t(n));
    z.push_back(std::uint8_t(n >> 8));
    // The length is followed by its complement, low byte first as well.
    z.push_back(std::uint8_t(~n));
    z.push_back(std::uint8_t(~n >> 8));
    z.insert(z.end(), raw.begin() + std::ptrdiff_t(pos), raw.begin() + std::ptrdiff_t(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes, filter bytes included; it closes the zlib stream, high
  // byte first.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  Put32(ihdr, std::uint32_t(width));
  Put32(ihdr, std::uint32_t(height));
  // Bit depth 8 and the colour type, then compression, filter method and interlacing, all 0.
  ihdr.insert(ihdr.end(), {8, std::uint8_t(type), 0, 0, 0});
  Chunk(png, "IHDR", ihdr);
  if (type == kPalette) Chunk(png, "PLTE", palette_rgb);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace assets::test
