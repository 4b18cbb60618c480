// Kestrow: a plump brown mole with round spectacles, a pink snout and big pink
// digging hands. Actions: scratching at the ground, digging up a carrot,
// burrowing into its molehill, and tunnelling away under a moving mound.
// Backgrounds: a vegetable patch, and the tunnels underground.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

// Draws one character from a pose, plans its animation frames and paints its two backdrops. Plan
// turns a slot and a frame number into a Shot, which holds the pose and the props around it; Draw
// later sees only the pose, so a prop cannot change how the figure is painted. Depth comes from
// paint order alone: whatever is painted later covers what came before. The backdrops take their
// variety from the Rng passed in, so adding or removing one draw shifts the values that later
// steps receive.
constexpr Rgb kFur = Hex(0x6e4c3a), kBelly = Hex(0xa8806a), kPink = Hex(0xff9fae),
              kGlass = Hex(0xd8f0ff), kRim = Hex(0xd4a23a), kEarth = Hex(0x8a5a34),
              kCarrot = Hex(0xff8a1f), kGreen = Hex(0x5fb03a);
constexpr double kCenter = 17;

// Moves the origin to the end of the arm and turns it, so that local +x points away from the arm.
// The three claws start inside the palm, at x 3 or 3.5, and end beyond it at 5.2, fanning from y
// -2 to 2. The save and restore pair keeps the turn from reaching later shapes.
void Hand(cairo_t* cr, double x, double y, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  EllipsePath(cr, 0, 0, 4.2, 3.2);
  FillInk(cr, kPink);
  for (int c = -1; c <= 1; ++c) Line(cr, 3 + 0.5 * std::abs(c), c * 1.6, 5.2, c * 2.0, kInk, 1.0);
  cairo_restore(cr);
}

// Paints from back to front: feet, far tail, far arms, body, belly or sheen, face, near tail, near
// arms. The sign of t.Near decides whether a part goes before or after the body. A tucked pose
// leaves out feet and arms.
void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  // The body, face, tail and arms all hang on cy, so a bob moves them as one. The feet take their
  // place from FootAt instead.
  const double cy = -16 + p.bob;
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 6, 4);
      Blob(cr, f.x + t.X(0, 1.5), f.y - 1, 3.8, 2.3, kPink);
    }
  // Short tail at the back.
  auto tail = [&] { Blob(cr, t.X(kPi, 13), cy + 9, 2.2, 1.8, kPink); };
  // This test and the >= 0 test after the face complement each other, so the tail is painted once
  // for every yaw, also when Near is exactly 0.
  if (t.Near(kPi) < 0) tail();
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 12.5), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    // dx and dy have no value before this call and are read right after it, so ArmVector has to
    // set both. The hand reuses them for its angle, which keeps the claws in line with the arm.
    ArmVector(p.arm[std::size_t(k)], sx, 7, dx, dy);
    Limb(cr, x, cy + 1, x + dx, cy + 1 + dy, 4.5, kFur);
    Hand(cr, x + dx, cy + 1 + dy, std::atan2(dy, dx));
  };
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  // A pear-shaped body that is also the head.
  cairo_move_to(cr, 0, cy - 17);
  // The outline mirrors itself around x = 0, so it stays the same at every yaw and only the
  // details on it shift. The lower curve reaches cy + 12.75 halfway along, not cy + 15, because a
  // Bezier curve stays inside its control points.
  cairo_curve_to(cr, 10, cy - 17, 15, cy - 2, 14.5, cy + 6);
  cairo_curve_to(cr, 14, cy + 15, -14, cy + 15, -14.5, cy + 6);
  cairo_curve_to(cr, -15, cy - 2, -10, cy - 17, 0, cy - 17);
  cairo_close_path(cr);
  FillInk(cr, kFur);
  if (t.Front()) {
    // The belly narrows as the mole turns but keeps at least 0.4 of its width: 7.5 when facing the
    // viewer, 3 near the side view.
    EllipsePath(cr, t.X(0, 7), cy + 7, 7.5 * std::fmax(0.4, t.Near(0)), 6);
    Fill(cr, kBelly);
  } else {
    // Velvet sheen on the back.
    cairo_move_to(cr, -6, cy - 8);
    cairo_curve_to(cr, -3, cy - 12, 3, cy - 12, 6, cy - 8);
    Stroke(cr, Shade(kFur, 1.25), 1.5);
  }
  // The limit of -0.1 keeps the snout in view a little past the side view. Near is negative there,
  // so n is held at 0 before it scales any width.
  if (t.Near(0) > -0.1) {
    const double n = std::fmax(0.0, t.Near(0));
    // Spectacles, then the snout in front.
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.42 : 0.42;
      // Each lens is tested by itself, so a turned head can show one lens while the other is
      // already out of sight.
      if (t.Near(az) < 0.05) continue;
      const double ex = t.X(az, 10.5), ey = cy - 7;
      // The floor of 0.35 keeps a lens readable at the edge: with Near at 0.1 it is 1.19 wide
      // instead of 0.34.
      EllipsePath(cr, ex, ey, 3.4 * std::fmax(0.35, t.Near(az)), 3.4);
      SetColor(cr, kGlass);
      // Filling with preserve keeps the path, so the rim is stroked along the same outline. A
      // plain cairo_fill would clear it and leave nothing to stroke.
      cairo_fill_preserve(cr);
      Stroke(cr, kRim, 1.4);
      DrawEye(cr, ex, ey, 1.0, 1.3, p.eyes, t.Near(az));
    }
    Line(cr, t.X(-0.12, 10.5), cy - 7.5, t.X(0.12, 10.5), cy - 7.5, kRim, 1.2);
    // The snout slides up to 4 further toward the side the mole turns to, the nose tip goes 2
    // beyond that and the mouth stays 1 behind. Together this gives a profile; at yaw 0 all the
    // shifts are 0.
    const double sx = t.X(0, 11) + s * 4;
    Blob(cr, sx, cy - 1.5, 4.2 * std::fmax(0.6, n), 3, kPink);
    Blob(cr, sx + s * 2, cy - 2.2, 1.5, 1, Shade(kPink, 0.7));
    DrawMouth(cr, sx - s, cy + 2.8, 3.5, p.mouth, n);
  }
  if (t.Near(kPi) >= 0) tail();
  // Near arms come last, so raised hands pass in front of the face and belly.
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

