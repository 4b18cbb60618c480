// Torvane: a round periwinkle bird with a pale belly, orange beak and feet and
// a curly crest. Actions: a flutter flight, dozing off, a song, pecking seeds
// and a tumbling roll.
#include "Characters.h"

namespace artgen {
namespace {

constexpr Rgb kBody = Hex(0x6f86ee), kBelly = Hex(0xe4ecff), kBack = Hex(0x4f63c9);
constexpr Rgb kBeak = Hex(0xff9b2e), kCheek = Hex(0xff8fb0), kCrest = Hex(0x3e4fb8);
constexpr double kCenter = 17;

void Wing(cairo_t* cr, const Pose& p, int k, double cy) {
  const Turn t{p.yaw};
  const double az = k == 0 ? -kPi / 2 : kPi / 2;
  const double x = t.X(az, 13.5);
  const double sx = x >= 0 ? 1 : -1;
  // Raised wings swing out and up from the shoulder.
  const double angle = sx * (0.3 + p.arm[std::size_t(k)] * 1.1);
  cairo_save(cr);
  cairo_translate(cr, x, cy - 3);
  cairo_rotate(cr, -angle + sx * 0.3);
  EllipsePath(cr, sx * 1.5, 5, 4.2, 8);
  FillInk(cr, kBack);
  Line(cr, sx * 1.5, 3, sx * 1.5, 10, Shade(kBack, 0.8), 1.0);
  cairo_restore(cr);
}

void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double cy = -kCenter + p.bob;
  // Feet.
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 6, 4);
      const double fx = p.sit ? f.x * 1.3 : f.x;
      Blob(cr, fx + t.X(0, 1.5), f.y - 0.5, 3.8, 2.2, kBeak);
    }
  // Tail and far wing behind the body.
  const double tail_x = t.X(kPi, 14), tail_near = t.Near(kPi);
  auto tail = [&] {
    for (int i = -1; i <= 1; ++i) {
      cairo_save(cr);
      cairo_translate(cr, tail_x, cy + 7);
      cairo_rotate(cr, (tail_x >= 0 ? 1 : -1) * (0.9 + i * 0.35));
      EllipsePath(cr, 0, -4, 2.4, 5.5);
      FillInk(cr, kCrest);
      cairo_restore(cr);
    }
  };
  if (tail_near < 0.2) tail();
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) Wing(cr, p, k, cy);
  // Body.
  EllipsePath(cr, 0, cy, 15.5, 15);
  Fill(cr, kBody);
  // Belly on the front, a darker saddle on the back.
  cairo_save(cr);
  EllipsePath(cr, 0, cy, 15.5, 15);
  cairo_clip(cr);
  if (t.Near(0) > -0.3) {
    const double n = t.Near(0);
    Blob(cr, t.X(0, 12), cy + 8, 9 * std::fmax(0.3, n), 8, kBelly);
  }
  if (t.Near(kPi) > -0.2)
    Blob(cr, t.X(kPi, 11), cy - 2, 9 * std::fmax(0.3, t.Near(kPi)), 13, kBack);
  cairo_restore(cr);
  EllipsePath(cr, 0, cy, 15.5, 15);
  Stroke(cr, kInk, kLine);
  // Crest: three curls leaning the way the bird faces.
  for (int i = -1; i <= 1; ++i) {
    const double bx = i * 3 + t.X(0, 2), by = cy - 14;
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + i * 3 - 2, by - 6, bx + i * 4 + 4, by - 10, bx + i * 3 + 1, by - 12 + std::abs(i) * 2);
    Stroke(cr, kInk, 4.2);
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + i * 3 - 2, by - 6, bx + i * 4 + 4, by - 10, bx + i * 3 + 1, by - 12 + std::abs(i) * 2);
    Stroke(cr, kCrest, 2.0);
  }
  // Face.
  if (t.Near(0) > -0.15) {
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.45 : 0.45;
      const double n = t.Near(az);
      if (n < 0.1) continue;
      DrawEye(cr, t.X(az, 11.5), cy - 4.5, 2.4, 3.3, p.eyes, n);
      Blob(cr, t.X(k == 0 ? -0.8 : 0.8, 12.5), cy + 1.5, 2.6 * std::fmax(0.4, t.Near(k == 0 ? -0.8 : 0.8)), 1.6,
           kCheek);
      cairo_new_path(cr);
    }
    // Beak: a little cone pointing the way the bird faces.
    const double bx = t.X(0, 13), s = std::sin(p.yaw), n = std::fmax(0.0, t.Near(0));
    const double open = p.mouth == Mouth::Open || p.mouth == Mouth::O ? 2.5 : 0;
    const double tip_x = bx + s * 7, tip_y = cy + 1.5 + (1 - std::fabs(s)) * 2.5;
    cairo_move_to(cr, bx - 3.6 * n - 0.5, cy - 2.5);
    cairo_line_to(cr, bx + 3.6 * n + 0.5, cy - 2.5);
    cairo_line_to(cr, tip_x, tip_y - open * 0.4);
    cairo_line_to(cr, bx, cy + 2);
    cairo_close_path(cr);
    FillInk(cr, kBeak, 1.2);
    if (open > 0) {
      cairo_move_to(cr, bx - 2 * n, cy + 1.5);
      cairo_line_to(cr, tip_x - s, tip_y + open);
      cairo_line_to(cr, bx + 2 * n, cy + 2);
      cairo_close_path(cr);
      FillInk(cr, Shade(kBeak, 0.8), 1.2);
    }
  }
  if (tail_near >= 0.2) tail();
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) Wing(cr, p, k, cy);
}

