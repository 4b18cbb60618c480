// The twenty transition kinds, show and hide, against their rectangles
// written out here on their own, and the edge cases of single kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "slideshow/Transitions.h"
#include "slideshow/tests/Harness.h"

namespace slideshow {
namespace {

using testing::Harness;
using testing::SlidePixel;

constexpr gfx::ColorRef kBlack;
constexpr gfx::ColorRef kMarker =
    gfx::ColorRef::FromStored(0xABCDEF);  // outside the slide, where no kind may draw
constexpr int kShown = 3;                 // the slide on screen when a step starts
constexpr int kIncoming = 7;              // the slide a show reveals

bool Shrinking(int kind) { return (kind >= 4 && kind <= 7) || kind >= 14; }

// ---- The rectangles of each kind ----------------------------------------------

// One copy from the picture rectangle src to dst (same size), or the whole
// picture scaled into dst.
struct Op {
  bool zoom = false;
  gfx::Rect src;
  gfx::Rect dst;
};

class Ops {
 public:
  Ops(int x, int y) : x_(x), y_(y) {}
  void InPlace(int l, int t, int r, int b) {
    Copy(Ltrb(l, t, r, b), Ltrb(x_ + l, y_ + t, x_ + r, y_ + b));
  }
  void Copy(gfx::Rect src, gfx::Rect dst) {
    list.push_back({.zoom = false, .src = src, .dst = dst});
  }
  void Zoom(gfx::Rect dst) { list.push_back({.zoom = true, .src = {}, .dst = dst}); }
  std::vector<Op> list;

