// Gorvath: a sea turtle who walks upright, with a domed amber shell patterned
// in plates, a cream belly plate and a straw sun hat. Actions: hiding in the
// shell, sunbathing in dark glasses, building a sandcastle, playing with a
// beach ball, and sliding away on the shell.
// Backgrounds: a sunny beach, and islands at sunset.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

constexpr Rgb kSkin = Hex(0x7fd08c), kShell = Hex(0xc9853b), kPlate = Hex(0x9c5f28),
              kBellyPlate = Hex(0xf3dd9b), kStraw = Hex(0xf2cf6a), kBand = Hex(0x3f8fd8),
              kSand = Hex(0xf0d08a), kSandDark = Hex(0xc8a060), kBallColor = Hex(0xff5a5a);
// Becomes CharacterArt::center, the height that rolls turn about. Draw places the shell at its own
// -15, so raising or lowering the body there does not move this pivot along with it.
constexpr double kCenter = 17;

// Fills the dome, clips to it so that the outer plates are cut at the rim, then strokes the
// outline again, because the plates paint over its inner half.
void ShellBack(cairo_t* cr, double cx, double cy, double rx, double ry) {
  EllipsePath(cr, cx, cy, rx, ry);
  FillInk(cr, kShell);
  cairo_save(cr);
  EllipsePath(cr, cx, cy, rx, ry);
  cairo_clip(cr);
  // Hexagonal plates.
  for (int row = -1; row <= 1; ++row)
    for (int col = -2; col <= 2; ++col) {
      // Staggers the rows like a honeycomb. In C++ -1 % 2 is -1, which still counts as true, so
      // rows -1 and 1 both shift while row 0 stays. With rx 15.5 the columns are about 8.5 apart
      // and the shift is about 4.2.
      const double px = cx + col * rx * 0.55 + (row % 2 ? rx * 0.27 : 0), py = cy + row * ry * 0.6;
      // The path was used up by the clip or the last stroke, so the first cairo_line_to of the
      // hexagon acts as a move.
      cairo_new_sub_path(cr);
      for (int v = 0; v < 6; ++v) {
        const double a = v * kPi / 3 + kPi / 6;
        cairo_line_to(cr, px + std::cos(a) * rx * 0.24, py + std::sin(a) * ry * 0.3);
      }
      cairo_close_path(cr);
      SetColor(cr, kPlate);
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
    }
  cairo_restore(cr);
  EllipsePath(cr, cx, cy, rx, ry);
  Stroke(cr, kInk, kLine);
}

// The crown is painted after the brim and hides its middle. Its control points lie 8 above the
// brim, but a cubic with level ends reaches three quarters of that, so the crown is 6 high.
void Hat(cairo_t* cr, double x, double y, double s) {
  EllipsePath(cr, x, y, 12, 3.2);
  FillInk(cr, kStraw);
  cairo_move_to(cr, x - 6.5, y);
  cairo_curve_to(cr, x - 6, y - 8, x + 6, y - 8, x + 6.5, y);
  cairo_close_path(cr);
  FillInk(cr, kStraw);
  Line(cr, x - 6.2, y - 1.6, x + 6.2, y - 1.6, kBand, 1.8);
  (void)s;
}

