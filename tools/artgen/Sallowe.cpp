// Sallowe: a round green frog with a butter-yellow belly, big eyes on top of
// its head, pink cheeks and long webbed feet. Actions: leaping, spinning,
// skipping with a rope, catching a fly, and croaking with a swelling throat.
// Backgrounds: a lily pond under a willow, and a marsh with fireflies by
// moonlight.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

constexpr Rgb kSkin = Hex(0x62c45a), kSpots = Hex(0x3f9a48), kBelly = Hex(0xf4ea9a),
              kCheek = Hex(0xff9fb0), kTongue = Hex(0xff5f7e), kRope = Hex(0xc28a4a);
constexpr double kCenter = 14;

void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  const double cy = -13 + p.bob;
  // Long webbed feet, splayed.
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 8, 4);
      const double out = k == 0 ? -1 : 1;
      Limb(cr, f.x * 0.7, cy + 6, f.x, f.y - 1.5, 5, kSkin);
      cairo_save(cr);
      cairo_translate(cr, f.x + out * 1.5, f.y - 1);
      cairo_rotate(cr, out * 0.4);
      cairo_move_to(cr, -4.5, 1);
      cairo_line_to(cr, -3, -2);
      cairo_line_to(cr, 3, -2);
      cairo_line_to(cr, 4.5, 1);
      cairo_curve_to(cr, 2, 2.2, -2, 2.2, -4.5, 1);
      FillInk(cr, kSkin);
      cairo_restore(cr);
    }
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 12), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    ArmVector(p.arm[std::size_t(k)], sx, 8, dx, dy);
    Limb(cr, x, cy - 1, x + dx, cy - 1 + dy, 3.6, kSkin);
    Blob(cr, x + dx, cy - 1 + dy, 2.6, 2.1, kSkin);
  };
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  // The body: one wide squashed ball.
  Blob(cr, 0, cy, 15.5, 12.5, kSkin);
  cairo_save(cr);
  EllipsePath(cr, 0, cy, 15.5, 12.5);
  cairo_clip(cr);
  if (t.Near(0) > -0.2) {
    EllipsePath(cr, t.X(0, 9), cy + 7, 10 * std::fmax(0.4, t.Near(0)), 8);
    Fill(cr, kBelly);
  }
  // Spots on the back.
  for (int k = 0; k < 3; ++k) {
    const double az = kPi + (k - 1) * 0.7;
    if (t.Near(az) > 0) {
      EllipsePath(cr, t.X(az, 12), cy - 2 + (k % 2) * 5, 2.6 * t.Near(az), 2.2);
      Fill(cr, kSpots);
    }
  }
  // The throat sac when croaking.
  cairo_restore(cr);
  if (p.extra > 0 && t.Front())
    Blob(cr, t.X(0, 8), cy + 5, 5 + p.extra * 5, 3.5 + p.extra * 4, Hex(0xfff4c8));
  // Eyes on two bumps on top.
  for (int k = 0; k < 2; ++k) {
    const double az = k == 0 ? -0.55 : 0.55;
    const double ex = t.X(az, 10), ey = cy - 11;
    Blob(cr, ex, ey, 5.2, 5, kSkin);
    if (t.Near(az) > -0.3) {
      const double n = std::fmax(0.0, t.Near(az));
      EllipsePath(cr, ex + s * 1.2, ey, 3.4 * std::fmax(0.5, n), 3.4);
      Fill(cr, Hex(0xffffff));
      DrawEye(cr, ex + s * 1.8, ey + 0.3, 1.7, 2.2, p.eyes, n);
    }
  }
  if (t.Near(0) > 0) {
    const double n = t.Near(0);
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.85 : 0.85;
      if (t.Near(az) > 0.1) {
        EllipsePath(cr, t.X(az, 13.5), cy - 1, 2.4 * t.Near(az), 1.5);
        Fill(cr, kCheek);
      }
    }
    const double mx = t.X(0, 13);
    if (p.mouth == Mouth::Smile || p.mouth == Mouth::Flat) {
      cairo_move_to(cr, mx - 7 * n, cy - 3);
      cairo_curve_to(cr, mx - 3 * n, cy + 1, mx + 3 * n, cy + 1, mx + 7 * n, cy - 3);
      Stroke(cr, kInk, 1.4);
    } else {
      DrawMouth(cr, mx, cy - 2.5, 7, p.mouth, n);
    }
    // The tongue, shot out to a point (extra2 = length, toward screen side).
    if (p.extra2 > 0) {
      const double tx = mx + s * p.extra2 * 0.6, ty = cy - 1 - p.extra2;
      Line(cr, mx, cy - 1.5, tx, ty, kInk, 4);
      Line(cr, mx, cy - 1.5, tx, ty, kTongue, 2);
      Blob(cr, tx, ty, 2.2, 2.2, kTongue);
    }
  }
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

