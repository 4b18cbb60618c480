// Orlinde: a blue-grey tabby cat with a white chest and muzzle, pink nose and
// a long curling tail. Five poses to a walking step. Actions: zoomies, watching
// with a swishing tail, washing, batting at a butterfly, playing with yarn, a
// leap at a bird, a loaf and nap, rearing up, and a great yawn.
// Backgrounds: rooftops with chimneys and bunting, and a cottage garden.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

// kStripe does more than the stripes: it also colours the tail tip and the backs of the ears, so a
// change here shows up there too.
constexpr Rgb kFur = Hex(0x8c9bc0), kStripe = Hex(0x5e6a8e), kWhite = Hex(0xf7f4f0),
              kPink = Hex(0xff9fb5), kYarn = Hex(0xe8506a);
constexpr double kCenter = 16;

// swish comes from extra2 and slides the tip sideways. The tip sits 10 + 8 * swish units out from
// the root: 0 gives 10, 1 gives 18 and -1.2 gives 0.4, almost straight above the root.
void Tail(cairo_t* cr, const Pose& p, double cy) {
  const Turn t{p.yaw};
  const double x = t.X(kPi, 8);
  // Picks the side the tail curls to. When the root is within half a unit of the middle, as in a
  // straight view from behind, the sign would be meaningless, so it falls back to the right.
  const double sx = x >= 0.5 ? 1 : x <= -0.5 ? -1 : 1;
  const double swish = p.extra2;
  cairo_move_to(cr, x, cy + 4);
  cairo_curve_to(cr, x + sx * 10, cy + 2, x + sx * (6 + swish * 6), cy - 12,
                 x + sx * (10 + swish * 8), cy - 18);
  Stroke(cr, kInk, 6.4);
  // The same curve is laid again for the fur. The wide ink stroke below it shows as an outline of
  // (6.4 - 3.6) / 2 = 1.4 units on each side, so the two curves must stay identical.
  cairo_move_to(cr, x, cy + 4);
  cairo_curve_to(cr, x + sx * 10, cy + 2, x + sx * (6 + swish * 6), cy - 12,
                 x + sx * (10 + swish * 8), cy - 18);
  Stroke(cr, kFur, 3.6);
  Blob(cr, x + sx * (10 + swish * 8), cy - 18, 2.2, 2.2, kStripe);
}

// Paints back to front with no depth test, so the order of the blocks decides what hides what.
// Heights are negative because y grows downward. The pose's extra stretches the cat upward: the
// head rises 6 units for each unit of it, and the body ellipse grows 3 taller.
void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  const double cy = -11 + p.bob, hy = -27 + p.bob + (p.sit ? 2 : 0) - p.extra * 6;
  // The tail is drawn exactly once: before the body when the cat's back is turned away from the
  // viewer, otherwise at the very end, over body and head.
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
    // The chest patch narrows as the cat turns, but its half width stays at 2 or more. Its centre
    // moves up by as much as its radius grows, so the lower edge stays at cy + 8 for any extra and
    // only the top climbs.
    EllipsePath(cr, t.X(0, 5), cy + 1 - p.extra * 2, 5 * std::fmax(0.4, t.Near(0)),
                7 + p.extra * 2);
    Fill(cr, kWhite);
  } else {
    for (int b = 0; b < 3; ++b) Line(cr, -4, cy - 5 + b * 4, 4, cy - 4 + b * 4, kStripe, 1.5);
  }
  // Front paws (arms).
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -kPi / 2 : kPi / 2;
      // The arm swings outward on whichever side of the picture its shoulder falls, so it flips
      // when the cat turns round. The same index k selects both the shoulder angle and the entry
      // in p.arm.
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
    // An ear turned towards the viewer shows its pink inside; one turned away shows the darker
    // back.
    Fill(cr, t.Near(az) > 0 ? kPink : kStripe);
  }
  Blob(cr, 0, hy, 12, 10, kFur);
  // The clip keeps the stripes from spilling past the edge of the head. It has to be undone before
  // the face, because the whiskers reach beyond that ellipse, and the tail may still follow.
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
  // The limit lies a little below zero so that the muzzle still shows at the edge of the head just
  // past a side view. n is clamped at 0 to keep the widths built from it from turning negative.
  if (t.Near(0) > -0.1) {
    const double n = std::fmax(0.0, t.Near(0));
    const double mx = t.X(0, 9);
    Blob(cr, mx, hy + 4, 5.5 * std::fmax(0.5, n), 3.6, kWhite);
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.5 : 0.5;
      // Each eye is tested by its own angle, so the far one disappears first as the head turns.
      if (t.Near(az) > 0.1)
        DrawEye(cr, t.X(az, 10), hy - 1, 2, 2.8, p.eyes, t.Near(az), Hex(0x4c9a3a));
    }
    // Nose and mouth are pushed a further 1.5 * sin(yaw) beyond the muzzle's centre, which makes
    // the turn of the head easier to read.
    Blob(cr, mx + s * 1.5, hy + 1.8, 1.4, 1.0, kPink);
    DrawMouth(cr, mx + s * 1.5, hy + 3.8, 3.5, p.mouth, n);
    // Whiskers.
    for (int k = -1; k <= 1; k += 2)
      for (int w = 0; w < 2; ++w)
        Line(cr, mx + k * 4 * n, hy + 3 + w * 1.5, mx + k * (9 * n + 2), hy + 2 + w * 2.5, kInk,
             0.7);
  }
  if (!tail_behind) Tail(cr, p, cy);
}

