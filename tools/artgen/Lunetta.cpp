// Lunetta: a honey-gold moon bear in a navy nightcap with a star on its tip,
// a navy crescent on her chest, a cream muzzle and round ears. Actions: waving at the sky, hugging
// a moon pillow, catching a falling star, curling up to sleep, and a rolling somersault.
// Backgrounds: a forest under a crescent moon, and a lake under the Milky Way.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

// Draws a bear from a pose, plans its animation frames and paints two night scenes. Plan hands
// each slot to a function that fills a Shot with a pose and loose props, while things the bear
// holds are passed through the pose's extra value and painted by Draw itself. Crescent serves both
// the chest mark and the pillow. The scenes paint from far to near and take their variety from the
// Rng passed in, so the order of its calls shapes the picture.
constexpr Rgb kFur = Hex(0xf0c468), kFurDark = Hex(0xc8943a), kCream = Hex(0xfff4dc),
              kNose = Hex(0x3a2418), kStar = Hex(0xffe36a), kPillow = Hex(0xb8c8ff),
              kCap = Hex(0x2f3a86), kMark = Hex(0x2f3a86);
constexpr double kCenter = 19;

// Builds the shape in its own scaled space and inks it after the restore. Cairo keeps the path
// across a restore, so the shape stays squeezed while the outline keeps an even width. The squeeze
// must not be 0, as cairo cannot work with a matrix that has no inverse.
void Crescent(cairo_t* cr, double x, double y, double r, double squeeze, Rgb color) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, squeeze, 1);
  // The outer arc runs from 63 to 297 degrees and leaves the right side open. The inner one goes
  // back from 288 to 81 degrees around a centre moved right, which carves the hollow: for r = 5 it
  // has radius 3.9 and centre (2.25, -0.5).
  cairo_arc(cr, 0, 0, r, 0.35 * kPi, 1.65 * kPi);
  cairo_arc_negative(cr, r * 0.45, -r * 0.1, r * 0.78, 1.6 * kPi, 0.45 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillInk(cr, color, 1.0);
}

