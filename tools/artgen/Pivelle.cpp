// Pivelle: a snowman of two snowballs with a red bucket hat, a striped scarf,
// a carrot nose and twig arms; it waddles without feet. Actions: tipping its
// hat, turning its head right round, and skating on a patch of ice.
#include "Characters.h"

namespace artgen {
namespace {

constexpr Rgb kSnow = Hex(0xf4f8ff), kSnowShade = Hex(0xc8d6f0), kHat = Hex(0xc8323c), kScarf1 = Hex(0x2f9a62),
              kScarf2 = Hex(0xf2d04a), kCarrot = Hex(0xff8a1f), kTwig = Hex(0x6b4226), kCoal = Hex(0x2a2430);
constexpr double kCenter = 20;

void Snowball(cairo_t* cr, double x, double y, double r) {
  EllipsePath(cr, x, y, r, r * 0.96);
  SetColor(cr, kSnow);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  EllipsePath(cr, x + r * 0.35, y + r * 0.45, r * 0.9, r * 0.7);
  Fill(cr, kSnowShade);
  EllipsePath(cr, x - r * 0.1, y - r * 0.1, r * 0.85, r * 0.8);
  Fill(cr, kSnow);
  cairo_restore(cr);
  EllipsePath(cr, x, y, r, r * 0.96);
  Stroke(cr, kInk, kLine);
}

void TwigArm(cairo_t* cr, const Pose& p, int k, double y) {
  const Turn t{p.yaw};
  const double az = k == 0 ? -kPi / 2 : kPi / 2;
  const double x = t.X(az, 10.5);
  const double sx = x >= 0 ? 1 : -1;
  double dx, dy;
  ArmVector(0.9 + p.arm[std::size_t(k)] * 0.55, sx, 12, dx, dy);
  Line(cr, x, y, x + dx, y + dy, kInk, 3.6);
  Line(cr, x, y, x + dx, y + dy, kTwig, 1.6);
  // Two little twigs at the end, like fingers.
  for (int f = -1; f <= 1; f += 2) {
    const double ex = x + dx, ey = y + dy;
    const double fx = ex + (dx * 0.25 - dy * 0.25 * f) * 0.9, fy = ey + (dy * 0.25 + dx * 0.25 * f) * 0.9;
    Line(cr, ex - dx * 0.15, ey - dy * 0.15, fx, fy, kInk, 3.2);
    Line(cr, ex - dx * 0.15, ey - dy * 0.15, fx, fy, kTwig, 1.3);
  }
}

void Hat(cairo_t* cr, double x, double y, double tiltx) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tiltx);
  RoundRectPath(cr, -6, -9, 12, 9, 2);
  FillInk(cr, kHat);
  Line(cr, -5.2, -2.2, 5.2, -2.2, Shade(kHat, 0.7), 1.6);
  EllipsePath(cr, 0, 0, 9, 2.3);
  FillInk(cr, Shade(kHat, 0.85));
  cairo_restore(cr);
}

