// Esmerod: a slim orange fox with a cream muzzle, dark socks and a big white-
// tipped tail. Actions: a pounce into leaves, curling up for a nap, sniffing a
// flower until it sneezes, chasing its own tail and bounding away.
// Backgrounds: an autumn forest, and an autumn village with pumpkins by the
// doors.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

constexpr Rgb kFur = Hex(0xf0873a), kCream = Hex(0xfff0d8), kSock = Hex(0x4a2c24),
              kEarIn = Hex(0xffc7a8);
// Height above the feet that DrawFigure tilts the fox around; it arrives there as art.center.
constexpr double kCenter = 18;

// The context is moved to the tail root and turned there, so the ellipse, which runs from 1 below
// the root to 21 above it, swings about its base. cy is the body centre from Draw, so the tail
// follows the body's bob.
void Tail(cairo_t* cr, const Pose& p, double cy) {
  const Turn t{p.yaw};
  double x = t.X(kPi, 9), sx = x >= 0 ? 1 : -1;
  // With the root near the middle, a tiny change of yaw would flip the sign and throw the tail to
  // the other side, so within 2 units it is fixed to the right.
  if (std::fabs(x) < 2) sx = 1;
  cairo_save(cr);
  cairo_translate(cr, x, cy + 4);
  // Tucking takes back 1.2 radians of the swing. In the deepest nap image extra is 2.0, which
  // gives 1.0 + 1.0 - 1.2 = 0.8 radians.
  cairo_rotate(cr, sx * (1.0 + p.extra * 0.5) - (p.tuck ? sx * 1.2 : 0));
  EllipsePath(cr, 0, -10, 5.5, 11);
  FillInk(cr, kFur);
  // The tip ellipse is wider than the tail, so it is cut to the tail's shape. The clip has to be
  // dropped before the final stroke, or the outline would lose its outer half.
  cairo_save(cr);
  EllipsePath(cr, 0, -10, 5.5, 11);
  cairo_clip(cr);
  EllipsePath(cr, 0, -20, 6, 5);
  Fill(cr, kCream);
  cairo_restore(cr);
  EllipsePath(cr, 0, -10, 5.5, 11);
  Stroke(cr, kInk, kLine);
  cairo_restore(cr);
}

// near tells how far the ear faces the viewer. It narrows the ear to no less than half width, and
// at 0 or below the inner triangle turns dark, as for an ear seen from behind. lean shifts the tip
// by 3 units per unit and leaves the base in place.
void Ear(cairo_t* cr, double x, double y, double lean, double near) {
  const double w = 4.5 * std::fmax(0.5, near);
  cairo_move_to(cr, x - w, y + 2);
  cairo_line_to(cr, x + lean * 3, y - 9);
  cairo_line_to(cr, x + w, y + 2);
  cairo_close_path(cr);
  FillInk(cr, kFur);
  cairo_move_to(cr, x - w * 0.5, y + 1);
  cairo_line_to(cr, x + lean * 3, y - 6);
  cairo_line_to(cr, x + w * 0.5, y + 1);
  cairo_close_path(cr);
  Fill(cr, near > 0 ? kEarIn : kSock);
}

