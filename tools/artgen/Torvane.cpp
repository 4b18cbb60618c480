// Torvane: a round periwinkle bird with a pale belly, orange beak and feet and
// a curly crest. Actions: a flutter flight, dozing off, a song, pecking seeds
// and a tumbling roll.
// Backgrounds: a spring meadow with a kite and birdhouses, and treetops at
// sunset.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

constexpr Rgb kBody = Hex(0x6f86ee), kBelly = Hex(0xe4ecff), kBack = Hex(0x4f63c9);
constexpr Rgb kBeak = Hex(0xff9b2e), kCheek = Hex(0xff8fb0), kCrest = Hex(0x3e4fb8);
// Height of the body centre above y 0. Draw places the body with it and kTorvane hands it on, so
// both follow a change here.
constexpr double kCenter = 17;

// k picks the side, 0 for azimuth -90 degrees and 1 for +90. The sign of the projected x then
// mirrors the wing, so both swing away from the body whichever way the bird faces.
void Wing(cairo_t* cr, const Pose& p, int k, double cy) {
  const Turn t{p.yaw};
  const double az = k == 0 ? -kPi / 2 : kPi / 2;
  const double x = t.X(az, 13.5);
  const double sx = x >= 0 ? 1 : -1;
  // Raised wings swing out and up from the shoulder.
  const double angle = sx * (0.3 + p.arm[std::size_t(k)] * 1.1);
  cairo_save(cr);
  cairo_translate(cr, x, cy - 3);
  // The net turn is -sx * arm * 1.1 radians about the shoulder. Arm 0 hangs straight down, and arm
  // 1.9 turns about 2.1 radians (120 degrees), which points the wing outward and up.
  cairo_rotate(cr, -angle + sx * 0.3);
  EllipsePath(cr, sx * 1.5, 5, 4.2, 8);
  FillInk(cr, kBack);
  Line(cr, sx * 1.5, 3, sx * 1.5, 10, Shade(kBack, 0.8), 1.0);
  cairo_restore(cr);
}

// Paints back to front, since later shapes cover earlier ones: feet, whatever is on the far side,
// body, face, then whatever is on the near side. A tucked pose leaves out the feet and both wings.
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
  // Kept as a lambda because the tail goes either under or over the body. The tests against 0.2
  // here and near the end are exact opposites, so it is drawn once for any yaw.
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
  // The same ellipse becomes a clip, so the belly and back patches cannot spill over the body's
  // edge. The clip must be gone before the outline, because half of that stroke lies outside the
  // ellipse.
  EllipsePath(cr, 0, cy, 15.5, 15);
  cairo_clip(cr);
  if (t.Near(0) > -0.3) {
    const double n = t.Near(0);
    // The patch narrows as the bird turns away, but its 9 is never scaled below 0.3, giving 2.7.
    // Without that floor it would shrink to nothing before the test above drops it.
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
    cairo_curve_to(cr, bx + i * 3 - 2, by - 6, bx + i * 4 + 4, by - 10, bx + i * 3 + 1,
                   by - 12 + std::abs(i) * 2);
    Stroke(cr, kInk, 4.2);
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + i * 3 - 2, by - 6, bx + i * 4 + 4, by - 10, bx + i * 3 + 1,
                   by - 12 + std::abs(i) * 2);
    Stroke(cr, kCrest, 2.0);
  }
  // Face.
  if (t.Near(0) > -0.15) {
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.45 : 0.45;
      const double n = t.Near(az);
      // Skips the cheek together with its eye once that side has turned too far from the viewer.
      if (n < 0.1) continue;
      DrawEye(cr, t.X(az, 11.5), cy - 4.5, 2.4, 3.3, p.eyes, n);
      Blob(cr, t.X(k == 0 ? -0.8 : 0.8, 12.5), cy + 1.5,
           2.6 * std::fmax(0.4, t.Near(k == 0 ? -0.8 : 0.8)), 1.6, kCheek);
      // Drops any path left over, so that it cannot be filled along with the next eye or the beak.
      cairo_new_path(cr);
    }
    // Beak: a little cone pointing the way the bird faces.
    const double bx = t.X(0, 13), s = std::sin(p.yaw), n = std::fmax(0.0, t.Near(0));
    // An open beak parts both ways: the upper tip rises by 2.5 * 0.4 = 1 and the lower tip drops
    // by 2.5. For other mouths this is 0 and the lower half is not drawn.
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
  // The complement of the wing test before the body: a wing at exactly 0 counts as near, so
  // neither is lost or drawn twice.
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) Wing(cr, p, k, cy);
}

