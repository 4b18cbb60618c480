#include "gfx/Checksum.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

std::span<const std::uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(Checksum, Crc32MatchesTheStandardCheckValuesAndContinues) {
  EXPECT_EQ(gfx::Crc32(Bytes("")), 0u);
  EXPECT_EQ(gfx::Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(gfx::Crc32(Bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
  // In two pieces, the second continuing from the first.
  EXPECT_EQ(gfx::Crc32(Bytes("56789"), gfx::Crc32(Bytes("1234"))), 0xCBF43926u);
}

TEST(Checksum, Crc32OfEveryLengthAndAlignmentMatchesTheBitwiseDefinition) {
  // The eight-byte steps against the polynomial division a bit at a time,
  // over lengths and starting offsets that leave every remainder of eight.
  auto bitwise = [](std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    crc = ~crc;
    for (const std::uint8_t b : bytes) {
      crc ^= b;
      for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
  };
  std::uint8_t data[64];
  std::uint32_t x = 12345;
  for (std::uint8_t& b : data) b = std::uint8_t((x = x * 1103515245u + 12345u) >> 16);
  for (std::size_t start = 0; start < 8; ++start) {
    for (std::size_t length = 0; start + length <= sizeof data; ++length) {
      const std::span<const std::uint8_t> part(data + start, length);
      ASSERT_EQ(gfx::Crc32(part, 0x1234u), bitwise(part, 0x1234u)) << start << " " << length;
    }
  }
}

TEST(Checksum, RgbCrcReadsRedGreenBlueRowByRow) {
  // A 2 × 1 red-then-blue bitmap: the bytes FF 00 00 00 00 FF; swapped
  // channels or a mirrored row give another figure.
  gfx::Bitmap b(2, 1);
  b.SetPixel(0, 0, gfx::ColorRef::FromRgb(0xFF, 0, 0));
  b.SetPixel(1, 0, gfx::ColorRef::FromRgb(0, 0, 0xFF));
  const std::uint8_t rgb[] = {0xFF, 0, 0, 0, 0, 0xFF};
  EXPECT_EQ(gfx::RgbCrc32(b), gfx::Crc32(rgb));
  const std::uint8_t bgr[] = {0, 0, 0xFF, 0xFF, 0, 0};
  EXPECT_NE(gfx::RgbCrc32(b), gfx::Crc32(bgr));
}

}  // namespace