// Paints from back to front, since later shapes cover earlier ones. The origin is the ground point
// between the feet and y grows downwards, so body heights are negative.
void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  // bob moves body and head but not the feet, so a positive bob sinks the fox and shortens its
  // legs. Sitting lowers just the head, from -29 to -26.
  const double cy = -12 + p.bob, hy = -29 + p.bob + (p.sit ? 3 : 0);
  // This one test steers both Tail calls, here and at the end, so the tail is painted exactly
  // once, either under or over the rest.
  const bool tail_behind = t.Near(kPi) < 0.25;
  if (tail_behind) Tail(cr, p, cy);
  // A tucked pose gets neither legs nor, further down, paws, which leaves a curled ball of body,
  // head and tail.
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 5, 4);
      Limb(cr, f.x, cy + 4, f.x, f.y - 1, 4.5, kFur);
      Blob(cr, f.x + t.X(0, 1.2), f.y - 0.5, 3, 2.1, kSock);
    }
  Blob(cr, 0, cy, 10.5, 10, kFur);
  if (t.Front()) {
    EllipsePath(cr, t.X(0, 6), cy + 1, 5.5 * std::fmax(0.4, t.Near(0)), 7.5);
    Fill(cr, kCream);
  }
  // Paws at the sides.
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -kPi / 2 : kPi / 2;
      // The side is taken from the turned position and not from k, because an arm can end up on
      // the other half of the picture when the fox turns.
      const double sx = t.X(az, 1) >= 0 ? 1 : -1;
      double dx, dy;
      ArmVector(p.arm[std::size_t(k)], sx, 8, dx, dy);
      const double x = t.X(az, 8.5);
      Limb(cr, x, cy - 4, x + dx, cy - 4 + dy, 3.5, kFur);
      Blob(cr, x + dx, cy - 4 + dy, 2.2, 2.2, kSock);
    }
  // Head.
  const double s = std::sin(p.yaw);
  for (int k = 0; k < 2; ++k) {
    const double az = k == 0 ? -0.75 : 0.75;
    // Both tips shift the way the fox faces: at a yaw of pi / 2 the leans are -0.3 and 0.9 instead
    // of -0.6 and 0.6. The ears come before the head so that it hides their bases.
    Ear(cr, t.X(az, 9), hy - 8, (k == 0 ? -0.6 : 0.6) + s * 0.3, t.Near(az));
  }
  Blob(cr, 0, hy, 11.5, 10.5, kFur);
  // The face is kept until slightly past profile so the snout still shows at the side. Near can be
  // negative in that range, hence the clamp to 0 for the widths below.
  if (t.Near(0) > -0.2) {
    const double n = std::fmax(0.0, t.Near(0));
    // Cheeks and muzzle, the snout pointing the way the fox faces.
    cairo_save(cr);
    EllipsePath(cr, 0, hy, 11.5, 10.5);
    cairo_clip(cr);
    EllipsePath(cr, t.X(0, 6), hy + 6, 9 * std::fmax(0.5, n), 6);
    Fill(cr, kCream);
    cairo_restore(cr);
    // In profile s is 1 or -1, which pushes the muzzle out by 2.5 and the nose by a further 3.5.
    // They may stick out of the head, so they are painted after the clip is gone.
    const double mx = t.X(0, 10.5) + s * 2.5;
    Blob(cr, mx, hy + 3, 4.5, 3.5, kCream);
    Blob(cr, mx + s * 3.5, hy + 1.5, 1.8, 1.4, kSock);
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.5 : 0.5;
      // Each eye is tested at its own angle, so the far one disappears first as the head turns.
      if (t.Near(az) > 0.1)
        DrawEye(cr, t.X(az, 9.5), hy - 2.5, 1.9, 2.8, p.eyes, t.Near(az), Hex(0x3b2416));
    }
    DrawMouth(cr, mx, hy + 5.5, 3.5, p.mouth, n);
  }
  if (!tail_behind) Tail(cr, p, cy);
}

constexpr Rgb kLeaf1 = Hex(0xe2a23a), kLeaf2 = Hex(0xc8502e), kLeaf3 = Hex(0x9fb040);

// Seven leaves lie 3 apart from x - 9 to x + 9, and every other one goes behind the fox so that it
// seems to stand in the pile. The flying leaves start 14 above y and alternate between two
// heights.
void LeafPile(Shot& s, double x, double y, int flying) {
  const Rgb colors[3] = {kLeaf1, kLeaf2, kLeaf3};
  for (int n = 0; n < 7; ++n)
    s.props.push_back({PropKind::Leaf, x - 9 + n * 3, y - (n % 3) * 1.8, 0.9, n * 0.9,
                       colors[n % 3], n % 2 == 0});
  for (int n = 0; n < flying; ++n)
    s.props.push_back(
        {PropKind::Leaf, x - 10 + n * 7, y - 14 - (n % 2) * 8, 0.9, n * 1.7, colors[(n + 1) % 3]});
}

