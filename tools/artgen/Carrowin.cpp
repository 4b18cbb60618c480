// Carrowin: a coral octopus with a round head, big eyes, a little sailor cap
// and six curling tentacles that it walks on. Actions: a tentacle dance,
// juggling shells, blowing a big bubble, and jetting away.
#include "Characters.h"

#include <algorithm>
#include <iterator>

namespace artgen {
namespace {

constexpr Rgb kSkin = Hex(0xff7f6e), kSpot = Hex(0xffb3a0), kUnder = Hex(0xffc9b8), kCap = Hex(0xffffff),
              kBand = Hex(0x2f5fd0), kBubble = Hex(0xc8f0ff);
constexpr double kCenter = 20;

void Tentacle(cairo_t* cr, double bx, double by, double tx, double ty, double curl) {
  const double mx = (bx + tx) / 2 + curl * 2, my = (by + ty) / 2;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, mx, my, tx - curl * 3, ty, tx + curl * 2.5, ty - 2.5);
    Stroke(cr, pass ? kSkin : kInk, pass ? 4.0 : 6.8);
  }
}

void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  const double cy = -25 + p.bob + p.crouch * 2;
  // Six tentacles round the base; the far ones first. A stride waves them.
  struct Leg { double az, near; };
  Leg legs[6];
  for (int k = 0; k < 6; ++k) legs[k] = {(k - 2.5) * 0.75, t.Near((k - 2.5) * 0.75)};
  std::sort(std::begin(legs), std::end(legs), [](const Leg& a, const Leg& b) { return a.near < b.near; });
  auto tentacles = [&](bool front_half) {
    for (const Leg& l : legs) {
      if ((l.near >= 0) != front_half) continue;
      const double bx = t.X(l.az, 9), by = cy + 8 + l.near * 1.5;
      const int order = int((l.az / 0.75) + 2.5 + 0.5);
      const double wave = p.stride * (order % 2 ? 1 : -1) * 3;
      const double spread = p.tuck ? 0.4 : 1.0 + p.extra * 0.6;
      const double tx = bx * 1.6 * spread + wave, ty = (p.tuck ? cy + 16 : -1 + l.near * 2.5) - (p.tuck ? 0 : std::fabs(wave) * 0.3);
      Tentacle(cr, bx, by, tx, ty, tx >= bx ? 1 : -1);
    }
  };
  tentacles(false);
  // Raised arms: two tentacles from the sides when arm > 0.3.
  auto arm = [&](int k) {
    if (p.arm[std::size_t(k)] < 0.3) return;
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 10), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    ArmVector(p.arm[std::size_t(k)], sx, 11, dx, dy);
    Tentacle(cr, x, cy + 6, x + dx, cy + 6 + dy, -sx);
  };
  for (int k = 0; k < 2; ++k)
    if (t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  // Head: a dome with spots.
  const double hx = 0, hr = 14 + p.extra2;
  EllipsePath(cr, hx, cy - 2, hr, 13.5 + p.extra2 * 0.5);
  FillInk(cr, kSkin);
  cairo_save(cr);
  EllipsePath(cr, hx, cy - 2, hr, 13.5 + p.extra2 * 0.5);
  cairo_clip(cr);
  EllipsePath(cr, 0, cy + 12, 16, 5);
  Fill(cr, kUnder);
  for (int k = 0; k < 4; ++k) {
    const double az = kPi + (k - 1.5) * 0.8;
    if (t.Near(az) > 0) {
      EllipsePath(cr, t.X(az, 10), cy - 6 + (k % 2) * 5, 2.4 * t.Near(az) + 0.5, 2);
      Fill(cr, kSpot);
    }
  }
  cairo_restore(cr);
  if (t.Near(0) > -0.1) {
    const double n = std::fmax(0.0, t.Near(0));
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.42 : 0.42;
      if (t.Near(az) < 0.1) continue;
      const double ex = t.X(az, 12), ey = cy + 1;
      if (p.eyes == Eyes::Open || p.eyes == Eyes::Wide) {
        EllipsePath(cr, ex, ey, 3.2 * std::fmax(0.45, t.Near(az)), 3.6);
        FillInk(cr, Hex(0xffffff), 1.0);
        DrawEye(cr, ex + s * 0.8, ey + 0.5, 1.7, 2.2, p.eyes, t.Near(az));
      } else {
        DrawEye(cr, ex, ey, 2.4, 2.6, p.eyes, t.Near(az));
      }
    }
    DrawMouth(cr, t.X(0, 13.5), cy + 6.5, p.mouth == Mouth::O ? 5 : 4, p.mouth, n);
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.85 : 0.85;
      if (t.Near(az) > 0.1) {
        EllipsePath(cr, t.X(az, 13), cy + 5, 2 * t.Near(az), 1.3);
        Fill(cr, Hex(0xff5f7e));
      }
    }
  }
  // Sailor cap, tilted back.
  const double capx = t.X(kPi, 2) - s * 1;
  cairo_save(cr);
  cairo_translate(cr, capx, cy - 14.5);
  cairo_rotate(cr, -s * 0.25);
  RoundRectPath(cr, -7, -4, 14, 5, 2);
  FillInk(cr, kCap);
  Line(cr, -6.3, 0, 6.3, 0, kBand, 2.2);
  Blob(cr, 0, -4.5, 2, 1.4, kBand);
  cairo_restore(cr);
  tentacles(true);
  for (int k = 0; k < 2; ++k)
    if (t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

Shot Dance(int i) {  // slot 1: 0 1 2 facing away, 3 4 5 facing the viewer, swung out and back
  Shot s;
  Pose& p = s.pose;
  const bool front = i >= 3;
  const int k = i % 3;
  p.yaw = front ? 0.3 - (k - 1) * 0.3 : kPi + (k - 1) * 0.4;
  p.arm = {k == 0 ? 0.4 : k == 1 ? 1.6 : 1.0, k == 0 ? 0.4 : k == 1 ? 1.0 : 1.6};
  p.stride = k == 0 ? 0 : k == 1 ? 1 : -1;
  p.lean = (k - 1) * 0.12 * (k == 0 ? 0 : 1);
  p.lift = k == 0 ? 0 : 2;
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Grin;
  if (k > 0) s.props.push_back({PropKind::Note, k == 1 ? 52.0 : 10.0, 10, 0.9, 0.2, k == 1 ? Hex(0xffe14d) : Hex(0x9fdcff)});
  return s;
}

Shot Juggle(int i) {  // slot 2, 0 .. 5 then held: juggling three shells
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[0] : -0.2;
  p.arm = {i >= 1 ? (i % 2 ? 1.5 : 1.1) : 0.2, i >= 1 ? (i % 2 ? 1.1 : 1.5) : 0.2};
  p.eyes = i == 5 ? Eyes::Happy : Eyes::Open;
  p.mouth = i >= 2 ? Mouth::Grin : Mouth::Smile;
  const Rgb shells[3] = {Hex(0xfff0a0), Hex(0xffb0d0), Hex(0xa8f0e0)};
  if (i >= 1 && i <= 4)
    for (int b = 0; b < 3; ++b) {
      const double a = (i + b * 1.33) * 2.1;
      s.props.push_back({PropKind::Ball, 28 + std::cos(a) * 16, 8 + std::sin(a) * 9 - (b == 1 ? 6 : 0), 0.55, a,
                         shells[b]});
    }
  if (i == 5) {
    p.lean = 0.15;
    p.arm = {1.9, 1.9};
    for (int b = 0; b < 3; ++b) s.props.push_back({PropKind::Ball, 8.0 + b * 6, 12.0 - b * 8, 0.55, b * 1.0, shells[b]});
    s.props.push_back({PropKind::Sparkle, -10, 20, 0.9, 0, Hex(0xfff27a)});
  }
  return s;
}

Shot BigBubble(int i) {  // slot 3: 0 1 2 3 4 3 2 3 4 5 5 5 5
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[2] : -0.6;
  // The sheet holds a seventh image that no sequence shows: the pose without a bubble.
  constexpr double kSize[7] = {0, 0, 0.8, 1.6, 2.4, 0, 0};
  p.mouth = i == 1 ? Mouth::Flat : i == 5 ? Mouth::O : Mouth::O;
  p.extra2 = i == 1 ? 1.5 : 0;
  p.eyes = i == 5 ? Eyes::Wide : i >= 2 ? Eyes::Happy : Eyes::Open;
  if (kSize[i] > 0) {
    const double r = kSize[i];
    s.props.push_back({PropKind::Bubble, 18 - r * 5, 34 - r * 4, r * 2, 0, kBubble});
  }
  if (i == 5) {
    for (int d = 0; d < 6; ++d) {
      const double a = d * kPi / 3;
      s.props.push_back({PropKind::Bubble, 4 + std::cos(a) * 12, 24 + std::sin(a) * 10, 0.6, 0, kBubble});
    }
    s.props.push_back({PropKind::Sparkle, 4, 24, 1.1, 0, Hex(0xffffff)});
    p.arm = {1.6, 1.6};
  }
  return s;
}

// Slot 4, the moving pair: jetting off with a puff of bubbles.
void JetSetOff(Shot&, Pose& p) {
  p.crouch = 0.5;
  p.extra2 = 1;
}

void JetTravel(Shot& s, Pose& p, int j) {
  p.tuck = true;
  p.tilt = 0.85 + 0.08 * j;
  p.lift = 2 + j % 2 * 2;
  p.mouth = Mouth::O;
  p.stretch = 0.3;
  for (int b = 0; b < 3; ++b)
    s.props.push_back({PropKind::Bubble, 8.0 - b * 4 + j % 2 * 2, 36.0 + b * 8, 0.7 + 0.2 * b, 0, kBubble, true});
}

void JetArrive(Shot&, Pose& p) {
  p.extra = 0.6;
  p.arm = {1.7, 1.7};
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Grin;
}

Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0: return WalkShot(i, g);
    case 1: return Dance(i);
    case 2: return Juggle(i);
    case 3: return BigBubble(i);
    default: return TravelShot(i, g.count, {JetSetOff, JetTravel, JetArrive});
  }
}

}  // namespace

const CharacterArt kCarrowin{"carrowin", kCenter, Draw, Plan};

}  // namespace artgen