void Draw(cairo_t* cr, const Pose& p) {
  const double waddle = p.stride * 0.08;
  cairo_rotate(cr, waddle);
  const Turn body{p.yaw}, head{p.yaw + p.extra};
  const double by = -12.5 + p.bob * 0.5, hy = -32 + p.bob;
  for (int k = 0; k < 2; ++k)
    if (body.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) TwigArm(cr, p, k, by - 4);
  Snowball(cr, 0, by, 13);
  if (body.Front())
    for (int b = 0; b < 2; ++b) Blob(cr, body.X(0, 11.5), by - 3 + b * 6, 1.4 * std::fmax(0.5, body.Near(0)), 1.4, kCoal);
  for (int k = 0; k < 2; ++k)
    if (body.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) TwigArm(cr, p, k, by - 4);
  Snowball(cr, 0, hy, 10.5);
  // Scarf: a band round the neck and a tail hanging at the back or the side.
  RoundRectPath(cr, -9.5, hy + 7.5, 19, 4.5, 2.2);
  FillInk(cr, kScarf1);
  for (int s = -2; s <= 2; ++s) Line(cr, s * 3.6 + 0.5, hy + 8.6, s * 3.6 + 0.5, hy + 11, kScarf2, 1.4);
  const double tail_x = body.X(kPi * 0.75, 8);
  RoundRectPath(cr, tail_x - 2.2, hy + 9, 4.4, 9, 1.5);
  FillInk(cr, kScarf1);
  Line(cr, tail_x - 1.2, hy + 13.5, tail_x + 1.2, hy + 13.5, kScarf2, 1.4);
  // Face.
  if (head.Near(0) > -0.1) {
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.45 : 0.45;
      if (head.Near(az) > 0.1) DrawEye(cr, head.X(az, 9.5), hy - 3.5, 1.5, 1.8, p.eyes, head.Near(az), kCoal);
    }
    const double nx = head.X(0, 10), s = std::sin(p.yaw + p.extra), n = std::fmax(0.0, head.Near(0));
    cairo_move_to(cr, nx - 2.2 * n, hy - 1.2);
    cairo_line_to(cr, nx + s * 8.5, hy + 1.2 + n * 2);
    cairo_line_to(cr, nx + 2.2 * n, hy + 2.4 - (1 - n) * 0.2);
    cairo_line_to(cr, nx, hy + 2.4);
    cairo_close_path(cr);
    FillInk(cr, kCarrot, 1.0);
    if (p.mouth == Mouth::Open || p.mouth == Mouth::O)
      DrawMouth(cr, head.X(0, 9.5), hy + 4.5, 3.5, p.mouth, head.Near(0));
    else
      for (int d = -2; d <= 2; ++d) {
        const double az = d * 0.22;
        if (head.Near(az) > 0.1) {
          EllipsePath(cr, head.X(az, 9.8), hy + 6 - (2 - std::abs(d)) * 0.6, 0.75, 0.75);
          Fill(cr, kCoal);
        }
      }
  }
  // Hat: lifted off when extra2 > 0, held above the head.
  Hat(cr, body.X(-0.2, 1.5), hy - 8.5 - p.extra2 * 10, -0.2 + p.extra2 * 0.5);
}

Shot HatTip(int i) {  // slot 1: 0 .. 4 facing away, 5 .. 9 facing the viewer, each out and back
  Shot s;
  Pose& p = s.pose;
  const bool front = i >= 5;
  const int k = i % 5;
  p.yaw = front ? 0.35 : kPi - 0.45;
  p.arm = {0, k * 0.45};
  p.extra2 = k >= 2 ? (k - 1) / 3.0 : 0;
  p.lean = k * 0.03;
  p.eyes = k >= 3 ? Eyes::Happy : Eyes::Open;
  p.mouth = k == 4 ? Mouth::Open : Mouth::Smile;
  if (k == 4) s.props.push_back({PropKind::Sparkle, 50, 8, 0.9, 0, Hex(0xfff27a)});
  return s;
}

Shot HeadTurn(int i) {  // slot 2, 0 .. 4 and back: facing away, the head turns round to look
  Shot s;
  Pose& p = s.pose;
  p.yaw = kWalkYaw[0];
  p.extra = -i * (kPi + 0.55) / 4;
  p.eyes = i == 4 ? Eyes::Happy : Eyes::Open;
  p.mouth = i >= 3 ? Mouth::Open : Mouth::Smile;
  p.arm = {i * 0.2, i * 0.2};
  if (i == 4) s.props.push_back({PropKind::Heart, 48, 12, 0.9, 0, Hex(0xff6f91)});
  return s;
}

Shot Skate(int i) {  // slot 3, swinging 0 1 2 1 0 ..., on an ice patch below the cell
  Shot s;
  Pose& p = s.pose;
  p.yaw = 0.45 - (i - 1) * 0.45;
  p.lean = (i - 1) * 0.22;
  p.x = 32 + (i - 1) * 4;
  p.arm = {i == 0 ? 1.2 : 0.4, i == 2 ? 1.2 : 0.4};
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Open;
  // The ice: an oval reaching below the cell, with snow falling round.
  s.props.push_back({PropKind::Ice, 36, 63, 1.0, i * 1.0, Hex(0xbfe8ff), true});
  constexpr double kFlakes[4][2] = {{6, 6}, {64, 14}, {10, 34}, {62, 42}};
  for (int f = 0; f < 4; ++f)
    s.props.push_back({PropKind::Snowflake, kFlakes[f][0] + (f % 2 ? -i : i) * 1.5, kFlakes[f][1] + i * 4, 0.8,
                       i * 0.3 + f, Hex(0xffffff)});
  return s;
}

Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0: return WalkShot(i, g);
    case 1: return HatTip(i);
    case 2: return HeadTurn(i);
    default: return Skate(i);
  }
}

}  // namespace

const CharacterArt kPivelle{"pivelle", kCenter, Draw, Plan};

}  // namespace artgen
