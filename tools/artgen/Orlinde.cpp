// Orlinde: a blue-grey tabby cat with a white chest and muzzle, pink nose and
// a long curling tail. Five poses to a walking step. Actions: zoomies, watching
// with a swishing tail, washing, batting at a butterfly, playing with yarn, a
// leap at a bird, a loaf and nap, rearing up, and a great yawn.
#include "Characters.h"

namespace artgen {
namespace {

constexpr Rgb kFur = Hex(0x8c9bc0), kStripe = Hex(0x5e6a8e), kWhite = Hex(0xf7f4f0), kPink = Hex(0xff9fb5),
              kYarn = Hex(0xe8506a);
constexpr double kCenter = 16;

void Tail(cairo_t* cr, const Pose& p, double cy) {
  const Turn t{p.yaw};
  const double x = t.X(kPi, 8);
  const double sx = x >= 0.5 ? 1 : x <= -0.5 ? -1 : 1;
  const double swish = p.extra2;
  cairo_move_to(cr, x, cy + 4);
  cairo_curve_to(cr, x + sx * 10, cy + 2, x + sx * (6 + swish * 6), cy - 12, x + sx * (10 + swish * 8), cy - 18);
  Stroke(cr, kInk, 6.4);
  cairo_move_to(cr, x, cy + 4);
  cairo_curve_to(cr, x + sx * 10, cy + 2, x + sx * (6 + swish * 6), cy - 12, x + sx * (10 + swish * 8), cy - 18);
  Stroke(cr, kFur, 3.6);
  Blob(cr, x + sx * (10 + swish * 8), cy - 18, 2.2, 2.2, kStripe);
}

void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  const double cy = -11 + p.bob, hy = -27 + p.bob + (p.sit ? 2 : 0) - p.extra * 6;
  const bool tail_behind = t.Near(kPi) < 0.3;
  if (tail_behind) Tail(cr, p, cy);
  // Hind legs and feet.
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 5, 4.5);
      Limb(cr, f.x, cy + 3, f.x, f.y - 1, 4.5, kFur);
      Blob(cr, f.x + t.X(0, 1), f.y - 0.8, 3, 2, kWhite);
    }
  Blob(cr, 0, cy, 10, 9.5 + p.extra * 3, kFur);
  if (t.Front()) {
    EllipsePath(cr, t.X(0, 5), cy + 1 - p.extra * 2, 5 * std::fmax(0.4, t.Near(0)), 7 + p.extra * 2);
    Fill(cr, kWhite);
  } else {
    for (int b = 0; b < 3; ++b) Line(cr, -4, cy - 5 + b * 4, 4, cy - 4 + b * 4, kStripe, 1.5);
  }
  // Front paws (arms).
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -kPi / 2 : kPi / 2;
      const double sx = t.X(az, 1) >= 0 ? 1 : -1;
      double dx, dy;
      ArmVector(p.arm[std::size_t(k)], sx, 8, dx, dy);
      const double x = t.X(az, 6.5) + t.X(0, 2);
      Limb(cr, x, cy - 3, x + dx, cy - 3 + dy, 4, kFur);
      Blob(cr, x + dx, cy - 3 + dy, 2.4, 2.2, kWhite);
    }
  // Head: ears, a round face, stripes on the brow.
  for (int k = 0; k < 2; ++k) {
    const double az = k == 0 ? -0.7 : 0.7;
    const double ex = t.X(az, 9.5), w = 4.2;
    cairo_move_to(cr, ex - w, hy - 5);
    cairo_line_to(cr, ex + (k == 0 ? -1.5 : 1.5), hy - 15);
    cairo_line_to(cr, ex + w, hy - 5);
    cairo_close_path(cr);
    FillInk(cr, kFur);
    cairo_move_to(cr, ex - w * 0.45, hy - 6);
    cairo_line_to(cr, ex + (k == 0 ? -1.2 : 1.2), hy - 12);
    cairo_line_to(cr, ex + w * 0.45, hy - 6);
    cairo_close_path(cr);
    Fill(cr, t.Near(az) > 0 ? kPink : kStripe);
  }
  Blob(cr, 0, hy, 12, 10, kFur);
  cairo_save(cr);
  EllipsePath(cr, 0, hy, 12, 10);
  cairo_clip(cr);
  for (int b = -1; b <= 1; ++b) {
    const double bx = t.X(b * 0.3, 11) * 0.9;
    Line(cr, bx, hy - 10, bx, hy - 6, kStripe, 1.6);
  }
  if (!t.Front())
    for (int b = 0; b < 2; ++b) Line(cr, -6, hy - 2 + b * 4, 6, hy - 1 + b * 4, kStripe, 1.5);
  cairo_restore(cr);
  if (t.Near(0) > -0.1) {
    const double n = std::fmax(0.0, t.Near(0));
    const double mx = t.X(0, 9);
    Blob(cr, mx, hy + 4, 5.5 * std::fmax(0.5, n), 3.6, kWhite);
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.5 : 0.5;
      if (t.Near(az) > 0.1) DrawEye(cr, t.X(az, 10), hy - 1, 2, 2.8, p.eyes, t.Near(az), Hex(0x4c9a3a));
    }
    Blob(cr, mx + s * 1.5, hy + 1.8, 1.4, 1.0, kPink);
    DrawMouth(cr, mx + s * 1.5, hy + 3.8, 3.5, p.mouth, n);
    // Whiskers.
    for (int k = -1; k <= 1; k += 2)
      for (int w = 0; w < 2; ++w)
        Line(cr, mx + k * 4 * n, hy + 3 + w * 1.5, mx + k * (9 * n + 2), hy + 2 + w * 2.5, kInk, 0.7);
  }
  if (!tail_behind) Tail(cr, p, cy);
}