constexpr Rgb kNote = Hex(0xffd84a), kSpark = Hex(0xfff27a);

Shot Flight(int i) {  // slot 1, images 0 .. 7, played forward and held
  Shot s;
  Pose& p = s.pose;
  p.yaw = kWalkYaw[1];
  struct K {
    double x, lift, yaw, wings, crouch;
  };
  // One row per image, so i must be 0 to 7. The bird drifts left while climbing, reaches x 12 and
  // lift 30 in image 4, then returns to x 32 on the ground. Wing values switch between low and
  // high up to image 5 to read as flapping.
  constexpr K kKeys[8] = {{32, 0, kPi - 0.7, 0.4, 0.5},    {31, 7, kPi - 0.4, 1.9, 0},
                          {26, 19, kPi / 2 + 0.2, 0.6, 0}, {18, 28, kPi / 2 - 0.6, 1.9, 0},
                          {12, 30, -0.9, 0.5, 0},          {20, 22, -0.5, 1.9, 0},
                          {28, 8, -0.2, 1.5, 0},           {32, 0, 0, 2.0, 0}};
  const K& k = kKeys[i];
  p.x = k.x;
  p.lift = k.lift;
  p.yaw = k.yaw;
  p.arm = {k.wings, k.wings};
  p.crouch = k.crouch;
  p.eyes = i == 7 ? Eyes::Happy : Eyes::Open;
  p.mouth = i == 7 ? Mouth::Open : Mouth::Smile;
  // The leaf follows the bird sideways but takes only 0.3 of its lift. At image 4 a lift of 30
  // moves it from y 52 to 43, so the bird visibly rises past it.
  if (i >= 1 && i <= 6)
    s.props.push_back(
        {PropKind::Leaf, k.x + 8 - i * 2, 52.0 - k.lift * 0.3, 0.9, i * 0.8, Hex(0x8fd06a)});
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
  // The images play from 7 down to 0, so k turns the index into story time: image 7 is k 0, the
  // start, and the held image 0 is k 7, fast asleep.
  const int k = 7 - i;  // story order
  // Turns by 0.3 a step until k 3, then stays at 0.9 from the starting yaw while the bird sits and
  // tips over.
  p.yaw = kWalkYaw[3] - 0.3 * std::min(k, 3);
  switch (k) {
    case 0:
      break;
    case 1:
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::Open;
      p.arm = {1.6, 1.6};
      p.stretch = 0.4;
      break;
    case 2:
      p.eyes = Eyes::Sleepy;
      p.crouch = 0.2;
      break;
    case 3:
      p.eyes = Eyes::Sleepy;
      p.crouch = 0.5;
      p.sit = true;
      break;
    case 4:
      p.eyes = Eyes::Sleepy;
      p.crouch = 0.5;
      p.sit = true;
      p.lean = -0.25;
      break;
    case 5:
      p.eyes = Eyes::Closed;
      p.crouch = 0.4;
      p.sit = true;
      p.tilt = -0.7;
      p.x = 29;
      break;
    // Both k 6 and k 7 land here and share one tucked pose, lying on its side at about -77
    // degrees. They differ only in the props added below.
    default:
      p.eyes = Eyes::Closed;
      p.crouch = 0.3;
      p.tuck = true;
      p.tilt = -1.35;
      p.x = 28;
      p.ground = 62;
      break;
  }
  // Sets the mouth for every k, so it replaces whatever a case above has chosen.
  p.mouth = k == 1 ? Mouth::Open : k >= 5 ? Mouth::O : Mouth::Smile;
  if (k >= 6) {
    // The first letter appears at k 6 beside a bubble. At k 7 the bubble gives way to two more,
    // each larger and further up to the left, some of it at negative x beyond the box origin.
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
  // One yaw per image, so i must be 0 to 5. The bird turns from facing away to the front, and
  // singing starts at image 2.
  constexpr double kYaw[6] = {kPi - 0.7, kPi / 2, 0.5, 0.2, -0.3, 0};
  p.yaw = kYaw[i];
  p.mouth = i >= 2 ? Mouth::Open : Mouth::Smile;
  p.eyes = i >= 2 ? Eyes::Happy : Eyes::Open;
  // The wings beat in opposition: even images give 0.8 and 1.2, odd ones 1.2 and 0.8. Stretch and
  // lean alternate on the same parity.
  p.arm = {i >= 2 ? 0.8 + 0.4 * (i % 2) : 0.2, i >= 2 ? 1.2 - 0.4 * (i % 2) : 0.2};
  p.stretch = i >= 2 ? 0.25 * (i % 2) : 0;
  p.lean = i >= 2 && i < 5 ? (i % 2 ? -0.12 : 0.12) : 0;
  const Rgb colors[3] = {kNote, Hex(0xff8ac0), Hex(0x8ae0ff)};
  // Notes drift up and to the left as the song goes on; at the end they burst
  // out to the right.
  for (int n = 0; n < i - 1 && i < 5; ++n) {
    const double t = (i - 2 - n) * 1.0;
    s.props.push_back({PropKind::Note, 18 - t * 14 - n * 3, 24 - t * 9 + n * 2, 0.9 + 0.1 * n,
                       -0.2 + 0.2 * n, colors[n % 3]});
  }
  // Must come after the general settings, as it replaces the lean and wings computed above for the
  // last image.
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
  // Played backwards like Doze: image 5 is k 0 and the briefly held image 0 is k 5, the happy
  // ending.
  const int k = 5 - i;
  p.yaw = kWalkYaw[2];
  const Rgb seed = Hex(0xe0b060);
  // Five seeds lie 4.5 apart from x -4 to 14. The one at n = 2, x 5, is missing from k 4 on, right
  // after the deepest bow at k 3, so it looks eaten.
  for (int n = 0; n < 5; ++n)
    if (!(k >= 4 && n == 2))
      s.props.push_back(
          {PropKind::Seed, -4.0 + n * 4.5, 60.0 - (n % 2) * 1.5, 1.0, n * 0.7, seed, true});
  switch (k) {
    case 0:
      p.yaw = kWalkYaw[3];
      break;
    case 1:
      p.yaw = -0.9;
      s.props.push_back({PropKind::Exclaim, 38, 12, 1.0, 0, Hex(0xffe14d)});
      break;
    case 2:
      p.x = 22;
      p.yaw = -1.2;
      p.lean = -0.35;
      break;
    case 3:
      p.x = 20;
      p.yaw = -1.3;
      p.lean = -0.75;
      p.crouch = 0.2;
      break;
    case 4:
      p.x = 21;
      p.yaw = -1.2;
      p.lean = -0.2;
      p.mouth = Mouth::Open;
      break;
    default:
      p.x = 24;
      p.yaw = -0.6;
      p.eyes = Eyes::Happy;
      p.arm = {1.2, 1.2};
      s.props.push_back({PropKind::Heart, 12, 22, 1.0, 0, Hex(0xff6f91)});
      break;
  }
  return s;
}

// Slot 5: the moving pair, a tumble down the slope.
void RollSetOff(Shot&, Pose& p) {
  // Adds no props, so the Shot stays unnamed. It remains in the signature because TravelShot takes
  // this function along with the two below.
  p.crouch = 0.6;
  p.eyes = Eyes::Closed;
}

void RollTravel(Shot& s, Pose& p, int j) {
  p.tuck = true;
  // A quarter turn per step, so four steps make a full tumble. Tuck removes feet and wings,
  // leaving a round shape to roll.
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

// Chooses the builder for a slot. Flight and Song read fixed tables without checking i, so the
// image counts of slots 1 and 3 must not exceed 8 and 6. Any slot above 4 gets the roll.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Flight(i);
    case 2:
      return Doze(i);
    case 3:
      return Song(i);
    case 4:
      return Peck(i);
    default:
      return TravelShot(i, g.count, {RollSetOff, RollTravel, RollArrive});
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

// Everything random comes from the one rng passed in. Adding or removing a draw shifts the
// sequence and so moves all that is placed after it.
void SpringMeadow(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x6fb8f0)}, {0.6, Hex(0xb8e2fa)}, {1, Hex(0xe8f6ff)}}, 230);
  Glow(cr, 540, 60, 120, Hex(0xfff8d0), 0.8);
  cairo_arc(cr, 540, 60, 26, 0, 2 * kPi);
  Fill(cr, Hex(0xfffbe8));
  for (int i = 0; i < 9; ++i)
    Cloud(cr, rng, rng.Range(20, 620), rng.Range(30, 170), rng.Range(70, 150), Hex(0xffffff),
          Hex(0xd4e6f6));
  for (int i = 0; i < 14; ++i)
    FlyingBird(cr, rng.Range(30, 610), rng.Range(30, 190), rng.Range(0.6, 1.3), Hex(0x4a5a7a));
  // A kite on a string.
  cairo_move_to(cr, 150, 70);
  cairo_line_to(cr, 165, 92);
  cairo_line_to(cr, 150, 120);
  cairo_line_to(cr, 135, 92);
  cairo_close_path(cr);
  Fill(cr, Hex(0xff6a6a));
  Line(cr, 150, 70, 150, 120, Hex(0xffe07a), 1.5);
  cairo_move_to(cr, 150, 120);
  cairo_curve_to(cr, 170, 180, 200, 220, 250, 300);
  Stroke(cr, Hex(0xffffff), 0.8);
  const Ridge far(rng, 18, 260), mid(rng, 22, 200), near(rng, 14, 160);
  Land(cr, far, 215, Hex(0x8fb8d8), Hex(0xa8cce0));
  Land(cr, mid, 250, Hex(0x8fd070), Hex(0x6bb850));
  for (int i = 0; i < 12; ++i) {
    const double x = rng.Range(0, 640);
    // Subtracting mid(x) makes the trees follow the hill. The 258 is 8 more than the 250 given to
    // Land, and up to 10 is added, so trunks start a little below the crest line.
    RoundTree(cr, rng, x, 258 - mid(x) + rng.Range(0, 10), rng.Range(22, 34), Hex(0x4e9e48),
              Hex(0x6a4a30));
  }
  Land(cr, near, 300, Hex(0x7cc85a), Hex(0x4f9a3a));
  // Birdhouses on poles.
  for (int i = 0; i < 3; ++i) {
    // Poles stand near x 90, 320 and 550, each shifted by up to 20. All parts are measured from
    // the foot g: the pole ends at g - 70, exactly where the box begins, and the roof overlaps the
    // box by 2.
    const double x = 90 + i * 230 + rng.Range(-20, 20), g = 320 - near(x);
    cairo_rectangle(cr, x - 2, g - 70, 4, 70);
    Fill(cr, Hex(0x7a5230));
    cairo_rectangle(cr, x - 12, g - 92, 24, 22);
    Fill(cr, Hex(0xf2c46a));
    cairo_move_to(cr, x - 16, g - 90);
    cairo_line_to(cr, x, g - 104);
    cairo_line_to(cr, x + 16, g - 90);
    cairo_close_path(cr);
    Fill(cr, Hex(0xd0503a));
    cairo_arc(cr, x, g - 82, 4, 0, 2 * kPi);
    Fill(cr, Hex(0x3a2418));
  }
  // Comes after the poles so that blades and flowers can cover their feet.
  Grass(cr, rng, 270, 480, Hex(0x3e8a30), Hex(0x9ee070), 5200, 7);
  Flowers(cr, rng, 290, 480, 420,
          {Hex(0xffffff), Hex(0xffd0e0), Hex(0xff8fb0), Hex(0xfff07a), Hex(0xc8a8ff)}, 1.3);
  for (int i = 0; i < 16; ++i)
    Butterfly(cr, rng.Range(10, 630), rng.Range(240, 470), rng.Range(1.2, 2.2),
              rng.Chance(0.5) ? Hex(0xffb347) : Hex(0x8fd0ff));
}

