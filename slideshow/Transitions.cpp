#include "slideshow/Transitions.h"

#include <algorithm>
#include <array>

#include "gfx/Raster.h"

namespace slideshow {

namespace {

constexpr int W = kSlideWidth;   // 640
constexpr int H = kSlideHeight;  // 480
constexpr gfx::ColorRef kBlack = gfx::ColorRef::FromRgb(0, 0, 0);

// The strips of kinds 0 and 1, the bands of kinds 2 and 3, and the cells of
// kinds 12 and 13: four strips of 160, four bands of 120, 8 × 8 cells of 80 × 60.
constexpr int kStripWidth = W / 4;
constexpr int kBandHeight = H / 4;
constexpr int kCellWidth = W / 8;
constexpr int kCellHeight = H / 8;

// Where one step draws, in the slide's own coordinates: (0, 0) is the slide's
// top-left corner (SlideX, SlideY) in BackBuffer.
class StepCanvas {
 public:
  StepCanvas(SlideScene& scene, int slide) : scene_(scene), slide_(slide) {}

  // The picture rectangle (l, t, r, b) to the same place in the slide's area.
  void InPlace(int l, int t, int r, int b) { Moved(l, t, r, b, l, t); }

  // The picture rectangle (l, t, r, b) with its top-left corner at (x, y).
  void Moved(int l, int t, int r, int b, int x, int y) {
    CopySlideRect(scene_,
                  Ltrb(scene_.SlideX + x, scene_.SlideY + y, scene_.SlideX + x + (r - l),
                       scene_.SlideY + y + (b - t)),
                  Ltrb(l, t, r, b), slide_);
  }

  // The whole picture scaled into (l, t, r, b).
  void Zoom(int l, int t, int r, int b) {
    ZoomSlide(scene_,
              Ltrb(scene_.SlideX + l, scene_.SlideY + t, scene_.SlideX + r, scene_.SlideY + b),
              slide_);
  }