// Paints back to front for the yaw. From behind: head, far arms, shell, near arms; from the front:
// far arms, shell rim, belly plate, head, near arms. Legs come first in both cases. Pose::extra is
// how far the turtle has withdrawn, 0 to 1, and Pose::extra2 above 0 puts on the dark glasses.
void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  const double cy = -15 + p.bob, hide = p.extra;
  // Withdrawing lowers the head by up to 14, from -31 to -17, close to the shell's centre at -15.
  const double hy = -31 + p.bob + hide * 14 + (p.sit ? 3 : 0);
  const bool front = t.Front();
  // Body parts disappear at different values of hide: arms above 0.6, legs from 0.9, the head at
  // 1. Tuck removes arms and legs but not the head, so a fully closed shell needs extra at 1 too.
  if (!p.tuck && hide < 0.9)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 6, 4);
      Limb(cr, f.x, cy + 6, f.x, f.y - 1.5, 5.5 * (1 - hide * 0.5), kSkin);
      Blob(cr, f.x + t.X(0, 1.2), f.y - 1, 3.6, 2.2, kSkin);
    }
  auto arm = [&](int k) {
    if (hide > 0.6) return;
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    // The side is taken from the turned position, not from k. Arm 0 is at x = -12.5 for yaw 0 and
    // at +12.5 for yaw pi, and it must reach outwards in both views.
    const double x = t.X(az, 12.5), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    ArmVector(p.arm[std::size_t(k)], sx, 8 * (1 - hide), dx, dy);
    Limb(cr, x, cy - 3, x + dx, cy - 3 + dy, 4.2, kSkin);
    Blob(cr, x + dx, cy - 3 + dy, 2.6, 2.4, kSkin);
  };
  // Head behind the shell when seen from the back.
  auto head = [&] {
    if (hide >= 1) return;
    Blob(cr, t.X(0, 3), hy, 10, 9, kSkin);
    if (t.Near(0) > 0) {
      const double n = t.Near(0);
      for (int k = 0; k < 2; ++k) {
        const double az = k == 0 ? -0.45 : 0.45;
        // Drops an eye that has turned to the edge of the face. At yaw -1.0 the left eye still has
        // a nearness of cos(1.45), about 0.12, and is drawn; at -1.1 it would be about 0.02 and is
        // skipped.
        if (t.Near(az) < 0.1) continue;
        if (p.extra2 > 0) continue;
        DrawEye(cr, t.X(az, 9) + t.X(0, 3), hy + 0.5, 1.9, 2.5, p.eyes, t.Near(az));
      }
      if (p.extra2 > 0) {  // sunglasses
        // The same offset as the mouth, 9 for the face plus 3 for the head's own shift, so glasses
        // and mouth stay in line as the head turns.
        const double gx = t.X(0, 9) + t.X(0, 3);
        RoundRectPath(cr, gx - 8 * n, hy - 2, 16 * n, 4.5, 2);
        FillInk(cr, Hex(0x25223a), 1.0);
        Line(cr, gx - 6 * n, hy - 1, gx - 3 * n, hy - 1, Hex(0x8fb0ff), 1.0);
      }
      DrawMouth(cr, t.X(0, 9) + t.X(0, 3), hy + 4.5, 4.5, p.mouth, n);
    }
    Hat(cr, t.X(kPi, 1) + t.X(0, 3) * 0.5, hy - 7.5, s);
  };
  if (!front) head();
  // The two arm loops test opposite conditions, so each arm is handled once, either before or
  // after the body. At yaw 0.3 arm 0 is in front and arm 1 behind.
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  if (front) {
    // Shell rim behind, belly plate in front.
    EllipsePath(cr, 0, cy, 15, 14);
    FillInk(cr, kShell);
    // Keeps the belly plate at least 0.45 of its full width, a half width of about 5, so that it
    // does not shrink to a sliver near a side view.
    const double n = std::fmax(0.45, t.Near(0));
    EllipsePath(cr, t.X(0, 4), cy + 1, 11 * n, 12);
    FillInk(cr, kBellyPlate);
    for (int r = -1; r <= 1; ++r)
      Line(cr, t.X(0, 4) - 9 * n, cy + 1 + r * 5, t.X(0, 4) + 9 * n, cy + 1 + r * 5,
           Shade(kBellyPlate, 0.8), 1.2);
  } else {
    ShellBack(cr, t.X(kPi, 2), cy, 15.5, 14.5);
  }
  if (front) head();
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