// Adds count stones in a row centred near x, 5 apart, at three heights. A count of 0 adds none,
// which Burrow uses for its last stage.
void Dirt(Shot& s, double x, double y, int seed, int count) {
  for (int n = 0; n < count; ++n) {
    // A repeatable scatter value from 0 to 10/11: the remainder is taken on integers, then divided
    // as a double. Seed 1 gives 7/11, 1/11 and 6/11 for the first three stones. The seed must not
    // be negative, or the remainder could be too.
    const double a = (seed * 7 + n * 5) % 11 / 11.0;
    s.props.push_back({PropKind::Stone, x + (n - count / 2.0) * 5 + a * 3, y - (n % 3) * 5 - a * 4,
                       0.8 + a * 0.4, 0, n % 2 ? kEarth : Shade(kEarth, 0.8)});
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
  // Stage 0 holds both arms at 0.9, then stages 1 and 2 lower one arm each, so the paws scratch in
  // turn.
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
  // The conditions overlap on purpose of the stages: the crouch spans 1 to 4, while the
  // alternating arms and flying dirt cover only 2 and 3.
  if (i >= 1 && i <= 4) p.crouch = 0.3;
  if (i >= 2 && i <= 3) {
    p.arm = {i == 2 ? 1.0 : 0.3, i == 2 ? 0.3 : 1.0};
    Dirt(s, 6, 44, i, 4);
  }
  s.props.push_back({PropKind::Mound, 14, 61, 0.7, 0, kEarth, true});
  // The carrot's leaves peek out, then it comes up in the mole's hands.
  if (i <= 3) {
    // The leaves stand in the ground up to frame 3. From frame 4 a second pair moves with the
    // carrot, so no frame shows both pairs or neither.
    s.props.push_back({PropKind::Leaf, 13, 50, 1.0, -1.2, kGreen, true});
    s.props.push_back({PropKind::Leaf, 17, 50, 1.0, -1.9, kGreen, true});
  }
  if (i == 4) {
    p.arm = {0.9, 0.9};
    p.lean = -0.2;
    p.mouth = Mouth::O;
    s.props.push_back({PropKind::Drop, 40, 20, 0.8, 0, Hex(0xbfe6ff)});
  }
  if (i >= 5) {
    p.arm = {i == 7 ? 1.1 : 1.7, i == 7 ? 1.1 : 1.7};
    p.eyes = Eyes::Happy;
    p.mouth = i == 7 ? Mouth::Open : Mouth::Grin;
    p.stretch = i == 5 ? 0.3 : 0;
  }
  s.pose = p;
  if (i >= 4) {
    // The carrot's place by frame: (20, 44) at the tug, (32, 8) when it is held up, (32, 12) one
    // frame later and (32, 38) at the bite. Leaves and root are both placed from it, so they move
    // together.
    const double cx = i == 4   ? 20
                      : i == 7 ? 32
                               : 32,
                 cy = i == 4   ? 44
                      : i == 7 ? 38
                               : 8 + (i - 5) * 4;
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
  // The frames are shown from 3 down to 0, so k turns i around and counts in story order. Frame 0
  // is therefore the deepest stage, with a sink of 25.
  const int k = 3 - i;
  p.yaw = kWalkYaw[3];
  p.sink = k == 0 ? 0 : k == 1 ? 6 : k == 2 ? 18 : 25;
  p.arm = {k == 1 ? 1.4 : 0.4, k == 1 ? 1.4 : 0.4};
  p.eyes = k == 3 ? Eyes::Happy : Eyes::Open;
  // Hole and mound appear only once digging begins; at stage 0 the mole stands on unbroken ground.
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
  // No figure is shown while under way, so the pose parameter is unnamed and only props tell the
  // story. The parity of j swaps the mound between 1.3 and 1.4 and shifts the dirt by 3, which
  // makes it jolt along.
  s.figure = false;
  s.props.push_back({PropKind::Mound, 34, 64, 1.3 + 0.1 * (j % 2), 0, kEarth});
  Dirt(s, 26 - j % 2 * 3, 54, j, 3);
  for (int t = 0; t < 3; ++t)
    s.props.push_back({PropKind::Stone, 6.0 - t * 6, 62.0 - t * 2, 0.7, 0, kEarth, true});
}

void TunnelArrive(Shot& s, Pose& p) {
  p.sink = 0;
  p.arm = {1.7, 1.7};
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Grin;
  s.props.push_back({PropKind::Mound, 32, 66, 1.5, 0, kEarth, true});
  Dirt(s, 30, 26, 5, 4);
}

// Slots 0 to 3 have their own planners and every other value falls to the travel case. TravelShot
// takes its three stages in the order set off, under way, arrive.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Scratch(i);
    case 2:
      return Carrot(i);
    case 3:
      return Burrow(i);
    default:
      return TravelShot(i, g.count, {TunnelSetOff, TunnelTravel, TunnelArrive});
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

void VegetablePatch(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x9ad0f4)}, {1, Hex(0xe8f6ff)}}, 150);
  for (int i = 0; i < 6; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 100), rng.Range(60, 130), Hex(0xffffff),
          Hex(0xd0e4f4));
  const Ridge hills(rng, 10, 240);
  Land(cr, hills, 140, Hex(0x9ad070), Hex(0x7ab850));
  for (int i = 0; i < 8; ++i)
    RoundTree(cr, rng, rng.Range(0, 640), 150, rng.Range(18, 28), Hex(0x4e9e48), Hex(0x6a4a30));
  // A shed and a scarecrow at the back.
  House(cr, rng, 500, 175, 70, 40, Hex(0xa8784a), Hex(0x6a4a3a), Hex(0x3a3a4a), false);
  Line(cr, 120, 190, 120, 130, Hex(0x7a5230), 3);
  Line(cr, 96, 150, 144, 150, Hex(0x7a5230), 3);
  cairo_arc(cr, 120, 124, 9, 0, 2 * kPi);
  Fill(cr, Hex(0xf0d8a0));
  cairo_rectangle(cr, 108, 140, 24, 26);
  Fill(cr, Hex(0x5a7ad8));
  // Three points are enough for the hat, since a cairo fill closes an open shape itself. Its brim
  // at y 118 overlaps the head, whose top is at 115.
  cairo_move_to(cr, 106, 118);
  cairo_line_to(cr, 134, 118);
  cairo_line_to(cr, 120, 106);
  Fill(cr, Hex(0xd8b040));
  // Furrows of soil in perspective, each row with its crop.
  VerticalGradient(cr, {{0, Hex(0x8a5a34)}, {1, Hex(0x6a4028)}}, 175, 480);
  for (int row = 0; row < 11; ++row) {
    // The squared term widens the gaps toward the viewer: row 0 lies at y 180 with scale 0.5, row
    // 1 at 186.4, row 10 at 460 with scale 2.1.
    const double y = 180 + row * row * 2.4 + row * 4, s = 0.5 + row * 0.16;
    cairo_rectangle(cr, 0, y + 8 * s, 640, 5 * s);
    Fill(cr, Hex(0x5a3820));
    const int crop = row % 4;
    // The spacing grows with the row's scale, from 13 to 54.6, and the random start keeps plants
    // of neighbouring rows from lining up.
    for (double x = rng.Range(0, 20); x < 650; x += 26 * s) {
      switch (crop) {
        case 0:  // cabbages
          cairo_arc(cr, x, y, 9 * s, 0, 2 * kPi);
          Fill(cr, Hex(0x6ab85a));
          cairo_arc(cr, x, y - 1 * s, 5.5 * s, 0, 2 * kPi);
          Fill(cr, Hex(0xa8e08a));
          break;
        case 1:  // carrot tops
          for (int l = -1; l <= 1; ++l)
            Line(cr, x, y + 6 * s, x + l * 5 * s, y - 8 * s, Hex(0x4f9a3a), 2 * s);
          EllipsePath(cr, x, y + 7 * s, 3 * s, 2 * s);
          Fill(cr, Hex(0xff8a1f));
          break;
        case 2:  // tomatoes on stakes
          Line(cr, x, y + 8 * s, x, y - 16 * s, Hex(0x9a7a50), 1.5 * s);
          cairo_arc(cr, x, y - 6 * s, 7 * s, 0, 2 * kPi);
          Fill(cr, Hex(0x4f9a3a));
          for (int t = 0; t < 3; ++t) {
            cairo_arc(cr, x - 4 * s + t * 4 * s, y - 4 * s + (t % 2) * 4 * s, 2.4 * s, 0, 2 * kPi);
            Fill(cr, Hex(0xe83a3a));
          }
          break;
        default:  // pumpkins and leaves
          EllipsePath(cr, x, y + 2 * s, 8 * s, 6 * s);
          Fill(cr, rng.Chance(0.4) ? Hex(0xf08a2a) : Hex(0x4f9a3a));
          break;
      }
    }
  }
  Scatter(cr, rng, 300, 0, 175, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    EllipsePath(c, x, y, 1 + d * 2.5, 0.7 + d * 1.5);
    Fill(c, r.Chance(0.5) ? Hex(0xa87850) : Hex(0x4a2a18));
  });
  // A few molehills and a watering can.
  for (int m = 0; m < 5; ++m) {
    // Lower on the picture means nearer, so the scale runs from 0.6 at y 260 to 1.65 at y 470.
    const double x = rng.Range(20, 620), y = rng.Range(260, 470), s = 0.6 + (y - 260) / 200;
    EllipsePath(cr, x, y, 16 * s, 7 * s);
    Fill(cr, Hex(0x5a3820));
    // With y pointing down, the arc from kPi to 2 kPi is the upper half of the circle, a dome on
    // the dark ellipse.
    cairo_arc(cr, x, y, 10 * s, kPi, 2 * kPi);
    Fill(cr, Hex(0x7a4a2a));
  }
}

