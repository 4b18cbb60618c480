// Draymont: a small round knight in silver armour with a red plume, a blue
// tabard with a golden star and a little sword. Actions: raising the sword,
// kneeling to plant a banner, sword practice, marching and saluting, and
// galloping off on a hobby horse.
// Backgrounds: a castle on its hill, and a tournament.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

constexpr Rgb kSteel = Hex(0xc9d2e0), kSteelDark = Hex(0x8a96ab), kPlume = Hex(0xe2474b),
              kTabard = Hex(0x3c68d4), kGold = Hex(0xf6c945), kBlade = Hex(0xeef6ff),
              kWood = Hex(0xa8703a), kFlag = Hex(0xe2474b);
constexpr double kCenter = 18;

// Ten corners, 36 degrees apart and starting at the top, alternate between r and 0.45 r, which
// makes five points. The squeeze narrows only the width, so the star turns with the tabard.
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
  // (c, s) points along the blade and (-s, c) across it, so the guard stays square to the blade at
  // any angle. Each part is an ink line under a thinner coloured one.
  const double c = std::cos(angle), s = std::sin(angle);
  Line(cr, x, y, x + c * 17, y + s * 17, kInk, 4.6);
  Line(cr, x + c * 2, y + s * 2, x + c * 17, y + s * 17, kBlade, 2.6);
  Line(cr, x - s * 3.5, y + c * 3.5, x + s * 3.5, y - c * 3.5, kInk, 3.6);
  Line(cr, x - s * 3, y + c * 3, x + s * 3, y - c * 3, kGold, 1.8);
}

// Paints from back to front: legs, far arm, cape or body, plume, helmet, near arm. The pose's
// extra shows the sword when above 0. The field extra2 has two uses: above 5 it raises the visor,
// otherwise it is the sword's angle, with 0 meaning that the sword follows the arm. A new pose
// should keep sword angles out of the visor's range.
void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  // Kneeling lowers the head by 3 while the body stays where it is.
  const double cy = -13 + p.bob, hy = -30 + p.bob + (p.sit ? 3 : 0);
  // A tucked pose drops the legs here and both arms further down.
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 5.5, 4);
      // Just the first leg is drawn 4 higher when kneeling, so the knight goes down on one knee.
      const double kneel = p.sit && k == 0 ? 4 : 0;
      Limb(cr, f.x, cy + 5, f.x, f.y - 1 - kneel, 4.5, kSteelDark);
      RoundRectPath(cr, f.x - 3.5 + s * 1.5, f.y - 3.5 - kneel, 7, 4, 1.8);
      FillInk(cr, kSteel);
    }
  // Sword hand is the right one (k = 1); its angle follows the arm.
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    // The outward side comes from the screen position, since the arms change sides when the figure
    // turns away.
    const double x = t.X(az, 10.5), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    ArmVector(p.arm[std::size_t(k)], sx, 8, dx, dy);
    const double hx = x + dx, hyy = cy - 3 + dy;
    // Drawn before the limb and the hand, so that the hand covers the grip. An angle of exactly 0
    // can't be asked for, as it selects the direction of the arm.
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
  // The clip keeps the shaded patch, set off to the right and down, inside the body, and a lighter
  // edge stays at the upper left. The restore ends the clip before the tabard is drawn. The helmet
  // is shaded in the same way.
  cairo_save(cr);
  EllipsePath(cr, 0, cy, 11.5, 11);
  cairo_clip(cr);
  EllipsePath(cr, 3, cy + 4, 10, 9);
  Fill(cr, Shade(kSteel, 0.9));
  cairo_restore(cr);
  if (t.Front()) {
    // The tabard narrows with the turn but not below 0.3, so it stays at least 3.9 wide. The star
    // is squeezed by the same factor.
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
  // The same curve is stroked twice, ink 7.5 wide and then colour 5 wide, for a rim of 1.25. Its
  // far points move against the turn, so the plume trails behind the head, and the helmet painted
  // next covers its root.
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
    // The poses use 8 for this, far above any sword angle in use.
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
      // Closed eyes leave the slit dark.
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
      // The step of 2 skips the middle, which gives one hole on each side of the ridge.
      for (int d = -1; d <= 1; d += 2) {
        EllipsePath(cr, vx + d * 3 * n, hy + 4, 0.7, 0.7);
        Fill(cr, kInk);
      }
    }
  }
  // Takes the arm that the loop before the body left out, as the two tests are exact opposites.
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