constexpr Rgb kSpark = Hex(0xfff27a);

// i is first reduced to a step j of the run, which selects the pose, while the mirror flag depends
// on i and count. j must stay within 0 to 6, the range of kLift. Step 0 crouches, 1 takes off, 2
// to 4 gallop, 5 lands and 6 sits down pleased.
Shot Zoomies(int i, int count) {  // slot 1, the moving pair
  Shot s;
  s.mirror = TravelMirrored(i, count);
  const int j = TravelIndex(i, count);
  Pose& p = s.pose;
  p.yaw = 1.05;
  // Two bounds of height 12 with a low touch at 4 between them; the default case below gathers the
  // body at that middle step.
  constexpr double kLift[7] = {0, 3, 12, 4, 12, 2, 0};
  p.lift = kLift[j];
  switch (j) {
    case 0:
      p.crouch = 0.6;
      p.extra2 = 0.8;
      p.eyes = Eyes::Wide;
      break;
    case 1:
      p.crouch = 0.3;
      p.lean = 0.2;
      p.eyes = Eyes::Wide;
      break;
    case 5:
      p.crouch = 0.3;
      p.lean = -0.1;
      break;
    case 6:
      p.sit = true;
      p.arm = {0.2, 1.6};
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Open;
      s.props.push_back({PropKind::Sparkle, 50, 14, 0.8, 0, kSpark});
      break;
    // Steps 2 and 4 are the long, stretched bounds and step 3 is the gathered crouch between them.
    // The stride sign is -1, 1, -1, so the legs swap at each step.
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
  // i splits into a play and an image within it: i = 7 gives group 2, k = 1, the middle image of
  // the butterfly game.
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
      // Undoes the sitting set for every group before the switch, since this play is done
      // standing.
      p.sit = false;
      p.stretch = 0.35;
      // The arms come out as {1.9, 0.3}, {1.3, 1.3} and {0.3, 1.9}, in step with the butterfly,
      // which moves from x = 22 through 32 to 42.
      p.arm = {k == 0 ? 1.9 : k == 1 ? 1.3 : 0.3, k == 2 ? 1.9 : k == 1 ? 1.3 : 0.3};
      p.extra2 = (k - 1) * 0.8;
      s.props.push_back(
          {PropKind::Butterfly, 22.0 + k * 10, 2.0 + (k % 2) * 4, 0.9, k * 1.1, Hex(0x8fd6ff)});
      break;
    default:  // facing the viewer, batting a ball of yarn left and right
      // The yaw runs 0.65, 0.3, -0.05 while the ball rolls from x = 14 to 32 to 50. The paws
      // strike in the outer two images and rest in the middle one.
      p.yaw = 0.3 - (k - 1) * 0.35;
      p.arm = {k == 0 ? 1.2 : 0.3, k == 2 ? 1.2 : 0.3};
      p.eyes = Eyes::Wide;
      p.mouth = Mouth::Open;
      s.props.push_back({PropKind::Ball, 14.0 + k * 18, 56, 0.85, k * 1.4, kYarn});
      break;
  }
  return s;
}