constexpr Rgb kSpark = Hex(0xfff27a);

Shot Zoomies(int i, int count) {  // slot 1, the moving pair
  Shot s;
  s.mirror = TravelMirrored(i, count);
  const int j = TravelIndex(i, count);
  Pose& p = s.pose;
  p.yaw = 1.05;
  constexpr double kLift[7] = {0, 3, 12, 4, 12, 2, 0};
  p.lift = kLift[j];
  switch (j) {
    case 0: p.crouch = 0.6; p.extra2 = 0.8; p.eyes = Eyes::Wide; break;
    case 1: p.crouch = 0.3; p.lean = 0.2; p.eyes = Eyes::Wide; break;
    case 5: p.crouch = 0.3; p.lean = -0.1; break;
    case 6: p.sit = true; p.arm = {0.2, 1.6}; p.eyes = Eyes::Happy; p.mouth = Mouth::Open;
      s.props.push_back({PropKind::Sparkle, 50, 14, 0.8, 0, kSpark}); break;
    default:
      p.stretch = j == 3 ? 0 : 0.45;
      p.crouch = j == 3 ? 0.4 : 0;
      p.lean = j == 3 ? 0.1 : 0.45;
      p.arm = {1.3, 1.3};
      p.stride = j % 2 ? 1 : -1;
      p.extra2 = -0.8;
      p.mouth = Mouth::Grin;
      s.props.push_back({PropKind::Dust, 12, 60, 0.8, double(j), Hex(0xeadcc0), true});
      s.props.push_back({PropKind::Swirl, 8, 38, 1.2, 0.3, Hex(0xffffff), true});
  }
  return s;
}

Shot Idle(int i) {  // slot 2: four little plays of three images each
  Shot s;
  Pose& p = s.pose;
  const int group = i / 3, k = i % 3;
  p.sit = true;
  switch (group) {
    case 0:  // facing away, watching something, the tail swishing
      p.yaw = kWalkYaw[0] + 0.2;
      p.extra2 = k == 0 ? 0 : k == 1 ? 1.0 : -1.2;
      p.crouch = 0.1 * k;
      if (k > 0) s.props.push_back({PropKind::Butterfly, 14, 6, 0.8, k * 1.2, Hex(0xffcf4a)});
      break;
    case 1:  // facing the viewer, washing a paw
      p.yaw = 0.35;
      p.arm = {0.3, k == 0 ? 0.3 : 1.5 + 0.2 * k};
      p.eyes = k == 0 ? Eyes::Open : Eyes::Closed;
      p.mouth = k == 0 ? Mouth::Smile : Mouth::Open;
      break;
    case 2:  // facing away, batting at a butterfly: left paw, both, right paw
      p.yaw = kWalkYaw[1] - 0.2;
      p.sit = false;
      p.stretch = 0.35;
      p.arm = {k == 0 ? 1.9 : k == 1 ? 1.3 : 0.3, k == 2 ? 1.9 : k == 1 ? 1.3 : 0.3};
      p.extra2 = (k - 1) * 0.8;
      s.props.push_back({PropKind::Butterfly, 22.0 + k * 10, 2.0 + (k % 2) * 4, 0.9, k * 1.1, Hex(0x8fd6ff)});
      break;
    default:  // facing the viewer, batting a ball of yarn left and right
      p.yaw = 0.3 - (k - 1) * 0.35;
      p.arm = {k == 0 ? 1.2 : 0.3, k == 2 ? 1.2 : 0.3};
      p.eyes = Eyes::Wide;
      p.mouth = Mouth::Open;
      s.props.push_back({PropKind::Ball, 14.0 + k * 18, 56, 0.85, k * 1.4, kYarn});
      break;
  }
  return s;
}

