// Nollis: a little tin robot, mint with orange trim, a screen for a face, an
// antenna with a red light and a wind-up key on its back. Actions: sending a
// signal, a recharging nap, a jet hop, a robot dance and roller-skating.
#include "Characters.h"

namespace artgen {
namespace {

constexpr Rgb kTin = Hex(0x8fd3c4), kTinDark = Hex(0x5b9e96), kTrim = Hex(0xff9d3b), kScreen = Hex(0x1d2b3a),
              kGlow = Hex(0x7ff3ff), kLight = Hex(0xff4a5a), kJoint = Hex(0x53606e);
constexpr double kCenter = 20;

// Horizontal middle of the face of a turned box that looks at the viewer
// (front or back), for a side panel sw wide: the side shows left of the face
// when the box turns toward the viewer's right while facing us, and right of
// it when it turns right while facing away.
double FaceCenter(double s, double c, double sw) { return (s * c >= 0 ? 1 : -1) * sw / 2; }

// A box turned by the yaw: its front and one side, as flat panels.
void Box(cairo_t* cr, const Turn& t, double cy, double w, double d, double h, double r, Rgb front, Rgb side) {
  const double c = std::cos(t.yaw), s = std::sin(t.yaw);
  const double fw = w * std::fabs(c), sw = d * std::fabs(s);
  const double total = fw + sw;
  // The face toward the viewer (front or back) and the side on the far edge.
  const double left = -total / 2;
  const double fx = FaceCenter(s, c, sw) - fw / 2;
  RoundRectPath(cr, left, cy - h / 2, total, h, r);
  FillInk(cr, side);
  if (fw > 1.5) {
    RoundRectPath(cr, fx, cy - h / 2, fw, h, r);
    FillInk(cr, front);
  }
}

void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double c = std::cos(p.yaw), s = std::sin(p.yaw);
  const double by = -15 + p.bob, hy = -33 + p.bob + (p.sit ? 4 : 0);
  const bool front = c > 0;
  // Legs and feet (roller skates when extra2 > 0).
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 5.5, 4);
      Limb(cr, f.x, by + 5, f.x, f.y - 2, 3.5, kJoint);
      RoundRectPath(cr, f.x - 4 + s * 1.5, f.y - 3.5, 8, 4, 1.5);
      FillInk(cr, p.extra2 > 0 ? kTrim : kTinDark);
      if (p.extra2 > 0)
        for (int w = -1; w <= 1; w += 2) Blob(cr, f.x + w * 2.5 + s * 1.5, f.y + 1, 1.5, 1.5, kJoint);
    }
  // Arms: behind the body when on the far side.
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 10);
    const double sx = x >= 0 ? 1 : -1;
    double dx, dy;
    ArmVector(p.arm[std::size_t(k)], sx, 9, dx, dy);
    Limb(cr, x, by - 4, x + dx, by - 4 + dy, 3, kJoint);
    Blob(cr, x, by - 4, 2.5, 2.5, kTrim);
    // A pincer hand.
    Blob(cr, x + dx, by - 4 + dy, 2.6, 2.6, kTin);
    cairo_new_path(cr);
  };
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  // Wind-up key behind the body in front views.
  auto key = [&] {
    const double kx = t.X(kPi, 9), spin = p.extra * 2;
    Line(cr, kx, by - 2, kx + (kx >= 0 ? 3 : -3), by - 2, kInk, 3);
    Blob(cr, kx + (kx >= 0 ? 5 : -5), by - 5, 2.2 * std::fabs(std::cos(spin)) + 0.8, 3, kTrim);
    Blob(cr, kx + (kx >= 0 ? 5 : -5), by + 1, 2.2 * std::fabs(std::cos(spin)) + 0.8, 3, kTrim);
  };
  if (front) key();
  Box(cr, t, by, 20, 14, 17, 4, kTin, kTinDark);
  if (std::fabs(c) > 0.3) {
    const double fx = FaceCenter(s, c, 14 * std::fabs(s));
    if (front) {
      // Chest panel with three lights.
      RoundRectPath(cr, fx - 6 * std::fabs(c), by - 4, 12 * std::fabs(c), 8, 1.5);
      FillInk(cr, kScreen, 1.0);
      const Rgb lights[3] = {kLight, Hex(0xffe14d), kGlow};
      for (int l = 0; l < 3; ++l) {
        EllipsePath(cr, fx + (l - 1) * 3.5 * std::fabs(c), by, 1.2, 1.2);
        Fill(cr, lights[(l + int(p.extra * 3)) % 3]);
      }
    } else {
      // Back hatch with screws.
      RoundRectPath(cr, fx - 6 * std::fabs(c), by - 5, 12 * std::fabs(c), 10, 1.5);
      FillInk(cr, kTinDark, 1.0);
      for (int l = 0; l < 4; ++l) {
        EllipsePath(cr, fx + (l % 2 ? 4 : -4) * std::fabs(c), by + (l / 2 ? 3.5 : -3.5), 0.8, 0.8);
        Fill(cr, kInk);
      }
    }
  }
  if (!front) key();
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
  // Neck, head and antenna.
  Line(cr, 0, by - 8, 0, hy + 6, kInk, 5);
  Line(cr, 0, by - 8, 0, hy + 6, kJoint, 3);
  const double ax = s * 0.5, antenna = 8;
  const double top = hy - 9 - antenna;
  Line(cr, ax, hy - 8, ax, top, kInk, 3);
  Line(cr, ax, hy - 8, ax, top, kJoint, 1.2);
  Blob(cr, ax, top, 2.6, 2.6, p.eyes == Eyes::Closed ? Shade(kLight, 0.6) : kLight);
  Box(cr, t, hy, 22, 16, 16, 5, kTin, kTinDark);
  // Ear bolts.
  for (int k = 0; k < 2; ++k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    if (t.Near(az) > -0.2) Blob(cr, t.X(az, std::fabs(c) * 11 + std::fabs(s) * 8), hy, 2, 3, kTrim);
  }
  if (front) {
    const double fw = 22 * c, fx = FaceCenter(s, c, 16 * std::fabs(s));
    RoundRectPath(cr, fx - fw / 2 + 2.5, hy - 5.5, fw - 5, 11, 3);
    FillInk(cr, kScreen, 1.2);
    for (int k = 0; k < 2; ++k) {
      const double ex = fx + (k == 0 ? -1 : 1) * 4.5 * c + s * 2;
      switch (p.eyes) {
        case Eyes::Closed:
        case Eyes::Sleepy: Line(cr, ex - 2, hy - 1, ex + 2, hy - 1, kGlow, 1.4); break;
        case Eyes::Happy:
          cairo_move_to(cr, ex - 2, hy);
          cairo_line_to(cr, ex, hy - 2.5);
          cairo_line_to(cr, ex + 2, hy);
          Stroke(cr, kGlow, 1.4);
          break;
        case Eyes::Dizzy:
          Line(cr, ex - 1.8, hy - 2.8, ex + 1.8, hy + 0.8, kGlow, 1.2);
          Line(cr, ex - 1.8, hy + 0.8, ex + 1.8, hy - 2.8, kGlow, 1.2);
          break;
        default:
          RoundRectPath(cr, ex - 1.4 * c - 0.3, hy - 3.5, 2.8 * c + 0.6, 5, 1);
          Fill(cr, kGlow);
      }
    }
    if (p.mouth == Mouth::Open || p.mouth == Mouth::Grin || p.mouth == Mouth::O) {
      cairo_move_to(cr, fx - 3 * c + s * 2, hy + 2.5);
      cairo_curve_to(cr, fx - 1 * c + s * 2, hy + 4.5, fx + 1 * c + s * 2, hy + 4.5, fx + 3 * c + s * 2, hy + 2.5);
      Stroke(cr, kGlow, 1.2);
    } else {
      Line(cr, fx - 2.5 * c + s * 2, hy + 3, fx + 2.5 * c + s * 2, hy + 3, kGlow, 1.0);
    }
  } else {
    // Vent slits on the back of the head.
    const double fx = FaceCenter(s, c, 16 * std::fabs(s));
    for (int v = 0; v < 3; ++v) Line(cr, fx - 5 * std::fabs(c), hy - 3 + v * 3, fx + 5 * std::fabs(c), hy - 3 + v * 3, kTinDark, 1.2);
  }
}

