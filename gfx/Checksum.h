// Checksums of pixels, the same on every platform: the capture tool's traces
// and a browser's deterministic runs print them, and a test compares the two.
//
//   std::uint32_t crc = gfx::RgbCrc32(back_buffer);   // as "%08x": "01a61a37"
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "gfx/Bitmap.h"

namespace gfx {

// The CRC-32 of ISO 3309 / ITU-T V.42 (the one of zlib, PNG and gzip) of
// `bytes`, continuing from `crc` (0 to start): Crc32("123456789") == 0xCBF43926.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// The CRC-32 of a bitmap's pixels, rows top to bottom, three bytes R, G, B
// per pixel; 0 for an empty bitmap.
std::uint32_t RgbCrc32(const Bitmap& bitmap);

// A checksum as 8 lower-case hex digits, as traces print it.
std::string CrcHex(std::uint32_t crc);

}  // namespace gfx