// Paints feet, far arms, body, head, cap, near arms and last whatever is held. Tucking drops the
// limbs but keeps body, head and cap, which is what the sleeping and rolling poses rely on.
void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  // Sitting lowers only the head, by 3, so the distance between head and body centres shrinks from
  // 17 to 14.
  const double cy = -13 + p.bob, hy = -30 + p.bob + (p.sit ? 3 : 0);
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 6, 4);
      Limb(cr, f.x, cy + 5, f.x, f.y - 1.5, 6.5, kFur);
      Blob(cr, f.x + t.X(0, 1.3), f.y - 1, 4, 2.6, kFur);
    }
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 11.5), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    // dx and dy start without a value; ArmVector fills them in, and sx tells it which side counts
    // as outward.
    ArmVector(p.arm[std::size_t(k)], sx, 8, dx, dy);
    Limb(cr, x, cy - 4, x + dx, cy - 4 + dy, 5.5, kFur);
  };
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  // Stubby tail.
  if (t.Near(kPi) > 0.3) {
    Blob(cr, 0, cy, 12.5, 12, kFur);
    // The tail goes on top of the body, so it is limited to views that show enough of the back.
    // The other branch has the chest mark instead, so the two never appear together.
    Blob(cr, t.X(kPi, 12), cy + 6, 2.8, 2.6, kFurDark);
  } else {
    Blob(cr, 0, cy, 12.5, 12, kFur);
    // The floor of 0.4 keeps the mark visible near the side view and also keeps Crescent's scale
    // away from 0.
    if (t.Near(0) > 0) Crescent(cr, t.X(0, 9), cy - 1, 5, std::fmax(0.4, t.Near(0)), kMark);
  }
  // Head: round ears, a round face, a cream muzzle.
  for (int k = 0; k < 2; ++k) {
    const double az = k == 0 ? -0.85 : 0.85;
    const double ex = t.X(az, 10);
    // Ears come before the head, which then covers their lower part. The cream inside is added
    // only for an ear whose front is in view.
    Blob(cr, ex, hy - 9, 4.6, 4.4, kFur);
    if (t.Near(az) > 0) {
      EllipsePath(cr, ex, hy - 8.5, 2.4 * std::fmax(0.5, t.Near(az)), 2.2);
      Fill(cr, kCream);
    }
  }
  Blob(cr, 0, hy, 12.5, 11, kFur);
  if (t.Near(0) > -0.1) {
    const double n = std::fmax(0.0, t.Near(0));
    const double mx = t.X(0, 9.5);
    // The muzzle narrows with the turn but keeps 0.55 of its width, about 3 of 5.5. Nose and mouth
    // slide further toward the turned side, by 2 and 1.5 times the sine of the yaw.
    Blob(cr, mx, hy + 4, 5.5 * std::fmax(0.55, n), 4.2, kCream);
    Blob(cr, mx + s * 2, hy + 2, 2.1, 1.5, kNose);
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.5 : 0.5;
      if (t.Near(az) > 0.1) DrawEye(cr, t.X(az, 10.5), hy - 2.5, 1.8, 2.3, p.eyes, t.Near(az));
    }
    DrawMouth(cr, mx + s * 1.5, hy + 4.5, 3.5, p.mouth, n);
  }
  // Nightcap: a soft cone flopping toward the back, a star on its tip.
  {
    // Only the sign counts here, so the tip falls a full 14 to one side even when the back is
    // almost straight behind. Exactly 0 counts as the right side.
    const double back = t.X(kPi, 1) >= 0 ? 1 : -1;
    const double tip_x = back * 14 + t.X(kPi, 3), tip_y = hy - 14;
    cairo_move_to(cr, -8.5, hy - 9);
    cairo_curve_to(cr, -7, hy - 19, 2, hy - 25, tip_x, tip_y);
    cairo_curve_to(cr, 4, hy - 18, 7, hy - 15, 8.5, hy - 9);
    cairo_close_path(cr);
    FillInk(cr, kCap);
    // The brim spans hy - 11 to hy - 7 and so hides the straight lower edge of the cap at hy - 9.
    RoundRectPath(cr, -9.5, hy - 11, 19, 4, 2);
    FillInk(cr, kCream);
    // The star is painted as part of the bear rather than added to the shot's props, so it stays
    // on the tip at any yaw or bob.
    Prop star{PropKind::Star, tip_x, tip_y, 0.7, 0.3, kStar};
    DrawProp(cr, star);
  }
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
  // Something held in both paws: a moon pillow (extra 1) or a star (extra 2).
  if (p.extra == 1) Crescent(cr, t.X(0, 9), cy + 1, 9, 1, kPillow);
  if (p.extra == 2) {
    Prop star{PropKind::Star, t.X(0, 10), cy - 3, 1.6, 0.2, kStar};
    DrawProp(cr, star);
  }
}

Shot Wave(int i) {  // slot 1: 0 0 1 1 2 2 2, facing away, waving at the sky
  Shot s;
  Pose& p = s.pose;
  p.yaw = kWalkYaw[1] - i * 0.15;
  // One arm rises from 0.3 over 1.5 to 1.95 while the other hangs at 0.2. Lean, stretch and yaw
  // change in even steps with i, so frame 2 is the fullest reach.
  p.arm = {0.2, i == 0 ? 0.3 : i == 1 ? 1.5 : 1.95};
  p.lean = -0.05 * i;
  p.stretch = 0.1 * i;
  if (i >= 1) s.props.push_back({PropKind::Star, 50, 6, 0.9, 0.3, kStar});
  if (i == 2) s.props.push_back({PropKind::Sparkle, 10, 10, 0.9, 0, Hex(0xfff6b0)});
  return s;
}

Shot Pillow(int i) {  // slot 2, shown 2 2 1 1 0, image 0 held: sits down hugging a moon pillow
  Shot s;
  Pose& p = s.pose;
  // Frames are shown from 2 down to 0, so k counts in story order: standing, sitting down with the
  // pillow, then asleep on it. Image 0, the held one, is the last stage.
  const int k = 2 - i;
  p.yaw = kWalkYaw[2] + 0.1;
  p.sit = k >= 1;
  p.crouch = k >= 1 ? 0.3 : 0;
  p.arm = {k == 2 ? 0.9 : 0.2, k == 2 ? 0.9 : 0.2};
  p.extra = k >= 1 ? 1 : 0;
  p.eyes = k == 2 ? Eyes::Closed : k == 1 ? Eyes::Happy : Eyes::Open;
  p.mouth = k == 2 ? Mouth::Smile : Mouth::Grin;
  if (k == 2) {
    p.lean = -0.1;
    s.props.push_back({PropKind::Heart, 6, 20, 0.9, 0, Hex(0xff8fb0)});
    s.props.push_back({PropKind::Sparkle, -8, 36, 0.8, 0, Hex(0xfff6b0)});
  }
  return s;
}