Shot Leap(int i, int count) {  // slot 1, the moving pair
  Shot s;
  s.mirror = TravelMirrored(i, count);
  const int j = TravelIndex(i, count);
  Pose& p = s.pose;
  p.yaw = 0.9;
  constexpr double kLift[6] = {0, 10, 15, 2, 8, 0};
  p.lift = kLift[j];
  if (j == 0 || j == 3) p.crouch = 0.6;
  if (j == 1 || j == 2 || j == 4) {
    p.stretch = 0.5;
    p.lean = j == 4 ? 0.35 : 0.25;
    p.arm = {1.6, j == 4 ? 1.3 : 1.6};
    p.stride = 1;
    p.mouth = Mouth::Grin;
    s.props.push_back({PropKind::Drop, 14, 56, 0.8, 0, Hex(0x9fdcff), true});
  }
  if (j == 5) {
    p.eyes = Eyes::Happy;
    p.sit = true;
    s.props.push_back({PropKind::Sparkle, 50, 14, 0.8, 0, Hex(0xfff27a)});
  }
  return s;
}

Shot Spin(int i) {  // slot 2: a full turn in six images, played round three times
  Shot s;
  Pose& p = s.pose;
  p.yaw = kWalkYaw[1] + i * kPi / 3;
  p.arm = {1.1, 1.1};
  p.lift = 2 + (i % 2) * 2;
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Grin;
  s.props.push_back({PropKind::Swirl, 32, 42, 2.5, i * kPi / 3, Hex(0xffffff), true});
  s.props.push_back({PropKind::Swirl, 32, 42, 2.5, i * kPi / 3 + kPi, Hex(0xbfe8ff), true});
  return s;
}

// A skipping rope swung round the frog: rope angle a (0 overhead, pi under the
// feet). The far half of the loop is drawn behind.
void Rope(cairo_t* cr, double a, bool far_half) {
  const double hx = 19, hy = 50;  // hands
  const double reach = 34;
  const double my = hy - std::cos(a) * reach, depth = std::sin(a);
  if ((depth < 0) != far_half) return;
  cairo_move_to(cr, 32 - hx, hy);
  cairo_curve_to(cr, 32 - hx, my, 32 + hx, my, 32 + hx, hy);
  Stroke(cr, kInk, 3.2);
  cairo_move_to(cr, 32 - hx, hy);
  cairo_curve_to(cr, 32 - hx, my, 32 + hx, my, 32 + hx, hy);
  Stroke(cr, kRope, 1.5);
}

Shot SkipRope(int i) {  // slot 3, shown 5 4 3 2 1 0 round and round
  Shot s;
  Pose& p = s.pose;
  const int k = 5 - i;
  const double a = k * kPi / 3;
  p.yaw = 0.3;
  p.arm = {0.8, 0.8};
  p.lift = k == 3 ? 7 : k == 2 || k == 4 ? 4 : 0;
  p.crouch = k == 0 ? 0.2 : 0;
  p.eyes = Eyes::Happy;
  p.mouth = k == 3 ? Mouth::Open : Mouth::Smile;
  s.scenery = [a](cairo_t* cr, bool in_front) { Rope(cr, a, !in_front); };
  return s;
}

