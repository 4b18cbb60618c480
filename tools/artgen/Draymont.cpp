// Draymont: a small round knight in silver armour with a red plume, a blue
// tabard with a golden star and a little sword. Actions: raising the sword,
// kneeling to plant a banner, sword practice, marching and saluting, and
// galloping off on a hobby horse.
#include "Characters.h"

namespace artgen {
namespace {

constexpr Rgb kSteel = Hex(0xc9d2e0), kSteelDark = Hex(0x8a96ab), kPlume = Hex(0xe2474b), kTabard = Hex(0x3c68d4),
              kGold = Hex(0xf6c945), kBlade = Hex(0xeef6ff), kWood = Hex(0xa8703a), kFlag = Hex(0xe2474b);
constexpr double kCenter = 18;

void StarMark(cairo_t* cr, double x, double y, double r, double squeeze) {
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
    const double px = x + std::cos(a) * rr * squeeze, py = y + std::sin(a) * rr;
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  FillInk(cr, kGold, 0.9);
}

// The sword from a hand, pointing along angle (radians, 0 = right, -pi/2 = up).
void Sword(cairo_t* cr, double x, double y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  Line(cr, x, y, x + c * 17, y + s * 17, kInk, 4.6);
  Line(cr, x + c * 2, y + s * 2, x + c * 17, y + s * 17, kBlade, 2.6);
  Line(cr, x - s * 3.5, y + c * 3.5, x + s * 3.5, y - c * 3.5, kInk, 3.6);
  Line(cr, x - s * 3, y + c * 3, x + s * 3, y - c * 3, kGold, 1.8);
}

void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  const double cy = -13 + p.bob, hy = -30 + p.bob + (p.sit ? 3 : 0);
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 5.5, 4);
      const double kneel = p.sit && k == 0 ? 4 : 0;
      Limb(cr, f.x, cy + 5, f.x, f.y - 1 - kneel, 4.5, kSteelDark);
      RoundRectPath(cr, f.x - 3.5 + s * 1.5, f.y - 3.5 - kneel, 7, 4, 1.8);
      FillInk(cr, kSteel);
    }
  // Sword hand is the right one (k = 1); its angle follows the arm.
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 10.5), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    ArmVector(p.arm[std::size_t(k)], sx, 8, dx, dy);
    const double hx = x + dx, hyy = cy - 3 + dy;
    if (k == 1 && p.extra > 0) Sword(cr, hx, hyy, p.extra2 != 0 ? p.extra2 : std::atan2(dy, dx));
    Limb(cr, x, cy - 3, hx, hyy, 4, kSteelDark);
    Blob(cr, x, cy - 4, 3.5, 3.2, kSteel);
    Blob(cr, hx, hyy, 2.4, 2.4, kSteel);
  };
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  // Cape at the back.
  auto cape = [&] {
    const double x = t.X(kPi, 6);
    cairo_move_to(cr, x - 8, cy - 9);
    cairo_curve_to(cr, x - 11, cy + 2, x - 9, cy + 9, x - 7, cy + 10);
    cairo_line_to(cr, x + 7, cy + 10);
    cairo_curve_to(cr, x + 9, cy + 9, x + 11, cy + 2, x + 8, cy - 9);
    cairo_close_path(cr);
    FillInk(cr, kTabard);
  };
  if (t.Front()) cape();
  Blob(cr, 0, cy, 11.5, 11, kSteel);
  cairo_save(cr);
  EllipsePath(cr, 0, cy, 11.5, 11);
  cairo_clip(cr);
  EllipsePath(cr, 3, cy + 4, 10, 9);
  Fill(cr, Shade(kSteel, 0.9));
  cairo_restore(cr);
  if (t.Front()) {
    const double n = std::fmax(0.3, t.Near(0)), tx = t.X(0, 6);
    RoundRectPath(cr, tx - 6.5 * n, cy - 7, 13 * n, 16, 2);
    FillInk(cr, kTabard, 1.2);
    StarMark(cr, tx, cy + 0.5, 3.8, n);
  } else {
    cape();
  }
  Line(cr, -10.5, cy + 3, 10.5, cy + 3, kSteelDark, 1.6);
  // Helmet: a dome with a visor, a plume on top.
  const double px = t.X(kPi, 3);
  cairo_move_to(cr, px, hy - 9);
  cairo_curve_to(cr, px - s * 8 - 2, hy - 20, px - s * 14 - 3, hy - 14, px - s * 13 - 6, hy - 6);
  Stroke(cr, kInk, 7.5);
  cairo_move_to(cr, px, hy - 9);
  cairo_curve_to(cr, px - s * 8 - 2, hy - 20, px - s * 14 - 3, hy - 14, px - s * 13 - 6, hy - 6);
  Stroke(cr, kPlume, 5);
  Blob(cr, 0, hy, 11, 10.5, kSteel);
  cairo_save(cr);
  EllipsePath(cr, 0, hy, 11, 10.5);
  cairo_clip(cr);
  EllipsePath(cr, 4, hy + 4, 9, 8);
  Fill(cr, Shade(kSteel, 0.9));
  cairo_restore(cr);
  if (t.Near(0) > -0.1) {
    const double n = std::fmax(0.0, t.Near(0)), vx = t.X(0, 8);
    if (p.extra2 > 5) {  // visor raised: the face shows
      RoundRectPath(cr, vx - 7 * n - 1, hy - 5, 14 * n + 2, 10, 3);
      FillInk(cr, Hex(0xffd9b8), 1.2);
      for (int k = 0; k < 2; ++k) {
        const double az = k == 0 ? -0.35 : 0.35;
        if (t.Near(az) > 0.1) DrawEye(cr, t.X(az, 8.5), hy - 1, 1.3, 1.9, p.eyes, t.Near(az));
      }
      DrawMouth(cr, vx, hy + 2.5, 3, p.mouth, n);
      Line(cr, vx - 7 * n - 1, hy - 6, vx + 7 * n + 1, hy - 6, kSteelDark, 2.2);
    } else {
      // Visor slit and breathing holes; the eyes glint inside.
      RoundRectPath(cr, vx - 7 * n - 0.5, hy - 3, 14 * n + 1, 3.2, 1.2);
      Fill(cr, Hex(0x1c1326));
      if (p.eyes != Eyes::Closed)
        for (int k = 0; k < 2; ++k) {
          const double ex = t.X(k == 0 ? -0.3 : 0.3, 8);
          if (p.eyes == Eyes::Happy)
            Line(cr, ex - 1, hy - 1, ex + 1, hy - 2, Hex(0x9fe8ff), 1.0);
          else {
            EllipsePath(cr, ex, hy - 1.4, 1.0, 1.0);
            Fill(cr, Hex(0x9fe8ff));
          }
        }
      Line(cr, vx, hy + 0.5, vx, hy + 7, kSteelDark, 1.4);
      for (int d = -1; d <= 1; d += 2) {
        EllipsePath(cr, vx + d * 3 * n, hy + 4, 0.7, 0.7);
        Fill(cr, kInk);
      }
    }
  }
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

