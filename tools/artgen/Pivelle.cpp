// Pivelle: a snowman of two snowballs with a red bucket hat, a striped scarf,
// a carrot nose and twig arms; it waddles without feet. Actions: tipping its
// hat, turning its head right round, and skating on a patch of ice.
// Backgrounds: a snowfield with snowmen and a frozen pond, and a winter village
// at night.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

constexpr Rgb kSnow = Hex(0xf4f8ff), kSnowShade = Hex(0xc8d6f0), kHat = Hex(0xc8323c),
              kScarf1 = Hex(0x2f9a62), kScarf2 = Hex(0xf2d04a), kCarrot = Hex(0xff8a1f),
              kTwig = Hex(0x6b4226), kCoal = Hex(0x2a2430);
constexpr double kCenter = 20;

// The shading is a crescent left between two offset ellipses: a darker one pushed down and right,
// then a light one pushed up and left over it. For r = 13 their centres lie at about (+4.6, +5.9)
// and (-1.3, -1.3) from the ball's centre. The clip keeps both inside the silhouette.
void Snowball(cairo_t* cr, double x, double y, double r) {
  EllipsePath(cr, x, y, r, r * 0.96);
  SetColor(cr, kSnow);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // The clip leaves the silhouette as the current path. Without dropping it here, the shade fill
  // would cover the whole ball.
  cairo_new_path(cr);
  EllipsePath(cr, x + r * 0.35, y + r * 0.45, r * 0.9, r * 0.7);
  Fill(cr, kSnowShade);
  EllipsePath(cr, x - r * 0.1, y - r * 0.1, r * 0.85, r * 0.8);
  Fill(cr, kSnow);
  cairo_restore(cr);
  // The fills used up the path and cairo_restore does not bring one back, so the silhouette is
  // built again. It is stroked after the clip is gone, otherwise the outer half of the line would
  // be cut off.
  EllipsePath(cr, x, y, r, r * 0.96);
  Stroke(cr, kInk, kLine);
}

// Draws arm k, rooted a quarter turn to one side of the front for k = 0 and to the other for k =
// 1. y is the shoulder height; p.arm[k] feeds the angle, 0.9 for a resting arm and 0.9 + 1.8 *
// 0.55 = 1.89 at the top of the hat tip.
void TwigArm(cairo_t* cr, const Pose& p, int k, double y) {
  const Turn t{p.yaw};
  const double az = k == 0 ? -kPi / 2 : kPi / 2;
  const double x = t.X(az, 10.5);
  // The side is taken from where the shoulder lands after the turn, not from k, because the two
  // arms swap sides when the body faces away.
  const double sx = x >= 0 ? 1 : -1;
  double dx, dy;
  ArmVector(0.9 + p.arm[std::size_t(k)] * 0.55, sx, 12, dx, dy);
  // The wide dark line goes first and the narrow brown one over it, which leaves an outline of
  // (3.6 - 1.6) / 2 = 1 unit on each side.
  Line(cr, x, y, x + dx, y + dy, kInk, 3.6);
  Line(cr, x, y, x + dx, y + dy, kTwig, 1.6);
  // Two little twigs at the end, like fingers.
  for (int f = -1; f <= 1; f += 2) {
    const double ex = x + dx, ey = y + dy;
    // Adds a quarter of the arm's vector and a quarter of its perpendicular, so the twigs fork 45
    // degrees to either side. For an arm of (12, 0) the tips lie (2.7, 2.7) and (2.7, -2.7) beyond
    // its end.
    const double fx = ex + (dx * 0.25 - dy * 0.25 * f) * 0.9,
                 fy = ey + (dy * 0.25 + dx * 0.25 * f) * 0.9;
    // Starting 15% back along the arm makes the fork overlap the arm instead of merely touching
    // its tip.
    Line(cr, ex - dx * 0.15, ey - dy * 0.15, fx, fy, kInk, 3.2);
    Line(cr, ex - dx * 0.15, ey - dy * 0.15, fx, fy, kTwig, 1.3);
  }
}

// (x, y) is the centre of the brim and also the pivot of the tilt, which is in radians. The crown
// stands on it from -9 to 0, and the brim is painted last to hide the crown's lower edge.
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