// The steps of extra follow Draw's limits: at 0.5 the arms are half length, at 0.75 they are gone,
// and at 1 legs and head are gone too. Image 0 still shows the back, in the up-right walking view.
Shot Hide(int i) {  // slot 1, 0 .. 4 then held: into the shell
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[1] : 0.3;
  p.extra = i * 0.25;
  p.crouch = i * 0.12;
  p.eyes = i >= 2 ? Eyes::Wide : Eyes::Open;
  p.mouth = i >= 1 ? Mouth::O : Mouth::Smile;
  if (i == 1) s.props.push_back({PropKind::Exclaim, 48, 8, 1.0, 0, Hex(0xffe14d)});
  if (i >= 3) s.props.push_back({PropKind::Drop, 50, 28, 0.8, 0, Hex(0xbfe6ff)});
  return s;
}

// A slanted sheet whose far edge is moved 6 to the right. For w = 18 the near edge runs from 14 to
// 50 at y 64 and the far edge from 20 to 56 at y 54.
void Towel(cairo_t* cr, double w) {
  cairo_move_to(cr, 32 - w, 64);
  cairo_line_to(cr, 32 - w + 6, 54);
  cairo_line_to(cr, 32 + w + 6, 54);
  cairo_line_to(cr, 32 + w, 64);
  cairo_close_path(cr);
  FillInk(cr, Hex(0xff7aa8));
  for (int st = 0; st < 3; ++st)
    Line(cr, 32 - w + 2 + st * 0.0 + 2, 57 + st * 2.5, 32 + w + 4 - st * 0.6, 57 + st * 2.5,
         Hex(0xffffff), 1.1);
}

Shot Sunbathe(int i) {  // slot 2, shown 4 .. 0, image 0 held
  Shot s;
  Pose& p = s.pose;
  // Turns the reversed image order into story order: image 4 is step 0, standing in the down-left
  // walking view, and image 0 is step 4, lying back with both arms up. The conditions below are
  // all written in k.
  const int k = 4 - i;
  p.yaw = kWalkYaw[2] + 0.1 * k;
  const double towel = k == 0 ? 0 : 18;
  if (towel > 0)
    s.scenery = [towel](cairo_t* cr, bool in_front) {
      if (!in_front) Towel(cr, towel);
    };
  p.sit = k >= 2;
  p.crouch = k >= 2 ? 0.25 : 0;
  p.lean = k == 4 ? 0.35 : 0;
  p.extra2 = k >= 3 ? 1 : 0;
  p.arm = {k == 3 ? 1.7 : k == 4 ? 1.9 : 0.3, k == 4 ? 1.9 : 0.3};
  p.mouth = k >= 3 ? Mouth::Grin : Mouth::Smile;
  if (k == 4) {
    s.props.push_back({PropKind::Sparkle, 8, 12, 1.1, 0, Hex(0xfff27a)});
    s.props.push_back({PropKind::Note, 54, 18, 0.8, 0.2, Hex(0x9fdcff)});
  }
  return s;
}

// Each stage keeps what the earlier ones built: heap from 1, main tower from 3 and taller from 4,
// side towers from 5, flag from 6. Stage 0 draws nothing. The castle is centred at x = -22, left
// of the 64-pixel cell, so the slot's frame has to reach that far.
void Castle(cairo_t* cr, int stage) {
  const double bx = -22;
  if (stage >= 1) {  // heap
    cairo_move_to(cr, bx - 18, 62);
    // The heap also rises a little with every stage: its crest is at 62 - 0.75 * (10 + stage),
    // about 53.8 at stage 1 and 49.3 at stage 7.
    cairo_curve_to(cr, bx - 14, 52 - stage, bx + 14, 52 - stage, bx + 18, 62);
    cairo_close_path(cr);
    FillInk(cr, kSand);
  }
  auto tower = [&](double x, double h, double w) {
    RoundRectPath(cr, x - w / 2, 60 - h, w, h, 1);
    FillInk(cr, kSand);
    for (int c = 0; c < 3; ++c) {
      cairo_rectangle(cr, x - w / 2 + c * (w / 3) + 0.5, 60 - h - 3, w / 3 - 1, 3.5);
      FillInk(cr, kSand, 1.0);
    }
    Blob(cr, x, 60 - h * 0.55, 1.6, 2.2, kSandDark);
  };
  if (stage >= 3) tower(bx, stage >= 4 ? 24 : 14, 12);
  if (stage >= 5) tower(bx - 12, 16, 9);
  if (stage >= 5) tower(bx + 12, 16, 9);
  if (stage >= 6) {
    // The pole starts at 33, the top of the battlements on the 24-high tower (60 - 24 - 3). Change
    // that height and the pole and flag must move with it. The wide ink line under the thin brown
    // one forms the outline.
    Line(cr, bx, 33, bx, 22, kInk, 2.4);
    Line(cr, bx, 33, bx, 22, kPlate, 1.0);
    cairo_move_to(cr, bx, 22);
    cairo_line_to(cr, bx + 8, 25);
    cairo_line_to(cr, bx, 28);
    cairo_close_path(cr);
    FillInk(cr, kBand, 1.0);
  }
}

