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