Shot RaiseSword(int i) {  // slot 1, 0 .. 6 then held
  Shot s;
  Pose& p = s.pose;
  constexpr double kYaw[7] = {kPi - 0.55, 2.2, 1.2, -0.2, -0.3, -0.3, -0.3};
  p.yaw = kYaw[i];
  p.extra = i >= 3 ? 1 : 0;
  p.arm = {0.2, i == 2 ? 0.3 : i == 3 ? 0.9 : i == 4 ? 1.2 : i >= 5 ? 1.9 : 0.1};
  p.extra2 = i == 3 ? -0.3 : i == 4 ? -0.9 : i >= 5 ? -kPi / 2 - 0.25 : 0;
  p.stretch = i >= 5 ? 0.15 : 0;
  p.eyes = i >= 5 ? Eyes::Happy : Eyes::Open;
  if (i >= 5) {
    s.props.push_back({PropKind::Sparkle, 30, -6, 1.2, 0, Hex(0xfff27a)});
    s.props.push_back({PropKind::Sparkle, 8, 10, 0.8, 0.3, Hex(0xfff27a)});
  }
  if (i == 6) s.props.push_back({PropKind::Star, -14, 20, 1.0, 0.2, kGold});
  return s;
}

void Banner(cairo_t* cr, double x, double ground, double height, double wave) {
  Line(cr, x, ground, x, ground - height, kInk, 3.6);
  Line(cr, x, ground, x, ground - height, kWood, 1.8);
  Blob(cr, x, ground - height - 1, 1.8, 1.8, kGold);
  if (height < 20) return;
  const double top = ground - height + 2;
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x - 6, top - 2 + wave, x - 12, top + 2 - wave, x - 18, top + wave);
  cairo_line_to(cr, x - 18, top + 11 + wave);
  cairo_curve_to(cr, x - 12, top + 13 - wave, x - 6, top + 9 + wave, x, top + 11);
  cairo_close_path(cr);
  FillInk(cr, kFlag);
  StarMark(cr, x - 9, top + 5.5, 3, 1);
}

Shot Kneel(int i) {  // slot 2, shown 8 7 5 4 3 2 1 0, image 0 held (6 never shows; it fits between)
  Shot s;
  Pose& p = s.pose;
  const int k = 8 - i;
  p.yaw = k == 0 ? kWalkYaw[3] : -0.4;
  p.sit = k >= 2;
  p.crouch = k >= 2 ? 0.25 : 0;
  p.lean = k == 1 ? 0.2 : 0;
  p.arm = {k >= 4 ? 1.0 : 0.3, k >= 6 ? 1.7 : 0.2};
  const double height = k < 3 ? 0 : std::min(34.0, (k - 2) * 9.0);
  const double wave = k % 2 ? 1.5 : -1.5;
  p.extra2 = k >= 7 ? 8 : 0;  // visor up at the end
  p.eyes = k >= 7 ? Eyes::Happy : Eyes::Open;
  if (height > 0) s.scenery = [height, wave](cairo_t* cr, bool in_front) { if (!in_front) Banner(cr, 16, 62, height, wave); };
  if (k == 8) s.props.push_back({PropKind::Sparkle, 4, 14, 0.9, 0, Hex(0xfff27a)});
  return s;
}