// The index goes straight into kYaw, so i must be 0 to 6. The knight turns from his back to the
// front over images 0 to 3, and the sword appears with image 3.
Shot RaiseSword(int i) {  // slot 1, 0 .. 6 then held
  Shot s;
  Pose& p = s.pose;
  constexpr double kYaw[7] = {kPi - 0.55, 2.2, 1.2, -0.2, -0.3, -0.3, -0.3};
  p.yaw = kYaw[i];
  p.extra = i >= 3 ? 1 : 0;
  p.arm = {0.2, i == 2 ? 0.3 : i == 3 ? 0.9 : i == 4 ? 1.2 : i >= 5 ? 1.9 : 0.1};
  // The blade climbs from nearly level, -0.3, over -0.9 to about -1.82, a little past upright.
  // Images 0 to 2 show no sword, so their 0 just keeps the visor down.
  p.extra2 = i == 3 ? -0.3 : i == 4 ? -0.9 : i >= 5 ? -kPi / 2 - 0.25 : 0;
  p.stretch = i >= 5 ? 0.15 : 0;
  p.eyes = i >= 5 ? Eyes::Happy : Eyes::Open;
  if (i >= 5) {
    s.props.push_back({PropKind::Sparkle, 30, -6, 1.2, 0, Hex(0xfff27a)});
    s.props.push_back({PropKind::Sparkle, 8, 10, 0.8, 0.3, Hex(0xfff27a)});
  }
  // The one difference between images 5 and 6.
  if (i == 6) s.props.push_back({PropKind::Star, -14, 20, 1.0, 0.2, kGold});
  return s;
}