void Underground(cairo_t* cr, Rng& rng) {
  // A strip of garden on top, then layers of earth with tunnels and treasures.
  Sky(cr, {{0, Hex(0x9ad0f4)}, {1, Hex(0xd8f0ff)}}, 70);
  // The turf under the grass reaches down to the earth.
  VerticalGradient(cr, {{0, Hex(0x5a9a3a)}, {1, Hex(0x3e7a2a)}}, 68, 79);
  Grass(cr, rng, 60, 80, Hex(0x3e8a30), Hex(0x9ee070), 900, 10);
  for (int f = 0; f < 30; ++f)
    Flower(cr, rng.Range(0, 640), rng.Range(50, 72), 2.5,
           rng.Chance(0.5) ? Hex(0xffffff) : Hex(0xffd84a), Hex(0xffa030));
  // Painted after the grass and flowers, so the soil hides whatever of them hangs below y 78.
  VerticalGradient(
      cr, {{0, Hex(0x8a5a34)}, {0.4, Hex(0x6a4028)}, {0.7, Hex(0x5a3a2a)}, {1, Hex(0x3a2a24)}}, 78,
      480);
  for (int band = 0; band < 5; ++band) {
    const Ridge r(rng, 6, 160);
    const double y = 140 + band * 70;
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= 640; x += 8) cairo_line_to(cr, x, y - r(x));
    Stroke(cr, Hex(0x2a1a14), 1.5, 0.4);
  }
  // Roots reaching down.
  for (int root = 0; root < 16; ++root) {
    double x = rng.Range(0, 640), y = 78;
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 8; ++k) {
      // Each root wanders sideways but only ever goes down, and ends between y 142 and 238 after
      // its eight steps.
      x += rng.Range(-14, 14);
      y += rng.Range(8, 20);
      cairo_line_to(cr, x, y);
    }
    Stroke(cr, Hex(0xc8a070), rng.Range(1, 3));
  }
  // Tunnels with little rooms.
  for (int t = 0; t < 4; ++t) {
    const double y = 150 + t * 80;
    cairo_move_to(cr, -20, y);
    // The curve runs from x -20 to 660, so the tunnel's ends lie outside the 640 wide picture.
    cairo_curve_to(cr, 160, y + rng.Range(-40, 40), 460, y + rng.Range(-40, 40), 660,
                   y + rng.Range(-20, 20));
    Stroke(cr, Hex(0x2a1810), 26);
    cairo_move_to(cr, -20, y);
    cairo_curve_to(cr, 160, y + rng.Range(-40, 40), 460, y + rng.Range(-40, 40), 660,
                   y + rng.Range(-20, 20));
    Stroke(cr, Hex(0x4a2e1c), 20);
  }
  for (int room = 0; room < 3; ++room) {
    const double x = 110 + room * 210, y = 200 + room * 70;
    EllipsePath(cr, x, y, 54, 30);
    // The same brown as the inner tunnel stroke, so a room merges with a tunnel it touches.
    Fill(cr, Hex(0x4a2e1c));
    Glow(cr, x, y - 10, 50, Hex(0xffc860), 0.4);
    cairo_rectangle(cr, x - 30, y + 4, 24, 14);
    Fill(cr, Hex(0xa86a3a));
    cairo_arc(cr, x + 20, y + 6, 8, 0, 2 * kPi);
    Fill(cr, Hex(0xe8d0a0));
    Line(cr, x + 10, y - 22, x + 10, y - 10, Hex(0x2a1810), 1);
    cairo_arc(cr, x + 10, y - 8, 3, 0, 2 * kPi);
    Fill(cr, Hex(0xfff0a0));
  }
  // Stones, gems, fossils and worms.
  Scatter(cr, rng, 240, 0, 90, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    EllipsePath(c, x, y, r.Range(3, 9), r.Range(2, 6), r.Range(0, kPi));
    Fill(c, Mix(Hex(0x9a8a7a), Hex(0x6a5a50), r.Unit()));
  });
  Scatter(cr, rng, 26, 0, 120, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    const Rgb gems[4] = {Hex(0x5ad8ff), Hex(0xff5a9a), Hex(0x8aff6a), Hex(0xffd84a)};
    // The argument 4 has to match the size of the gems array it indexes.
    const Rgb g = gems[r.Int(4)];
    cairo_move_to(c, x, y - 6);
    cairo_line_to(c, x + 5, y);
    cairo_line_to(c, x, y + 6);
    cairo_line_to(c, x - 5, y);
    cairo_close_path(c);
    Fill(c, g);
    Line(c, x - 2, y - 2, x, y - 4, Hex(0xffffff), 1);
  });
  Scatter(cr, rng, 18, 0, 100, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_move_to(c, x, y);
    cairo_curve_to(c, x + 5, y - 5, x + 9, y + 5, x + 15, y + r.Range(-3, 3));
    Stroke(c, Hex(0xf0909a), 3);
  });
  Scatter(cr, rng, 8, 0, 300, 640, 480, [](cairo_t* c, Rng&, double x, double y, double) {
    for (int k = 0; k < 4; ++k) {
      cairo_arc(c, x, y, 3 + k * 3, 0, kPi * 1.5);
      Stroke(c, Hex(0xd8c8a8), 1.2);
    }
  });
}

// The order matters here: kCenter, the draw function, the planner, then the two backdrops.
constexpr CharacterArt kKestrow{kCenter, Draw, Plan, {VegetablePatch, Underground}};

}  // namespace

const CharacterArt& Kestrow() { return kKestrow; }

}  // namespace artgen