 private:
  int x_, y_;
};

// Step s of a show, and of a band hide, with the slide at (X, Y).
std::vector<Op> ShowOps(int kind, int s, int X, int Y) {
  Ops o(X, Y);
  switch (kind) {
    case 0:
      for (int k : {0, 160, 320, 480}) o.InPlace(k, 0, k + s, 480);
      break;
    case 1:
      for (int k : {0, 160, 320, 480}) o.InPlace(640 - k - s, 0, 640 - k, 480);
      break;
    case 2:
      for (int k : {0, 120, 240, 360}) o.InPlace(0, k, 640, k + s);
      break;
    case 3:
      for (int k : {0, 120, 240, 360}) o.InPlace(0, 480 - k - s, 640, 480 - k);
      break;
    case 4:
      o.InPlace(0, 0, 4 * s, 3 * s);
      break;
    case 5:
      o.InPlace(640 - 4 * s, 0, 640, 3 * s);
      break;
    case 6:
      o.InPlace(640 - 4 * s, 480 - 3 * s, 640, 480);
      break;
    case 7:
      o.InPlace(0, 480 - 3 * s, 4 * s, 480);
      break;
    case 8:
      o.InPlace(0, 0, 4 * s, 480);
      break;
    case 9:
      o.InPlace(640 - 4 * s, 0, 640, 480);
      break;
    case 10:
      o.InPlace(0, 0, 640, 3 * s);
      break;
    case 11:
      o.InPlace(0, 480 - 3 * s, 640, 480);
      break;
    case 12:
      for (int c = 0; c < 640; c += 80) {
        for (int r : {0, 120, 240, 360}) o.InPlace(c, r, c + s / 2, r + 60);
        for (int r : {60, 180, 300, 420}) o.InPlace(c + 80 - s / 2, r, c + 80, r + 60);
      }
      break;
    case 13:
      for (int r = 0; r < 480; r += 60) {
        for (int c : {0, 160, 320, 480}) o.InPlace(c, r, c + 80, r + 3 * s / 8);
        for (int c : {80, 240, 400, 560}) o.InPlace(c, r + 60 - 3 * s / 8, c + 80, r + 60);
      }
      break;
    case 14:
      o.InPlace(320 - 2 * s, 240 - 3 * s / 2, 320 + 2 * s, 240 + 3 * s / 2);
      break;
    case 15:
      o.Copy(Ltrb(640 - 4 * s, 0, 640, 480), Ltrb(X, Y, X + 4 * s, Y + 480));
      break;
    case 16:
      o.Copy(Ltrb(0, 0, 4 * s, 480), Ltrb(X + 640 - 4 * s, Y, X + 640, Y + 480));
      break;
    case 17:
      o.Copy(Ltrb(0, 480 - 3 * s, 640, 480), Ltrb(X, Y, X + 640, Y + 3 * s));
      break;
    case 18:
      o.Copy(Ltrb(0, 0, 640, 3 * s), Ltrb(X, Y + 480 - 3 * s, X + 640, Y + 480));
      break;
    case 19:
      o.Zoom(Ltrb(X + 320 - 2 * s, Y + 240 - 3 * s / 2, X + 320 + 2 * s, Y + 240 + 3 * s / 2));
      break;
  }
  return o.list;
}

// What a shrinking hide draws after its black fill.
std::vector<Op> ShrinkOps(int kind, int s, int X, int Y) {
  Ops o(X, Y);
  const int h = (480 - 3 * s) / 2;
  switch (kind) {
    case 4:
      o.InPlace(0, 0, 640 - 4 * s, 480 - 3 * s);
      break;
    case 5:
      o.InPlace(4 * s, 0, 640, 480 - 3 * s);
      break;
    case 6:
      o.InPlace(4 * s, 3 * s, 640, 480);
      break;
    case 7:
      o.InPlace(0, 3 * s, 640 - 4 * s, 480);
      break;
    case 14:
      o.InPlace(2 * s, 240 - h, 640 - 2 * s, 240 + h);
      break;
    case 15:
      o.Copy(Ltrb(4 * s, 0, 640, 480), Ltrb(X, Y, X + 640 - 4 * s, Y + 480));
      break;
    case 16:
      o.Copy(Ltrb(0, 0, 640 - 4 * s, 480), Ltrb(X + 4 * s, Y, X + 640, Y + 480));
      break;
    case 17:
      o.Copy(Ltrb(0, 3 * s, 640, 480), Ltrb(X, Y, X + 640, Y + 480 - 3 * s));
      break;
    case 18:
      o.Copy(Ltrb(0, 0, 640, 480 - 3 * s), Ltrb(X, Y + 3 * s, X + 640, Y + 480));
      break;
    case 19:
      o.Zoom(Ltrb(X + 2 * s, Y + 240 - h, X + 640 - 2 * s, Y + 240 + h));
      break;
  }
  return o.list;
}

// A copy skips what lies outside the 640 × 480 picture or the buffer, row by
// row; a zoom takes column i × 640 / w and row j × 480 / h, pixel by pixel.
void Paint(gfx::Bitmap& buffer, const gfx::Bitmap& picture, const std::vector<Op>& ops) {
  for (const Op& op : ops) {
    const int w = op.dst.width;
    const int h = op.dst.height;
    for (int j = 0; j < h; ++j) {
      const int y = op.dst.y + j;
      if (y < 0 || y >= buffer.Height()) continue;
      std::uint32_t* row = buffer.Row(y);
      if (op.zoom) {
        const std::uint32_t* from = picture.Row(j * 480 / h);
        for (int i = 0; i < w; ++i) {
          const int x = op.dst.x + i;
          if (x >= 0 && x < buffer.Width()) row[x] = from[i * 640 / w];
        }
        continue;
      }
      const int sy = op.src.y + j;
      if (sy < 0 || sy >= 480) continue;
      // Columns i with the source and the destination column both inside.
      const int first = std::max({0, -op.src.x, -op.dst.x});
      const int last = std::min({w, 640 - op.src.x, buffer.Width() - op.dst.x});
      if (first >= last) continue;
      const std::uint32_t* from = picture.Row(sy) + op.src.x;
      std::copy(from + first, from + last, row + op.dst.x + first);
    }
  }
}

// ---- Comparing buffers ----------------------------------------------------------

void WritePpm(const std::filesystem::path& path, const gfx::Bitmap& b) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << b.Width() << ' ' << b.Height() << "\n255\n";
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const gfx::ColorRef c = b.GetPixel(x, y);
      const char rgb[3] = {char(c.red()), char(c.green()), char(c.blue())};
      out.write(rgb, 3);
    }
  }
}