Shot Practice(int i) {  // slot 3: 0, a slash in 1 2 3 (twice), a spin in 4 5 6
  Shot s;
  Pose& p = s.pose;
  p.extra = 1;
  if (i == 0) {
    p.yaw = kWalkYaw[1];
    p.arm = {0.2, 1.0};
    p.extra2 = -1.2;
  } else if (i <= 3) {
    p.yaw = 1.0 - (i - 1) * 0.3;
    p.arm = {0.4, i == 1 ? 1.9 : i == 2 ? 1.1 : 0.5};
    p.extra2 = i == 1 ? -2.2 : i == 2 ? -0.3 : 0.8;
    p.lean = (i - 2) * 0.12;
    s.props.push_back({PropKind::Swirl, 40, 30, 2.4, -2.6 + (i - 1) * 1.2, Hex(0xffffff), true});
  } else {
    p.yaw = 0.6 + (i - 4) * 2 * kPi / 3;
    p.arm = {1.0, 1.0};
    p.extra2 = 0;
    p.lift = 2;
    p.eyes = Eyes::Happy;
    s.props.push_back({PropKind::Swirl, 32, 42, 2.8, (i - 4) * 2.1, Hex(0xffffff), true});
    if (i == 6) s.props.push_back({PropKind::Sparkle, 62, 24, 0.9, 0, Hex(0xfff27a)});
  }
  return s;
}

Shot March(int i) {  // slot 4, shown 6, 5 4 3 twice, 2 1 0 twice: marching, then a salute
  Shot s;
  Pose& p = s.pose;
  p.yaw = kWalkYaw[3];
  if (i == 6) return s;
  if (i >= 3) {  // march in place, sword on the shoulder
    const int k = 5 - i;
    p.extra = 1;
    p.arm = {0.3, 1.6};
    p.extra2 = -kPi / 2 - 0.7;
    p.stride = k == 0 ? 1 : k == 1 ? 0 : -1;
    p.lift = k == 1 ? 2 : 0;
    p.yaw = 0.5 - k * 0.1;
  } else {  // visor up, a salute and a wave
    const int k = 2 - i;
    p.extra2 = 8;
    p.arm = {k == 0 ? 1.9 : k == 1 ? 1.6 : 1.9, 0.2};
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Grin;
    p.lean = k == 1 ? -0.06 : 0.04;
    if (k == 2) s.props.push_back({PropKind::Sparkle, 56, 10, 0.8, 0, Hex(0xfff27a)});
  }
  return s;
}

void HobbyHorse(cairo_t* cr, double bounce, double rear, bool in_front) {
  // A stick horse held between the knees, its head in front at the right.
  cairo_save(cr);
  cairo_translate(cr, 32, 52 - bounce);
  cairo_rotate(cr, -0.35 - rear);
  if (!in_front) {
    Line(cr, -20, 0, 14, 0, kInk, 4);
    Line(cr, -20, 0, 14, 0, kWood, 2);
  } else {
    cairo_translate(cr, 14, 0);
    cairo_move_to(cr, -2, 2);
    cairo_curve_to(cr, -2, -8, 4, -10, 10, -6);
    cairo_line_to(cr, 12, -2);
    cairo_curve_to(cr, 8, -2, 6, 0, 4, 3);
    cairo_close_path(cr);
    FillInk(cr, Hex(0xfff0d8));
    for (int m = 0; m < 3; ++m) Blob(cr, -1.5 + m * 1.5, -6.5 + m * 0.5, 1.6, 2.2, kPlume);
    EllipsePath(cr, 5, -5.5, 0.9, 0.9);
    Fill(cr, kInk);
  }
  cairo_restore(cr);
}

Shot Gallop(int i, int count) {  // slot 5, the moving pair
  Shot s;
  s.mirror = TravelMirrored(i, count);
  const int j = TravelIndex(i, count);
  Pose& p = s.pose;
  p.yaw = 0.9;
  constexpr double kLift[6] = {0, 5, 1, 5, 1, 0};
  p.lift = kLift[j];
  p.stride = j % 2 ? 1 : -1;
  p.arm = {0.6, j == 5 ? 1.9 : 0.6};
  p.extra2 = j == 5 ? 8 : 0;
  p.eyes = j == 5 ? Eyes::Happy : Eyes::Open;
  p.mouth = Mouth::Grin;
  const double bounce = p.lift, rear = j == 5 ? 0.4 : 0;
  s.scenery = [bounce, rear](cairo_t* cr, bool in_front) { HobbyHorse(cr, bounce, rear, in_front); };
  if (j >= 1 && j <= 4) s.props.push_back({PropKind::Dust, 12, 60, 0.8, double(j), Hex(0xeadcc0), true});
  return s;
}

Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0: return WalkShot(i, g);
    case 1: return RaiseSword(i);
    case 2: return Kneel(i);
    case 3: return Practice(i);
    case 4: return March(i);
    default: return Gallop(i, g.count);
  }
}

}  // namespace

const CharacterArt kDraymont{"draymont", kCenter, Draw, Plan};

}  // namespace artgen