void Banner(cairo_t* cr, double x, double ground, double height, double wave) {
  Line(cr, x, ground, x, ground - height, kInk, 3.6);
  Line(cr, x, ground, x, ground - height, kWood, 1.8);
  Blob(cr, x, ground - height - 1, 1.8, 1.8, kGold);
  // Too short a pole for the cloth: it stays bare until it has grown to 20.
  if (height < 20) return;
  const double top = ground - height + 2;
  cairo_move_to(cr, x, top);
  // The wave enters the two control points with opposite signs, so the cloth ripples; the lower
  // edge mirrors this on the way back to the pole.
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
  // The images are shown from 8 down, so k counts the steps in the order they are seen: image 8 is
  // step 0 and image 0 the last step, 8.
  const int k = 8 - i;
  p.yaw = k == 0 ? kWalkYaw[3] : -0.4;
  p.sit = k >= 2;
  p.crouch = k >= 2 ? 0.25 : 0;
  p.lean = k == 1 ? 0.2 : 0;
  p.arm = {k >= 4 ? 1.0 : 0.3, k >= 6 ? 1.7 : 0.2};
  // The banner grows by 9 a step from k = 3: 9, 18, 27, then 34, where the limit cuts 36. The
  // cloth therefore first shows at k = 5, since Banner leaves poles below 20 bare.
  const double height = k < 3 ? 0 : std::min(34.0, (k - 2) * 9.0);
  const double wave = k % 2 ? 1.5 : -1.5;
  p.extra2 = k >= 7 ? 8 : 0;  // visor up at the end
  p.eyes = k >= 7 ? Eyes::Happy : Eyes::Open;
  if (height > 0)
    s.scenery = [height, wave](cairo_t* cr, bool in_front) {
      if (!in_front) Banner(cr, 16, 62, height, wave);
    };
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
    // The slash sweeps down over three images: the arm drops from 1.9 to 0.5, the blade turns from
    // -2.2 to 0.8 and the body goes from leaning one way to leaning the other.
    p.yaw = 1.0 - (i - 1) * 0.3;
    p.arm = {0.4, i == 1 ? 1.9 : i == 2 ? 1.1 : 0.5};
    p.extra2 = i == 1 ? -2.2 : i == 2 ? -0.3 : 0.8;
    p.lean = (i - 2) * 0.12;
    // The swirl turns by 1.2 an image, from -2.6 to -0.2, in the same direction as the blade.
    s.props.push_back({PropKind::Swirl, 40, 30, 2.4, -2.6 + (i - 1) * 1.2, Hex(0xffffff), true});
  } else {
    // A third of a turn per image, so three images make a full circle and image 4 can follow image
    // 6 without a jump.
    p.yaw = 0.6 + (i - 4) * 2 * kPi / 3;
    p.arm = {1.0, 1.0};
    // Zero lets the sword follow the outstretched arm during the spin.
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
  // Image 6 is the plain standing pose and must leave here, or it would fall into the marching
  // branch below.
  if (i == 6) return s;
  if (i >= 3) {  // march in place, sword on the shoulder
    // Images 5, 4, 3 become steps 0, 1, 2 in the order shown. The legs go from one stride through
    // the middle, where the body lifts by 2, to the opposite stride.
    const int k = 5 - i;
    p.extra = 1;
    p.arm = {0.3, 1.6};
    // About -2.27, past upright, so the blade leans back over the shoulder.
    p.extra2 = -kPi / 2 - 0.7;
    p.stride = k == 0 ? 1 : k == 1 ? 0 : -1;
    p.lift = k == 1 ? 2 : 0;
    p.yaw = 0.5 - k * 0.1;
  } else {  // visor up, a salute and a wave
    const int k = 2 - i;
    // Opens the visor, so the grin set below can be seen. Extra is left alone here, so there is no
    // sword to take 8 for its angle.
    p.extra2 = 8;
    p.arm = {k == 0 ? 1.9 : k == 1 ? 1.6 : 1.9, 0.2};
    p.eyes = Eyes::Happy;
    p.mouth = Mouth::Grin;
    p.lean = k == 1 ? -0.06 : 0.04;
    if (k == 2) s.props.push_back({PropKind::Sparkle, 56, 10, 0.8, 0, Hex(0xfff27a)});
  }
  return s;
}

// Called for both passes: the stick is painted behind the knight and the horse's head in front of
// him. Both passes use the same move and turn, which keeps the head on the end of the stick.
void HobbyHorse(cairo_t* cr, double bounce, double rear, bool in_front) {
  // A stick horse held between the knees, its head in front at the right.
  cairo_save(cr);
  cairo_translate(cr, 32, 52 - bounce);
  // A negative turn lifts the front end; rear adds to it, for example -0.35 - 0.4 = -0.75 when the
  // horse rears up.
  cairo_rotate(cr, -0.35 - rear);
  if (!in_front) {
    Line(cr, -20, 0, 14, 0, kInk, 4);
    Line(cr, -20, 0, 14, 0, kWood, 2);
  } else {
    // The stick ends at x = 14, so the head starts there.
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

// Poses are chosen by j, the step of the ride, which must stay within 0 to 5 for kLift. Steps 1 to
// 4 hop and raise dust; step 5 is the halt, with the horse rearing, an arm up and the visor open.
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
  // Seen at step 5 only, since Draw paints the mouth just behind a raised visor.
  p.mouth = Mouth::Grin;
  // The horse gets the same lift as the rider, so they rise together. Both values are copied into
  // the lambda, which runs after this function has returned.
  const double bounce = p.lift, rear = j == 5 ? 0.4 : 0;
  s.scenery = [bounce, rear](cairo_t* cr, bool in_front) {
    HobbyHorse(cr, bounce, rear, in_front);
  };
  if (j >= 1 && j <= 4)
    s.props.push_back({PropKind::Dust, 12, 60, 0.8, double(j), Hex(0xeadcc0), true});
  return s;
}

// The walk comes from the shared helper and the other slots from the functions above; any slot
// above 4 ends up as the gallop.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return RaiseSword(i);
    case 2:
      return Kneel(i);
    case 3:
      return Practice(i);
    case 4:
      return March(i);
    default:
      return Gallop(i, g.count);
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

// The cloth is 9 high at the pole and tapers to a point at (x + len, y + 4).
void Pennant(cairo_t* cr, double x, double y, double len, Rgb c) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + len * 0.4, y + 2, x + len * 0.7, y + 6, x + len, y + 4);
  cairo_line_to(cr, x, y + 9);
  cairo_close_path(cr);
  Fill(cr, c);
}