Shot FlyCatch(int i) {  // slot 4, 0 .. 13 then held
  Shot s;
  Pose& p = s.pose;
  // The fly circles the frog's head; the frog follows it round, then strikes.
  constexpr double kFly[10][2] = {{44, 10}, {54, 16}, {50, 26}, {40, 14}, {22, 8},
                                  {10, 16}, {16, 26}, {28, 10}, {48, 12}, {52, 16}};
  const double yaw_follow[9] = {kPi - 0.5, kPi - 0.9, 2.0, 1.0, 0.2, -0.6, -0.9, -0.2, 0.6};
  if (i <= 8) {
    p.yaw = yaw_follow[i];
    p.eyes = Eyes::Wide;
    s.props.push_back({PropKind::Fly, kFly[i][0], kFly[i][1], 1.0, i * 0.8, Hex(0x3a3a46)});
    if (i == 8) {
      p.crouch = 0.45;
      p.mouth = Mouth::O;
    }
  } else if (i == 9) {
    p.yaw = 0.6;
    p.mouth = Mouth::Open;
    p.extra2 = 22;
    p.lean = 0.15;
    s.props.push_back({PropKind::Fly, kFly[9][0], kFly[9][1], 1.0, 0, Hex(0x3a3a46)});
  } else if (i == 10) {
    p.yaw = 0.5;
    p.mouth = Mouth::Open;
    p.extra2 = 9;
    s.props.push_back({PropKind::Fly, 43, 36, 1.0, 0, Hex(0x3a3a46)});
  } else {
    p.yaw = 0.3;
    p.eyes = i == 11 ? Eyes::Closed : Eyes::Happy;
    p.mouth = i == 11 ? Mouth::Flat : Mouth::Grin;
    p.crouch = i == 11 ? 0.2 : 0;
    p.arm = {i == 13 ? 0.9 : 0.3, i == 13 ? 0.9 : 0.3};
    if (i >= 12)
      s.props.push_back({PropKind::Heart, 50, 14 - (i - 12) * 4.0, 0.9, 0, Hex(0xff6f91)});
  }
  return s;
}

Shot Croak(int i) {  // slot 5, shown 4 .. 0, image 0 held
  Shot s;
  Pose& p = s.pose;
  const int k = 4 - i;
  p.yaw = kWalkYaw[3] - 0.3;
  p.sit = k >= 1;
  p.crouch = k >= 1 ? 0.15 : 0;
  p.extra = k >= 2 ? (k - 1) * 0.45 : 0;
  p.eyes = k >= 3 ? Eyes::Happy : Eyes::Open;
  p.mouth = Mouth::Flat;
  if (k >= 3) s.props.push_back({PropKind::Note, 50, 14, 0.8, 0.2, Hex(0x9fdcff)});
  if (k == 4) s.props.push_back({PropKind::Note, 12, 8, 1.0, -0.2, Hex(0xfff27a)});
  return s;
}

Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Leap(i, g.count);
    case 2:
      return Spin(i);
    case 3:
      return SkipRope(i);
    case 4:
      return FlyCatch(i);
    default:
      return Croak(i);
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

void Pond(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x8ad0f0)}, {1, Hex(0xd8f4e8)}}, 150);
  for (int i = 0; i < 5; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 90), rng.Range(70, 140), Hex(0xffffff),
          Hex(0xd0e8f0));
  const Ridge bank(rng, 10, 180);
  Land(cr, bank, 150, Hex(0x7ac860), Hex(0x5aa048));
  for (int i = 0; i < 14; ++i)
    RoundTree(cr, rng, rng.Range(0, 640), 160 - bank(0), rng.Range(20, 36), Hex(0x4e9e48),
              Hex(0x6a4a30));
  // Weeping willow.
  for (int s2 = 0; s2 < 40; ++s2) {
    const double x = 520 + rng.Range(-60, 60);
    cairo_move_to(cr, 520, 70);
    cairo_curve_to(cr, x, 60, x + rng.Range(-10, 10), 120, x + rng.Range(-8, 8),
                   rng.Range(150, 200));
    Stroke(cr, Mix(Hex(0x6ab850), Hex(0xa8d870), rng.Unit()), 2.5);
  }
  Water(cr, rng, 180, 480, Hex(0x5ab0c8), Hex(0x2a7a9a), Hex(0xc8f0ff), 500);
  // Reflections of the trees.
  for (int i = 0; i < 30; ++i) {
    EllipsePath(cr, rng.Range(0, 640), 190 + rng.Range(0, 20), rng.Range(10, 30), 4);
    Fill(cr, Hex(0x3a8a6a), 0.4);
  }
  // Lily pads with flowers, reeds and cattails, stones at the edges.
  for (int i = 0; i < 60; ++i) {
    const double y = rng.Range(200, 470), d = (y - 200) / 270, x = rng.Range(0, 640);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.45);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 10 + d * 26, 0.3, 2 * kPi - 0.3);
    cairo_close_path(cr);
    cairo_restore(cr);
    Fill(cr, Mix(Hex(0x4fa048), Hex(0x8ad070), rng.Unit()));
    if (rng.Chance(0.3)) Flower(cr, x + 3, y - 3, 3 + d * 4, Hex(0xffc0d8), Hex(0xffe07a));
  }
  for (int i = 0; i < 70; ++i) {
    const double x = rng.Chance(0.5) ? rng.Range(0, 120) : rng.Range(520, 640),
                 y = rng.Range(200, 480);
    const double h = 30 + (y - 200) * 0.3;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x, y - h * 0.5, x + rng.Range(-6, 6), y - h * 0.8, x + rng.Range(-8, 8),
                   y - h);
    Stroke(cr, Hex(0x4a8a3a), 2);
    if (rng.Chance(0.25)) {
      RoundRectPath(cr, x - 2.5, y - h * 0.8, 5, 14, 2.5);
      Fill(cr, Hex(0x7a4a2a));
    }
  }
  for (int d = 0; d < 16; ++d) {
    const double x = rng.Range(0, 640), y = rng.Range(190, 470);
    Line(cr, x, y, x + 14, y - 2, Hex(0x5ad8ff), 1.5);
    EllipsePath(cr, x + 7, y - 4, 4, 1.5);
    Fill(cr, Hex(0xd8f8ff), 0.7);
  }
}

