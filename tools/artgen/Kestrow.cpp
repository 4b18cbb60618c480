// Kestrow: a plump brown mole with round spectacles, a pink snout and big pink
// digging hands. Actions: scratching at the ground, digging up a carrot,
// burrowing into its molehill, and tunnelling away under a moving mound.
#include "Characters.h"

namespace artgen {
namespace {

constexpr Rgb kFur = Hex(0x6e4c3a), kBelly = Hex(0xa8806a), kPink = Hex(0xff9fae), kGlass = Hex(0xd8f0ff),
              kRim = Hex(0xd4a23a), kEarth = Hex(0x8a5a34), kCarrot = Hex(0xff8a1f), kGreen = Hex(0x5fb03a);
constexpr double kCenter = 17;

void Hand(cairo_t* cr, double x, double y, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  EllipsePath(cr, 0, 0, 4.2, 3.2);
  FillInk(cr, kPink);
  for (int c = -1; c <= 1; ++c) Line(cr, 3 + 0.5 * std::abs(c), c * 1.6, 5.2, c * 2.0, kInk, 1.0);
  cairo_restore(cr);
}

void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  const double cy = -16 + p.bob;
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 6, 4);
      Blob(cr, f.x + t.X(0, 1.5), f.y - 1, 3.8, 2.3, kPink);
    }
  // Short tail at the back.
  auto tail = [&] { Blob(cr, t.X(kPi, 13), cy + 9, 2.2, 1.8, kPink); };
  if (t.Near(kPi) < 0) tail();
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 12.5), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    ArmVector(p.arm[std::size_t(k)], sx, 7, dx, dy);
    Limb(cr, x, cy + 1, x + dx, cy + 1 + dy, 4.5, kFur);
    Hand(cr, x + dx, cy + 1 + dy, std::atan2(dy, dx));
  };
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  // A pear-shaped body that is also the head.
  cairo_move_to(cr, 0, cy - 17);
  cairo_curve_to(cr, 10, cy - 17, 15, cy - 2, 14.5, cy + 6);
  cairo_curve_to(cr, 14, cy + 15, -14, cy + 15, -14.5, cy + 6);
  cairo_curve_to(cr, -15, cy - 2, -10, cy - 17, 0, cy - 17);
  cairo_close_path(cr);
  FillInk(cr, kFur);
  if (t.Front()) {
    EllipsePath(cr, t.X(0, 7), cy + 7, 7.5 * std::fmax(0.4, t.Near(0)), 6);
    Fill(cr, kBelly);
  } else {
    // Velvet sheen on the back.
    cairo_move_to(cr, -6, cy - 8);
    cairo_curve_to(cr, -3, cy - 12, 3, cy - 12, 6, cy - 8);
    Stroke(cr, Shade(kFur, 1.25), 1.5);
  }
  if (t.Near(0) > -0.1) {
    const double n = std::fmax(0.0, t.Near(0));
    // Spectacles, then the snout in front.
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.42 : 0.42;
      if (t.Near(az) < 0.05) continue;
      const double ex = t.X(az, 10.5), ey = cy - 7;
      EllipsePath(cr, ex, ey, 3.4 * std::fmax(0.35, t.Near(az)), 3.4);
      SetColor(cr, kGlass);
      cairo_fill_preserve(cr);
      Stroke(cr, kRim, 1.4);
      DrawEye(cr, ex, ey, 1.0, 1.3, p.eyes, t.Near(az));
    }
    Line(cr, t.X(-0.12, 10.5), cy - 7.5, t.X(0.12, 10.5), cy - 7.5, kRim, 1.2);
    const double sx = t.X(0, 11) + s * 4;
    Blob(cr, sx, cy - 1.5, 4.2 * std::fmax(0.6, n), 3, kPink);
    Blob(cr, sx + s * 2, cy - 2.2, 1.5, 1, Shade(kPink, 0.7));
    DrawMouth(cr, sx - s, cy + 2.8, 3.5, p.mouth, n);
  }
  if (t.Near(kPi) >= 0) tail();
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

void Dirt(Shot& s, double x, double y, int seed, int count) {
  for (int n = 0; n < count; ++n) {
    const double a = (seed * 7 + n * 5) % 11 / 11.0;
    s.props.push_back({PropKind::Stone, x + (n - count / 2.0) * 5 + a * 3, y - (n % 3) * 5 - a * 4, 0.8 + a * 0.4,
                       0, n % 2 ? kEarth : Shade(kEarth, 0.8)});
  }
}

Shot Scratch(int i) {  // slot 1: 0 1 2 facing away, 3 4 5 facing the viewer, swung back and forth
  Shot s;
  Pose& p = s.pose;
  const bool front = i >= 3;
  const int k = i % 3;
  p.yaw = front ? 0.4 : kWalkYaw[0];
  p.crouch = 0.25;
  p.lean = front ? 0.12 : -0.12;
  p.arm = {k == 1 ? 0.2 : 0.9, k == 2 ? 0.2 : 0.9};
  p.eyes = k == 0 ? Eyes::Open : Eyes::Happy;
  s.props.push_back({PropKind::Mound, front ? 42.0 : 22.0, 61, 0.6, 0, kEarth, true});
  if (k > 0) Dirt(s, front ? 50 : 14, 48 - k * 3, i, 3);
  return s;
}