Shot StarCatch(int i) {  // slot 3, 0 .. 7 then held
  Shot s;
  Pose& p = s.pose;
  constexpr double kStarXY[6][2] = {{-20, -4}, {-12, 4}, {-2, 14}, {8, 22}, {14, 30}, {20, 34}};
  // The last value here serves frames 3 to 5 only, because the catch from frame 6 on sets its own
  // yaw of -0.3.
  p.yaw = i == 0 ? kWalkYaw[0] : i <= 2 ? -2.2 : -0.7;
  if (i == 1) s.props.push_back({PropKind::Exclaim, 44, 8, 1.0, 0, Hex(0xffe14d)});
  // The upper bound keeps i inside the table's six rows. From frame 6 the falling star is gone and
  // p.extra = 2 has Draw put one in the paws, so the star is never shown twice.
  if (i >= 1 && i <= 5) {
    const auto& xy = kStarXY[i];
    s.props.push_back({PropKind::Star, xy[0], xy[1], 1.3, i * 0.5, kStar});
    s.props.push_back({PropKind::Sparkle, xy[0] - 8, xy[1] - 8, 0.6, 0, Hex(0xfff6b0)});
  }
  if (i == 3) {
    p.x = 26;
    p.arm = {1.6, 0.8};
    p.lean = -0.15;
  }
  if (i == 4) {
    p.x = 22;
    // Frame 4 is the only one off the ground; x moves back to 22 for the leap, then through 24 to
    // 30 for the catch.
    p.lift = 6;
    p.stretch = 0.3;
    p.arm = {1.9, 1.6};
    p.mouth = Mouth::Open;
  }
  if (i == 5) {
    p.x = 24;
    p.arm = {1.5, 1.5};
    p.eyes = Eyes::Wide;
  }
  if (i >= 6) {
    p.x = 30;
    p.yaw = -0.3;
    p.extra = 2;
    p.arm = {0.9, 0.9};
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Grin;
    s.props.push_back({PropKind::Sparkle, 8, 22, 0.9, 0, Hex(0xfff6b0)});
    if (i == 7) s.props.push_back({PropKind::Heart, 48, 10, 0.9, 0, Hex(0xff8fb0)});
  }
  return s;
}

Shot Sleep(int i) {  // slot 4, shown 4 .. 0, image 0 held: lies down to the left and sleeps
  Shot s;
  Pose& p = s.pose;
  // Shown from 4 down to 0, so k is the story stage: standing, yawning, sitting, then two stages
  // lying down.
  const int k = 4 - i;
  p.yaw = kWalkYaw[2];
  switch (k) {
    case 0:
      break;
    case 1:
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::Open;
      p.arm = {1.8, 1.8};
      p.stretch = 0.3;
      break;
    case 2:
      p.eyes = Eyes::Sleepy;
      p.sit = true;
      p.crouch = 0.3;
      break;
    // Stages 3 and 4 share the lying pose, tilted by 1.45 radians or about 83 degrees to the left.
    // Only the final stage adds the second Zzz.
    default:
      p.eyes = Eyes::Closed;
      p.tuck = true;
      p.tilt = -1.45;
      p.x = 30;
      p.ground = 63;
      p.mouth = Mouth::Flat;
      s.props.push_back({PropKind::Zzz, 18, 18, 0.8, 0, Hex(0xc8d8ff)});
      if (k == 4) s.props.push_back({PropKind::Zzz, 6, 6, 1.0, 0, Hex(0xc8d8ff)});
      break;
  }
  return s;
}

// Slot 5, the moving pair: a somersault roll.
void RollSetOff(Shot&, Pose& p) {
  p.crouch = 0.5;
  p.arm = {1.2, 1.2};
}