Shot Sandcastle(int i) {  // slot 3, 0 .. 7 then held: a castle grows to the left
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[0] : i == 7 ? -0.4 : -1.0;
  p.lean = i >= 1 && i <= 6 ? -0.2 : 0;
  p.arm = {i >= 1 && i <= 6 ? (i % 2 ? 1.2 : 0.7) : 0.3, i == 7 ? 1.9 : 0.3};
  p.crouch = i >= 2 && i <= 6 ? 0.2 : 0;
  p.eyes = i == 7 ? Eyes::Happy : Eyes::Open;
  p.mouth = i == 7 ? Mouth::Grin : Mouth::Smile;
  const int stage = i;
  s.scenery = [stage](cairo_t* cr, bool in_front) {
    if (!in_front) Castle(cr, stage);
  };
  if (i >= 1 && i <= 6)
    s.props.push_back({PropKind::Stone, 2.0 - (i % 2) * 4, 44.0 + (i % 3) * 3, 0.6, 0, kSand});
  if (i == 7) {
    s.props.push_back({PropKind::Sparkle, -40, 20, 1.0, 0, Hex(0xfff27a)});
    s.props.push_back({PropKind::Sparkle, -4, 14, 0.8, 0.3, Hex(0xfff27a)});
  }
  return s;
}

// Image 6 is step 0 and image 0 is step 6. Image 7 lies outside that run: its k is -1, so none of
// the k conditions apply and it gets its own pose near the end.
Shot BeachBall(int i) {  // slot 4 (84 wide, box 96): shown 6 .. 0, image 0 held
  Shot s;
  Pose& p = s.pose;
  p.x = 29;
  const int k = 6 - i;
  p.yaw = -0.3;
  // Ball positions by step, with the last entry for image 7. Steps 5 and 6 are moved by a further
  // (22, -4) when the prop is added, so step 6 ends at (32, 22).
  constexpr double kBall[8][2] = {{-24, 54}, {12, 40}, {22, 2},  {-4, -4},
                                  {-14, 20}, {10, 22}, {10, 26}, {-20, 50}};
  // Sends the negative step of image 7 to entry 7, which keeps the index inside the table.
  const int ball = k < 0 ? 7 : k;
  if (k == 0) {
    p.yaw = kWalkYaw[3];
  }
  if (k == 1) {
    p.yaw = -0.6;
    p.lean = -0.15;
    p.arm = {1.0, 0.6};
    p.mouth = Mouth::O;
  }
  if (k == 2) {
    p.stretch = 0.3;
    p.lift = 4;
    p.arm = {1.8, 1.8};
    p.mouth = Mouth::Open;
  }
  if (k == 3 || k == 4) {
    p.yaw = -0.8;
    p.eyes = Eyes::Wide;
    p.arm = {1.2, 0.5};
  }
  if (k >= 5) {
    p.arm = {1.7, 1.7};
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Grin;
  }
  if (i == 7) {
    p.yaw = -0.6;
    p.arm = {0.9, 0.3};
  }
  s.props.push_back({PropKind::Ball, kBall[ball][0] + (k >= 5 ? 22 : 0),
                     kBall[ball][1] - (k >= 5 ? 4 : 0), 1.1, ball * 0.9, kBallColor});
  if (k == 6) s.props.push_back({PropKind::Heart, 46, 6, 0.9, 0, Hex(0xff6f91)});
  return s;
}