Shot Pounce(int i) {  // slot 1, 0 .. 4 then held: the mouse pounce, nose first into the leaves
  Shot s;
  Pose& p = s.pose;
  p.yaw = kWalkYaw[0];
  switch (i) {
    case 0:
      LeafPile(s, 18, 60, 0);
      p.crouch = 0.45;
      p.extra = 0.4;
      break;
    case 1:
      LeafPile(s, 18, 60, 0);
      p.crouch = 0.7;
      p.extra = -0.4;
      p.yaw = -kPi / 2 - 0.6;
      break;
    case 2:
      LeafPile(s, 18, 60, 0);
      p.lift = 9;
      p.stretch = 0.5;
      p.x = 27;
      p.yaw = -kPi / 2 - 0.2;
      p.lean = -0.25;
      p.arm = {1.3, 1.3};
      p.extra = 0.8;
      break;
    case 3: {
      // Head down in the pile, tail in the air, leaves flying; the pile is drawn over the head.
      p.x = 20;
      p.yaw = -kPi / 2 + 0.3;
      // DrawFigure turns the fox about the point 18 above its feet, so it ends up almost upside
      // down. The head centre, 11 above that point, lands about 10 below it, roughly 8 above the
      // ground and 4 to the left, inside the pile.
      p.tilt = -2.75;
      p.ground = 62;
      p.eyes = Eyes::Closed;
      p.extra = 0.6;
      s.props.push_back({PropKind::Mound, 20, 63, 1.35, 0, Hex(0xd8782a)});
      LeafPile(s, 18, 58, 5);
      // DrawShot paints front props in list order, so the mound must stay ahead of the leaves,
      // which then lie on top of it.
      for (Prop& leaf : s.props) leaf.behind = false;
      s.props.push_back({PropKind::Leaf, 18, 54, 1.1, 0.3, kLeaf1});
      s.props.push_back({PropKind::Leaf, 12, 57, 1.1, 1.9, kLeaf2});
      s.props.push_back({PropKind::Leaf, 24, 57, 1.1, 2.6, kLeaf3});
      break;
    }
    default:
      LeafPile(s, 18, 60, 0);
      p.x = 24;
      p.yaw = -0.3;
      p.eyes = Eyes::Happy;
      p.mouth = Mouth::Grin;
      p.sit = true;
      s.props.push_back({PropKind::Leaf, 26, 20, 1.1, 0.5, kLeaf2});
      s.props.push_back({PropKind::Sparkle, 8, 26, 0.9, 0, Hex(0xfff27a)});
      break;
  }
  return s;
}

// The images are stored in reverse: k counts the steps into sleep, so image 4 is the fox standing
// awake (k = 0) and image 0 is the deepest sleep (k = 4).
Shot Nap(int i) {  // slot 2, shown 4 3 3 3 2 1 0, image 0 held
  Shot s;
  Pose& p = s.pose;
  const int k = 4 - i;
  p.yaw = kWalkYaw[3];
  switch (k) {
    case 0:
      break;
    case 1:
      p.sit = true;
      p.crouch = 0.35;
      p.eyes = Eyes::Sleepy;
      p.mouth = Mouth::Open;
      break;
    case 2:
      p.sit = true;
      p.crouch = 0.55;
      p.eyes = Eyes::Sleepy;
      p.extra = 0.8;
      break;
    case 3:
      p.tuck = true;
      p.crouch = 0.75;
      p.eyes = Eyes::Closed;
      p.extra = 1.4;
      p.yaw = 0.9;
      break;
    default:
      p.tuck = true;
      p.crouch = 0.85;
      p.eyes = Eyes::Closed;
      p.extra = 2.0;
      p.yaw = 1.1;
      p.mouth = Mouth::Flat;
      s.props.push_back({PropKind::Zzz, 44, 22, 0.8, 0, Hex(0xffe3b8)});
      s.props.push_back({PropKind::Zzz, 54, 10, 1.0, 0, Hex(0xffe3b8)});
      break;
  }
  return s;
}

// A negative lean tips the fox left towards the flower at x = 10, a positive one away from it. It
// creeps closer up to image 3, rears back in 4 and 5 and is thrown forward in 6. The yaw table is
// read before the switch, so i must be 0 to 6.
Shot Sneeze(int i) {  // slot 3, 0 .. 6, no pause
  Shot s;
  Pose& p = s.pose;
  s.props.push_back({PropKind::Flower, 10, 49, 1.0, 0.3, Hex(0xf4a0e0), true});
  constexpr double kYaw[7] = {kPi + 0.55, -kPi / 2 - 0.2, -1.0, -0.8, -0.9, -0.5, -0.7};
  p.yaw = kYaw[i];
  switch (i) {
    case 0:
      break;
    case 1:
      p.lean = -0.3;
      p.extra = 0.3;
      break;
    case 2:
      p.lean = -0.45;
      p.x = 28;
      s.props.push_back({PropKind::Exclaim, 40, 10, 0.9, 0, Hex(0xffe14d)});
      break;
    case 3:
      p.lean = -0.5;
      p.x = 25;
      p.eyes = Eyes::Happy;
      break;
    case 4:
      p.lean = 0.25;
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::O;
      p.stretch = 0.3;
      break;
    case 5:
      p.lean = 0.4;
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::Open;
      p.stretch = 0.45;
      break;
    default:
      p.lean = -0.45;
      p.x = 27;
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::Open;
      p.crouch = 0.3;
      p.extra = 1.0;
      // Petals blown off the flower: leaves in its colour at x = -4, 0, 4, 8 and 12.
      for (int n = 0; n < 5; ++n)
        s.props.push_back(
            {PropKind::Leaf, -4.0 + n * 4, 30.0 + (n % 2) * 8 - n, 0.7, n * 1.3, Hex(0xf4a0e0)});
      s.props.push_back({PropKind::Drop, 2, 24, 0.8, 0, Hex(0xbfe6ff)});
      break;
  }
  return s;
}