// Paints strictly from back to front, since nothing but the order decides what hides what. The
// origin is the ground point: the lower ball's centre at -12.5 and its half height of 13 * 0.96 =
// 12.48 put its underside at almost exactly 0. The waddle rotation is not undone here, so it is
// still on cr when the function returns.
void Draw(cairo_t* cr, const Pose& p) {
  const double waddle = p.stride * 0.08;
  cairo_rotate(cr, waddle);
  // The extra turn goes to the head alone. Eyes, nose and mouth follow head, while arms, buttons,
  // scarf tail and hat follow body.
  const Turn body{p.yaw}, head{p.yaw + p.extra};
  // The head takes the whole bob and the lower ball half of it, so the balls squeeze together and
  // part a little as it walks.
  const double by = -12.5 + p.bob * 0.5, hy = -32 + p.bob;
  // Arms with a negative Near go under the lower ball. The later loop tests the exact opposite, so
  // each arm is drawn once whatever the yaw.
  for (int k = 0; k < 2; ++k)
    if (body.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) TwigArm(cr, p, k, by - 4);
  Snowball(cr, 0, by, 13);
  if (body.Front())
    for (int b = 0; b < 2; ++b)
      Blob(cr, body.X(0, 11.5), by - 3 + b * 6, 1.4 * std::fmax(0.5, body.Near(0)), 1.4, kCoal);
  for (int k = 0; k < 2; ++k)
    if (body.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) TwigArm(cr, p, k, by - 4);
  Snowball(cr, 0, hy, 10.5);
  // Scarf: a band round the neck and a tail hanging at the back or the side.
  RoundRectPath(cr, -9.5, hy + 7.5, 19, 4.5, 2.2);
  FillInk(cr, kScarf1);
  for (int s = -2; s <= 2; ++s)
    Line(cr, s * 3.6 + 0.5, hy + 8.6, s * 3.6 + 0.5, hy + 11, kScarf2, 1.4);
  // The tail hangs 135 degrees round from the front, where the buttons are, so it slides sideways
  // as the body turns.
  const double tail_x = body.X(kPi * 0.75, 8);
  RoundRectPath(cr, tail_x - 2.2, hy + 9, 4.4, 9, 1.5);
  FillInk(cr, kScarf1);
  Line(cr, tail_x - 1.2, hy + 13.5, tail_x + 1.2, hy + 13.5, kScarf2, 1.4);
  // Face.
  if (head.Near(0) > -0.1) {
    // Each eye is tested at its own angle, 0.45 radians off the nose, so one can vanish before the
    // other as the head turns.
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.45 : 0.45;
      if (head.Near(az) > 0.1)
        DrawEye(cr, head.X(az, 9.5), hy - 3.5, 1.5, 1.8, p.eyes, head.Near(az), kCoal);
    }
    // s pushes the carrot's tip sideways and n sets the width of its base. With the head turned a
    // quarter, s = 1 puts the tip 8.5 units out; seen from the front, s = 0 leaves it straight
    // under the base.
    const double nx = head.X(0, 10), s = std::sin(p.yaw + p.extra),
                 n = std::fmax(0.0, head.Near(0));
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
        // The coals are 0.22 radians apart and tested one by one, so those round the far side drop
        // out singly.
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
  // The hand rises for two frames before the hat moves. Then k = 2, 3, 4 give 1/3, 2/3 and 1,
  // which Draw turns into a lift of 3.3, 6.7 and 10 units and a tilt that ends at 0.3.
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
  // Four equal steps of about 53 degrees add up to some 211 degrees at i = 4, while the body keeps
  // its walking yaw.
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
  // i = 1 is the neutral middle of the swing: yaw runs 0.9, 0.45, 0, lean -0.22, 0, 0.22 and x 28,
  // 32, 36.
  p.yaw = 0.45 - (i - 1) * 0.45;
  p.lean = (i - 1) * 0.22;
  p.x = 32 + (i - 1) * 4;
  p.arm = {i == 0 ? 1.2 : 0.4, i == 2 ? 1.2 : 0.4};
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Open;
  // The ice: an oval reaching below the cell, with snow falling round.
  s.props.push_back({PropKind::Ice, 36, 63, 1.0, i * 1.0, Hex(0xbfe8ff), true});
  // Start positions of the flakes. Each frame moves them 4 down and 1.5 sideways, even ones right
  // and odd ones left: the first goes from (6, 6) to (9, 14) by i = 2.
  constexpr double kFlakes[4][2] = {{6, 6}, {64, 14}, {10, 34}, {62, 42}};
  for (int f = 0; f < 4; ++f)
    s.props.push_back({PropKind::Snowflake, kFlakes[f][0] + (f % 2 ? -i : i) * 1.5,
                       kFlakes[f][1] + i * 4, 0.8, i * 0.3 + f, Hex(0xffffff)});
  return s;
}