// Slot 5, the moving pair: spinning away on the shell.
void SlideSetOff(Shot&, Pose& p) {
  p.crouch = 0.4;
  p.extra = 0.5;
  p.eyes = Eyes::Happy;
}

// Needs both tuck and extra = 1, because tuck leaves the head in place. The yaw replaces the one
// from TravelShot and advances 1.3 radians per image: j = 1 and 4 show the patterned back, j = 2
// and 3 the belly plate.
void SlideTravel(Shot& s, Pose& p, int j) {
  p.tuck = true;
  p.extra = 1;
  p.yaw = kPi + j * 1.3;
  p.crouch = 0.45;
  s.props.push_back({PropKind::Dust, 12, 60, 0.9, double(j), Hex(0xf0e0b0), true});
  s.props.push_back({PropKind::Swirl, 32, 46, 2.3, j * 1.4, Hex(0xffffff), true});
}

// Leaves extra at 0, so head and limbs are out again, and keeps the yaw TravelShot has set.
void SlideArrive(Shot& s, Pose& p) {
  p.sit = true;
  p.eyes = Eyes::Dizzy;
  p.mouth = Mouth::O;
  s.props.push_back({PropKind::Star, 20, 12, 0.8, 0.2, Hex(0xffe14d)});
  s.props.push_back({PropKind::Star, 46, 10, 0.7, 0.9, Hex(0xffe14d)});
}

// Walking and travelling take their image count from the geometry; the four actions between have
// their image numbers fixed in their own functions.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Hide(i);
    case 2:
      return Sunbathe(i);
    case 3:
      return Sandcastle(i);
    case 4:
      return BeachBall(i);
    default:
      return TravelShot(i, g.count, {SlideSetOff, SlideTravel, SlideArrive});
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