Shot TailChase(int i) {  // slot 4, shown 8 7 6, 5 4 3 twice, 2 1 0 twice
  Shot s;
  Pose& p = s.pose;
  if (i >= 6) {  // noticing the tail
    // Images 8, 7 and 6 give k = 0, 1 and 2, so the yaw goes 0.5, 1.1, 1.7 and leads into the
    // first running pose at 1.6.
    const int k = 8 - i;
    p.yaw = 0.5 + k * 0.6;
    p.extra = k * 0.4;
    if (k == 2) s.props.push_back({PropKind::Exclaim, 44, 8, 0.9, 0, Hex(0xffe14d)});
  } else {  // running round: three turns a lap, faster and dizzier in the second phase
    // Images 5, 4, 3 and again 2, 1, 0 give phases 0, 1, 2. The yaw steps by a third of a circle,
    // 1.6, 3.69, 5.79, so the next lap joins on without a jump.
    const int phase = (5 - i) % 3;
    const bool fast = i < 3;
    p.yaw = 1.6 + phase * 2 * kPi / 3;
    p.lean = 0.15 * (phase - 1);
    p.stride = phase == 1 ? 1 : -1;
    p.extra = 1.0;
    p.eyes = fast ? Eyes::Dizzy : Eyes::Happy;
    p.mouth = fast ? Mouth::O : Mouth::Grin;
    // The swirl advances 2.1 radians per phase, close to the third of a circle the fox turns, so
    // the two go round together.
    s.props.push_back({PropKind::Swirl, 32, 40, 2.6, phase * 2.1, Hex(0xffffff), true});
    if (fast) {
      s.props.push_back({PropKind::Swirl, 32, 44, 3.2, phase * 2.1 + 3, Hex(0xffe3b8), true});
      // Image 0 replaces the running yaw and lean set above, so the fox drops down dizzy, facing
      // almost forwards.
      if (i == 0) {
        p.sit = true;
        p.yaw = 0.3;
        p.lean = 0.2;
        s.props.push_back({PropKind::Star, 18, 12, 0.8, 0.2, Hex(0xffe14d)});
        s.props.push_back({PropKind::Star, 46, 10, 0.7, 0.8, Hex(0xffe14d)});
      }
    }
  }
  return s;
}

// The leaps are drawn facing right; for the other direction DrawShot flips the whole shot, props
// included. j must lie in 0 to 5 because it indexes kLift.
Shot Bound(int i, int count) {  // slot 5, the moving pair: bounding leaps
  Shot s;
  s.mirror = TravelMirrored(i, count);
  const int j = TravelIndex(i, count);
  Pose& p = s.pose;
  p.yaw = 1.1;
  // Crouch, a leap over two images, a low point at 6, a second smaller leap, and the landing.
  constexpr double kLift[6] = {0, 10, 16, 6, 12, 0};
  p.lift = kLift[j];
  p.extra = 0.6;
  if (j == 0) p.crouch = 0.5;
  if (j >= 1 && j <= 4) {
    p.stretch = 0.4;
    p.lean = j % 2 ? 0.35 : -0.1;
    p.arm = {1.3, 1.3};
    p.stride = j % 2 ? 1 : -1;
    p.mouth = Mouth::Grin;
    // The angle j turns the puffs a little in each image. The cast is needed because an int
    // variable may not narrow to double inside braces.
    s.props.push_back({PropKind::Dust, 14, 60, 0.7, double(j), Hex(0xeadcc0), true});
  }
  if (j == 5) {
    p.eyes = Eyes::Happy;
    p.sit = true;
    s.props.push_back({PropKind::Sparkle, 50, 20, 0.8, 0, Hex(0xfff27a)});
  }
  return s;
}