// Equal, or a failure naming the first differing pixel; the first failure of
// a run also leaves actual, expected and diff pictures in the temp folder.
::testing::AssertionResult SameBuffer(const gfx::Bitmap& actual, const gfx::Bitmap& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  int count = 0;
  int fx = -1;
  int fy = -1;
  gfx::Bitmap diff(expected.Width(), expected.Height());
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      if (actual.GetPixel(x, y) == expected.GetPixel(x, y)) continue;
      if (count++ == 0) {
        fx = x;
        fy = y;
      }
      diff.SetPixel(x, y, gfx::ColorRef::FromRgb(255, 255, 255));
    }
  }
  static bool written = false;
  std::string where;
  if (!written) {
    written = true;
    const auto dir = std::filesystem::temp_directory_path();
    WritePpm(dir / "slideshow-actual.ppm", actual);
    WritePpm(dir / "slideshow-expected.ppm", expected);
    WritePpm(dir / "slideshow-diff.ppm", diff);
    where = " (pictures in " + dir.string() + "/slideshow-*.ppm)";
  }
  return ::testing::AssertionFailure() << count << " pixels differ, the first at (" << fx << ", "
                                       << fy << "): " << actual.GetPixel(fx, fy) << " instead of "
                                       << expected.GetPixel(fx, fy) << where;
}

// ---- Scenes -----------------------------------------------------------------------

struct Placement {
  gfx::Size screen;
  int x, y;
};

// A built scene with the slide kShown wholly on screen at the placement.
void ShowWholeSlide(Harness& h, const Placement& p) {
  h.Build(5);
  h.BindAllSlides();
  SlideScene& s = h.scene();
  s.SlideX = std::int16_t(p.x);
  s.SlideY = std::int16_t(p.y);
  s.ActiveKind = 8;
  s.DrawSlide = kShown;
  s.TransitionStep = kTransitionSteps - 1;
  ShowStep(s);
  s.TransitionStep = 0;
}

// Paints kMarker on every pixel outside the slide's area.
void MarkOutside(SlideScene& s) {
  const gfx::Rect area{s.SlideX, s.SlideY, 640, 480};
  for (int y = 0; y < s.BackBuffer.Height(); ++y) {
    for (int x = 0; x < s.BackBuffer.Width(); ++x) {
      if (x < area.x || y < area.y || x >= area.Right() || y >= area.Bottom())
        s.BackBuffer.SetPixel(x, y, kMarker);
    }
  }
}

enum class Direction { Show, Hide };

// Readies the scene for a transition of kind: the sources, and the markers
// where nothing may be drawn (not under a shrinking hide, whose fill clears
// the whole buffer).
void Ready(SlideScene& s, Direction d, int kind) {
  s.ActiveKind = std::int16_t(kind);
  s.ShownSlide = kShown;
  s.DrawSlide = d == Direction::Show ? kIncoming : kBlankSlide;
  s.TransitionStep = 0;
  if (!(d == Direction::Hide && Shrinking(kind))) MarkOutside(s);
}

void Step(SlideScene& s, Direction d) {
  if (d == Direction::Show) {
    ShowStep(s);
  } else {
    HideStep(s);
  }
}

// ---- The table test ---------------------------------------------------------------