Shot BirdLeap(int i) {  // slot 3: a leap high up and to the left, then down again
  Shot s;
  Pose& p = s.pose;
  struct K { double x, lift, yaw, lean, stretch; };
  constexpr K kKeys[5] = {{32, 0, kPi + 0.5, 0, 0}, {20, 22, kPi + 0.9, -0.3, 0.5}, {8, 34, -2.2, -0.5, 0.6},
                          {20, 12, -1.0, 0.2, 0.2}, {30, 0, -0.4, 0, 0}};
  const K& k = kKeys[i];
  p.x = k.x;
  p.lift = k.lift;
  p.yaw = k.yaw;
  p.lean = k.lean;
  p.stretch = k.stretch;
  p.crouch = i == 0 ? 0.6 : 0;
  p.arm = {i == 1 || i == 2 ? 1.9 : 0.3, i == 1 || i == 2 ? 1.7 : 0.3};
  p.eyes = i == 4 ? Eyes::Happy : Eyes::Wide;
  p.mouth = i == 4 ? Mouth::Smile : Mouth::Open;
  p.sit = i == 4;
  // The little bird flies off; a feather drifts down.
  const double bird_x[5] = {0, -8, -22, -28, -30}, bird_y[5] = {-4, -12, -16, -14, -12};
  s.props.push_back({PropKind::Butterfly, bird_x[i], bird_y[i], 1.1, i * 1.3, Hex(0xff8a4a)});
  if (i >= 2) s.props.push_back({PropKind::Leaf, 14.0 + i * 3, 2.0 + i * 11, 0.8, i * 0.6, Hex(0xfff0e0)});
  if (i == 0) s.props.push_back({PropKind::Exclaim, 40, 6, 0.9, 0, Hex(0xffe14d)});
  return s;
}

Shot Loaf(int i) {  // slot 4, shown 4 3 2 1 2 1 2 1 0, image 0 held
  Shot s;
  Pose& p = s.pose;
  const int k = 4 - i;
  p.yaw = k == 0 ? kWalkYaw[2] : -0.3;
  if (k >= 1) { p.tuck = true; p.crouch = 0.55; p.sit = true; }
  p.eyes = k == 1 ? Eyes::Sleepy : k >= 2 ? Eyes::Closed : Eyes::Open;
  if (k == 2) p.extra2 = 1;
  if (k == 3) { p.extra2 = -1; p.eyes = Eyes::Sleepy; }
  if (k == 4) {
    p.eyes = Eyes::Closed;
    p.mouth = Mouth::Flat;
    s.props.push_back({PropKind::Zzz, 14, 16, 0.8, 0, Hex(0xd8e0ff)});
    s.props.push_back({PropKind::Zzz, 4, 4, 1.0, 0, Hex(0xd8e0ff)});
  }
  return s;
}

Shot Rear(int i) {  // slot 5: up onto the hind legs, reaching for a leaf
  Shot s;
  Pose& p = s.pose;
  p.yaw = kWalkYaw[1] - 0.15 * i;
  p.stretch = 0.2 * i;
  p.extra = i >= 2 ? 0.35 * (i - 1) : 0;
  p.arm = {0.5 * i, 0.45 * i};
  p.mouth = i >= 3 ? Mouth::Open : Mouth::Smile;
  s.props.push_back({PropKind::Leaf, 38, -8.0 + (i == 4 ? 3 : 0), 1.0, 0.6 + i * 0.1, Hex(0x7fc24a)});
  return s;
}

Shot Yawn(int i) {  // slot 6, shown 4 3 2 1 0 1 2 1 0, image 0 held: a great yawn and stretch
  Shot s;
  Pose& p = s.pose;
  const int k = 4 - i;
  p.yaw = 0.4 - k * 0.05;
  p.sit = k >= 1;
  p.eyes = k == 0 ? Eyes::Open : k == 1 ? Eyes::Sleepy : Eyes::Closed;
  p.mouth = k >= 2 ? (k == 4 ? Mouth::Open : Mouth::O) : Mouth::Smile;
  p.stretch = k >= 2 ? 0.2 * (k - 1) : 0;
  p.extra = k >= 3 ? 0.3 * (k - 2) : 0;
  p.arm = {k >= 2 ? 0.6 * (k - 1) : 0.2, k >= 2 ? 0.6 * (k - 1) : 0.2};
  if (k == 4) s.props.push_back({PropKind::Bubble, 50, 6, 0.9, 0, Hex(0xe0ecff)});
  return s;
}

Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0: return WalkShot(i, g);
    case 1: return Zoomies(i, g.count);
    case 2: return Idle(i);
    case 3: return BirdLeap(i);
    case 4: return Loaf(i);
    case 5: return Rear(i);
    default: return Yawn(i);
  }
}

}  // namespace

const CharacterArt kOrlinde{"orlinde", kCenter, Draw, Plan};

}  // namespace artgen
