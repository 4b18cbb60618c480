// Wendrick: a friendly little ghost, a pale lavender sheet with a curl on top,
// a wavy hem and rosy cheeks; it floats just above the ground. Actions:
// swelling up huge, meeting a little wisp friend, a swooping loop, blowing a
// wisp away, and gliding off.
#include "Characters.h"

namespace artgen {
namespace {

constexpr Rgb kSheet = Hex(0xf4f1ff), kShade = Hex(0xc9c0f0), kCheek = Hex(0xffb0c8), kWisp = Hex(0xd8f4ff);
constexpr double kCenter = 22;

void SheetPath(cairo_t* cr, double cy, double phase) {
  const double top = cy - 22, hem = cy + 19;
  cairo_move_to(cr, -14, hem - 2);
  cairo_curve_to(cr, -16, cy + 4, -16, top + 4, 0, top);
  cairo_curve_to(cr, 16, top + 4, 16, cy + 4, 14, hem - 2);
  // Wavy hem: four scallops, their depth shifted by the phase.
  for (int w = 0; w < 4; ++w) {
    const double x0 = 14 - w * 7, x1 = x0 - 7;
    const double d = 2.5 + 1.5 * std::sin(phase + w * 1.7);
    cairo_curve_to(cr, x0 - 2, hem + d, x1 + 2, hem + d, x1, hem - 2 + (w % 2) * 0.5);
  }
  cairo_close_path(cr);
}

void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  const double cy = -23 + p.bob * 1.5 + (p.stride != 0 ? -1 : 0);
  const double phase = p.stride * 1.6 + p.extra;
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 13), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    ArmVector(0.7 + p.arm[std::size_t(k)] * 0.65, sx, 7, dx, dy);
    Limb(cr, x, cy + 1, x + dx, cy + 1 + dy, 5, kSheet);
  };
  for (int k = 0; k < 2; ++k)
    if (t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  SheetPath(cr, cy, phase);
  SetColor(cr, kSheet);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  EllipsePath(cr, 9 - s * 4, cy + 10, 12, 14);
  Fill(cr, kShade);
  EllipsePath(cr, 3 - s * 4, cy + 3, 12, 16);
  Fill(cr, kSheet);
  cairo_restore(cr);
  SheetPath(cr, cy, phase);
  Stroke(cr, kInk, kLine);
  // The curl on top, leaning away from the face.
  const double cx = t.X(kPi, 3);
  cairo_move_to(cr, cx - 1, cy - 21);
  cairo_curve_to(cr, cx - s * 3 - 1, cy - 27, cx - s * 8 - 4, cy - 27, cx - s * 7 - 3, cy - 23);
  Stroke(cr, kInk, 4.2);
  cairo_move_to(cr, cx - 1, cy - 21);
  cairo_curve_to(cr, cx - s * 3 - 1, cy - 27, cx - s * 8 - 4, cy - 27, cx - s * 7 - 3, cy - 23);
  Stroke(cr, kSheet, 2.2);
  if (t.Near(0) > 0) {
    const double n = t.Near(0);
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.45 : 0.45;
      if (t.Near(az) < 0.1) continue;
      const double ex = t.X(az, 12);
      if (p.eyes == Eyes::Open || p.eyes == Eyes::Wide) {
        const double big = p.eyes == Eyes::Wide ? 1.3 : 1;
        EllipsePath(cr, ex, cy - 7, 2.2 * big * std::fmax(0.5, t.Near(az)), 3.6 * big);
        Fill(cr, kInk);
        EllipsePath(cr, ex - 0.6, cy - 8.4, 0.8, 1.0);
        Fill(cr, Hex(0xffffff));
      } else {
        DrawEye(cr, ex, cy - 7, 2.2, 3, p.eyes, t.Near(az));
      }
      EllipsePath(cr, t.X(k == 0 ? -0.75 : 0.75, 13), cy - 2, 2.4 * std::fmax(0.3, t.Near(k == 0 ? -0.75 : 0.75)), 1.5);
      Fill(cr, kCheek);
    }
    DrawMouth(cr, t.X(0, 13), cy - 1.5, p.mouth == Mouth::Smile ? 4 : 6, p.mouth, n);
  }
  for (int k = 0; k < 2; ++k)
    if (t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

Shot Swell(int i) {  // slot 1, 0 .. 4 then held: swelling up huge
  Shot s;
  Pose& p = s.pose;
  constexpr double kScale[5] = {1, 1.05, 1.35, 1.7, 1.95};
  p.scale = kScale[i];
  p.x = 32 - (kScale[i] - 1) * 12;  // grows up and to the left, where the box has room
  p.yaw = i == 0 ? kWalkYaw[0] : i == 1 ? -1.6 : -0.15;
  p.arm = {i >= 2 ? 1.9 : 0.3, i >= 2 ? 1.9 : 0.3};
  p.eyes = i >= 3 ? Eyes::Wide : Eyes::Open;
  p.mouth = i >= 2 ? Mouth::Open : Mouth::Smile;
  p.extra = i * 0.9;
  if (i >= 3) {
    s.props.push_back({PropKind::Bolt, -20, 10, 1.0, -0.2, Hex(0xe0d0ff)});
    s.props.push_back({PropKind::Sparkle, -30, 40, 0.9, 0, Hex(0xe0d0ff)});
    if (i == 4) s.props.push_back({PropKind::Exclaim, 56, -18, 1.2, 0, Hex(0xffe14d)});
  }
  return s;
}

Shot Friend(int i) {  // slot 2, shown 4 .. 0: a little wisp comes to play, image 0 held
  Shot s;
  Pose& p = s.pose;
  const int k = 4 - i;
  p.yaw = k == 0 ? kWalkYaw[3] : 0.8;
  p.x = 32 + (k >= 3 ? 4 : 0);
  p.lift = k >= 3 ? 3 + (k - 3) * 3 : 0;
  p.extra = k * 1.1;
  p.arm = {0.3, k >= 2 ? 1.5 : 0.3};
  p.eyes = k >= 2 ? Eyes::Happy : Eyes::Open;
  p.mouth = k >= 1 ? Mouth::Grin : Mouth::Smile;
  constexpr double kWx[5] = {0, 96, 80, 68, 70}, kWy[5] = {0, 0, 18, 22, 12};
  if (k >= 1) s.props.push_back({PropKind::Wisp, kWx[k], kWy[k], 1.6, (k % 2 ? 0.2 : -0.2), kWisp});
  if (k >= 3) s.props.push_back({PropKind::Heart, 56, -6.0 - k * 2, 1.0, 0, Hex(0xff8fb0)});
  if (k == 4) s.props.push_back({PropKind::Sparkle, 92, -10, 0.9, 0, Hex(0xfff27a)});
  return s;
}

Shot Loop(int i) {  // slot 3: swoop up to the left (0 .. 3), then down across to the right (4 .. 6)
  Shot s;
  Pose& p = s.pose;
  struct K { double x, lift, yaw, lean; };
  constexpr K kKeys[7] = {{32, 0, kPi - 0.55, 0}, {24, 8, -1.9, -0.3}, {12, 14, -1.4, -0.5}, {18, 12, 0.2, 0.3},
                          {40, 6, 1.3, 0.4},       {52, 4, 1.4, 0.3},   {38, 0, 0.3, 0}};
  const K& k = kKeys[i];
  p.x = k.x;
  p.lift = k.lift;
  p.yaw = k.yaw;
  p.lean = k.lean;
  p.extra = i * 1.3;
  p.arm = {i >= 1 && i <= 5 ? 1.3 : 0.3, i >= 1 && i <= 5 ? 1.3 : i == 6 ? 1.9 : 0.3};
  p.eyes = i == 6 ? Eyes::Happy : Eyes::Open;
  p.mouth = i >= 1 ? Mouth::Grin : Mouth::Smile;
  if (i >= 1 && i <= 3) {
    s.props.push_back({PropKind::Swirl, k.x + 14, 40 - k.lift, 1.8, -0.5, Hex(0xe0d0ff), true});
    s.props.push_back({PropKind::Sparkle, k.x + 22, 54 - k.lift, 0.7, 0.3 * i, Hex(0xe0d0ff), true});
  }
  if (i >= 4) {
    s.props.push_back({PropKind::Swirl, k.x - 16, 42, 1.8, 2.2, Hex(0xe0d0ff), true});
    for (int w = 0; w < 3; ++w)
      s.props.push_back({PropKind::Sparkle, 30.0 + w * 22 + i * 2, 70.0 - (w % 2) * 6, 0.7, w * 0.5, Hex(0xe0d0ff)});
  }
  return s;
}

Shot Blow(int i) {  // slot 4: a wisp blown out to the right
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[3] : 0.9;
  p.extra = i * 1.4;
  p.eyes = i == 1 ? Eyes::Closed : i == 3 ? Eyes::Happy : Eyes::Open;
  p.mouth = i == 1 ? Mouth::Flat : i == 2 ? Mouth::O : Mouth::Grin;
  p.stretch = i == 1 ? 0.2 : 0;
  p.arm = {0.3, i == 3 ? 1.8 : 0.3};
  if (i == 1) s.props.push_back({PropKind::Bubble, 50, 24, 0.8, 0, kWisp});
  if (i >= 2) {
    const double wx = i == 2 ? 62 : 88, wy = i == 2 ? 34 : 22;
    s.props.push_back({PropKind::Wisp, wx, wy, 1.3, 0.3, kWisp});
    s.props.push_back({PropKind::Swirl, wx - 12, wy + 4, 1.1, 2.5, Hex(0xffffff), true});
  }
  if (i == 3) s.props.push_back({PropKind::Sparkle, 98, 8, 0.8, 0, Hex(0xfff27a)});
  return s;
}

Shot Glide(int i, int count) {  // slot 5, the moving pair
  Shot s;
  s.mirror = TravelMirrored(i, count);
  const int j = TravelIndex(i, count);
  Pose& p = s.pose;
  p.yaw = 1.0;
  p.extra = j * 1.5;
  p.lean = j == 0 ? -0.15 : j < 4 ? 0.35 : 0;
  p.lift = j >= 1 && j <= 3 ? 3 : 0;
  p.arm = {j >= 1 && j <= 3 ? 1.2 : 0.4, j >= 1 && j <= 3 ? 1.2 : 0.4};
  p.mouth = j >= 1 ? Mouth::Grin : Mouth::Smile;
  p.eyes = j == 4 ? Eyes::Happy : Eyes::Open;
  if (j >= 1 && j <= 3)
    for (int l = 0; l < 3; ++l) s.props.push_back({PropKind::Swirl, 8.0 - l * 2, 24.0 + l * 10, 1.2, 0.3, Hex(0xe0d0ff), true});
  return s;
}

Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0: return WalkShot(i, g);
    case 1: return Swell(i);
    case 2: return Friend(i);
    case 3: return Loop(i);
    case 4: return Blow(i);
    default: return Glide(i, g.count);
  }
}

}  // namespace

const CharacterArt kWendrick{"wendrick", kCenter, Draw, Plan};

}  // namespace artgen
