/*
 * Checks how a sheet arranges its images in rows of four: the strip size for a frame size and
 * count, the rectangle of one image, and the contents of a blank sheet.
 */
#include <gtest/gtest.h>

#include "gfx/SpriteSheet.h"

namespace gfx {
namespace {

struct StripCase {
  int w, h, count;
  Size expected;
};

// Fewer than four images give a narrower strip: three of 10 × 7 need 30 × 7, while five need 40 ×
// 14. A zero width or a count below one gives 0 × 0.
TEST(SpriteSheet, StripSize) {
  const StripCase cases[] = {
      {64, 64, 12, {256, 192}},  // profile 1, slot 0
      {96, 96, 8, {384, 192}},   // slot 1
      {96, 72, 8, {384, 144}},   // slot 2
      {104, 80, 6, {416, 160}},  // slot 3
      {104, 72, 6, {416, 144}},  // slot 4
      {84, 72, 5, {336, 144}},  {10, 7, 1, {10, 7}}, {10, 7, 3, {30, 7}}, {10, 7, 4, {40, 7}},
      {10, 7, 5, {40, 14}},     {10, 7, 0, {0, 0}},  {10, 7, -2, {0, 0}}, {0, 7, 3, {0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpriteSheet::StripSize(c.w, c.h, c.count), c.expected)
        << c.w << "x" << c.h << " ×" << c.count;
}

TEST(SpriteSheet, ImageRect) {
  const SpriteSheet s = SpriteSheet::Blank(5, 3, 6);
  EXPECT_EQ(s.ImageRect(0), (Rect{0, 0, 5, 3}));
  EXPECT_EQ(s.ImageRect(3), (Rect{15, 0, 5, 3}));
  // 4 mod 4 is 0 and 4 div 4 is 1, so image 4 starts the second row.
  EXPECT_EQ(s.ImageRect(4), (Rect{0, 3, 5, 3}));
  EXPECT_EQ(s.ImageRect(5), (Rect{5, 3, 5, 3}));
  EXPECT_TRUE(s.ImageRect(6).Empty());
  EXPECT_TRUE(s.ImageRect(-1).Empty());
}

TEST(SpriteSheet, BlankIsBlackAndTransparent) {
  const SpriteSheet s = SpriteSheet::Blank(5, 3, 6);
  EXPECT_EQ(s.frameWidth, 5);
  EXPECT_EQ(s.frameHeight, 3);
  EXPECT_EQ(s.count, 6);
  EXPECT_EQ(s.colors, Bitmap(20, 6));
  EXPECT_EQ(s.mask, MaskBitmap(20, 6, true));
}

}  // namespace
}  // namespace gfx