// Everything is read from tables of five entries, so i must be 0 to 4. Image 0 crouches, image 2
// is the top of the leap and image 4 sits again, content.
Shot BirdLeap(int i) {  // slot 3: a leap high up and to the left, then down again
  Shot s;
  Pose& p = s.pose;
  struct K {
    double x, lift, yaw, lean, stretch;
  };
  constexpr K kKeys[5] = {{32, 0, kPi + 0.5, 0, 0},
                          {20, 22, kPi + 0.9, -0.3, 0.5},
                          {8, 34, -2.2, -0.5, 0.6},
                          {20, 12, -1.0, 0.2, 0.2},
                          {30, 0, -0.4, 0, 0}};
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
  // The feather appears at the top of the leap and sinks 11 units per image, from y = 24 at image
  // 2 to 46 at image 4.
  if (i >= 2)
    s.props.push_back({PropKind::Leaf, 14.0 + i * 3, 2.0 + i * 11, 0.8, i * 0.6, Hex(0xfff0e0)});
  if (i == 0) s.props.push_back({PropKind::Exclaim, 40, 6, 0.9, 0, Hex(0xffe14d)});
  return s;
}

Shot Loaf(int i) {  // slot 4, shown 4 3 2 1 2 1 2 1 0, image 0 held
  Shot s;
  Pose& p = s.pose;
  // The images are numbered backwards, so k counts the other way: k = 0 is the awake cat in image
  // 4 and k = 4 the sleeper in image 0, which is held. The playing order above therefore runs k =
  // 0 1 2 3 2 3 2 3 4.
  const int k = 4 - i;
  p.yaw = k == 0 ? kWalkYaw[2] : -0.3;
  if (k >= 1) {
    p.tuck = true;
    p.crouch = 0.55;
    p.sit = true;
  }
  p.eyes = k == 1 ? Eyes::Sleepy : k >= 2 ? Eyes::Closed : Eyes::Open;
  // k = 2 and k = 3 alternate in the playing order, so their opposite extra2 values make the tail
  // swish while the cat dozes off.
  if (k == 2) p.extra2 = 1;
  if (k == 3) {
    p.extra2 = -1;
    // Overrides the closed eyes chosen above for k >= 2, so the eyes blink between closed and
    // sleepy along with the tail.
    p.eyes = Eyes::Sleepy;
  }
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
  // The stretch upward starts at image 2 with 0.35 and reaches 1.05 at image 4, which lifts the
  // head by 6.3 units in Draw. The first two images raise just the arms and stance.
  p.extra = i >= 2 ? 0.35 * (i - 1) : 0;
  p.arm = {0.5 * i, 0.45 * i};
  p.mouth = i >= 3 ? Mouth::Open : Mouth::Smile;
  s.props.push_back(
      {PropKind::Leaf, 38, -8.0 + (i == 4 ? 3 : 0), 1.0, 0.6 + i * 0.1, Hex(0x7fc24a)});
  return s;
}

Shot Yawn(int i) {  // slot 6, shown 4 3 2 1 0 1 2 1 0, image 0 held: a great yawn and stretch
  Shot s;
  Pose& p = s.pose;
  // Reversed as in Loaf: k is the strength of the yawn, from 0 in image 4 to 4 in the held image
  // 0. The playing order gives k = 0 1 2 3 4 3 2 3 4, so the yawn eases off once and swells again.
  const int k = 4 - i;
  p.yaw = 0.4 - k * 0.05;
  p.sit = k >= 1;
  p.eyes = k == 0 ? Eyes::Open : k == 1 ? Eyes::Sleepy : Eyes::Closed;
  // The mouth grows in stages: a smile up to k = 1, round at 2 and 3, wide open at 4. Stretch and
  // arms join in at k = 2 and extra at k = 3.
  p.mouth = k >= 2 ? (k == 4 ? Mouth::Open : Mouth::O) : Mouth::Smile;
  p.stretch = k >= 2 ? 0.2 * (k - 1) : 0;
  p.extra = k >= 3 ? 0.3 * (k - 2) : 0;
  p.arm = {k >= 2 ? 0.6 * (k - 1) : 0.2, k >= 2 ? 0.6 * (k - 1) : 0.2};
  if (k == 4) s.props.push_back({PropKind::Bubble, 50, 6, 0.9, 0, Hex(0xe0ecff)});
  return s;
}