constexpr Rgb kNote = Hex(0xffd84a), kSpark = Hex(0xfff27a);

Shot Flight(int i) {  // slot 1, images 0 .. 7, played forward and held
  Shot s;
  Pose& p = s.pose;
  p.yaw = kWalkYaw[1];
  struct K { double x, lift, yaw, wings, crouch; };
  constexpr K kKeys[8] = {
      {32, 0, kPi - 0.7, 0.4, 0.5}, {31, 7, kPi - 0.4, 1.9, 0},  {26, 19, kPi / 2 + 0.2, 0.6, 0},
      {18, 28, kPi / 2 - 0.6, 1.9, 0}, {12, 30, -0.9, 0.5, 0}, {20, 22, -0.5, 1.9, 0},
      {28, 8, -0.2, 1.5, 0},           {32, 0, 0, 2.0, 0}};
  const K& k = kKeys[i];
  p.x = k.x;
  p.lift = k.lift;
  p.yaw = k.yaw;
  p.arm = {k.wings, k.wings};
  p.crouch = k.crouch;
  p.eyes = i == 7 ? Eyes::Happy : Eyes::Open;
  p.mouth = i == 7 ? Mouth::Open : Mouth::Smile;
  if (i >= 1 && i <= 6) s.props.push_back({PropKind::Leaf, k.x + 8 - i * 2, 52.0 - k.lift * 0.3, 0.9, i * 0.8, Hex(0x8fd06a)});
  if (i == 1) s.props.push_back({PropKind::Dust, 32, 60, 1.0, 0, Hex(0xf4ead8), true});
  if (i == 7) {
    s.props.push_back({PropKind::Sparkle, 60, 22, 1.2, 0, kSpark});
    s.props.push_back({PropKind::Sparkle, 70, 38, 0.8, 0.4, kSpark});
    s.props.push_back({PropKind::Sparkle, 6, 24, 1.0, 0.2, kSpark});
    s.props.push_back({PropKind::Star, 78, 16, 0.9, 0.3, Hex(0xffb347)});
  }
  return s;
}

Shot Doze(int i) {  // slot 2, shown 7 .. 0, image 0 held
  Shot s;
  Pose& p = s.pose;
  const int k = 7 - i;  // story order
  p.yaw = kWalkYaw[3] - 0.3 * std::min(k, 3);
  switch (k) {
    case 0: break;
    case 1: p.eyes = Eyes::Closed; p.mouth = Mouth::Open; p.arm = {1.6, 1.6}; p.stretch = 0.4; break;
    case 2: p.eyes = Eyes::Sleepy; p.crouch = 0.2; break;
    case 3: p.eyes = Eyes::Sleepy; p.crouch = 0.5; p.sit = true; break;
    case 4: p.eyes = Eyes::Sleepy; p.crouch = 0.5; p.sit = true; p.lean = -0.25; break;
    case 5: p.eyes = Eyes::Closed; p.crouch = 0.4; p.sit = true; p.tilt = -0.7; p.x = 29; break;
    default: p.eyes = Eyes::Closed; p.crouch = 0.3; p.tuck = true; p.tilt = -1.35; p.x = 28; p.ground = 62; break;
  }
  p.mouth = k == 1 ? Mouth::Open : k >= 5 ? Mouth::O : Mouth::Smile;
  if (k >= 6) {
    s.props.push_back({PropKind::Zzz, 14, 30, 0.8, 0, Hex(0xbcd7ff)});
    if (k == 7) {
      s.props.push_back({PropKind::Zzz, 4, 16, 1.1, 0, Hex(0xbcd7ff)});
      s.props.push_back({PropKind::Zzz, -14, 0, 1.4, 0, Hex(0xbcd7ff)});
    } else {
      s.props.push_back({PropKind::Bubble, 20, 40, 1.2, 0, Hex(0xd8ecff)});
    }
  }
  if (k == 1) s.props.push_back({PropKind::Bubble, 46, 24, 0.8, 0, Hex(0xd8ecff)});
  return s;
}

