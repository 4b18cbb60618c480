/*
 * Pins down the two colour byte orders, the row layout of bitmaps and masks, and clipping at their
 * edges and in rectangle intersection. Colours go in through ColorRef and are read back both
 * through GetPixel and as raw native values from Row or Data, so a swap that cancels itself out in
 * one path still shows in the other. Storage tests compare Data pointers across Resize calls to
 * prove that no new buffer was taken.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "Fixtures.h"
#include "gfx/Bitmap.h"

namespace gfx {
namespace {

// The default colour, stored value 0, which is also what GetPixel gives for a position outside the
// bitmap.
constexpr ColorRef kBlack;

TEST(ColorRef, StoredIsRedInTheLowByteNativeInTheThird) {
  constexpr ColorRef c = ColorRef::FromRgb(0x12, 0x34, 0x56);
  static_assert(c.ToStored() == 0x563412u);
  static_assert(c.ToNative() == 0x123456u);
  static_assert(c.red() == 0x12 && c.green() == 0x34 && c.blue() == 0x56);
  static_assert(ColorRef::FromStored(0x563412u) == c);
  static_assert(ColorRef::FromNative(0x123456u) == c);
  static_assert(ColorRef().ToStored() == 0u);
  // Only values with a zero top byte belong here: ToNative drops that byte, so a value such as
  // 0xFF563412 would not survive the round trip.
  for (std::uint32_t v : {0x000000u, 0xABCDEFu, 0x0000FFu, 0xFF0000u}) {
    const ColorRef stored = ColorRef::FromStored(v);
    EXPECT_EQ(ColorRef::FromNative(stored.ToNative()), stored) << stored;
  }
}

TEST(ColorRef, BitsAboveTheColourAreKeptButNeverDrawn) {
  const ColorRef stored = ColorRef::FromStored(0xFF563412u);
  EXPECT_EQ(stored.ToStored(), 0xFF563412u);  // the store's value reads back whole
  EXPECT_EQ(stored.ToNative(), 0x123456u);
  EXPECT_EQ(stored.blue(), 0x56);
  // Equality compares the whole stored value, so a set top byte makes two colours differ even
  // though they draw alike.
  EXPECT_NE(stored, ColorRef::FromRgb(0x12, 0x34, 0x56));
  EXPECT_EQ(ColorRef::FromNative(0xFF123456u), ColorRef::FromRgb(0x12, 0x34, 0x56));
}

TEST(ColorRef, PrintsTheStoredValue) {
  std::ostringstream out;
  // The plain 10 at the end shows that printing a colour leaves the stream's base and fill as they
  // were.
  out << ColorRef::FromRgb(0x12, 0x34, 0x56) << ' ' << ColorRef::FromStored(0xFF00000Au) << ' '
      << 10;
  EXPECT_EQ(out.str(), "0x00563412 0xff00000a 10");
}

TEST(Bitmap, NewBitmapIsFilled) {
  Bitmap b(3, 2, ColorRef::FromRgb(1, 2, 3));
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Height(), 2);
  EXPECT_EQ(b.GetSize(), (Size{3, 2}));
  EXPECT_EQ(b.Bounds(), (Rect{0, 0, 3, 2}));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.Row(y)[x], 0x010203u);
  EXPECT_EQ(Bitmap(2, 2).GetPixel(1, 1), kBlack);
}

TEST(Bitmap, NegativeSizesCountAsZero) {
  Bitmap b(-3, 5);
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Height(), 5);
  // With width 0 there is no pixel at (0, 0) even though the height is 5, so the write must be
  // dropped.
  b.SetPixel(0, 0, ColorRef::FromRgb(1, 0, 0));
  EXPECT_EQ(b.GetPixel(0, 0), kBlack);
  Bitmap c(4, -1);
  EXPECT_EQ(c.GetSize(), (Size{4, 0}));
}

TEST(Bitmap, ByteOrderOfGetAndSetAgainstRows) {
  Bitmap b(6, 5);
  b.SetPixel(4, 3, ColorRef::FromRgb(0x12, 0x34, 0x56));
  EXPECT_EQ(b.Row(3)[4], 0x00123456u);  // native 0x00RRGGBB
  EXPECT_EQ(b.Data()[3 * 6 + 4], 0x00123456u);
  b.Row(1)[2] = 0x00AABBCC;  // red AA, green BB, blue CC
  EXPECT_EQ(b.GetPixel(2, 1), ColorRef::FromRgb(0xAA, 0xBB, 0xCC));
  EXPECT_EQ(b.GetPixel(2, 1).ToStored(), 0x00CCBBAAu);
  // Stored 0xFF030201 has red 01, green 02 and blue 03, which makes 0x00010203 in native order.
  b.SetPixel(0, 0, ColorRef::FromStored(0xFF030201u));
  EXPECT_EQ(b.Row(0)[0], 0x00010203u);  // top byte of a stored pixel is 0
  // Rows are top to bottom without padding, in the asymmetric fixture too.
  const Bitmap f = test::MakeFixture();
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(f.Data()[y * 6 + x], test::FixtureColor(x, y).ToNative());
}

TEST(Bitmap, AccessOutsideIsClipped) {
  // The fill is not black, so a black result below can only come from clipping. Unclipped, (6, 0)
  // would be index 0 × 6 + 6, the first pixel of row 1.
  Bitmap b(6, 5, ColorRef::FromRgb(9, 9, 9));
  const Bitmap before = b;
  for (auto [x, y] :
       {std::pair{-1, 0}, {0, -1}, {6, 0}, {0, 5}, {INT_MAX, INT_MAX}, {INT_MIN, 2}}) {
    EXPECT_EQ(b.GetPixel(x, y), kBlack) << x << "," << y;
    b.SetPixel(x, y, ColorRef::FromRgb(1, 2, 3));
  }
  EXPECT_EQ(b, before);
}

TEST(Bitmap, FillAndEquality) {
  Bitmap a(4, 3);
  a.Fill(ColorRef::FromRgb(5, 6, 7));
  EXPECT_EQ(a, Bitmap(4, 3, ColorRef::FromRgb(5, 6, 7)));
  // Both hold 12 pixels of one colour, so only the comparison of sizes can tell them apart.
  EXPECT_NE(a, Bitmap(3, 4, ColorRef::FromRgb(5, 6, 7)));
  Bitmap b = a;
  b.SetPixel(3, 2, kBlack);
  EXPECT_NE(a, b);
}

TEST(Bitmap, ResizeReusesStorage) {
  Bitmap b(100, 80);
  const std::uint32_t* storage = b.Data();
  b.Resize(64, 64);
  EXPECT_EQ(b.GetSize(), (Size{64, 64}));
  EXPECT_EQ(b.Data(), storage);
  // 80 × 100 is the same 8000 pixels as the first size, so the buffer still fits after having been
  // used for fewer.
  b.Resize(80, 100);
  EXPECT_EQ(b.Data(), storage);
  b.Resize(-5, 10);
  EXPECT_EQ(b.GetSize(), (Size{0, 10}));
  b.Resize(7, 3);
  // The fill comes before the comparison, so the test does not depend on what Resize leaves in the
  // pixels.
  b.Fill(ColorRef::FromRgb(1, 1, 1));
  EXPECT_EQ(b, Bitmap(7, 3, ColorRef::FromRgb(1, 1, 1)));
}

TEST(Bitmap, ReserveMakesRoomForLaterResizes) {
  Bitmap b(4, 3, ColorRef::FromRgb(1, 2, 3));
  b.Reserve(100 * 80);
  EXPECT_EQ(b, Bitmap(4, 3, ColorRef::FromRgb(1, 2, 3))) << "size and pixels stay";
  const std::uint32_t* storage = b.Data();
  // Each size needs at most the 8000 pixels reserved, whatever its shape; 90 × 88 is 7920.
  for (Size size : {Size{100, 80}, Size{8000, 1}, Size{1, 8000}, Size{64, 64}, Size{90, 88}}) {
    b.Resize(size.width, size.height);
    EXPECT_EQ(b.GetSize(), size);
    EXPECT_EQ(b.Data(), storage) << size.width << "x" << size.height;
  }
  b.Reserve(10);  // never shrinks
  b.Resize(100, 80);
  EXPECT_EQ(b.Data(), storage);
}

TEST(MaskBitmap, GetSetAndClipping) {
  MaskBitmap m(6, 5);
  EXPECT_FALSE(m.Get(0, 0));
  m.Set(5, 4, true);
  EXPECT_TRUE(m.Get(5, 4));
  EXPECT_EQ(m.Row(4)[5], 1);
  // In a 6 × 5 mask this would be index 4 × 6 + 6 = 30, one past the last cell.
  m.Set(6, 4, true);
  m.Set(-1, 0, true);
  EXPECT_FALSE(m.Get(6, 4));
  EXPECT_FALSE(m.Get(-1, 0));
  EXPECT_TRUE(MaskBitmap(2, 2, true).Get(1, 1));
  EXPECT_EQ(MaskBitmap(3, 2, true), MaskBitmap(3, 2, true));
  EXPECT_NE(MaskBitmap(3, 2, true), MaskBitmap(3, 2, false));
  EXPECT_EQ(MaskBitmap(-1, -1).Bounds(), (Rect{0, 0, 0, 0}));
}

struct IntersectCase {
  Rect a, b, expected;
};

TEST(Rect, Intersect) {
  // The cases near INT_MIN and INT_MAX guard the edge arithmetic: x = INT_MAX - 2 with width
  // INT_MAX has a right edge beyond int, yet must clip to width 2. A left edge of INT_MIN with
  // width INT_MAX ends at -1, so against a rectangle starting at -5 columns -5 to -2 remain, a
  // width of 4.
  const IntersectCase cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
      {{5, 5, 10, 10}, {0, 0, 10, 10}, {5, 5, 5, 5}},
      {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
      {{0, 0, 10, 10}, {10, 0, 5, 5}, {}},  // touching edges do not overlap
      {{0, 0, 10, 10}, {-5, -5, 5, 20}, {}},
      {{0, 0, 10, 10}, {3, 3, 0, 4}, {}},  // empty
      {{0, 0, 10, 10}, {3, 3, -4, 4}, {}},
      {{-4, -3, 6, 5}, {0, 0, 10, 10}, {0, 0, 2, 2}},
      {{INT_MAX - 2, 0, INT_MAX, 4}, {0, 0, INT_MAX, 10}, {INT_MAX - 2, 0, 2, 4}},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 10, 10}, {}},
      {{INT_MIN, 0, INT_MAX, 1}, {-5, 0, 10, 10}, {-5, 0, 4, 1}},  // right edge -1
      {{INT_MIN + 10, 0, INT_MAX, 1}, {-5, 0, 10, 10}, {-5, 0, 10, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Intersect(c.a, c.b), c.expected)
        << c.a.x << "," << c.a.y << "," << c.a.width << "," << c.a.height;
  }
}

}  // namespace
}  // namespace gfx