// Maps a slot to its action. The walk and the run take their geometry from g; the others have
// their image counts built in (twelve for Idle, five for the rest), so the slot layout must agree
// with them. Any slot above 5 yawns.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Zoomies(i, g.count);
    case 2:
      return Idle(i);
    case 3:
      return BirdLeap(i);
    case 4:
      return Loaf(i);
    case 5:
      return Rear(i);
    default:
      return Yawn(i);
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

// Painted from far to near on a 640 by 480 scene, each layer covering the feet of the one before.
// The random draws are taken along the way, so adding or moving one can change everything painted
// after it.
void Rooftops(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x1c2a5a)}, {0.55, Hex(0x6a5aa0)}, {1, Hex(0xf0a090)}}, 260);
  Stars(cr, rng, 150, 0, 160, Hex(0xfff6e0));
  cairo_arc(cr, 500, 90, 34, 0, 2 * kPi);
  Fill(cr, Hex(0xfff4d0));
  Glow(cr, 500, 90, 120, Hex(0xfff0c0), 0.4);
  for (int i = 0; i < 5; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(120, 220), rng.Range(90, 160), Hex(0xd8a0b0),
          Hex(0x9a78a8));
  // Far skyline.
  for (double x = -10; x < 650; x += rng.Range(20, 40)) {
    const double h = rng.Range(30, 90);
    // The towers run down to 270, past the end of the sky, and the house fronts that start at 250
    // then cover their bases.
    cairo_rectangle(cr, x, 260 - h, rng.Range(18, 36), h + 10);
    Fill(cr, Hex(0x4a3a6a));
    if (rng.Chance(0.5)) {
      cairo_rectangle(cr, x + 5, 260 - h + 8, 4, 5);
      Fill(cr, Hex(0xffd890));
    }
  }
  // House fronts behind the roofs, then tiled roofs in rows with chimneys,
  // antennas and windows.
  VerticalGradient(cr, {{0, Hex(0xc89a80)}, {1, Hex(0x7a5a58)}}, 250, 480);
  for (double y = 262; y < 480; y += 24)
    for (double x = rng.Range(0, 12); x < 640; x += 26) {
      cairo_rectangle(cr, x, y, 9, 12);
      Fill(cr, rng.Chance(0.55) ? Hex(0xffd890) : Hex(0x4a3a5a));
    }
  for (int row = 0; row < 4; ++row) {
    // Rows are 64 apart but each roof is 70 high, so the next row overlaps the last by 6. Roofs
    // 170 wide at a step of 128 overlap sideways too.
    const double top = 250 + row * 64;
    for (double x = -60 + row * 40; x < 680; x += 128) {
      const Rgb roof = row % 2 ? Hex(0xb8503a) : Hex(0x8a3a3a);
      cairo_move_to(cr, x, top + 70);
      cairo_line_to(cr, x + 40, top);
      cairo_line_to(cr, x + 130, top);
      cairo_line_to(cr, x + 170, top + 70);
      cairo_close_path(cr);
      Fill(cr, roof);
      for (int t = 0; t < 7; ++t)
        for (int k = 0; k < 12; ++k) {
          // Follows the slanted sides of the roof: each tile row starts 5.7 further left and is
          // 11.4 wider, twice as much, so both edges spread evenly. The last row starts at x + 5.8
          // and is 158.4 wide. Odd rows shift by 4 to stagger the tiles.
          const double ty = top + 6 + t * 9.5, tx = x + 40 - t * 5.7 + k * (90 + t * 11.4) / 12;
          cairo_arc(cr, tx + (t % 2) * 4, ty, 4.2, 0, kPi);
          Stroke(cr, Shade(roof, 0.75), 1.1);
        }
      // The chimney is 30 high but starts 26 above the ridge, so its foot sinks 4 units into the
      // roof and no gap shows.
      cairo_rectangle(cr, x + 100, top - 26, 14, 30);
      Fill(cr, Hex(0x9a6a5a));
      cairo_rectangle(cr, x + 97, top - 30, 20, 5);
      Fill(cr, Hex(0x7a4a3a));
      // Smoke puffs grow from radius 4 to 8.5 as they drift up and to the right.
      for (int p = 0; p < 4; ++p) {
        cairo_arc(cr, x + 106 + p * 4, top - 40 - p * 10, 4 + p * 1.5, 0, 2 * kPi);
        Fill(cr, Hex(0xc8c0e0), 0.3);
      }
      // A dormer window with warm light.
      cairo_rectangle(cr, x + 60, top + 20, 20, 18);
      Fill(cr, Hex(0xf4e0c0));
      cairo_rectangle(cr, x + 63, top + 23, 14, 12);
      Fill(cr, rng.Chance(0.7) ? Hex(0xffd070) : Hex(0x3a3a6a));
      Line(cr, x + 70, top + 23, x + 70, top + 35, Hex(0xf4e0c0), 1.2);
      Glow(cr, x + 70, top + 29, 24, Hex(0xffc860), 0.25);
      if (rng.Chance(0.6)) {
        Line(cr, x + 50, top, x + 50, top - 30, Hex(0x3a3a5a), 1.5);
        Line(cr, x + 42, top - 24, x + 58, top - 24, Hex(0x3a3a5a), 1.5);
        Line(cr, x + 44, top - 16, x + 56, top - 16, Hex(0x3a3a5a), 1.5);
      }
    }
  }
  // Bunting strung across and a few birds on the lines.
  for (int l = 0; l < 2; ++l) {
    const double y0 = 200 + l * 150;
    cairo_move_to(cr, 0, y0);
    cairo_curve_to(cr, 200, y0 + 40, 440, y0 + 40, 640, y0);
    Stroke(cr, Hex(0x2a2a3a), 1);
    for (int f = 0; f < 16; ++f) {
      // Puts each flag on the string. For this curve the height at t is y0 + 120 * t * (1 - t),
      // the same as the expression here, with a sag of 30 in the middle. x is taken as evenly
      // spaced, which is close: at t = 0.25 the curve is at 156 and the flag at 160. Change both
      // together.
      const double t = (f + 0.5) / 16, x = t * 640, y = y0 + 40 * 4 * t * (1 - t) * 0.75;
      cairo_move_to(cr, x - 6, y);
      cairo_line_to(cr, x + 6, y);
      cairo_line_to(cr, x, y + 11);
      cairo_close_path(cr);
      Fill(cr, f % 3 == 0 ? Hex(0xffd84a) : f % 3 == 1 ? Hex(0x7ad0ff) : Hex(0xff7aa8));
    }
  }
}