Shot Signal(int i) {  // slot 1, 0 .. 4 then held
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[1] : i == 1 ? kPi / 2 + 0.3 : 0.25;
  p.arm = {i >= 2 ? 1.9 : 0.2, i >= 3 ? 1.3 : 0.2};
  p.eyes = i >= 3 ? Eyes::Happy : Eyes::Open;
  p.mouth = i >= 2 ? Mouth::Open : Mouth::Smile;
  p.stretch = i >= 2 ? 0.15 : 0;
  for (int w = 0; w < i - 1; ++w)
    s.props.push_back({PropKind::Swirl, 32, 9, 1.0 + w * 0.9, -kPi / 2 - 1.1, Hex(0x7ff3ff)});
  if (i == 4) {
    s.props.push_back({PropKind::Bolt, 8, 14, 0.9, -0.3, Hex(0xffe14d)});
    s.props.push_back({PropKind::Sparkle, 52, 6, 0.8, 0, Hex(0xfff27a)});
  }
  return s;
}

Shot Recharge(int i) {  // slot 2, shown 4 .. 0, image 0 held
  Shot s;
  Pose& p = s.pose;
  const int k = 4 - i;
  p.yaw = kWalkYaw[3];
  p.eyes = k == 0 ? Eyes::Open : k == 1 ? Eyes::Sleepy : Eyes::Closed;
  p.mouth = k == 1 ? Mouth::O : Mouth::Flat;
  p.arm = {k == 1 ? 1.7 : 0.1, k == 1 ? 1.7 : 0.1};
  if (k >= 2) { p.sit = true; p.crouch = 0.3 + 0.1 * k; }
  if (k >= 3) s.props.push_back({PropKind::Zzz, 48, 6, 0.8, 0, Hex(0x7ff3ff)});
  if (k == 4) {
    s.props.push_back({PropKind::Zzz, 56, -4, 1.0, 0, Hex(0x7ff3ff)});
    s.props.push_back({PropKind::Bolt, 14, 40, 0.8, 0.2, Hex(0xffe14d)});
  }
  return s;
}

