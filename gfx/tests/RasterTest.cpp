/*
 * Runs the raster routines on small bitmaps and compares the result, pixel by pixel, with an
 * expectation worked out another way: a formula, a written-out table or picture, or a plain
 * per-pixel model. In the model tests two equal targets are made, the routine draws on one and the
 * model on the other, and FirstDifference must return an empty string. One table of clip cases
 * feeds the blit, mono, masked and run tests, so a row added there exercises four routines. Where
 * source and target are one bitmap, the result must be as if the source had been read before
 * anything was written.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "gfx/Raster.h"
#include "gfx/Region.h"

namespace gfx {
namespace {

using test::FirstDifference;
using test::FixtureColor;
using test::MakeFixture;
using test::MakeFixtureMask;
using test::MakeTarget;
using test::Rgb;
using test::TargetColor;

// Takes ColorRef's default value. The tests need it to have no bits set: AND with it must clear a
// pixel and OR with it must leave one alone.
constexpr ColorRef kBlack;
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);
constexpr ColorRef kWhite = Rgb(255, 255, 255);
// Background for pixels that must stay untouched. It has to differ from the colours being drawn,
// or a stray write could go unnoticed.
constexpr ColorRef kGrey = Rgb(0x40, 0x50, 0x60);

// ---------------------------------------------------------------- Blit

TEST(Blit, CopyPlacesTheSourcePixelForPixel) {
  const Bitmap src = MakeFixture();  // 6 × 5
  Bitmap dst(9, 8, kGrey);
  Blit(dst, {2, 1}, src, RasterOp::Copy);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 9; ++x) {
      // The 6 × 5 source placed at (2, 1) covers columns 2 to 7 and rows 1 to 5, so the last
      // covered pixel, (7, 5), must hold source pixel (5, 4).
      const bool inside = x >= 2 && x < 8 && y >= 1 && y < 6;
      EXPECT_EQ(dst.GetPixel(x, y), inside ? FixtureColor(x - 2, y - 1) : kGrey) << x << "," << y;
    }
}

TEST(Blit, CopyOfASourceRectangle) {
  const Bitmap src = MakeFixture();
  Bitmap dst(4, 4, kGrey);
  // The rectangle is x, y, width, height: source columns 3 and 4, rows 2 to 4. Its top-left corner
  // lands at (1, 0).
  Blit(dst, {1, 0}, src, {3, 2, 2, 3}, RasterOp::Copy);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool inside = x >= 1 && x < 3 && y < 3;
      // Undoes the target position, then adds the rectangle's origin: target (2, 2) must hold
      // source pixel (4, 4).
      EXPECT_EQ(dst.GetPixel(x, y), inside ? FixtureColor(x - 1 + 3, y + 2) : kGrey)
          << x << "," << y;
    }
}

TEST(Blit, AndAndOrCombineEveryBit) {
  const Bitmap src = MakeFixture();
  for (RasterOp op : {RasterOp::And, RasterOp::Or}) {
    // Made anew for each operation, because Blit changes its target in place and the second
    // operation would otherwise start from the first one's result.
    Bitmap dst = MakeTarget(6, 5);
    Blit(dst, {0, 0}, src, op);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x) {
        const ColorRef t = TargetColor(x, y), s = FixtureColor(x, y);
        EXPECT_EQ(dst.GetPixel(x, y), test::ApplyOp(t, s, op)) << x << "," << y;
      }
  }
}

TEST(Blit, ShadowAndThenOrIsAMaskedCopy) {
  // The parade's shadow: AND a black-inside / white-outside mask, then OR a
  // tile that is the picture inside and black outside.
  const MaskBitmap shape = MakeFixtureMask();  // 1 = inside here
  // Both bitmaps start as plain colours and are filled from the same mask, so they agree exactly
  // on which pixels are inside.
  Bitmap and_src(6, 5), or_src(6, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      and_src.SetPixel(x, y, shape.Get(x, y) ? kBlack : kWhite);
      or_src.SetPixel(x, y, shape.Get(x, y) ? FixtureColor(x, y) : kBlack);
    }
  Bitmap dst = MakeTarget(6, 5);
  // The AND has to come first. It clears the inside to black and leaves the outside alone, so the
  // OR can then add the picture. In the other order the AND would black out the picture just
  // drawn.
  Blit(dst, {0, 0}, and_src, RasterOp::And);
  Blit(dst, {0, 0}, or_src, RasterOp::Or);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(dst.GetPixel(x, y), shape.Get(x, y) ? FixtureColor(x, y) : TargetColor(x, y));
}

TEST(Blit, SourceAndTargetMayBeOneBitmap) {
  for (RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Or}) {
    // The offsets move the block in opposing directions. A copy in place that walks the pixels in
    // one fixed order works for some of them and reads already overwritten pixels for others.
    for (Point at : {Point{1, 1}, Point{-1, -1}, Point{2, 0}, Point{0, 2}, Point{-2, 1}}) {
      Bitmap b = MakeFixture(), expected = MakeFixture();
      const Bitmap original = MakeFixture();
      // The model reads from a separate bitmap that nothing writes to, so its result shows what a
      // copy from the unchanged source gives.
      test::ReferenceBlit(expected, at, original, {0, 0, 5, 4}, op);
      Blit(b, at, b, {0, 0, 5, 4}, op);
      EXPECT_EQ(FirstDifference(b, expected), "") << int(op) << " at " << at.x << "," << at.y;
    }
  }
}

// ---------------------------------------------------------------- clipping

struct ClipCase {
  // Shown through SCOPED_TRACE when a check fails, which is how a failing row of the table is
  // found.
  const char* name;
  Size dst;
  // Where the top-left corner of srcRect lands, even if that corner lies outside the source. With
  // srcRect {-2, 0, 4, 5} at (0, 0), source column 0 therefore lands in target column 2, not 0.
  Point at;
  Rect srcRect;  // of the 6 × 5 fixture
  // Compared for Copy only, since And and Or may leave a covered pixel at its old colour. It is
  // the overlap of target, shifted rectangle and source: for "left", two of six columns fall off,
  // leaving 4 × 5 = 20.
  int touched;   // how many target pixels change
};

// clang-format off
const ClipCase kClipCases[] = {
    {"inside", {9, 8}, {1, 1}, {0, 0, 6, 5}, 30},
    {"left", {9, 8}, {-2, 1}, {0, 0, 6, 5}, 20},
    {"top", {9, 8}, {1, -3}, {0, 0, 6, 5}, 12},
    {"right", {9, 8}, {6, 1}, {0, 0, 6, 5}, 15},
    {"bottom", {9, 8}, {1, 6}, {0, 0, 6, 5}, 12},
    {"all sides", {3, 2}, {-1, -2}, {0, 0, 6, 5}, 6},
    {"top-left corner", {9, 8}, {-5, -4}, {0, 0, 6, 5}, 1},
    {"bottom-right corner", {9, 8}, {8, 7}, {0, 0, 6, 5}, 1},
    {"no overlap left", {9, 8}, {-6, 0}, {0, 0, 6, 5}, 0},
    {"no overlap top", {9, 8}, {0, -5}, {0, 0, 6, 5}, 0},
    {"no overlap right", {9, 8}, {9, 0}, {0, 0, 6, 5}, 0},
    {"no overlap bottom", {9, 8}, {0, 8}, {0, 0, 6, 5}, 0},
    {"far away", {9, 8}, {INT_MAX, INT_MAX}, {0, 0, 6, 5}, 0},
    {"far away negative", {9, 8}, {INT_MIN, INT_MIN}, {0, 0, 6, 5}, 0},
    {"source rect partly left of the source", {9, 8}, {0, 0}, {-2, 0, 4, 5}, 10},
    {"source rect partly above the source", {9, 8}, {0, 0}, {0, -3, 6, 5}, 12},
    {"source rect past the source's right", {9, 8}, {0, 0}, {4, 1, 10, 2}, 4},
    {"source rect past the source's bottom", {9, 8}, {0, 0}, {1, 3, 2, 9}, 4},
    {"source rect outside the source", {9, 8}, {0, 0}, {6, 0, 3, 3}, 0},
    {"source rect huge", {9, 8}, {0, 0}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0},
    {"source rect near INT_MAX", {9, 8}, {0, 0}, {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX}, 0},
    {"source rect from far left to INT_MAX", {9, 8}, {-10, -10}, {-10, -10, INT_MAX, INT_MAX}, 30},
    {"position and rect near INT_MAX", {9, 8}, {INT_MAX - 3, INT_MAX}, {INT_MAX - 2, 0, INT_MAX, 5}, 0},
    {"position far negative, rect far positive", {9, 8}, {INT_MIN, INT_MIN}, {INT_MAX - 1, INT_MAX - 1, 10, 10}, 0},
    {"empty source rect", {9, 8}, {0, 0}, {1, 1, 0, 3}, 0},
    {"negative source rect", {9, 8}, {0, 0}, {1, 1, 3, -3}, 0},
    {"empty target", {0, 0}, {0, 0}, {0, 0, 6, 5}, 0},
    {"zero-height target", {9, 0}, {0, 0}, {0, 0, 6, 5}, 0},
};
// clang-format on

int CountDifferences(const Bitmap& a, const Bitmap& b) {
  int n = 0;
  // Walks the size of a, so both bitmaps must have the same size. The comparison is a bool and
  // adds 0 or 1.
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
  return n;
}

TEST(Clipping, BlitMatchesThePixelModel) {
  const Bitmap src = MakeFixture();
  for (const ClipCase& c : kClipCases) {
    for (RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Or}) {
      SCOPED_TRACE(std::string(c.name) + " op " + std::to_string(int(op)));
      // Kept unchanged beside the two working copies, so that the pixels touched by the copy can
      // be counted afterwards.
      const Bitmap before = MakeTarget(c.dst.width, c.dst.height);
      Bitmap actual = before, expected = before;
      Blit(actual, c.at, src, c.srcRect, op);
      test::ReferenceBlit(expected, c.at, src, c.srcRect, op);
      EXPECT_EQ(FirstDifference(actual, expected), "");
      if (op == RasterOp::Copy) {
        // Checks the routine against a number that does not come from the model, so an error
        // shared by Blit and the model would still show. It relies on the fixture colours
        // differing from the target colours wherever they are copied.
        EXPECT_EQ(CountDifferences(actual, before), c.touched);
      }
    }
  }
}

TEST(Clipping, BlitMonoMatchesThePixelModel) {
  const MaskBitmap src = MakeFixtureMask();
  for (const ClipCase& c : kClipCases) {
    for (RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Or}) {
      SCOPED_TRACE(std::string(c.name) + " op " + std::to_string(int(op)));
      // Declarators are initialised from left to right, so expected is a copy of the finished
      // target, taken before anything is drawn.
      Bitmap actual = MakeTarget(c.dst.width, c.dst.height), expected = actual;
      // The two colours differ, so a routine that swaps the meaning of 1 bits and 0 bits cannot
      // match the model.
      BlitMono(actual, c.at, src, c.srcRect, kRed, kBlue, op);
      test::ReferenceBlitMono(expected, c.at, src, c.srcRect, kRed, kBlue, op);
      EXPECT_EQ(FirstDifference(actual, expected), "");
    }
  }
}

TEST(Clipping, DrawMaskedMatchesThePixelModel) {
  const Bitmap sprite = MakeFixture();
  const MaskBitmap mask = MakeFixtureMask();
  for (const ClipCase& c : kClipCases) {
    SCOPED_TRACE(c.name);
    Bitmap actual = MakeTarget(c.dst.width, c.dst.height), expected = actual;
    // The same rectangle selects from sprite and mask, which are both 6 × 5 here, so this table
    // tests clipping against the source and the target but not against a shorter mask.
    DrawMasked(actual, c.at, sprite, mask, c.srcRect);
    test::ReferenceDrawMasked(expected, c.at, sprite, mask, c.srcRect);
    EXPECT_EQ(FirstDifference(actual, expected), "");
  }
}

// Runs in srcRect's coordinates: several in one row, out of order, one
// overlapping another, and some partly or wholly outside the 6 × 5 fixture.
// clang-format off
const std::vector<PixelRun> kFixtureRuns = {
    {2, 0, 6}, {0, 1, 3}, {0, 4, 5}, {1, 2, 4}, {1, 3, 6}, {4, -2, 2},
    {3, 5, 9}, {-1, 0, 6}, {7, 0, 6}, {3, 3, 3},
};
// clang-format on

bool Covered(const std::vector<PixelRun>& runs, std::int64_t col, std::int64_t row) {
  // A run includes begin and excludes end: {0, 1, 3} covers columns 1 and 2 of row 0, and {3, 3,
  // 3} covers nothing. The first hit decides, so overlapping or unsorted runs do not matter.
  for (const PixelRun& r : runs)
    if (r.row == row && col >= r.begin && col < r.end) return true;
  return false;
}

TEST(Clipping, BlitRunsMatchesThePixelModel) {
  const Bitmap src = MakeFixture();
  for (const ClipCase& c : kClipCases) {
    SCOPED_TRACE(c.name);
    Bitmap actual = MakeTarget(c.dst.width, c.dst.height), expected = actual;
    BlitRuns(actual, c.at, src, c.srcRect, kFixtureRuns);
    for (int y = 0; y < expected.Height(); ++y)
      for (int x = 0; x < expected.Width(); ++x) {
        // Filled in by SourceOf. They may be read only once it has returned true, which the &&
        // below ensures.
        int sx, sy;
        // Runs count from the corner of srcRect, so the source position is converted back to that
        // origin. The subtraction is done in 64 bits because the table holds rectangles at the
        // limits of int.
        if (test::SourceOf(x, y, c.at, c.srcRect, src.Bounds(), sx, sy) &&
            Covered(kFixtureRuns, std::int64_t(sx) - c.srcRect.x, std::int64_t(sy) - c.srcRect.y))
          expected.SetPixel(x, y, src.GetPixel(sx, sy));
      }
    EXPECT_EQ(FirstDifference(actual, expected), "");
  }
}

TEST(BlitRuns, SourceAndTargetMayBeOneBitmap) {
  Bitmap b = MakeFixture();
  Bitmap expected = b;
  const std::vector<PixelRun> runs = {{0, 0, 4}, {1, 1, 3}};
  // The first run writes row 1, columns 1 to 4, and the second run reads row 1, columns 1 and 2.
  // Copying run after run without regard to the overlap would pick up pixels that the first run
  // has just changed.
  BlitRuns(b, {1, 1}, b, {0, 0, 4, 2}, runs);
  const Bitmap before = MakeFixture();
  for (const PixelRun& r : runs)
    for (int x = r.begin; x < r.end; ++x)
      expected.SetPixel(1 + x, 1 + r.row, before.GetPixel(x, r.row));
  EXPECT_EQ(FirstDifference(b, expected), "");
}

TEST(DrawnRuns, CopyingThemDrawsWhatDrawSheetImageDraws) {
  // Five 7 × 4 images with scattered clear pixels; the mask is a column and
  // a row short of the colours, so the last images are partly unreadable.
  SpriteSheet sheet = SpriteSheet::Blank(7, 4, 5);
  // Four images share a row, so the colours are 28 × 8 and the mask is 27 × 7. Image 3 loses its
  // last column (27) and image 4 its last row (7).
  sheet.mask = MaskBitmap(sheet.colors.Width() - 1, sheet.colors.Height() - 1);
  // Fixed seed for the small generator below. Its unsigned arithmetic wraps modulo 2^32, so the
  // same pattern comes out on every run and platform.
  std::uint32_t r = 7;
  for (int y = 0; y < sheet.colors.Height(); ++y)
    for (int x = 0; x < sheet.colors.Width(); ++x) {
      r = r * 1103515245u + 12345u;
      // Green and blue hold the pixel's own column and row, so no two pixels of the sheet share a
      // colour and a shifted copy is noticed.
      sheet.colors.SetPixel(x, y, Rgb(std::uint8_t(r >> 24), std::uint8_t(x), std::uint8_t(y)));
      // Sets the clear bit for about a third of the pixels, which breaks the rows into many short
      // runs.
      sheet.mask.Set(x, y, (r >> 16) % 3 == 0);
    }
  for (int index = -1; index <= 5; ++index) {
    const std::vector<PixelRun> runs = DrawnRuns(sheet, index);
    // Images 0 to 4 exist; -1 and 5 are the nearest indices outside. They must give no runs, and
    // there is nothing further to draw for them.
    if (index < 0 || index >= 5) {
      EXPECT_TRUE(runs.empty()) << index;
      continue;
    }
    // The positions place the 7 × 4 image wholly inside the 12 × 8 target, over its top-left
    // corner, and over its bottom-right corner.
    for (Point at : {Point{2, 1}, Point{-3, -2}, Point{8, 5}}) {
      SCOPED_TRACE(testing::Message() << "image " << index << " at " << at.x << "," << at.y);
      Bitmap actual(12, 8, kGrey), expected(12, 8, kGrey);
      // The runs are relative to the image, not to the sheet, so ImageRect must be passed as the
      // source rectangle to move them to the right columns and rows.
      BlitRuns(actual, at, sheet.colors, sheet.ImageRect(index), runs);
      DrawSheetImage(expected, at, sheet, index);
      EXPECT_EQ(FirstDifference(actual, expected), "");
    }
  }
}

TEST(DrawnRuns, AreTheLongestRunsRowByRowAndRowExtentsJoinThem) {
  SpriteSheet sheet = SpriteSheet::Blank(5, 3, 2);
  // Image 1 (columns 5 .. 9): "x..x.", ".....", "xx..x" with x clear.
  const char* rows[] = {"x..x.", ".....", "xx..x"};
  // Only image 1 gets a pattern. Image 0 keeps the mask that Blank gave it, and the last check
  // depends on that.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) sheet.mask.Set(5 + x, y, rows[y][x] == 'x');
  const std::vector<PixelRun> runs = DrawnRuns(sheet, 1);
  // Runs come top to bottom and left to right. In row 0, "x..x.", columns 1 and 2 form {0, 1, 3}
  // and column 4 forms {0, 4, 5}; the full row 1 is one run.
  EXPECT_EQ(runs, (std::vector<PixelRun>{{0, 1, 3}, {0, 4, 5}, {1, 0, 5}, {2, 2, 4}}));
  // One run per row, from the first begin to the last end: {0, 1, 3} and {0, 4, 5} become {0, 1,
  // 5}, which also takes in the clear column 3.
  EXPECT_EQ(RowExtents(runs), (std::vector<PixelRun>{{0, 1, 5}, {1, 0, 5}, {2, 2, 4}}));
  EXPECT_TRUE(DrawnRuns(sheet, 0).empty()) << "a wholly clear image draws nothing";
}

// ---------------------------------------------------------------- BlitMono

TEST(BlitMono, OneBitsTakeTheBrushAndZeroBitsTheFont) {
  const MaskBitmap m = MakeFixtureMask();
  Bitmap dst(8, 7, kGrey);
  BlitMono(dst, {1, 2}, m, kRed, kBlue, RasterOp::Copy);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 8; ++x) {
      ColorRef expected = kGrey;
      // The range test comes before m.Get, so the mask is read only at columns 0 to 5 and rows 0
      // to 4.
      if (x >= 1 && x < 7 && y >= 2 && y < 7) expected = m.Get(x - 1, y - 2) ? kRed : kBlue;
      EXPECT_EQ(dst.GetPixel(x, y), expected) << x << "," << y;
    }
  // Spot checks against the art, so a mirrored mask cannot pass.
  EXPECT_EQ(dst.GetPixel(1 + 4, 2 + 0), kRed);   // "#####." row 0, column 4
  EXPECT_EQ(dst.GetPixel(1 + 5, 2 + 0), kBlue);  // column 5
  EXPECT_EQ(dst.GetPixel(1 + 5, 2 + 3), kRed);   // "#....#"
  EXPECT_EQ(dst.GetPixel(1 + 0, 2 + 3), kRed);
  EXPECT_EQ(dst.GetPixel(1 + 1, 2 + 3), kBlue);
}

TEST(BlitMono, AndOrWithTheShadowColours) {
  const MaskBitmap m = MakeFixtureMask();
  // On the back buffer: brush white (1 bits), font black (0 bits), AND.
  Bitmap back = MakeTarget(6, 5);
  // AND with white keeps a pixel and AND with black clears it, so the target survives under the 1
  // bits.
  BlitMono(back, {0, 0}, m, kWhite, kBlack, RasterOp::And);
  // On the tile: brush black, font white, AND.
  Bitmap tile = MakeFixture();
  // Colours swapped, so here the 0 bits keep the tile. The two results are black in opposite
  // places, which is what lets an OR join them.
  BlitMono(tile, {0, 0}, m, kBlack, kWhite, RasterOp::And);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(back.GetPixel(x, y), m.Get(x, y) ? TargetColor(x, y) : kBlack) << x << "," << y;
      EXPECT_EQ(tile.GetPixel(x, y), m.Get(x, y) ? kBlack : FixtureColor(x, y)) << x << "," << y;
    }
  // The bits of this colour and of the two ORed below do not overlap, so the sums are easy to
  // read: 0x01 with 0x10 gives 0x11, and 0x02 with 0x20 gives 0x22.
  Bitmap lit(6, 5, Rgb(0x01, 0x02, 0x04));
  BlitMono(lit, {0, 0}, m, Rgb(0x10, 0, 0), Rgb(0, 0x20, 0), RasterOp::Or);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(lit.GetPixel(x, y), m.Get(x, y) ? Rgb(0x11, 0x02, 0x04) : Rgb(0x01, 0x22, 0x04));
}

// ---------------------------------------------------------------- DrawMasked

TEST(DrawMasked, ZeroBitsDrawAndOneBitsKeep) {
  const Bitmap sprite = MakeFixture();
  const MaskBitmap mask = MakeFixtureMask();
  Bitmap dst = MakeTarget(7, 6);
  // The mask works the other way round from the shape in the shadow test above: here a 1 bit
  // protects the target.
  DrawMasked(dst, {1, 0}, sprite, mask, sprite.Bounds());
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 7; ++x) {
      ColorRef expected = TargetColor(x, y);
      // The position tests guard mask.Get: at x = 0 it would be asked for column -1, and at y = 5
      // for a row past the end.
      if (x >= 1 && y < 5 && !mask.Get(x - 1, y)) expected = FixtureColor(x - 1, y);
      EXPECT_EQ(dst.GetPixel(x, y), expected) << x << "," << y;
    }
}

TEST(DrawMasked, PartOfTheSprite) {
  const Bitmap sprite = MakeFixture();
  const MaskBitmap mask = MakeFixtureMask();
  Bitmap dst(3, 3, kGrey);
  // Sprite and mask are read at the same place, so target (0, 0) pairs sprite pixel (3, 2) with
  // mask bit (3, 2). A mask read from its own corner instead would give a different pattern.
  DrawMasked(dst, {0, 0}, sprite, mask, {3, 2, 3, 3});
  // Mask rows 2..4, columns 3..5: "#..", "..#", ".##".
  const char* art[] = {"#..", "..#", ".##"};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(dst.GetPixel(x, y), art[y][x] == '#' ? kGrey : FixtureColor(x + 3, y + 2))
          << x << "," << y;
}

TEST(DrawMasked, MaskSmallerThanSpriteLimitsTheDraw) {
  const Bitmap sprite = MakeFixture();
  const MaskBitmap mask(3, 2);  // all 0: draw
  Bitmap dst(6, 5, kGrey), expected(6, 5, kGrey);
  DrawMasked(dst, {0, 0}, sprite, mask, sprite.Bounds());
  // Sprite pixels without a mask bit are not drawn, so the expected result is a plain copy of the
  // 3 × 2 corner, with grey everywhere else.
  Blit(expected, {0, 0}, sprite, {0, 0, 3, 2}, RasterOp::Copy);
  EXPECT_EQ(FirstDifference(dst, expected), "");
}

TEST(DrawSheetImage, DrawsOneImageOfTheStrip) {
  // Six 3 × 2 images: strip 12 × 4, image i at column i mod 4, row i div 4.
  SpriteSheet sheet = SpriteSheet::Blank(3, 2, 6);
  // An ASSERT, because the writes below depend on this layout: 4 × 3 columns and 2 × 2 rows.
  ASSERT_EQ(sheet.colors.GetSize(), (Size{12, 4}));
  for (int i = 0; i < 6; ++i) {
    const Rect r = sheet.ImageRect(i);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        // The factor 40 keeps the images apart, so drawing the wrong one shows. The largest value,
        // 5 * 40 + 2 = 202, still fits in a byte.
        sheet.colors.SetPixel(r.x + x, r.y + y, Rgb(std::uint8_t(i * 40 + x), std::uint8_t(y), 7));
        sheet.mask.Set(r.x + x, r.y + y, x == 2 && y == 0);  // top-right corner transparent
      }
  }
  for (int i = 0; i < 6; ++i) {
    Bitmap dst(5, 4, kGrey);
    DrawSheetImage(dst, {1, 1}, sheet, i);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) {
        ColorRef expected = kGrey;
        const int ix = x - 1, iy = y - 1;
        // The first four tests limit the pixel to the 3 × 2 image at (1, 1); the last leaves out
        // its transparent corner, where the grey must remain.
        if (ix >= 0 && ix < 3 && iy >= 0 && iy < 2 && !(ix == 2 && iy == 0))
          expected = Rgb(std::uint8_t(i * 40 + ix), std::uint8_t(iy), 7);
        EXPECT_EQ(dst.GetPixel(x, y), expected) << "image " << i << " at " << x << "," << y;
      }
  }
}

TEST(DrawSheetImage, IndexOutsideTheSheetDrawsNothing) {
  SpriteSheet sheet = SpriteSheet::Blank(3, 2, 6);
  // Covers the whole strip, including the two unused cells after image 5. Indices 6 and 7 point at
  // those cells, so they would draw red if the strip's size were checked instead of the image
  // count.
  sheet.mask = MaskBitmap(12, 4, false);  // everything opaque
  sheet.colors.Fill(kRed);
  for (int index : {-1, 6, 7, 8, INT_MAX, INT_MIN}) {
    Bitmap dst(12, 4, kGrey);
    DrawSheetImage(dst, {0, 0}, sheet, index);
    // Compares whole bitmaps, so a single red pixel fails the test.
    EXPECT_EQ(dst, Bitmap(12, 4, kGrey)) << index;
  }
}

// ---------------------------------------------------------------- FillRectangle

// Renders a bitmap as one character per pixel: 'B' brush, 'P' pen, '.' untouched.
std::vector<std::string> Picture(const Bitmap& b, ColorRef brush, ColorRef pen) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    for (int x = 0; x < b.Width(); ++x) {
      const ColorRef c = b.GetPixel(x, y);
      // The brush is tested first, so brush and pen must be different colours, and the background
      // must differ from both. Otherwise the letters would mislead.
      row += c == brush ? 'B' : c == pen ? 'P' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

struct FillCase {
  const char* name;
  Size size;
  // May reach outside the bitmap or be empty; the fill must clip it.
  Rect r;
  // One string per bitmap row, in the letters that Picture produces.
  std::vector<std::string> expected;
};

// The outline belongs to the rectangle as given, not to its visible part. {-2, -2, 5, 5} ends at
// column 2 and row 2, so the pen shows there but not along the bitmap's own edges. A rectangle one
// or two pixels wide or high has no interior and is all pen. {INT_MIN + 3, 0, INT_MAX, 2} ends
// before column 2, leaving columns 0 and 1 visible.
TEST(FillRectangle, InteriorBrushOutlinePen) {
  // clang-format off
  const FillCase cases[] = {
      {"whole bitmap", {7, 5}, {0, 0, 7, 5}, {"PPPPPPP", "PBBBBBP", "PBBBBBP", "PBBBBBP", "PPPPPPP"}},
      {"inner", {7, 5}, {1, 1, 4, 3}, {".......", ".PPPP..", ".PBBP..", ".PPPP..", "......."}},
      {"one wide", {7, 5}, {2, 0, 1, 4}, {"..P....", "..P....", "..P....", "..P....", "......."}},
      {"one high", {7, 5}, {1, 2, 5, 1}, {".......", ".......", ".PPPPP.", ".......", "......."}},
      {"two wide", {7, 5}, {3, 1, 2, 4}, {".......", "...PP..", "...PP..", "...PP..", "...PP.."}},
      {"two by two", {7, 5}, {0, 0, 2, 2}, {"PP.....", "PP.....", ".......", ".......", "......."}},
      {"three wide", {7, 5}, {4, 0, 3, 5}, {"....PPP", "....PBP", "....PBP", "....PBP", "....PPP"}},
      {"off the top-left", {7, 5}, {-2, -2, 5, 5}, {"BBP....", "BBP....", "PPP....", ".......", "......."}},
      {"off the bottom-right", {7, 5}, {4, 3, 5, 5}, {".......", ".......", ".......", "....PPP", "....PBB"}},
      {"larger than the bitmap", {7, 5}, {-1, -1, 9, 7}, {"BBBBBBB", "BBBBBBB", "BBBBBBB", "BBBBBBB", "BBBBBBB"}},
      {"outside", {7, 5}, {7, 0, 3, 3}, {".......", ".......", ".......", ".......", "......."}},
      {"empty", {7, 5}, {1, 1, 0, 3}, {".......", ".......", ".......", ".......", "......."}},
      {"negative", {7, 5}, {1, 1, 3, -3}, {".......", ".......", ".......", ".......", "......."}},
      {"near INT_MAX", {7, 5}, {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX}, {".......", ".......", ".......", ".......", "......."}},
      {"INT_MIN to just inside", {7, 5}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {".......", ".......", ".......", ".......", "......."}},
      {"INT_MIN reaching in", {7, 5}, {INT_MIN + 3, 0, INT_MAX, 2}, {"PP.....", "PP.....", ".......", ".......", "......."}},
  };
  // clang-format on
  const ColorRef brush = Rgb(0x11, 0x22, 0x33), pen = Rgb(0x44, 0x55, 0x66);
  for (const FillCase& c : cases) {
    Bitmap b(c.size.width, c.size.height, kGrey);
    FillRectangle(b, c.r, brush, pen);
    EXPECT_EQ(Picture(b, brush, pen), c.expected) << c.name;
  }
}

TEST(FillRectangle, ScreenFloodLeavesABlackOutline) {
  Bitmap b(640, 480, kWhite);
  FillRectangle(b, b.Bounds(), kRed, kBlack);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool edge = x == 0 || y == 0 || x == 639 || y == 479;
      // ASSERT stops at the first wrong pixel; EXPECT could print up to 307,200 failures.
      ASSERT_EQ(b.GetPixel(x, y), edge ? kBlack : kRed) << x << "," << y;
    }
}

// ---------------------------------------------------------------- StretchNearest

TEST(StretchNearest, OnePixelToTenByFive) {
  Bitmap src(1, 1, kRed);
  Bitmap dst(12, 7, kGrey);
  // With a source one pixel wide and high, each destination index scales down to 0, so the whole
  // rectangle takes that one colour.
  StretchNearest(dst, {1, 1, 10, 5}, src);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool inside = x >= 1 && x < 11 && y >= 1 && y < 6;
      EXPECT_EQ(dst.GetPixel(x, y), inside ? kRed : kGrey) << x << "," << y;
    }
}

TEST(StretchNearest, ThreeByTwoToSevenByFive) {
  const Bitmap src = MakeFixture(3, 2);
  Bitmap dst(7, 5, kGrey);
  StretchNearest(dst, {0, 0, 7, 5}, src);
  // floor(i × 3 / 7) and floor(j × 2 / 5), written out.
  const int columns[7] = {0, 0, 0, 1, 1, 2, 2};
  const int rows[5] = {0, 0, 0, 1, 1};
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 7; ++i) {
      // Checks the written-out table against the formula as well. For i = 3, 3 * 3 / 7 is 1, the
      // first index that takes the second column.
      ASSERT_EQ(columns[i], i * 3 / 7);
      EXPECT_EQ(dst.GetPixel(i, j), FixtureColor(columns[i], rows[j])) << i << "," << j;
    }
}

TEST(StretchNearest, Shrink) {
  const Bitmap src = MakeFixture(6, 5);
  Bitmap dst(4, 3, kGrey);
  StretchNearest(dst, {0, 0, 4, 3}, src);
  // Shrinking skips source pixels: i = 2 gives 12 / 4 = 3, so column 2 is never taken. Rounding to
  // nearest or sampling at pixel centres would choose other columns.
  const int columns[4] = {0, 1, 3, 4};  // floor(i × 6 / 4)
  const int rows[3] = {0, 1, 3};        // floor(j × 5 / 3)
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(dst.GetPixel(i, j), FixtureColor(columns[i], rows[j])) << i << "," << j;
}

TEST(StretchNearest, SameSizeIsACopy) {
  const Bitmap src = MakeFixture();
  Bitmap dst(8, 7, kGrey), expected(8, 7, kGrey);
  StretchNearest(dst, {2, 1, 6, 5}, src);
  // At equal size i * 6 / 6 is i, so the stretch must give what a plain copy to the same corner
  // gives.
  Blit(expected, {2, 1}, src, RasterOp::Copy);
  EXPECT_EQ(FirstDifference(dst, expected), "");
}

// The formula, for a destination rectangle anywhere (clipped to dst).
Bitmap ReferenceStretch(Bitmap dst, Rect r, const Bitmap& src) {
  // Also keeps the divisions below from dividing by zero, and GetPixel from being asked for a
  // pixel of an empty source.
  if (r.Empty() || src.Width() == 0 || src.Height() == 0) return dst;
  for (int y = 0; y < dst.Height(); ++y)
    for (int x = 0; x < dst.Width(); ++x) {
      // Widened before subtracting, because x minus INT_MIN does not fit in an int.
      const std::int64_t i = std::int64_t(x) - r.x, j = std::int64_t(y) - r.y;
      // Positions are measured from the unclipped rectangle. Clipping must not change the scale,
      // only which of the pixels are visible.
      if (i < 0 || j < 0 || i >= r.width || j >= r.height) continue;
      // The products need 64 bits when the rectangle is close to INT_MAX wide. The casts back are
      // in range, because i is below r.width and so the quotient is below the source width; the
      // same holds for rows.
      dst.SetPixel(x, y,
                   src.GetPixel(int(i * src.Width() / r.width), int(j * src.Height() / r.height)));
    }
  return dst;
}

TEST(StretchNearest, ClippedRectanglesFollowTheFormula) {
  const Bitmap src = MakeFixture();
  const Rect rects[] = {
      {-3, -2, 11, 9},
      {4, 3, 13, 7},
      {-20, -20, 21, 22},
      {5, 4, 2, 2},
      {9, 0, 5, 5},
      {0, 8, 5, 5},
      {-5, 0, 5, 5},
      {0, 0, 0, 5},
      {0, 0, 5, -1},
      {-2, -1, INT_MAX, INT_MAX},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
      {INT_MIN + 4, INT_MIN + 3, INT_MAX, INT_MAX},
      {INT_MAX - 1, 0, INT_MAX, 5},
      {1, 1, 1, 1},
  };
  for (const Rect& r : rects) {
    Bitmap actual = MakeTarget(9, 8);
    // Must be made before the stretch below, while actual still holds the untouched target. The
    // model takes its bitmap by value and returns the copy it changed.
    const Bitmap expected = ReferenceStretch(actual, r, src);
    StretchNearest(actual, r, src);
    EXPECT_EQ(FirstDifference(actual, expected), "")
        << r.x << "," << r.y << "," << r.width << "," << r.height;
  }
}

TEST(StretchNearest, EmptySourceDrawsNothing) {
  Bitmap dst = MakeTarget(4, 4);
  const Bitmap before = dst;
  StretchNearest(dst, {0, 0, 4, 4}, Bitmap());
  // Has a height but no width, so a check of the height alone would not catch it.
  StretchNearest(dst, {0, 0, 4, 4}, Bitmap(0, 3));
  EXPECT_EQ(dst, before);
}

TEST(StretchNearest, OntoItself) {
  Bitmap b = MakeFixture();
  // The model reads a separate fixture, so writes to b cannot affect what is expected.
  const Bitmap expected = ReferenceStretch(b, {1, 1, 3, 2}, MakeFixture());
  StretchNearest(b, {1, 1, 3, 2}, b);
  EXPECT_EQ(FirstDifference(b, expected), "");
}

TEST(StretchNearest, PictureToScreenAndBack) {
  // Sizes of the real uses: 640 × 480 to the screen, the screen to a preview.
  Bitmap picture(640, 480);
  // The casts keep the low eight bits, so the colours repeat every 256 columns and rows, but
  // neighbouring pixels differ and a source index that is off by one shows.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      picture.SetPixel(x, y, Rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)));
  Bitmap screen(1366, 768);
  // Neither 1366 / 640 nor 768 / 480 is a whole number, so source columns and rows are repeated an
  // uneven number of times.
  StretchNearest(screen, screen.Bounds(), picture);
  EXPECT_EQ(FirstDifference(screen, ReferenceStretch(Bitmap(1366, 768), screen.Bounds(), picture)),
            "");
  Bitmap preview(152, 112);
  StretchNearest(preview, preview.Bounds(), screen);
  EXPECT_EQ(FirstDifference(preview, ReferenceStretch(Bitmap(152, 112), preview.Bounds(), screen)),
            "");
}

// ---------------------------------------------------------------- StretchRuns

// Copying runs from the stretch made on demand gives the pixels of copying
// them from a stretched copy of the whole target.
TEST(StretchRuns, SameAsCopyingRunsFromAStretchedCopy) {
  // Row, begin, end. Rows 2, 5, 7 and 8 have no run, row 6 has two that overlap, and {6, 0, 20} is
  // wider than the 13-pixel target.
  const std::vector<PixelRun> runs = {{0, 0, 5},  {1, 2, 9}, {3, 0, 1}, {4, 1, 12},
                                      {6, 0, 20}, {6, 3, 4}, {9, 5, 7}};
  struct Case {
    const char* name;
    Size src;
    Size dst;
    // Where the whole source is stretched to, in target coordinates. It may lie partly outside the
    // target.
    Rect stretch;
    // Target position of column 0, row 0 of the runs. It chooses which pixels are drawn, but does
    // not move the stretched picture.
    Point at;
  };
  const Case cases[] = {
      {"grown over the whole target", {6, 5}, {13, 11}, {0, 0, 13, 11}, {1, 1}},
      {"runs off every edge", {6, 5}, {13, 11}, {0, 0, 13, 11}, {-3, -2}},
      {"runs past the right and bottom", {6, 5}, {13, 11}, {0, 0, 13, 11}, {8, 6}},
      {"shrunk", {37, 29}, {13, 11}, {0, 0, 13, 11}, {0, 0}},
      {"shrunk by a whole factor and more", {40, 35}, {13, 11}, {0, 0, 13, 11}, {2, 1}},
      {"stretch inside the target", {6, 5}, {13, 11}, {3, 2, 7, 6}, {0, 0}},
      {"stretch beyond the target", {6, 5}, {13, 11}, {-4, -3, 30, 20}, {-1, 2}},
      {"runs wholly outside", {6, 5}, {13, 11}, {0, 0, 13, 11}, {20, 0}},
      {"empty stretch", {6, 5}, {13, 11}, {0, 0, 0, 11}, {0, 0}},
      {"empty source", {0, 5}, {13, 11}, {0, 0, 13, 11}, {0, 0}},
      {"a picture on a screen, at its edge",
       {640, 480},
       {1366, 768},
       {0, 0, 1366, 768},
       {1355, 760}},
      {"a picture on a small screen", {640, 480}, {333, 250}, {0, 0, 333, 250}, {-20, 241}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap src(c.src.width, c.src.height);
    for (int y = 0; y < c.src.height; ++y)
      for (int x = 0; x < c.src.width; ++x)
        src.SetPixel(x, y, Rgb(std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t(x ^ y)));
    const Bitmap target = MakeTarget(c.dst.width, c.dst.height);
    // Starts as the target, so pixels outside the stretch rectangle keep the target's colours and
    // copying them later changes nothing.
    Bitmap stretched = target;
    StretchNearest(stretched, c.stretch, src);
    Bitmap expected = target;
    // The source rectangle starts at the same point as the destination, so pixels keep their
    // coordinates. 64 × 64 is large enough for the runs, which reach column 19 and row 9.
    BlitRuns(expected, c.at, stretched, {c.at.x, c.at.y, 64, 64}, runs);
    Bitmap actual = target;
    StretchRuns(actual, c.at, src, c.stretch, runs);
    EXPECT_EQ(FirstDifference(actual, expected), "");
  }
}

TEST(StretchRuns, OntoItself) {
  Bitmap b = MakeFixture();
  Bitmap stretched = b;
  StretchNearest(stretched, {0, 0, 12, 9}, MakeFixture());
  Bitmap expected = b;
  const std::vector<PixelRun> runs = {{0, 0, 6}, {2, 1, 4}, {4, 0, 6}};
  BlitRuns(expected, {0, 0}, stretched, {0, 0, 6, 5}, runs);
  // At double width, pixel (2, 0) comes from (1, 0), which the same run also writes. Reading b
  // while drawing from left to right would give (2, 0) the new colour instead of the old one.
  StretchRuns(b, {0, 0}, b, {0, 0, 12, 9}, runs);
  EXPECT_EQ(FirstDifference(b, expected), "");
}

// The area a stretch takes from part of its source is exactly the set of
// destination pixels whose source pixel lies in that part.
TEST(StretchedArea, MatchesThePixelsTheStretchTakesFromThePart) {
  struct Case {
    Size src;
    Rect dst;
    // In source coordinates; it may be empty or reach past the source.
    Rect part;
  };
  const Case cases[] = {
      {{64, 40}, {0, 0, 152, 112}, {8, 10, 8, 10}},  // enlarged
      {{800, 600}, {0, 0, 152, 112}, {3, 5, 7, 2}},  // shrunk: a small part may show nowhere
      {{800, 600}, {0, 0, 152, 112}, {0, 0, 800, 600}},
      {{640, 480}, {10, 20, 640, 480}, {100, 50, 1, 1}},  // same size, moved
      {{100, 100}, {0, 0, 33, 77}, {-20, 90, 50, 40}},    // part beyond the source
      {{100, 100}, {0, 0, 33, 77}, {40, 40, 0, 5}},       // empty part
  };
  for (const Case& c : cases) {
    // Starts empty and grows by one pixel at a time. If the stretch takes nothing from the part it
    // stays a default Rect, and StretchedArea must return an equal one.
    Rect expected;
    for (int j = 0; j < c.dst.height; ++j) {
      for (int i = 0; i < c.dst.width; ++i) {
        // The same rounding down as in the stretch. In the first case columns 19 to 37 map to
        // source columns 8 to 15 and rows 28 to 55 to source rows 10 to 19, so the area is {19,
        // 28, 19, 28}.
        const int sx = int(std::int64_t(i) * c.src.width / c.dst.width);
        const int sy = int(std::int64_t(j) * c.src.height / c.dst.height);
        const bool inside = sx >= c.part.x && sx < c.part.Right() && sy >= c.part.y &&
                            sy < c.part.Bottom() && !c.part.Empty();
        // i and j count from the destination's corner, so its position is added back; the case
        // moved to (10, 20) depends on this.
        if (inside) expected = Bounding(expected, {c.dst.x + i, c.dst.y + j, 1, 1});
      }
    }
    EXPECT_EQ(StretchedArea(c.part, c.src, c.dst), expected)
        << c.part.x << "," << c.part.y << " " << c.part.width << "x" << c.part.height;
  }
}

TEST(Region, ClipsWhatItIsGivenAndDropsWhatIsEmpty) {
  Region r({0, 0, 100, 50});
  // Reaches 10 pixels past the top and left, so {0, 0, 10, 10} remains. The next one is cut at the
  // right and bottom to {90, 40, 10, 10}.
  r.Add({-10, -10, 20, 20});
  r.Add({90, 40, 30, 30});
  r.Add({200, 0, 5, 5});  // outside
  r.Add({5, 5, 0, 9});    // empty
  EXPECT_EQ(r.Rects(), (std::vector<Rect>{{0, 0, 10, 10}, {90, 40, 10, 10}}));
  // The two pieces lie in opposite corners, so the box around them is the full 100 × 50 although
  // little of it is covered.
  EXPECT_EQ(r.Extent(), (Rect{0, 0, 100, 50}));
  // Replaces the pieces already held with one rectangle instead of adding a third.
  r.AddWhole();
  EXPECT_EQ(r.Rects(), (std::vector<Rect>{{0, 0, 100, 50}}));
  r.Clear();
  EXPECT_TRUE(r.Empty());
}

}  // namespace
}  // namespace gfx