// Picks the pose for frame i of a slot. Only the walk needs the slot's geometry, and any slot
// other than 0 to 2 ends up skating.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return HatTip(i);
    case 2:
      return HeadTurn(i);
    default:
      return Skate(i);
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

// g is the ground line and s scales everything. The balls overlap by 2 * s and the hat reaches 1 *
// s into the head, so no gap shows at any scale.
void Snowman(cairo_t* cr, double x, double g, double s) {
  cairo_arc(cr, x, g - 10 * s, 10 * s, 0, 2 * kPi);
  Fill(cr, Hex(0xf8fbff));
  cairo_arc(cr, x, g - 25 * s, 7 * s, 0, 2 * kPi);
  Fill(cr, Hex(0xf8fbff));
  cairo_arc(cr, x + 2 * s, g - 9 * s, 8 * s, -0.5, 1.5);
  Stroke(cr, Hex(0xc8d8f0), 2 * s);
  cairo_rectangle(cr, x - 5 * s, g - 37 * s, 10 * s, 6 * s);
  Fill(cr, Hex(0x2a2a3a));
  cairo_move_to(cr, x, g - 25 * s);
  cairo_line_to(cr, x + 7 * s, g - 24 * s);
  cairo_line_to(cr, x, g - 23 * s);
  Fill(cr, Hex(0xff8a1f));
}

// Painted from the sky forwards. One generator feeds all the random details, so an added, removed
// or moved draw changes everything scattered after it.
void Snowfield(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x5a8ad8)}, {0.7, Hex(0xa8c8f0)}, {1, Hex(0xe0ecfa)}}, 250);
  Glow(cr, 120, 70, 120, Hex(0xffffff), 0.6);
  cairo_arc(cr, 120, 70, 20, 0, 2 * kPi);
  Fill(cr, Hex(0xfffef0));
  for (int i = 0; i < 7; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(30, 150), rng.Range(80, 170), Hex(0xffffff),
          Hex(0xc8d8f0));
  Mountains(cr, rng, 240, 120, Hex(0x8aa0c8), Hex(0x5a6a98), Hex(0xf4f8ff), 200);
  // Both ridges take their random numbers here, although the near one is painted only after the
  // trees that stand behind it.
  const Ridge mid(rng, 16, 220), near(rng, 10, 180);
  Land(cr, mid, 260, Hex(0xe8f0fc), Hex(0xc8d8f0));
  for (int i = 0; i < 26; ++i) {
    const double x = rng.Range(-10, 650);
    PineTree(cr, x, 268 - mid(x) + rng.Range(0, 12), rng.Range(36, 60), Hex(0x2f6a5a),
             Hex(0xffffff), true);
  }
  Land(cr, near, 330, Hex(0xf8fbff), Hex(0xd0def4));
  // Sledge tracks, footprints, snowmen and a frozen pond.
  EllipsePath(cr, 470, 380, 110, 26);
  Fill(cr, Hex(0xb8e0f8));
  for (int g = 0; g < 8; ++g)
    Line(cr, 380 + g * 24, 372 + (g % 3) * 5, 396 + g * 24, 368 + (g % 3) * 5, Hex(0xffffff), 1.6);
  for (int t = 0; t < 2; ++t) {
    cairo_move_to(cr, -10, 420 + t * 10);
    cairo_curve_to(cr, 150, 380 + t * 10, 250, 470 + t * 10, 420, 470 + t * 8);
    Stroke(cr, Hex(0xb8c8e8), 2);
  }
  // A trail climbing from (40, 450) to about (625, 320). Odd prints sit 6 lower, which separates
  // left feet from right.
  for (int f = 0; f < 40; ++f) {
    EllipsePath(cr, 40 + f * 15, 450 - f * 3.5 + (f % 2) * 6, 2.5, 1.6, 0.3);
    Fill(cr, Hex(0xa8b8e0));
  }
  Snowman(cr, 110, 360, 1.5);
  Snowman(cr, 600, 340, 1.1);
  for (int i = 0; i < 14; ++i)
    PineTree(cr, rng.Range(0, 640), rng.Range(340, 470), rng.Range(50, 80), Hex(0x2f6a5a),
             Hex(0xffffff), true);
  Scatter(cr, rng, 600, 0, 330, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    cairo_arc(c, x, y, 0.6 + d * 1.2, 0, 2 * kPi);
    Fill(c, r.Chance(0.5) ? Hex(0xffffff) : Hex(0xb0c4ec));
  });
  // Falling snow everywhere.
  Scatter(cr, rng, 700, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(0.8, 2.2), 0, 2 * kPi);
    Fill(c, Hex(0xffffff), r.Range(0.6, 1.0));
  });
}