void RollTravel(Shot& s, Pose& p, int j) {
  p.tuck = true;
  // A quarter turn for each step: j = 1 gives 90 degrees, j = 2 stands the bear on its head and j
  // = 4 completes the roll.
  p.tilt = j * kPi / 2;
  p.crouch = 0.2;
  p.eyes = Eyes::Closed;
  // double(j) is written out because a braced initialiser does not accept a non-constant int for a
  // floating-point field.
  s.props.push_back({PropKind::Dust, 10, 59, 0.8, double(j), Hex(0xe8e0f0), true});
}

void RollArrive(Shot& s, Pose& p) {
  p.sit = true;
  p.arm = {1.9, 1.9};
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Grin;
  s.props.push_back({PropKind::Sparkle, 52, 16, 0.9, 0, Hex(0xfff6b0)});
}

// Slots 0 to 4 are handled by name and any other value becomes the somersault, whose stages go in
// as set off, roll, arrive.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Wave(i);
    case 2:
      return Pillow(i);
    case 3:
      return StarCatch(i);
    case 4:
      return Sleep(i);
    default:
      return TravelShot(i, g.count, {RollSetOff, RollTravel, RollArrive});
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

void MoonForest(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x0a0e30)}, {0.7, Hex(0x2a3a80)}, {1, Hex(0x4a5aa0)}}, 330);
  Stars(cr, rng, 450, 0, 320, Hex(0xfff8e0));
  // Constellation lines.
  for (int c = 0; c < 4; ++c) {
    double x = rng.Range(40, 600), y = rng.Range(30, 200);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 4; ++k) {
      // Each star of the figure is a random step from the one before, at most 40 sideways and 25
      // up or down, so the lines stay short. The whole figure is stroked as one path.
      x += rng.Range(-40, 40);
      y += rng.Range(-25, 25);
      cairo_line_to(cr, x, y);
    }
    Stroke(cr, Hex(0xc8d8ff), 0.8, 0.6);
  }
  Glow(cr, 320, 150, 200, Hex(0xfff4c8), 0.4);
  // A big crescent moon.
  cairo_arc(cr, 320, 150, 80, 0, 2 * kPi);
  cairo_arc_negative(cr, 350, 130, 70, 2 * kPi, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Fill(cr, Hex(0xfff2c0));
  // The fill rule stays set on the context, so it is put back to the default. Otherwise later
  // shapes that overlap themselves would get holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int sh = 0; sh < 4; ++sh) {
    const double x = rng.Range(0, 640), y = rng.Range(20, 250);
    Line(cr, x, y, x - 50, y + 20, Hex(0xffffff), 1.2);
  }
  // Layers of forest getting darker toward the front.
  for (int layer = 0; layer < 4; ++layer) {
    // Dividing by 3.0 gives 0, 1/3, 2/3 and 1; an integer division would leave the first three
    // layers in one colour.
    const Rgb c = Mix(Hex(0x4a5a9a), Hex(0x0e1430), layer / 3.0);
    // The ground lies at 300, 350, 400 and 450. Each strip is 60 high, so the next layer overlaps
    // it by 10 and no gap opens.
    const double ground = 300 + layer * 50;
    // The step is drawn anew for each tree, 18 to 34 at the back and 30 to 46 in front, to suit
    // trees that gain 20 in height per layer.
    for (double x = -20 + rng.Range(0, 20); x < 660; x += rng.Range(18, 34) + layer * 4) {
      PineTree(cr, x, ground + rng.Range(-8, 8), rng.Range(50, 90) + layer * 20, c, Hex(0xffffff),
               false);
    }
    cairo_rectangle(cr, 0, ground, 640, 60);
    Fill(cr, c);
  }
  // Fireflies, glowing mushrooms and lanterns in the trees.
  for (int f = 0; f < 120; ++f) {
    const double x = rng.Range(0, 640), y = rng.Range(260, 480);
    Glow(cr, x, y, rng.Range(5, 10), Hex(0xfff07a), 0.7);
  }
  for (int m = 0; m < 24; ++m) {
    const double x = rng.Range(0, 640), y = rng.Range(400, 478), s = rng.Range(0.8, 1.6);
    Glow(cr, x, y - 6 * s, 16 * s, Hex(0x7ad8ff), 0.4);
    cairo_rectangle(cr, x - 1.5 * s, y - 6 * s, 3 * s, 6 * s);
    Fill(cr, Hex(0xd8f0ff));
    cairo_arc(cr, x, y - 6 * s, 6 * s, kPi, 2 * kPi);
    Fill(cr, Hex(0x7ad8ff));
  }
}