// Also layered from far to near: the lawn is painted after the wall and roses, so it covers
// whatever hangs below y = 260.
void CottageGarden(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x8ac8f0)}, {1, Hex(0xd8f0ff)}}, 200);
  for (int i = 0; i < 6; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 120), rng.Range(70, 140), Hex(0xffffff),
          Hex(0xd0e4f4));
  // A brick wall with climbing roses across the back.
  cairo_rectangle(cr, 0, 150, 640, 110);
  Fill(cr, Hex(0xc8745a));
  for (int r = 0; r < 11; ++r)
    for (int b = 0; b < 24; ++b) {
      // Bricks are 26 by 8 on a 28 by 10 grid, so the wall colour shows through as 2 unit joints.
      // Odd rows shift by half a brick, and starting at -14 keeps the left edge filled.
      cairo_rectangle(cr, b * 28 + (r % 2) * 14 - 14, 152 + r * 10, 26, 8);
      Fill(cr, Mix(Hex(0xd88a6a), Hex(0xb0604a), rng.Unit()));
    }
  for (int v = 0; v < 18; ++v) {
    const double x = rng.Range(0, 640);
    cairo_move_to(cr, x, 260);
    // Each bend is offset from the root x rather than from the last bend, so a stem stays within
    // 20 units of where it starts.
    for (int k = 0; k < 6; ++k) cairo_line_to(cr, x + rng.Range(-20, 20), 260 - k * 20);
    Stroke(cr, Hex(0x3f7a2c), 2);
  }
  for (int i = 0; i < 140; ++i) {
    const double x = rng.Range(0, 640), y = rng.Range(150, 260);
    EllipsePath(cr, x, y, 5, 3, rng.Range(0, kPi));
    Fill(cr, Hex(0x4f9a3a));
    if (rng.Chance(0.3))
      Flower(cr, x + 3, y - 2, 2.5, rng.Chance(0.5) ? Hex(0xff5a7a) : Hex(0xffb0c8), Hex(0xffe07a));
  }
  // Lawn, a stepping-stone path, flower beds and pots.
  VerticalGradient(cr, {{0, Hex(0x8ad060)}, {1, Hex(0x4f9a3a)}}, 260, 480);
  Grass(cr, rng, 260, 480, Hex(0x3e8a30), Hex(0xa8e070), 3600, 6);
  // The stones fake distance: from the first to the last they move down from y = 270 to 470 and
  // grow from 14 by 5 to 34 by 13, while the sine bends the path right, then left.
  for (int s2 = 0; s2 < 9; ++s2) {
    const double t = s2 / 8.0;
    EllipsePath(cr, 320 + std::sin(t * 4) * 60, 270 + t * 200, 14 + t * 20, 5 + t * 8);
    Fill(cr, Hex(0xc8c0b0));
  }
  for (int bed = 0; bed < 4; ++bed) {
    // The beds begin at x = 20, 150, 400 and 530, which leaves a gap from about 265 to 395 for the
    // path. Odd beds sit 90 lower.
    const double bx = bed < 2 ? 20 + bed * 130 : 400 + (bed - 2) * 130, by = 300 + (bed % 2) * 90;
    EllipsePath(cr, bx + 55, by, 60, 18);
    Fill(cr, Hex(0x7a5030));
    for (int f = 0; f < 26; ++f) {
      const double fx = bx + 10 + rng.Range(0, 90), fy = by - 8 + rng.Range(0, 14);
      Line(cr, fx, fy, fx, fy + 10, Hex(0x3f7a2c), 1.2);
      const Rgb petals[4] = {Hex(0xff7aa8), Hex(0xffd84a), Hex(0xb08aff), Hex(0xffffff)};
      Flower(cr, fx, fy - 4, 3.5, petals[rng.Int(4)], Hex(0xffe07a));
    }
  }
  for (int p = 0; p < 6; ++p) {
    const double x = 30 + p * 110 + rng.Range(-10, 10), y = 450 + rng.Range(-20, 10);
    cairo_move_to(cr, x - 14, y - 22);
    cairo_line_to(cr, x + 14, y - 22);
    cairo_line_to(cr, x + 10, y);
    cairo_line_to(cr, x - 10, y);
    cairo_close_path(cr);
    Fill(cr, Hex(0xd8704a));
    // Drawn after the pot and centred on its rim, so the leaves hide the straight top edge.
    Bush(cr, rng, x, y - 22, 16, Hex(0x4f9a3a));
    for (int f = 0; f < 4; ++f)
      Flower(cr, x + rng.Range(-10, 10), y - 32 + rng.Range(-6, 6), 3, Hex(0xff5a5a),
             Hex(0xffe07a));
  }
  Flowers(cr, rng, 270, 480, 160, {Hex(0xffffff), Hex(0xfff07a)}, 0.9);
  for (int i = 0; i < 10; ++i)
    Butterfly(cr, rng.Range(10, 630), rng.Range(120, 470), 1.8,
              rng.Chance(0.5) ? Hex(0xffb347) : Hex(0xc8a8ff));
}

// The entries are positional, and the order of the two backgrounds is the order in which users of
// the table see them.
constexpr CharacterArt kOrlinde{kCenter, Draw, Plan, {Rooftops, CottageGarden}};

}  // namespace

// Returns a reference to a constant with static lifetime, so callers may keep it and need not free
// it.
const CharacterArt& Orlinde() { return kOrlinde; }

}  // namespace artgen