void Flames(Shot& s, double x, double y, double size) {
  for (int k = 0; k < 2; ++k) {
    s.props.push_back({PropKind::Drop, x - 5.5 + k * 11, y + 4 * size, size * 1.3, 0, Hex(0xff9d3b), true});
    s.props.back().angle = kPi;
    s.props.push_back({PropKind::Drop, x - 5.5 + k * 11, y + 3 * size, size * 0.7, 0, Hex(0xffe14d), true});
  }
}

Shot JetHop(int i) {  // slot 3, 0 .. 5, reaching below the cell for the flames
  Shot s;
  Pose& p = s.pose;
  constexpr double kLift[6] = {0, 2, 8, 13, 7, 0};
  p.yaw = i < 2 ? kWalkYaw[0] : i < 4 ? -kPi / 2 - 0.4 : -0.5;
  p.lift = kLift[i];
  p.arm = {i >= 2 && i <= 4 ? 1.2 : 0.2, i >= 2 && i <= 4 ? 1.2 : 0.2};
  p.eyes = i >= 2 && i <= 4 ? Eyes::Wide : Eyes::Open;
  p.mouth = i >= 2 ? Mouth::Open : Mouth::Smile;
  if (i >= 1 && i <= 4) Flames(s, 32, 60 - p.lift, 1.0 + 0.25 * (i % 2));
  if (i == 5) {
    p.crouch = 0.3;
    s.props.push_back({PropKind::Dust, 12, 60, 1.0, 0.5, Hex(0xe6e6e6)});
    s.props.push_back({PropKind::Dust, -4, 54, 0.8, 1.5, Hex(0xe6e6e6)});
  }
  return s;
}

Shot Dance(int i) {  // slot 4, shown 5 4 3 2 1 0 then 1 0 1 0 1
  Shot s;
  Pose& p = s.pose;
  const int k = 5 - i;  // 0 .. 5 in story order; 4 and 5 alternate at the end
  p.yaw = 0.3;
  p.mouth = Mouth::Grin;
  p.eyes = Eyes::Happy;
  switch (k) {
    case 0: p.eyes = Eyes::Open; p.mouth = Mouth::Smile; break;
    case 1: p.arm = {1.0, 1.0}; break;
    case 2: p.arm = {1.0, 2.0}; p.lean = 0.08; break;
    case 3: p.arm = {2.0, 1.0}; p.lean = -0.08; p.yaw = -0.3; break;
    case 4: p.arm = {1.9, 0.1}; p.lean = 0.12; p.yaw = 0.6; p.extra = 1; p.stride = 1;
      s.props.push_back({PropKind::Note, 52, 14, 0.9, 0.2, Hex(0xffe14d)});
      break;
    default: p.arm = {0.1, 1.9}; p.lean = -0.12; p.yaw = -0.6; p.extra = 2; p.stride = -1;
      s.props.push_back({PropKind::Note, 10, 12, 0.9, -0.2, Hex(0x7ff3ff)});
      break;
  }
  return s;
}

Shot Skate(int i, int count) {  // slot 5, the moving pair: rolling away on skates
  Shot s;
  s.mirror = TravelMirrored(i, count);
  const int j = TravelIndex(i, count);
  Pose& p = s.pose;
  p.yaw = 0.9;
  p.extra2 = 1;
  if (j == 0) { p.crouch = 0.3; p.arm = {0.6, 0.6}; }
  if (j >= 1 && j <= 4) {
    p.lean = 0.14 + 0.03 * j;
    p.arm = {1.0 + 0.3 * (j % 2), 1.3 - 0.3 * (j % 2)};
    p.stride = j % 2 ? 0.6 : -0.6;
    p.mouth = Mouth::Grin;
    p.eyes = Eyes::Happy;
    for (int l = 0; l < 3; ++l) s.props.push_back({PropKind::Swirl, 6.0 - l * 2, 28.0 + l * 9 + j, 1.2, 0.3, Hex(0xffffff), true});
    if (j % 2) s.props.push_back({PropKind::Sparkle, 22, 60, 0.6, 0.3, Hex(0xffe14d)});
  }
  if (j == 5) {
    p.lean = -0.1;
    p.arm = {1.6, 1.6};
    p.eyes = Eyes::Happy;
    s.props.push_back({PropKind::Dust, 46, 59, 0.9, 0.3, Hex(0xe6e6e6)});
  }
  return s;
}

Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0: return WalkShot(i, g);
    case 1: return Signal(i);
    case 2: return Recharge(i);
    case 3: return JetHop(i);
    case 4: return Dance(i);
    default: return Skate(i, g.count);
  }
}

}  // namespace

const CharacterArt kNollis{"nollis", kCenter, Draw, Plan};

}  // namespace artgen