// Called by RenderSheets for each image of each slot. Slot 0 uses the shared walk, and any slot
// above 4 falls to Bound.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Pounce(i);
    case 2:
      return Nap(i);
    case 3:
      return Sneeze(i);
    case 4:
      return TailChase(i);
    default:
      return Bound(i, g.count);
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

// Painted from the sky forwards. The scatter draws on one rng, so adding or removing a draw
// changes what is placed after it.
void AutumnForest(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x9ac0e0)}, {0.5, Hex(0xf6d8a0)}, {1, Hex(0xf0b070)}}, 330);
  Glow(cr, 200, 120, 220, Hex(0xfff0c0), 0.7);
  for (int i = 0; i < 6; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 110), rng.Range(70, 140), Hex(0xfff4e4),
          Hex(0xf0d0b0));
  for (int i = 0; i < 10; ++i)
    FlyingBird(cr, rng.Range(20, 620), rng.Range(20, 150), rng.Range(0.7, 1.2), Hex(0x6a4a40));
  const Rgb leaves[5] = {Hex(0xe85a2a), Hex(0xf0902a), Hex(0xf6c040), Hex(0xc0402a), Hex(0x9a7a30)};
  // A hazy far wood, then the forest floor, then rows of trees from far to near.
  for (int i = 0; i < 50; ++i) {
    cairo_arc(cr, rng.Range(-10, 650), 190 + rng.Range(-8, 8), rng.Range(12, 24), 0, 2 * kPi);
    Fill(cr, Mix(leaves[rng.Int(5)], Hex(0xf6d8a0), 0.6));
  }
  const Ridge floor(rng, 6, 200);
  Land(cr, floor, 200, Hex(0xd8a060), Hex(0xa86a34));
  for (int row = 0; row < 3; ++row) {
    const double ground = 215 + row * 45;
    for (int i = 0; i < 22 - row * 5; ++i) {
      const double x = rng.Range(-20, 660);
      RoundTree(cr, rng, x, ground + rng.Range(-6, 6), 34 + row * 16,
                Mix(leaves[rng.Int(5)], Hex(0xf6d8a0), 0.35 - row * 0.15),
                Mix(Hex(0x5a3a28), Hex(0xf6d8a0), 0.3 - row * 0.1));
    }
    for (int i = 0; i < 10; ++i)
      Bush(cr, rng, rng.Range(0, 640), ground + 6, 12 + row * 6,
           Mix(leaves[rng.Int(5)], Hex(0x8a6030), 0.3));
  }
  VerticalGradient(cr, {{0, Hex(0xc08040)}, {1, Hex(0x8a5028)}}, 320, 480);
  // A path winding through.
  cairo_move_to(cr, 260, 320);
  cairo_curve_to(cr, 300, 380, 160, 420, 220, 480);
  cairo_line_to(cr, 420, 480);
  cairo_curve_to(cr, 340, 420, 420, 380, 330, 320);
  cairo_close_path(cr);
  Fill(cr, Hex(0xd8b080));
  Grass(cr, rng, 320, 480, Hex(0x7a6028), Hex(0xc8a050), 2000, 6);
  // Fallen leaves everywhere.
  for (int i = 0; i < 1400; ++i) {
    // d runs from 0 at the far edge to 1 at the bottom, so the leaves grow from 2 by 1 to 6 by 3.
    const double y = rng.Range(315, 480), d = (y - 315) / 165;
    EllipsePath(cr, rng.Range(0, 640), y, 2 + d * 4, 1 + d * 2, rng.Range(0, kPi));
    Fill(cr, leaves[rng.Int(5)]);
  }
  // Mushrooms.
  for (int i = 0; i < 14; ++i) {
    const double x = rng.Range(10, 630), y = rng.Range(340, 470), s = 0.6 + (y - 340) / 130;
    cairo_rectangle(cr, x - 2 * s, y - 8 * s, 4 * s, 8 * s);
    Fill(cr, Hex(0xf8ecd8));
    // With y pointing down, the arc from pi to 2 pi is the upper half, which makes the cap.
    cairo_arc(cr, x, y - 8 * s, 7 * s, kPi, 2 * kPi);
    Fill(cr, Hex(0xd83a2a));
    for (int d = 0; d < 3; ++d) {
      cairo_arc(cr, x - 4 * s + d * 4 * s, y - 11 * s + (d % 2) * 2 * s, 1.2 * s, 0, 2 * kPi);
      Fill(cr, Hex(0xffffff));
    }
  }
  // Leaves drifting in the air.
  for (int i = 0; i < 60; ++i) {
    EllipsePath(cr, rng.Range(0, 640), rng.Range(0, 320), 4, 2, rng.Range(0, kPi));
    Fill(cr, leaves[rng.Int(5)]);
  }
}