 private:
  SlideScene& scene_;
  int slide_;
};

using StepDraw = void (*)(StepCanvas&, int s);

// ---- Show steps ---------------------------------------------------------------

// Four vertical strips, each opening to the right (0) or to the left (1).
void StripsRight(StepCanvas& c, int s) {
  for (int o = 0; o < W; o += kStripWidth) c.InPlace(o, 0, o + s, H);
}
void StripsLeft(StepCanvas& c, int s) {
  for (int o = 0; o < W; o += kStripWidth) c.InPlace(W - o - s, 0, W - o, H);
}

// Four horizontal bands, each opening downward (2) or upward (3). From s = 121
// on a band's rectangle runs over its neighbour with the same pixels, and the
// last one past the picture's edge, where nothing is drawn.
void BandsDown(StepCanvas& c, int s) {
  for (int o = 0; o < H; o += kBandHeight) c.InPlace(0, o, W, o + s);
}
void BandsUp(StepCanvas& c, int s) {
  for (int o = 0; o < H; o += kBandHeight) c.InPlace(0, H - o - s, W, H - o);
}

// A box growing from a corner (4 to 7): 4 px across and 3 px down per step,
// the slide's 4 : 3.
void BoxFromTopLeft(StepCanvas& c, int s) { c.InPlace(0, 0, 4 * s, 3 * s); }
void BoxFromTopRight(StepCanvas& c, int s) { c.InPlace(W - 4 * s, 0, W, 3 * s); }
void BoxFromBottomRight(StepCanvas& c, int s) { c.InPlace(W - 4 * s, H - 3 * s, W, H); }
void BoxFromBottomLeft(StepCanvas& c, int s) { c.InPlace(0, H - 3 * s, 4 * s, H); }

// Wipes (8 to 11): one edge of the uncovered part moves 4 px across or 3 px
// down per step.
void WipeFromLeft(StepCanvas& c, int s) { c.InPlace(0, 0, 4 * s, H); }
void WipeFromRight(StepCanvas& c, int s) { c.InPlace(W - 4 * s, 0, W, H); }
void WipeFromTop(StepCanvas& c, int s) { c.InPlace(0, 0, W, 3 * s); }
void WipeFromBottom(StepCanvas& c, int s) { c.InPlace(0, H - 3 * s, W, H); }

// Cells opening sideways: to the right in even cell rows, to the left in odd
// ones; column by column, the even rows first.
void CellsAcross(StepCanvas& c, int s) {
  for (int o = 0; o < W; o += kCellWidth) {
    for (int r = 0; r < H; r += 2 * kCellHeight) c.InPlace(o, r, o + s / 2, r + kCellHeight);
    for (int r = kCellHeight; r < H; r += 2 * kCellHeight) {
      c.InPlace(o + kCellWidth - s / 2, r, o + kCellWidth, r + kCellHeight);
    }
  }
}

// Cells opening vertically: downward in even cell columns, upward in odd
// ones; row by row, the even columns first.
void CellsDown(StepCanvas& c, int s) {
  for (int r = 0; r < H; r += kCellHeight) {
    for (int o = 0; o < W; o += 2 * kCellWidth) c.InPlace(o, r, o + kCellWidth, r + 3 * s / 8);
    for (int o = kCellWidth; o < W; o += 2 * kCellWidth) {
      c.InPlace(o, r + kCellHeight - 3 * s / 8, o + kCellWidth, r + kCellHeight);
    }
  }
}

// A box growing from the centre (14): 2 px and 1.5 px on each side per step.
void BoxFromCentre(StepCanvas& c, int s) {
  c.InPlace(W / 2 - 2 * s, H / 2 - 3 * s / 2, W / 2 + 2 * s, H / 2 + 3 * s / 2);
}

// The slide moving in from an edge (15 to 18): the part of it that has come
// in, at that edge of the slide's area.
void SlideInFromLeft(StepCanvas& c, int s) { c.Moved(W - 4 * s, 0, W, H, 0, 0); }
void SlideInFromRight(StepCanvas& c, int s) { c.Moved(0, 0, 4 * s, H, W - 4 * s, 0); }
void SlideInFromTop(StepCanvas& c, int s) { c.Moved(0, H - 3 * s, W, H, 0, 0); }
void SlideInFromBottom(StepCanvas& c, int s) { c.Moved(0, 0, W, 3 * s, 0, H - 3 * s); }

// The whole slide zoomed up from the centre (19), in the box of kind 14.
void ZoomFromCentre(StepCanvas& c, int s) {
  c.Zoom(W / 2 - 2 * s, H / 2 - 3 * s / 2, W / 2 + 2 * s, H / 2 + 3 * s / 2);
}

// ---- Shrinking hide steps -------------------------------------------------------
// What is left of the shown slide after the black fill: the shows of the same
// kinds run backwards.

// Half the height left at step s of the centred kinds, (480 − 3s) / 2.
int HalfHeightLeft(int s) { return (H - 3 * s) / 2; }

void BoxToTopLeft(StepCanvas& c, int s) { c.InPlace(0, 0, W - 4 * s, H - 3 * s); }
void BoxToTopRight(StepCanvas& c, int s) { c.InPlace(4 * s, 0, W, H - 3 * s); }
void BoxToBottomRight(StepCanvas& c, int s) { c.InPlace(4 * s, 3 * s, W, H); }
void BoxToBottomLeft(StepCanvas& c, int s) { c.InPlace(0, 3 * s, W - 4 * s, H); }
void BoxToCentre(StepCanvas& c, int s) {
  const int h = HalfHeightLeft(s);
  c.InPlace(2 * s, H / 2 - h, W - 2 * s, H / 2 + h);
}
void SlideOutToLeft(StepCanvas& c, int s) { c.Moved(4 * s, 0, W, H, 0, 0); }
void SlideOutToRight(StepCanvas& c, int s) { c.Moved(0, 0, W - 4 * s, H, 4 * s, 0); }
void SlideOutToTop(StepCanvas& c, int s) { c.Moved(0, 3 * s, W, H, 0, 0); }
void SlideOutToBottom(StepCanvas& c, int s) { c.Moved(0, 0, W, H - 3 * s, 0, 3 * s); }
void ZoomToCentre(StepCanvas& c, int s) {
  const int h = HalfHeightLeft(s);
  c.Zoom(2 * s, H / 2 - h, W - 2 * s, H / 2 + h);
}

// ---- The table ----------------------------------------------------------------

// How a kind hides: the band kinds cover the slide with BlankSlide by the
// show's own copies; the shrinking kinds fill black and draw what is left of
// the shown slide.
enum class Hide : std::uint8_t { Band, Shrink };

struct TransitionKind {
  int kind;
  Hide hide;
  StepDraw show;    // step s of the show
  StepDraw shrink;  // after the fill, step s of a shrinking hide; null for the band kinds
};

// clang-format off
constexpr std::array<TransitionKind, kTransitionKinds> kKinds{{
    {.kind = 0,  .hide = Hide::Band,   .show = StripsRight,        .shrink = nullptr},
    {.kind = 1,  .hide = Hide::Band,   .show = StripsLeft,         .shrink = nullptr},
    {.kind = 2,  .hide = Hide::Band,   .show = BandsDown,          .shrink = nullptr},
    {.kind = 3,  .hide = Hide::Band,   .show = BandsUp,            .shrink = nullptr},
    {.kind = 4,  .hide = Hide::Shrink, .show = BoxFromTopLeft,     .shrink = BoxToTopLeft},
    {.kind = 5,  .hide = Hide::Shrink, .show = BoxFromTopRight,    .shrink = BoxToTopRight},
    {.kind = 6,  .hide = Hide::Shrink, .show = BoxFromBottomRight, .shrink = BoxToBottomRight},
    {.kind = 7,  .hide = Hide::Shrink, .show = BoxFromBottomLeft,  .shrink = BoxToBottomLeft},
    {.kind = 8,  .hide = Hide::Band,   .show = WipeFromLeft,       .shrink = nullptr},
    {.kind = 9,  .hide = Hide::Band,   .show = WipeFromRight,      .shrink = nullptr},
    {.kind = 10, .hide = Hide::Band,   .show = WipeFromTop,        .shrink = nullptr},
    {.kind = 11, .hide = Hide::Band,   .show = WipeFromBottom,     .shrink = nullptr},
    {.kind = 12, .hide = Hide::Band,   .show = CellsAcross,        .shrink = nullptr},
    {.kind = 13, .hide = Hide::Band,   .show = CellsDown,          .shrink = nullptr},
    {.kind = 14, .hide = Hide::Shrink, .show = BoxFromCentre,      .shrink = BoxToCentre},
    {.kind = 15, .hide = Hide::Shrink, .show = SlideInFromLeft,    .shrink = SlideOutToLeft},
    {.kind = 16, .hide = Hide::Shrink, .show = SlideInFromRight,   .shrink = SlideOutToRight},
    {.kind = 17, .hide = Hide::Shrink, .show = SlideInFromTop,     .shrink = SlideOutToTop},
    {.kind = 18, .hide = Hide::Shrink, .show = SlideInFromBottom,  .shrink = SlideOutToBottom},
    {.kind = 19, .hide = Hide::Shrink, .show = ZoomFromCentre,     .shrink = ZoomToCentre},
}};
// clang-format on

constexpr bool KindsInOrder() {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    const TransitionKind& k = kKinds[i];
    if (k.kind != int(i) || k.show == nullptr) return false;
    if ((k.hide == Hide::Shrink) != (k.shrink != nullptr)) return false;
  }
  return true;
}
static_assert(KindsInOrder(),
              "kKinds is indexed by kind, and only shrinking kinds have a shrink step");

const TransitionKind* KindAt(int kind) {
  if (kind < 0 || kind >= kTransitionKinds) return nullptr;
  return &kKinds[std::size_t(kind)];
}

const gfx::Bitmap* Picture(const SlideScene& scene, int slide) {
  if (slide < 0 || slide >= kSlideTableSize) return nullptr;
  return scene.SlideTable[std::size_t(slide)];
}

// Adds 1 to the step and returns it, kept to 0 .. 160 so that no rectangle can
// leave the slide's area whatever the record holds.
int NextStep(SlideScene& scene) {
  scene.TransitionStep = std::int16_t(scene.TransitionStep + 1);
  return std::clamp<int>(scene.TransitionStep, 0, kTransitionSteps);
}

}  // namespace