Shot Carrot(int i) {  // slot 2, 0 .. 7 then held briefly
  Shot s;
  Pose& p = s.pose;
  p.yaw = i < 2 ? kWalkYaw[0] : -0.55;
  if (i >= 1 && i <= 4) p.crouch = 0.3;
  if (i >= 2 && i <= 3) { p.arm = {i == 2 ? 1.0 : 0.3, i == 2 ? 0.3 : 1.0}; Dirt(s, 6, 44, i, 4); }
  s.props.push_back({PropKind::Mound, 14, 61, 0.7, 0, kEarth, true});
  // The carrot's leaves peek out, then it comes up in the mole's hands.
  if (i <= 3) {
    s.props.push_back({PropKind::Leaf, 13, 50, 1.0, -1.2, kGreen, true});
    s.props.push_back({PropKind::Leaf, 17, 50, 1.0, -1.9, kGreen, true});
  }
  if (i == 4) { p.arm = {0.9, 0.9}; p.lean = -0.2; p.mouth = Mouth::O; s.props.push_back({PropKind::Drop, 40, 20, 0.8, 0, Hex(0xbfe6ff)}); }
  if (i >= 5) {
    p.arm = {i == 7 ? 1.1 : 1.7, i == 7 ? 1.1 : 1.7};
    p.eyes = Eyes::Happy;
    p.mouth = i == 7 ? Mouth::Open : Mouth::Grin;
    p.stretch = i == 5 ? 0.3 : 0;
  }
  s.pose = p;
  if (i >= 4) {
    const double cx = i == 4 ? 20 : i == 7 ? 32 : 32, cy = i == 4 ? 44 : i == 7 ? 38 : 8 + (i - 5) * 4;
    s.props.push_back({PropKind::Leaf, cx - 2, cy - 8, 1.0, -1.2, kGreen});
    s.props.push_back({PropKind::Leaf, cx + 2, cy - 8, 1.0, -1.9, kGreen});
    s.props.push_back({PropKind::Drop, cx, cy, 2.0, 0, kCarrot});
    if (i == 7) s.props.push_back({PropKind::Heart, 50, 12, 0.9, 0, Hex(0xff6f91)});
    if (i == 5) s.props.push_back({PropKind::Sparkle, 48, 6, 0.9, 0, Hex(0xfff27a)});
  }
  return s;
}

Shot Burrow(int i) {  // slot 3, shown 3 2 1 0: dig in until only the head shows over the hill
  Shot s;
  Pose& p = s.pose;
  const int k = 3 - i;
  p.yaw = kWalkYaw[3];
  p.sink = k == 0 ? 0 : k == 1 ? 6 : k == 2 ? 18 : 25;
  p.arm = {k == 1 ? 1.4 : 0.4, k == 1 ? 1.4 : 0.4};
  p.eyes = k == 3 ? Eyes::Happy : Eyes::Open;
  if (k >= 1) {
    s.props.push_back({PropKind::Hole, 32, 61, 1.2, 0, {}, true});
    s.props.push_back({PropKind::Mound, 32, 71, 1.9, 0, kEarth});
    Dirt(s, 32, 44 - k * 2, k, k == 3 ? 0 : 5);
  }
  return s;
}

// Slot 4, the moving pair: a mound travels along.
void TunnelSetOff(Shot& s, Pose& p) {
  p.sink = 14;
  p.arm = {1.6, 1.6};
  p.eyes = Eyes::Closed;
  s.props.push_back({PropKind::Hole, 32, 61, 1.1, 0, {}, true});
  s.props.push_back({PropKind::Mound, 32, 68, 1.6, 0, kEarth});
  Dirt(s, 34, 44, 1, 4);
}

void TunnelTravel(Shot& s, Pose&, int j) {
  s.figure = false;
  s.props.push_back({PropKind::Mound, 34, 64, 1.3 + 0.1 * (j % 2), 0, kEarth});
  Dirt(s, 26 - j % 2 * 3, 54, j, 3);
  for (int t = 0; t < 3; ++t) s.props.push_back({PropKind::Stone, 6.0 - t * 6, 62.0 - t * 2, 0.7, 0, kEarth, true});
}

void TunnelArrive(Shot& s, Pose& p) {
  p.sink = 0;
  p.arm = {1.7, 1.7};
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Grin;
  s.props.push_back({PropKind::Mound, 32, 66, 1.5, 0, kEarth, true});
  Dirt(s, 30, 26, 5, 4);
}

Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0: return WalkShot(i, g);
    case 1: return Scratch(i);
    case 2: return Carrot(i);
    case 3: return Burrow(i);
    default: return TravelShot(i, g.count, {TunnelSetOff, TunnelTravel, TunnelArrive});
  }
}

}  // namespace

const CharacterArt kKestrow{"kestrow", kCenter, Draw, Plan};

}  // namespace artgen