void AutumnVillage(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x7aa8d8)}, {1, Hex(0xe8d8c0)}}, 230);
  for (int i = 0; i < 7; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(30, 140), rng.Range(80, 160), Hex(0xfff6ec),
          Hex(0xd8c8c0));
  const Ridge hills(rng, 20, 220);
  Land(cr, hills, 220, Hex(0xc8a860), Hex(0xb08a48));
  // Patchwork fields on the hill.
  for (int i = 0; i < 30; ++i) {
    // Subtracting the ridge height at x lets the fields follow the hill.
    const double x = rng.Range(0, 640), y = 230 - hills(x) + rng.Range(0, 40);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 50, y + 4);
    cairo_line_to(cr, x + 40, y + 18);
    cairo_line_to(cr, x - 12, y + 14);
    cairo_close_path(cr);
    Fill(cr, Mix(Hex(0xe0a040), Hex(0x8aa048), rng.Unit()), 0.7);
  }
  // A row of cottages.
  const Rgb walls[4] = {Hex(0xf4e0c0), Hex(0xe8c8a0), Hex(0xf0d8d0), Hex(0xe0e0c8)};
  const Rgb roofs[3] = {Hex(0xb84a30), Hex(0x7a4a38), Hex(0x8a5a2a)};
  for (int i = 0; i < 8; ++i) {
    const double x = -20 + i * 84 + rng.Range(-8, 8);
    House(cr, rng, x, 300, rng.Range(56, 72), rng.Range(38, 52), walls[rng.Int(4)],
          roofs[rng.Int(3)], Hex(0xfff0a0), rng.Chance(0.6));
  }
  for (int i = 0; i < 9; ++i)
    RoundTree(cr, rng, rng.Range(0, 640), 304, rng.Range(26, 40),
              rng.Chance(0.5) ? Hex(0xe8802a) : Hex(0xd04a2a), Hex(0x5a3a28));
  // Cobbled lane in front.
  VerticalGradient(cr, {{0, Hex(0xa89078)}, {1, Hex(0x8a7058)}}, 300, 480);
  // Row spacing and stone size grow towards the viewer: row 0 lies at 302 with h = 3, row 10 at
  // 349 with h = 10. Odd rows start h further right, about half a step, so the joints are
  // staggered.
  for (int row = 0; row < 24; ++row) {
    const double y = 302 + row * row * 0.32 + row * 1.5, h = 3 + row * 0.7;
    for (double x = (row % 2) * h; x < 640; x += h * 2.1) {
      EllipsePath(cr, x + rng.Range(-1, 1), y, h * 0.95, h * 0.55);
      Fill(cr, Mix(Hex(0xc8b8a0), Hex(0x9a8870), rng.Unit()));
    }
  }
  for (int i = 0; i < 500; ++i) {
    const double y = rng.Range(300, 480), d = (y - 300) / 180;
    EllipsePath(cr, rng.Range(0, 640), y, 2 + d * 4, 1 + d * 2, rng.Range(0, kPi));
    Fill(cr, rng.Chance(0.5) ? Hex(0xe8702a) : Hex(0xf4b030));
  }
  // Pumpkins by the doors.
  for (int i = 0; i < 10; ++i) {
    // The size grows with y from 0.7 to 2.3, so nearer pumpkins are larger.
    const double x = rng.Range(10, 630), y = rng.Range(310, 470), s = 0.7 + (y - 310) / 100;
    for (int l = -1; l <= 1; ++l) {
      EllipsePath(cr, x + l * 4 * s, y, 5 * s, 6 * s);
      Fill(cr, l == 0 ? Hex(0xf08a2a) : Hex(0xd8701a));
    }
    Line(cr, x, y - 6 * s, x + 2 * s, y - 9 * s, Hex(0x4a7a2a), 1.5 * s);
  }
}

constexpr CharacterArt kEsmerod{kCenter, Draw, Plan, {AutumnForest, AutumnVillage}};

}  // namespace

// The constant has internal linkage, so other files reach it through this reference, which stays
// valid for the whole run.
const CharacterArt& Esmerod() { return kEsmerod; }

}  // namespace artgen