void CastleBlock(cairo_t* cr, Rng& rng, double x, double ground, double w, double h, Rgb stone) {
  cairo_rectangle(cr, x, ground - h, w, h);
  Fill(cr, stone);
  for (double y = ground - h + 4; y < ground; y += 7)
    for (double bx = x + (int((y - ground) / 7) % 2) * 5; bx < x + w - 2; bx += 11) {
      cairo_rectangle(cr, bx + 0.5, y, 10, 6);
      Stroke(cr, Shade(stone, 0.8), 0.7);
    }
  // Battlements 6 wide with gaps of 4. They stand on top of h, so the block really reaches h + 7.
  for (double bx = x; bx < x + w - 4; bx += 10) {
    cairo_rectangle(cr, bx, ground - h - 7, 6, 7);
    Fill(cr, stone);
  }
  (void)rng;
}

// Painted from the sky forwards, each layer covering the foot of the one behind.
void CastleHill(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x6aa8e8)}, {1, Hex(0xd0e8fa)}}, 260);
  for (int i = 0; i < 8; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 160), rng.Range(80, 170), Hex(0xffffff),
          Hex(0xd0e0f0));
  for (int i = 0; i < 8; ++i)
    FlyingBird(cr, rng.Range(0, 640), rng.Range(20, 180), 1.0, Hex(0x3a4a6a));
  const Ridge far(rng, 18, 240);
  Land(cr, far, 240, Hex(0x9ac0a0), Hex(0x88b090));
  // The castle on its hill.
  cairo_move_to(cr, 170, 300);
  // The curve peaks at y = 225 in the middle, just above the castle's base line at 232.
  cairo_curve_to(cr, 230, 200, 420, 200, 480, 300);
  cairo_close_path(cr);
  Fill(cr, Hex(0x7ab860));
  const Rgb stone = Hex(0xc8c0b8);
  CastleBlock(cr, rng, 250, 232, 150, 60, stone);
  for (int t = 0; t < 4; ++t) {
    // The two inner towers are 20 taller than the outer ones. Roofs, flags and windows are all
    // measured from th, so they move with it.
    const double tx = 232 + t * 50, th = t == 1 || t == 2 ? 110 : 90;
    CastleBlock(cr, rng, tx, 232, 28, th, Shade(stone, 1.05));
    cairo_move_to(cr, tx - 4, 232 - th - 6);
    cairo_line_to(cr, tx + 14, 232 - th - 36);
    cairo_line_to(cr, tx + 32, 232 - th - 6);
    cairo_close_path(cr);
    Fill(cr, Hex(0x3a5ad0));
    Line(cr, tx + 14, 232 - th - 36, tx + 14, 232 - th - 52, Hex(0x5a4a3a), 1.5);
    Pennant(cr, tx + 14, 232 - th - 52, 16, t % 2 ? Hex(0xe2474b) : Hex(0xf6c945));
    for (int w = 0; w < 2; ++w) {
      RoundRectPath(cr, tx + 10, 232 - th + 20 + w * 30, 8, 12, 4);
      Fill(cr, Hex(0x2a2a4a));
    }
  }
  // Painted after the towers, as it overlaps one of them. Its middle, x = 325, is where the road
  // begins.
  RoundRectPath(cr, 310, 200, 30, 32, 15);
  Fill(cr, Hex(0x5a3a2a));
  // The road up, fields, a village and trees.
  cairo_move_to(cr, 325, 232);
  cairo_curve_to(cr, 300, 300, 420, 360, 360, 480);
  Stroke(cr, Hex(0xe0c890), 22);
  const Ridge fields(rng, 10, 200);
  Land(cr, fields, 300, Hex(0x8ad068), Hex(0x5aa048));
  // The road is drawn a second time because the fields have just been painted over its lower part.
  // The greater width, 30 after 22, makes it seem closer.
  cairo_move_to(cr, 325, 290);
  cairo_curve_to(cr, 300, 340, 440, 380, 380, 490);
  Stroke(cr, Hex(0xe8d4a0), 30);
  for (int f = 0; f < 14; ++f) {
    const double x = rng.Range(0, 640), y = rng.Range(300, 360);
    for (int r = 0; r < 6; ++r) Line(cr, x, y + r * 4, x + 70, y + r * 4 + 6, Hex(0xd8c060), 1.5);
  }
  for (int i = 0; i < 7; ++i)
    House(cr, rng, 20 + i * 40 + rng.Range(-5, 5), 330 + (i % 2) * 6, 30, 22, Hex(0xf4e8d0),
          Hex(0xb84a30), Hex(0x5a4a6a), rng.Chance(0.5));
  for (int i = 0; i < 18; ++i)
    RoundTree(cr, rng, rng.Range(0, 640), rng.Range(350, 470), rng.Range(20, 40), Hex(0x4e9e48),
              Hex(0x6a4a30));
  Grass(cr, rng, 340, 480, Hex(0x3e8a30), Hex(0x9ee070), 2500, 7);
  Flowers(cr, rng, 360, 480, 160, {Hex(0xffffff), Hex(0xfff07a), Hex(0xff7a7a)}, 1.1);
  for (int s2 = 0; s2 < 10; ++s2) {
    const double x = rng.Range(0, 640), y = rng.Range(360, 470);
    EllipsePath(cr, x, y, 10, 6);
    Fill(cr, Hex(0xf8f8f8));
    cairo_arc(cr, x + 9, y - 3, 4, 0, 2 * kPi);
    Fill(cr, Hex(0x3a3a3a));
  }
}