// Like Snowfield, this relies on the order of both painting and random draws. The falling snow
// comes last so that it passes in front of everything.
void WinterVillageNight(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x0e1438)}, {0.6, Hex(0x283a78)}, {1, Hex(0x4a5a98)}}, 300);
  Stars(cr, rng, 260, 0, 260, Hex(0xfff8e0));
  Glow(cr, 520, 80, 90, Hex(0xf0f0ff), 0.5);
  cairo_arc(cr, 520, 80, 24, 0, 2 * kPi);
  Fill(cr, Hex(0xf8f4e0));
  cairo_arc(cr, 512, 74, 5, 0, 2 * kPi);
  Fill(cr, Hex(0xe0dccc));
  const Ridge hills(rng, 14, 240);
  Land(cr, hills, 250, Hex(0x6a78b0), Hex(0x8a98c8));
  for (int i = 0; i < 30; ++i) {
    const double x = rng.Range(0, 640);
    PineTree(cr, x, 258 - hills(x), rng.Range(24, 40), Hex(0x1e3a48), Hex(0xdde6ff), true);
  }
  // Two rows of cottages with lit windows and smoke.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 9 - row * 2; ++i) {
      // The far row has 9 cottages 80 apart with their base at 300, the near row 7 cottages 100
      // apart at 350, larger and painted over the far ones.
      const double x = -30 + i * (80 + row * 20) + rng.Range(-10, 10) + row * 30,
                   g = 300 + row * 50;
      const double w = rng.Range(54, 70) + row * 12, h = rng.Range(36, 48) + row * 8;
      House(cr, rng, x, g, w, h, Mix(Hex(0x6a5a78), Hex(0x8a6a5a), rng.Unit()), Hex(0xeef2ff),
            Hex(0xffd870), true);
      Glow(cr, x + w * 0.3, g - h * 0.6, 30, Hex(0xffc860), 0.25);
      // Five puffs drift 3 right and 9 up each time while growing from radius 4 to 10.
      for (int p = 0; p < 5; ++p) {
        cairo_arc(cr, x + w * 0.66 + p * 3, g - h - 30 - p * 9, 4 + p * 1.5, 0, 2 * kPi);
        Fill(cr, Hex(0xc8cce8), 0.35);
      }
    }
  // The snowy ground starts 2 below the near row's base of 350, so it does not cut into the
  // cottages. It must precede the lamps, whose posts stand on it.
  VerticalGradient(cr, {{0, Hex(0xb8c4ec)}, {1, Hex(0xe8eeff)}}, 352, 480);
  // Lamp posts with halos, a path, snow heaps.
  for (int l = 0; l < 5; ++l) {
    const double x = 40 + l * 140;
    cairo_rectangle(cr, x - 2, 390, 4, 70);
    Fill(cr, Hex(0x2a2a3a));
    Glow(cr, x, 388, 46, Hex(0xffe0a0), 0.6);
    cairo_arc(cr, x, 388, 5, 0, 2 * kPi);
    Fill(cr, Hex(0xfff0c0));
  }
  Scatter(cr, rng, 160, 0, 360, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    EllipsePath(c, x, y, 6 + d * 14, 2 + d * 4);
    Fill(c, r.Chance(0.5) ? Hex(0xf4f6ff) : Hex(0xc8d0f0));
  });
  Scatter(cr, rng, 500, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(0.7, 1.9), 0, 2 * kPi);
    Fill(c, Hex(0xffffff), r.Range(0.5, 0.95));
  });
}

constexpr CharacterArt kPivelle{kCenter, Draw, Plan, {Snowfield, WinterVillageNight}};

}  // namespace

// The object has static storage, so callers may keep the reference for the whole run.
const CharacterArt& Pivelle() { return kPivelle; }

}  // namespace artgen