// Painted from far to near, each layer over the last. The scene draws on one random sequence, so
// adding or removing a random call changes everything scattered after it.
void SunnyBeach(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x3aa0f0)}, {1, Hex(0xb8e8ff)}}, 200);
  Glow(cr, 90, 60, 120, Hex(0xfffbe0), 0.9);
  cairo_arc(cr, 90, 60, 28, 0, 2 * kPi);
  Fill(cr, Hex(0xfffce8));
  for (int i = 0; i < 7; ++i)
    Cloud(cr, rng, rng.Range(100, 640), rng.Range(20, 140), rng.Range(70, 140), Hex(0xffffff),
          Hex(0xcfe6f6));
  for (int i = 0; i < 10; ++i)
    FlyingBird(cr, rng.Range(0, 640), rng.Range(30, 170), 1.0, Hex(0xffffff));
  Water(cr, rng, 190, 300, Hex(0x2a90c8), Hex(0x4ac8d8), Hex(0xe0ffff), 300);
  // Sailing boats and an island.
  cairo_move_to(cr, 470, 200);
  cairo_curve_to(cr, 500, 170, 560, 170, 600, 200);
  Fill(cr, Hex(0x5aa048));
  for (int b = 0; b < 3; ++b) {
    const double x = 120 + b * 140, y = 215 + b * 12;
    cairo_move_to(cr, x - 14, y);
    cairo_line_to(cr, x + 14, y);
    cairo_line_to(cr, x + 9, y + 5);
    cairo_line_to(cr, x - 9, y + 5);
    Fill(cr, Hex(0xffffff));
    cairo_move_to(cr, x, y - 2);
    cairo_line_to(cr, x, y - 26);
    cairo_line_to(cr, x + 12, y - 4);
    Fill(cr, b % 2 ? Hex(0xff6a5a) : Hex(0xfff4e0));
  }
  // Surf line and wet sand, then dry sand with its treasures.
  VerticalGradient(cr, {{0, Hex(0xe8c888)}, {1, Hex(0xf8e0a8)}}, 290, 480);
  cairo_move_to(cr, 0, 300);
  // The surf's lower edge is a sine wave about 126 pixels long. Closed along y = 290, it gives a
  // white band 5 to 15 pixels deep that covers the seam between water and sand.
  for (double x = 0; x <= 640; x += 10) cairo_line_to(cr, x, 300 + 5 * std::sin(x * 0.05));
  cairo_line_to(cr, 640, 290);
  cairo_line_to(cr, 0, 290);
  Fill(cr, Hex(0xffffff));
  Scatter(cr, rng, 1500, 0, 300, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    cairo_arc(c, x, y, 0.6 + d * 0.8, 0, 2 * kPi);
    Fill(c, r.Chance(0.5) ? Hex(0xd8b070) : Hex(0xfff0c8));
  });
  PalmTree(cr, 40, 470, 230, 40);
  PalmTree(cr, 600, 440, 200, -50);
  // Umbrella, towel, sandcastle, shells, starfish, a bucket.
  Line(cr, 250, 420, 270, 330, Hex(0x8a6a4a), 3);
  cairo_move_to(cr, 210, 346);
  cairo_curve_to(cr, 230, 300, 310, 300, 330, 324);
  cairo_close_path(cr);
  Fill(cr, Hex(0xff5a6a));
  for (int st = 0; st < 3; ++st) {
    cairo_move_to(cr, 270, 318);
    // Each stripe ends 40 further right and 8 higher, following the slope of the canopy's lower
    // edge from (210, 346) to (330, 324).
    cairo_line_to(cr, 222 + st * 40, 344 - st * 8);
    cairo_line_to(cr, 238 + st * 40, 340 - st * 8);
    Fill(cr, Hex(0xffffff));
  }
  RoundRectPath(cr, 300, 400, 110, 40, 4);
  Fill(cr, Hex(0x4ab0f0));
  for (int st = 0; st < 4; ++st) Line(cr, 304, 406 + st * 9, 406, 406 + st * 9, Hex(0xffffff), 2);
  Scatter(cr, rng, 40, 0, 310, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    if (r.Chance(0.3)) {
      Starfish(c, x, y, 1 + d, r.Chance(0.5) ? Hex(0xff7a4a) : Hex(0xffb0a0));
    } else {
      const double s = 2 + d * 4;
      cairo_move_to(c, x - s, y + s * 0.6);
      cairo_curve_to(c, x - s, y - s, x + s, y - s, x + s, y + s * 0.6);
      cairo_close_path(c);
      Fill(c, r.Chance(0.5) ? Hex(0xfff0f0) : Hex(0xffd0c0));
      for (int k = -1; k <= 1; ++k)
        Line(c, x, y + s * 0.5, x + k * s * 0.6, y - s * 0.5, Hex(0xd8a090), 0.8);
    }
  });
  for (int t = 0; t < 3; ++t) {
    const double x = 450 + t * 22;
    // The middle block is 30 high and its neighbours 20; the top rises by the same amount as the
    // height, so all three stand on y = 440.
    cairo_rectangle(cr, x, 440 - 20 - t % 2 * 10, 16, 20 + t % 2 * 10);
    Fill(cr, Hex(0xe0b870));
  }
}