// Again from far to near: sky, hills, tents, then the sand from 250 down, which is also the line
// the tents stand on.
void Tournament(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x7ab8f0)}, {1, Hex(0xd8ecfa)}}, 200);
  for (int i = 0; i < 7; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 120), rng.Range(80, 150), Hex(0xffffff),
          Hex(0xd0e0f0));
  const Ridge hills(rng, 14, 200);
  Land(cr, hills, 190, Hex(0x9ac890), Hex(0x80b878));
  // A row of striped tents with flags.
  const Rgb colors[4] = {Hex(0xe2474b), Hex(0x3c68d4), Hex(0xf6c945), Hex(0x4fb06a)};
  for (int t = 0; t < 7; ++t) {
    const double x = 10 + t * 92, g = 250, w = 70, h = 50;
    const Rgb c = colors[t % 4];
    for (int st = 0; st < 6; ++st) {
      cairo_rectangle(cr, x + st * w / 6, g - h * 0.6, w / 6, h * 0.6);
      Fill(cr, st % 2 ? Hex(0xfff8ec) : c);
    }
    cairo_move_to(cr, x - 6, g - h * 0.6);
    cairo_line_to(cr, x + w / 2, g - h * 1.3);
    cairo_line_to(cr, x + w + 6, g - h * 0.6);
    cairo_close_path(cr);
    Fill(cr, c);
    // Lower half circles of radius 6, set 12 apart, so they touch and form a scalloped edge under
    // the roof.
    for (int sc = 0; sc < 7; ++sc) {
      cairo_arc(cr, x - 3 + sc * 12, g - h * 0.6, 6, 0, kPi);
      Fill(cr, Shade(c, 0.85));
    }
    Line(cr, x + w / 2, g - h * 1.3, x + w / 2, g - h * 1.7, Hex(0x5a4a3a), 1.5);
    // Takes the next colour in the row, so a flag never matches its own tent.
    Pennant(cr, x + w / 2, g - h * 1.7, 18, colors[(t + 1) % 4]);
    cairo_move_to(cr, x + w / 2 - 8, g);
    cairo_line_to(cr, x + w / 2, g - 22);
    cairo_line_to(cr, x + w / 2 + 8, g);
    Fill(cr, Hex(0x3a2a2a));
  }
  // The lists: a sandy field with a wooden barrier and banners on poles.
  VerticalGradient(cr, {{0, Hex(0xe8d098)}, {1, Hex(0xd0b070)}}, 250, 480);
  Scatter(cr, rng, 700, 0, 250, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    // The grains grow with d, the value that Scatter hands to the callback.
    EllipsePath(c, x, y, 1 + d * 2, 0.6 + d);
    Fill(c, r.Chance(0.5) ? Hex(0xc8a868) : Hex(0xf4e0b0));
  });
  // Two barriers, at 310 and 420, each with a rail, then posts, then bunting hung from the rail's
  // lower edge in four repeating colours.
  for (int b = 0; b < 2; ++b) {
    const double y = 310 + b * 110;
    cairo_rectangle(cr, 0, y, 640, 8);
    Fill(cr, Hex(0xa8703a));
    for (double x = 10; x < 640; x += 60) {
      cairo_rectangle(cr, x, y - 6, 7, 34);
      Fill(cr, Hex(0x8a5a2a));
    }
    for (double x = 0; x < 640; x += 24) {
      cairo_move_to(cr, x, y + 8);
      cairo_line_to(cr, x + 24, y + 8);
      cairo_line_to(cr, x + 12, y + 22);
      cairo_close_path(cr);
      Fill(cr, colors[int(x / 24) % 4]);
    }
  }
  for (int p = 0; p < 5; ++p) {
    const double x = 60 + p * 130;
    Line(cr, x, 470, x, 340, Hex(0x6a4a2a), 3);
    cairo_rectangle(cr, x + 2, 344, 26, 36);
    Fill(cr, colors[p % 4]);
    // The disc sits in the middle of the cloth: 2 + 26 / 2 = 15 across and 344 + 36 / 2 = 362
    // down.
    cairo_arc(cr, x + 15, 362, 7, 0, 2 * kPi);
    Fill(cr, Hex(0xf6c945));
  }
  // Shields and lances along the barrier, hay bales.
  for (int k = 0; k < 9; ++k) {
    // The shields reach from 288 to 308 and so end just above the rear rail at 310.
    const double x = 30 + k * 70, y = 300;
    cairo_move_to(cr, x - 8, y - 12);
    cairo_line_to(cr, x + 8, y - 12);
    cairo_curve_to(cr, x + 8, y, x + 4, y + 6, x, y + 8);
    cairo_curve_to(cr, x - 4, y + 6, x - 8, y, x - 8, y - 12);
    Fill(cr, colors[k % 4]);
    Line(cr, x, y - 12, x, y + 6, Hex(0xfff8ec), 2);
  }
  // The bales are painted last, so they may stand in front of the front barrier and the banner
  // poles. The straw lines stay inside the outline, 3 in from each side.
  for (int h = 0; h < 6; ++h) {
    const double x = rng.Range(20, 600), y = rng.Range(360, 470);
    RoundRectPath(cr, x, y - 18, 40, 20, 4);
    Fill(cr, Hex(0xf0c860));
    for (int l = 0; l < 5; ++l)
      Line(cr, x + 3, y - 15 + l * 4, x + 37, y - 15 + l * 4, Hex(0xc89a40), 1);
  }
}

constexpr CharacterArt kDraymont{kCenter, Draw, Plan, {CastleHill, Tournament}};

}  // namespace

// Refers to a constant with static storage, so callers may keep the address.
const CharacterArt& Draymont() { return kDraymont; }

}  // namespace artgen