TEST(Transitions, EveryKindDrawsItsRectanglesAtEveryStepChecked) {
  const Placement placements[] = {
      {.screen = {660, 500}, .x = 13, .y = 9},     // inside, with black around
      {.screen = {700, 520}, .x = 60, .y = 40},    // flush with the right and bottom edges
      {.screen = {600, 430}, .x = -25, .y = -40},  // over every edge: clipped
  };
  const int steps[] = {1, 2, 3, 61, 119, 120, 121, 159, 160};
  const gfx::Bitmap& incoming = testing::TestArt().pictures[kIncoming];
  const gfx::Bitmap& shown = testing::TestArt().pictures[kShown];
  const gfx::Bitmap& blank = testing::TestArt().pictures[kBlankSlide];

  for (const Placement& p : placements) {
    for (const Direction d : {Direction::Show, Direction::Hide}) {
      for (int kind = 0; kind < kTransitionKinds; ++kind) {
        Harness h(p.screen, 1);
        ShowWholeSlide(h, p);
        SlideScene& s = h.scene();
        Ready(s, d, kind);
        const gfx::Bitmap start = s.BackBuffer;
        const gfx::Rect startInked = s.inked;
        for (const int step : steps) {
          SCOPED_TRACE(::testing::Message()
                       << (d == Direction::Show ? "show" : "hide") << " kind " << kind << " step "
                       << step << " at " << p.x << "," << p.y);
          s.BackBuffer = start;
          s.inked = startInked;
          s.TransitionStep = std::int16_t(step - 1);
          Step(s, d);
          EXPECT_EQ(s.TransitionStep, step);

          gfx::Bitmap expected = start;
          if (d == Direction::Show) {
            Paint(expected, incoming, ShowOps(kind, step, p.x, p.y));
          } else if (!Shrinking(kind)) {
            Paint(expected, blank, ShowOps(kind, step, p.x, p.y));
          } else {
            expected.Fill(kBlack);
            Paint(expected, shown, ShrinkOps(kind, step, p.x, p.y));
          }
          ASSERT_TRUE(SameBuffer(s.BackBuffer, expected));
        }
      }
    }
  }
}

// ---- Whole transitions ---------------------------------------------------------------

bool BlackIn(const gfx::Bitmap& b, gfx::Rect r) {
  r = gfx::Intersect(r, b.Bounds());
  for (int y = r.y; y < r.Bottom(); ++y) {
    const std::uint32_t* row = b.Row(y);
    if (!std::all_of(row + r.x, row + r.Right(), [](std::uint32_t p) { return p == 0; }))
      return false;
  }
  return true;
}

TEST(Transitions, EveryHideEndsBlackAndEveryShrinkingHideWhollyBlack) {
  const Placement placements[] = {
      {.screen = {900, 700}, .x = 100, .y = 50},
      {.screen = {500, 400}, .x = 0, .y = 0},
  };
  for (const Placement& p : placements) {
    for (int kind = 0; kind < kTransitionKinds; ++kind) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << " on " << p.screen.width);
      Harness h(p.screen, 1);
      ShowWholeSlide(h, p);
      SlideScene& s = h.scene();
      s.ActiveKind = std::int16_t(kind);
      s.ShownSlide = kShown;
      s.DrawSlide = kBlankSlide;
      for (int step = 1; step <= kTransitionSteps; ++step) HideStep(s);
      EXPECT_TRUE(BlackIn(s.BackBuffer, {p.x, p.y, 640, 480}));
      if (Shrinking(kind)) {
        EXPECT_TRUE(BlackIn(s.BackBuffer, s.BackBuffer.Bounds()));
      }
    }
  }
}