void StarLake(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x10103a)}, {0.6, Hex(0x3a2a7a)}, {1, Hex(0x8a5aa8)}}, 250);
  // The Milky Way: a diagonal band of dense stars.
  for (int i = 0; i < 40; ++i) {
    // t runs along the band from (0, 220) to (640, 20), and the random offset spreads the glow to
    // either side of it.
    const double t = rng.Unit();
    Glow(cr, t * 640, 220 - t * 200 + rng.Range(-30, 30), rng.Range(30, 70), Hex(0xc8b8ff), 0.12);
  }
  for (int i = 0; i < 900; ++i) {
    const double t = rng.Unit();
    // Multiplying the offset by a second random number crowds the stars toward the middle of the
    // band and thins them at its edges.
    const double x = t * 640, y = 220 - t * 200 + rng.Range(-45, 45) * rng.Unit();
    cairo_arc(cr, x, y, rng.Range(0.3, 1.0), 0, 2 * kPi);
    Fill(cr, Hex(0xffffff), rng.Range(0.3, 0.9));
  }
  Stars(cr, rng, 200, 0, 240, Hex(0xfff8e0));
  Mountains(cr, rng, 250, 120, Hex(0x3a3a7a), Hex(0x1a1a4a), Hex(0xe8e8ff), 180);
  // Their mirror image in the still lake.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 250, 640, 230);
  // The clip holds the water and its glints inside the lake. Clips can only shrink, so the restore
  // further down is what lifts it again.
  cairo_clip(cr);
  VerticalGradient(cr, {{0, Hex(0x4a3a8a)}, {1, Hex(0x10103a)}}, 250, 480);
  for (int i = 0; i < 500; ++i) {
    cairo_arc(cr, rng.Range(0, 640), rng.Range(260, 480), rng.Range(0.3, 1.2), 0, 2 * kPi);
    Fill(cr, Hex(0xffffff), rng.Range(0.2, 0.6));
  }
  for (int i = 0; i < 160; ++i) {
    const double y = rng.Range(255, 480), x = rng.Range(0, 640);
    Line(cr, x, y, x + rng.Range(10, 40), y, Hex(0xc8c8ff), 0.8);
  }
  cairo_restore(cr);
  // The shore with reeds, a jetty and a little boat with a lantern.
  cairo_move_to(cr, 0, 480);
  // Filling closes the shape along the bottom edge, which turns the single curve into a bank.
  cairo_curve_to(cr, 80, 400, 160, 430, 220, 480);
  Fill(cr, Hex(0x1a1438));
  for (int r = 0; r < 40; ++r) {
    const double x = rng.Range(0, 200), y = rng.Range(420, 480);
    Line(cr, x, y, x + rng.Range(-4, 4), y - rng.Range(20, 50), Hex(0x2a2450), 2);
  }
  cairo_rectangle(cr, 380, 400, 260, 8);
  Fill(cr, Hex(0x3a2a40));
  // Posts stand every 40 from x 390 to 630, and start at 408, where the 8 high deck ends.
  for (double x = 390; x < 640; x += 40) {
    cairo_rectangle(cr, x, 408, 5, 40);
    Fill(cr, Hex(0x2a1a30));
  }
  cairo_move_to(cr, 300, 380);
  // The fill closes the hull with a straight line from bow to stern at y 380, where the mast
  // begins.
  cairo_curve_to(cr, 320, 396, 370, 396, 390, 380);
  Fill(cr, Hex(0x5a3a3a));
  Line(cr, 345, 380, 345, 350, Hex(0x2a1a20), 2);
  Glow(cr, 345, 348, 40, Hex(0xffd070), 0.6);
  cairo_arc(cr, 345, 348, 4, 0, 2 * kPi);
  Fill(cr, Hex(0xfff0b0));
  for (int f = 0; f < 50; ++f)
    Glow(cr, rng.Range(0, 640), rng.Range(250, 470), rng.Range(4, 9), Hex(0xfff07a), 0.6);
}

// Takes its members by position: centre, draw function, planner, then the backdrops.
constexpr CharacterArt kLunetta{kCenter, Draw, Plan, {MoonForest, StarLake}};

}  // namespace

const CharacterArt& Lunetta() { return kLunetta; }

}  // namespace artgen