void CopySlideRect(SlideScene& scene, gfx::Rect dst, gfx::Rect src, int slide) {
  const gfx::Bitmap* picture = Picture(scene, slide);
  if (picture == nullptr) return;
  // Clip the source to the picture, moving the destination with it, then the
  // destination to the buffer, moving the source with it.
  const gfx::Rect from = gfx::Intersect(src, gfx::Intersect(picture->Bounds(), {0, 0, W, H}));
  if (from.Empty()) return;
  const gfx::Rect shifted{dst.x + (from.x - src.x), dst.y + (from.y - src.y), from.width,
                          from.height};
  const gfx::Rect to = gfx::Intersect(gfx::Intersect(shifted, dst), scene.BackBuffer.Bounds());
  if (to.Empty()) return;
  const gfx::Rect part{from.x + (to.x - shifted.x), from.y + (to.y - shifted.y), to.width,
                       to.height};
  gfx::Blit(scene.BackBuffer, {to.x, to.y}, *picture, part, gfx::RasterOp::Copy);
  scene.inked = gfx::Bounding(scene.inked, to);
  scene.drawn.Add(to);
}

void ZoomSlide(SlideScene& scene, gfx::Rect dst, int slide) {
  const gfx::Bitmap* picture = Picture(scene, slide);
  if (picture == nullptr) return;
  const gfx::Rect to = gfx::Intersect(dst, scene.BackBuffer.Bounds());
  if (to.Empty()) return;
  gfx::StretchNearest(scene.BackBuffer, dst, *picture);
  scene.inked = gfx::Bounding(scene.inked, to);
  scene.drawn.Add(to);
}

void FillBlack(SlideScene& scene) {
  const gfx::Rect area{scene.SlideX, scene.SlideY, W, H};
  const gfx::Rect dirty =
      gfx::Intersect(gfx::Bounding(scene.inked, area), scene.BackBuffer.Bounds());
  gfx::FillRectangle(scene.BackBuffer, dirty, kBlack, kBlack);
  scene.inked = {};
  scene.drawn.Add(dirty);
}

void ShowStep(SlideScene& scene) {
  const int s = NextStep(scene);
  const TransitionKind* kind = KindAt(scene.ActiveKind);
  if (kind == nullptr) return;
  StepCanvas canvas(scene, scene.DrawSlide);
  kind->show(canvas, s);
}

void HideStep(SlideScene& scene) {
  const int s = NextStep(scene);
  const TransitionKind* kind = KindAt(scene.ActiveKind);
  if (kind == nullptr) return;
  if (kind->hide == Hide::Band) {
    StepCanvas canvas(scene, scene.DrawSlide);
    kind->show(canvas, s);
    return;
  }
  FillBlack(scene);
  StepCanvas canvas(scene, scene.ShownSlide);
  kind->shrink(canvas, s);
}

}  // namespace slideshow