void FireflyMarsh(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x0a1a2a)}, {0.6, Hex(0x1a3a4a)}, {1, Hex(0x2a5050)}}, 260);
  Stars(cr, rng, 200, 0, 220, Hex(0xf0fff0));
  cairo_arc(cr, 140, 80, 30, 0, 2 * kPi);
  Fill(cr, Hex(0xfffbe0));
  Glow(cr, 140, 80, 120, Hex(0xe0ffe0), 0.35);
  const Ridge far(rng, 12, 160);
  Land(cr, far, 240, Hex(0x1a3a30), Hex(0x143028));
  for (int i = 0; i < 30; ++i) {
    const double x = rng.Range(0, 640);
    cairo_arc(cr, x, 244 - far(x), rng.Range(14, 30), 0, 2 * kPi);
    Fill(cr, Hex(0x12302a));
  }
  Water(cr, rng, 270, 480, Hex(0x1a3a48), Hex(0x0a2030), Hex(0x8ab8c8), 300);
  // The moon's path on the water.
  for (int i = 0; i < 40; ++i) {
    const double y = 280 + i * 5, w = 8 + i * 1.2;
    Line(cr, 140 - w + rng.Range(-4, 4), y, 140 + w + rng.Range(-4, 4), y, Hex(0xfff8d0), 1.2);
  }
  for (int i = 0; i < 40; ++i) {
    const double y = rng.Range(280, 470), x = rng.Range(0, 640), d = (y - 280) / 190;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.4);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 10 + d * 22, 0.3, 2 * kPi - 0.3);
    cairo_close_path(cr);
    cairo_restore(cr);
    Fill(cr, Hex(0x2a5a3a));
  }
  for (int i = 0; i < 120; ++i) {
    const double x = rng.Range(0, 640), y = rng.Range(250, 480), h = 30 + (y - 250) * 0.4;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x, y - h * 0.5, x + rng.Range(-6, 6), y - h * 0.8, x + rng.Range(-10, 10),
                   y - h);
    Stroke(cr, Mix(Hex(0x1a3a2a), Hex(0x2a5a3a), rng.Unit()), 2);
    if (rng.Chance(0.2)) {
      RoundRectPath(cr, x - 2.5, y - h * 0.8, 5, 14, 2.5);
      Fill(cr, Hex(0x3a2a1a));
    }
  }
  for (int f = 0; f < 160; ++f) {
    const double x = rng.Range(0, 640), y = rng.Range(120, 480);
    Glow(cr, x, y, rng.Range(6, 14), Hex(0xd8ff70), 0.8);
    cairo_arc(cr, x, y, 1.4, 0, 2 * kPi);
    Fill(cr, Hex(0xffffc0));
  }
}

constexpr CharacterArt kSallowe{kCenter, Draw, Plan, {Pond, FireflyMarsh}};

}  // namespace

const CharacterArt& Sallowe() { return kSallowe; }

}  // namespace artgen