void IslandSunset(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x2a1a5a)}, {0.4, Hex(0xd84a6a)}, {0.75, Hex(0xff9a4a)}, {1, Hex(0xffe08a)}},
      250);
  Glow(cr, 320, 250, 240, Hex(0xffd080), 0.8);
  // With y downwards, the arc from pi to 2 pi is the upper half, so the sun sits half set on the
  // line at 250 where the water begins.
  cairo_arc(cr, 320, 250, 50, kPi, 2 * kPi);
  Fill(cr, Hex(0xfff0b0));
  for (int i = 0; i < 9; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(30, 200), rng.Range(80, 170), Hex(0xffb08a),
          Hex(0xb8507a));
  Stars(cr, rng, 50, 0, 80, Hex(0xfff0e0));
  Water(cr, rng, 250, 480, Hex(0xe0706a), Hex(0x3a2a6a), Hex(0xffd8a0), 700);
  for (int i = 0; i < 60; ++i) {
    // The sun's reflection widens towards the viewer, w going from 20 to 138. Each end gets its
    // own random length, which makes the edges ragged.
    const double y = 255 + i * 3.5, w = 20 + i * 2;
    Line(cr, 320 - w * rng.Range(0.3, 1), y, 320 + w * rng.Range(0.3, 1), y, Hex(0xfff0b0), 1.5);
  }
  // Islands with palms in silhouette.
  for (int isl = 0; isl < 3; ++isl) {
    const double x = isl == 0   ? 90
                     : isl == 1 ? 520
                                : 300,
                 y = isl == 2 ? 300 : 330, w = isl == 2 ? 70 : 140;
    EllipsePath(cr, x, y, w, 18);
    Fill(cr, Hex(0x2a1430));
    for (int p = 0; p < (isl == 2 ? 1 : 3); ++p) {
      // Spaces the palms half an island width apart: 30, 100 and 170 on the first island, and a
      // single one at 275 on the small middle one.
      const double px = x - w * 0.5 + p * w * 0.5 + 10, ph = rng.Range(70, 120);
      cairo_move_to(cr, px, y - 6);
      cairo_curve_to(cr, px + 6, y - ph * 0.5, px + 14, y - ph * 0.8, px + 18, y - ph);
      Stroke(cr, Hex(0x2a1430), 5);
      for (int f = 0; f < 6; ++f) {
        // The angle spreads the six fronds sideways through its cosine alone, from 36 left to 36
        // right; every tip hangs 14 below the crown. The offset 18 must match the end of the trunk
        // curve.
        const double a = -kPi + f * kPi / 5;
        cairo_move_to(cr, px + 18, y - ph);
        cairo_curve_to(cr, px + 18 + std::cos(a) * 14, y - ph - 10, px + 18 + std::cos(a) * 30,
                       y - ph + 4, px + 18 + std::cos(a) * 36, y - ph + 14);
        Stroke(cr, Hex(0x2a1430), 4);
      }
    }
  }
  // A hut on stilts, canoes and lanterns.
  for (int st = 0; st < 4; ++st) Line(cr, 560 + st * 14, 420, 560 + st * 14, 380, Hex(0x2a1430), 3);
  cairo_rectangle(cr, 552, 356, 56, 26);
  Fill(cr, Hex(0x3a1a38));
  cairo_move_to(cr, 544, 358);
  cairo_line_to(cr, 580, 330);
  cairo_line_to(cr, 616, 358);
  Fill(cr, Hex(0x2a1430));
  cairo_rectangle(cr, 572, 364, 12, 10);
  Fill(cr, Hex(0xffd070));
  Glow(cr, 578, 369, 30, Hex(0xffc040), 0.4);
  for (int c = 0; c < 2; ++c) {
    const double x = 160 + c * 200, y = 410 + c * 30;
    cairo_move_to(cr, x - 40, y);
    cairo_curve_to(cr, x - 20, y + 10, x + 20, y + 10, x + 40, y);
    Fill(cr, Hex(0x2a1430));
  }
  for (int l = 0; l < 12; ++l) {
    const double x = rng.Range(0, 640), y = rng.Range(280, 470);
    Glow(cr, x, y, 10, Hex(0xffd8a0), 0.5);
  }
}

// Filled by position, so the order must match CharacterArt: centre, drawing, plan, then the scenes
// for Image1.png and Image2.png.
constexpr CharacterArt kGorvath{kCenter, Draw, Plan, {SunnyBeach, IslandSunset}};

}  // namespace

// The reference stays valid for the whole run, as the constant has static storage.
const CharacterArt& Gorvath() { return kGorvath; }

}  // namespace artgen