// Two pixels of room around the slide: a destination that leaves the slide's
// area by as little as a pixel overwrites a marker or, under a shrinking hide,
// leaves a pixel of the slide outside.
TEST(Transitions, NoStepOfAnyKindDrawsOutsideTheSlidesArea) {
  const Placement p{.screen = {644, 484}, .x = 2, .y = 2};
  const gfx::Rect area{p.x, p.y, 640, 480};
  for (const Direction d : {Direction::Show, Direction::Hide}) {
    for (int kind = 0; kind < kTransitionKinds; ++kind) {
      SCOPED_TRACE(::testing::Message()
                   << (d == Direction::Show ? "show" : "hide") << " kind " << kind);
      Harness h(p.screen, 1);
      ShowWholeSlide(h, p);
      SlideScene& s = h.scene();
      Ready(s, d, kind);
      const gfx::ColorRef outside = d == Direction::Hide && Shrinking(kind) ? kBlack : kMarker;
      for (int step = 1; step <= kTransitionSteps; ++step) {
        Step(s, d);
        for (int y = 0; y < p.screen.height; ++y) {
          const bool beside = y >= area.y && y < area.Bottom();  // only the columns left and right
          for (int x = 0; x < p.screen.width;
               x = beside && x == area.x - 1 ? area.Right() : x + 1) {
            ASSERT_EQ(s.BackBuffer.GetPixel(x, y), outside)
                << "step " << step << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

// ---- Single kinds at their named steps -------------------------------------------------

TEST(Transitions, CellKindsDrawNothingUntilTheirCellsHaveAWidth) {
  struct Case {
    int kind;
    int step;
    bool draws;
  };
  const Case cases[] = {
      {.kind = 12, .step = 1, .draws = false},  // s / 2 = 0
      {.kind = 12, .step = 2, .draws = true},
      {.kind = 13, .step = 1, .draws = false},  // 3s / 8 = 0
      {.kind = 13, .step = 2, .draws = false},
      {.kind = 13, .step = 3, .draws = true},
  };
  const Placement p{.screen = {700, 500}, .x = 30, .y = 10};
  for (const Case& c : cases) {
    for (const Direction d : {Direction::Show, Direction::Hide}) {
      SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " step " << c.step);
      Harness h(p.screen, 1);
      ShowWholeSlide(h, p);
      SlideScene& s = h.scene();
      Ready(s, d, c.kind);
      const gfx::Bitmap before = s.BackBuffer;
      s.TransitionStep = std::int16_t(c.step - 1);
      Step(s, d);
      EXPECT_EQ(s.BackBuffer == before, !c.draws);
    }
  }
}

TEST(Transitions, BandKindsAreCompleteAt120AndChangeNothingAfter) {
  const Placement p{.screen = {700, 560}, .x = 40, .y = 50};
  for (const int kind : {2, 3}) {
    for (const Direction d : {Direction::Show, Direction::Hide}) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind);
      Harness h(p.screen, 1);
      ShowWholeSlide(h, p);
      SlideScene& s = h.scene();
      Ready(s, d, kind);
      for (int step = 1; step <= 120; ++step) Step(s, d);
      // Whole at 120: the incoming slide, or black, in the slide's area.
      gfx::Bitmap whole = s.BackBuffer;
      const bool show = d == Direction::Show;
      for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
          ASSERT_EQ(s.BackBuffer.GetPixel(p.x + x, p.y + y),
                    show ? SlidePixel(kIncoming, x, y) : kBlack);
        }
      }
      for (int step = 121; step <= 160; ++step) {
        Step(s, d);
        ASSERT_TRUE(SameBuffer(s.BackBuffer, whole)) << "step " << step;
      }
    }
  }
}

// The buffer holds exactly `slide`'s pixels in r (from the picture's `from`)
// and black everywhere else.
::testing::AssertionResult OnlyInPlace(const gfx::Bitmap& b, gfx::Rect r, int slide,
                                       gfx::Point from) {
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const bool inside = x >= r.x && y >= r.y && x < r.Right() && y < r.Bottom();
      const gfx::ColorRef want =
          inside ? SlidePixel(slide, from.x + x - r.x, from.y + y - r.y) : kBlack;
      if (b.GetPixel(x, y) != want) {
        return ::testing::AssertionFailure() << "pixel " << x << "," << y;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Transitions, CentreBoxAtStepOne) {
  const int X = 50;
  const int Y = 20;
  Harness h({800, 600}, 1);
  h.Build(5);
  h.BindAllSlides();
  SlideScene& s = h.scene();
  s.SlideX = X;
  s.SlideY = Y;
  s.ActiveKind = 14;
  s.DrawSlide = kIncoming;
  ShowStep(s);  // s = 1: (318, 239, 322, 241)
  EXPECT_TRUE(
      OnlyInPlace(s.BackBuffer, Ltrb(X + 318, Y + 239, X + 322, Y + 241), kIncoming, {318, 239}));

  ShowWholeSlide(h, {.screen = {800, 600}, .x = X, .y = Y});
  s.ActiveKind = 14;
  s.ShownSlide = kShown;
  s.DrawSlide = kBlankSlide;
  HideStep(s);  // s = 1 keeps (2, 2, 638, 478)
  EXPECT_TRUE(OnlyInPlace(s.BackBuffer, Ltrb(X + 2, Y + 2, X + 638, Y + 478), kShown, {2, 2}));
}

TEST(Transitions, ZoomIsUnscaledAtTheEndOfTheShowAndFourByTwoBeforeTheEndOfTheHide) {
  const int X = 70;
  const int Y = 33;
  Harness h({800, 600}, 1);
  h.Build(5);
  h.BindAllSlides();
  SlideScene& s = h.scene();
  s.SlideX = X;
  s.SlideY = Y;
  s.ActiveKind = 19;
  s.DrawSlide = kIncoming;
  s.TransitionStep = 159;
  ShowStep(s);
  EXPECT_TRUE(OnlyInPlace(s.BackBuffer, {X, Y, 640, 480}, kIncoming, {0, 0}));

  ShowWholeSlide(h, {.screen = {800, 600}, .x = X, .y = Y});
  s.ActiveKind = 19;
  s.ShownSlide = kShown;
  s.DrawSlide = kBlankSlide;
  s.TransitionStep = 158;
  HideStep(s);  // s = 159: 4 × 2 pixels of the slide at the centre
  const gfx::Rect tiny = Ltrb(X + 318, Y + 239, X + 322, Y + 241);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const gfx::ColorRef c = s.BackBuffer.GetPixel(x, y);
      const bool inside = x >= tiny.x && y >= tiny.y && x < tiny.Right() && y < tiny.Bottom();
      if (!inside) {
        ASSERT_EQ(c, kBlack) << x << "," << y;
        continue;
      }
      // A pixel of the shown slide from its own quarter and half.
      const int sx = int(c.ToStored() & 0x3FF);
      const int sy = int((c.ToStored() >> 10) & 0x1FF);
      EXPECT_EQ(c.ToStored() >> 19, std::uint32_t(kShown + 1));
      EXPECT_EQ(sx / 160, x - tiny.x);
      EXPECT_EQ(sy / 240, y - tiny.y);
    }
  }
  HideStep(s);  // s = 160: nothing left
  EXPECT_TRUE(BlackIn(s.BackBuffer, s.BackBuffer.Bounds()));
}