void SunsetTreetops(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x3a3a8a)}, {0.35, Hex(0xb05a9a)}, {0.65, Hex(0xff9a6a)}, {1, Hex(0xffd890)}},
      330);
  // The glow and the disc below share the centre (320, 300) and must be moved together.
  Glow(cr, 320, 300, 260, Hex(0xffe0a0), 0.9);
  cairo_arc(cr, 320, 300, 46, 0, 2 * kPi);
  Fill(cr, Hex(0xfff0c0));
  for (int i = 0; i < 10; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(40, 250), rng.Range(80, 180), Hex(0xffb8a0),
          Hex(0xc0708a));
  Stars(cr, rng, 40, 0, 90, Hex(0xfff0e0));
  for (int i = 0; i < 18; ++i)
    FlyingBird(cr, rng.Range(20, 620), rng.Range(60, 260), rng.Range(0.8, 1.6), Hex(0x3a2440));
  // Far forest silhouette.
  const Ridge far(rng, 12, 90), near(rng, 16, 140);
  Land(cr, far, 330, Hex(0x6a3a5a), Hex(0x4a2a48));
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Range(0, 640);
    // Circles centred 4 below the crest with radius 10 to 22 stand 6 to 18 above it, turning the
    // smooth ridge into a line of treetops.
    cairo_arc(cr, x, 330 - far(x) + 4, rng.Range(10, 22), 0, 2 * kPi);
    Fill(cr, Hex(0x5a3050));
  }
  Land(cr, near, 400, Hex(0x3e2440), Hex(0x2a1830));
  // Big branches across the front with leaves, nests and berries.
  for (int b = 0; b < 4; ++b) {
    const double y = 300 + b * 50 + rng.Range(-10, 10);
    const bool from_left = b % 2 == 0;
    // Branches start 10 outside the picture, so no cut end shows at the border. Even ones grow
    // from the left and odd ones from the right.
    const double x0 = from_left ? -10 : 650,
                 x1 = from_left ? rng.Range(380, 520) : rng.Range(120, 260);
    cairo_move_to(cr, x0, y + 14);
    cairo_curve_to(cr, (x0 + x1) / 2, y - 10, (x0 + x1) / 2, y + 20, x1, y);
    Stroke(cr, Hex(0x4a2a20), 13 - b);
    cairo_move_to(cr, x0, y + 12);
    cairo_curve_to(cr, (x0 + x1) / 2, y - 12, (x0 + x1) / 2, y + 18, x1, y - 2);
    Stroke(cr, Hex(0x7a4a34), 4);
    for (int l = 0; l < 60; ++l) {
      // t runs from the root to the tip for both directions, because x1 - x0 is negative for
      // branches from the right. The height scatters around y, not around the curve itself.
      const double t = rng.Unit(), lx = x0 + (x1 - x0) * t, ly = y + rng.Range(-26, 22);
      EllipsePath(cr, lx, ly, rng.Range(5, 9), rng.Range(2.5, 4), rng.Range(-1, 1));
      Fill(cr, Mix(Hex(0x3a6a30), Hex(0xa8c860), rng.Unit()));
    }
    for (int k = 0; k < 10; ++k) {
      const double t = rng.Unit();
      cairo_arc(cr, x0 + (x1 - x0) * t, y + rng.Range(-4, 14), 3, 0, 2 * kPi);
      Fill(cr, Hex(0xe0304a));
    }
    if (b != 1) {
      // Staying between 0.4 and 0.8 of the length keeps the nest away from both the border and the
      // thin tip.
      const double nx = x0 + (x1 - x0) * rng.Range(0.4, 0.8);
      EllipsePath(cr, nx, y - 6, 22, 10);
      Fill(cr, Hex(0x8a6038));
      for (int s = 0; s < 14; ++s)
        Line(cr, nx - 22 + s * 3, y - 10 + rng.Range(-3, 3), nx - 16 + s * 3, y - 2, Hex(0xc09058),
             1.2);
      for (int e = 0; e < 3; ++e) {
        EllipsePath(cr, nx - 8 + e * 8, y - 14, 4.5, 5.5);
        Fill(cr, Hex(0xa8d8f0));
      }
    }
  }
  Stars(cr, rng, 60, 300, 480, Hex(0xfff2a0));  // fireflies
}

// The order of the two backgrounds matters: main.cpp writes the first as Image1.png and the second
// as Image2.png.
constexpr CharacterArt kTorvane{kCenter, Draw, Plan, {SpringMeadow, SunsetTreetops}};

}  // namespace

// The object has static storage, so the reference stays valid for the whole run.
const CharacterArt& Torvane() { return kTorvane; }

}  // namespace artgen