Shot Song(int i) {  // slot 3, images 0 .. 5, image 5 seen 32 px further right
  Shot s;
  Pose& p = s.pose;
  constexpr double kYaw[6] = {kPi - 0.7, kPi / 2, 0.5, 0.2, -0.3, 0};
  p.yaw = kYaw[i];
  p.mouth = i >= 2 ? Mouth::Open : Mouth::Smile;
  p.eyes = i >= 2 ? Eyes::Happy : Eyes::Open;
  p.arm = {i >= 2 ? 0.8 + 0.4 * (i % 2) : 0.2, i >= 2 ? 1.2 - 0.4 * (i % 2) : 0.2};
  p.stretch = i >= 2 ? 0.25 * (i % 2) : 0;
  p.lean = i >= 2 && i < 5 ? (i % 2 ? -0.12 : 0.12) : 0;
  const Rgb colors[3] = {kNote, Hex(0xff8ac0), Hex(0x8ae0ff)};
  // Notes drift up and to the left as the song goes on; at the end they burst
  // out to the right.
  for (int n = 0; n < i - 1 && i < 5; ++n) {
    const double t = (i - 2 - n) * 1.0;
    s.props.push_back({PropKind::Note, 18 - t * 14 - n * 3, 24 - t * 9 + n * 2, 0.9 + 0.1 * n, -0.2 + 0.2 * n,
                       colors[n % 3]});
  }
  if (i == 5) {
    p.lean = 0.1;
    p.arm = {1.8, 1.8};
    s.props.push_back({PropKind::Note, 62, 22, 1.1, 0.2, colors[0]});
    s.props.push_back({PropKind::Note, 80, 10, 1.0, -0.2, colors[1]});
    s.props.push_back({PropKind::Note, 72, 40, 0.9, 0.1, colors[2]});
    s.props.push_back({PropKind::Sparkle, 88, 30, 0.9, 0, kSpark});
  }
  return s;
}

Shot Peck(int i) {  // slot 4, shown 5 .. 0, image 0 held briefly
  Shot s;
  Pose& p = s.pose;
  const int k = 5 - i;
  p.yaw = kWalkYaw[2];
  const Rgb seed = Hex(0xe0b060);
  for (int n = 0; n < 5; ++n)
    if (!(k >= 4 && n == 2))
      s.props.push_back({PropKind::Seed, -4.0 + n * 4.5, 60.0 - (n % 2) * 1.5, 1.0, n * 0.7, seed, true});
  switch (k) {
    case 0: p.yaw = kWalkYaw[3]; break;
    case 1: p.yaw = -0.9; s.props.push_back({PropKind::Exclaim, 38, 12, 1.0, 0, Hex(0xffe14d)}); break;
    case 2: p.x = 22; p.yaw = -1.2; p.lean = -0.35; break;
    case 3: p.x = 20; p.yaw = -1.3; p.lean = -0.75; p.crouch = 0.2; break;
    case 4: p.x = 21; p.yaw = -1.2; p.lean = -0.2; p.mouth = Mouth::Open; break;
    default: p.x = 24; p.yaw = -0.6; p.eyes = Eyes::Happy; p.arm = {1.2, 1.2};
      s.props.push_back({PropKind::Heart, 12, 22, 1.0, 0, Hex(0xff6f91)});
      break;
  }
  return s;
}

// Slot 5: the moving pair, a tumble down the slope.
void RollSetOff(Shot&, Pose& p) {
  p.crouch = 0.6;
  p.eyes = Eyes::Closed;
}

void RollTravel(Shot& s, Pose& p, int j) {
  p.tuck = true;
  p.tilt = j * kPi / 2;
  p.eyes = Eyes::Closed;
  p.crouch = 0.15;
  s.props.push_back({PropKind::Dust, 10, 58, 0.8, j * 1.3, Hex(0xf0e6d0), true});
  if (j % 2) s.props.push_back({PropKind::Swirl, 30, 40, 1.7, 2.2 + j, Hex(0xffffff), true});
}

void RollArrive(Shot& s, Pose& p) {
  p.sit = true;
  p.crouch = 0.3;
  p.eyes = Eyes::Dizzy;
  p.mouth = Mouth::O;
  s.props.push_back({PropKind::Star, 22, 14, 0.8, 0.2, Hex(0xffe14d)});
  s.props.push_back({PropKind::Star, 44, 12, 0.7, 0.7, Hex(0xffe14d)});
}

Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0: return WalkShot(i, g);
    case 1: return Flight(i);
    case 2: return Doze(i);
    case 3: return Song(i);
    case 4: return Peck(i);
    default: return TravelShot(i, g.count, {RollSetOff, RollTravel, RollArrive});
  }
}

}  // namespace

const CharacterArt kTorvane{"torvane", kCenter, Draw, Plan};

}  // namespace artgen