TEST(CopySlideRect, ClipsToThePictureAndTheBuffer) {
  Harness h({100, 80}, 1);
  h.Build(5);
  h.BindAllSlides();
  SlideScene& s = h.scene();
  // A source running past the picture's top-left and a destination past the
  // buffer's bottom-right: only the overlap of both is drawn.
  CopySlideRect(s, Ltrb(-10, 50, 110, 110), Ltrb(-10, -5, 110, 55), 2);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) {
      const int sx = x + 0;   // destination x − (−10) + (−10)
      const int sy = y - 55;  // destination y − 50 + (−5)
      const bool drawn = sx >= 0 && sy >= 0 && y >= 50;
      ASSERT_EQ(s.BackBuffer.GetPixel(x, y), drawn ? SlidePixel(2, sx, sy) : kBlack)
          << x << "," << y;
    }
  }
  // An index outside the table, or an empty rectangle, draws nothing.
  const gfx::Bitmap before = s.BackBuffer;
  CopySlideRect(s, Ltrb(0, 0, 10, 10), Ltrb(0, 0, 10, 10), 16);
  CopySlideRect(s, Ltrb(0, 0, 10, 10), Ltrb(0, 0, 10, 10), -1);
  CopySlideRect(s, Ltrb(5, 5, 5, 20), Ltrb(5, 5, 5, 20), 0);
  EXPECT_EQ(s.BackBuffer, before);
}

}  // namespace
}  // namespace slideshow
