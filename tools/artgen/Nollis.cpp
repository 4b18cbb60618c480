// Nollis: a little tin robot, mint with orange trim, a screen for a face, an
// antenna with a red light and a wind-up key on its back. Actions: sending a
// signal, a recharging nap, a jet hop, a robot dance and roller-skating.
// Backgrounds: a future city, and a space station over a banded planet.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

// Draws a robot from a pose, plans its frames and paints a city and a space scene. Unlike a
// rounded figure, the robot is built from Box, which shows a front and one side as flat panels;
// FaceCenter tells both Box and the details on the panels where the visible face lies. Draw
// switches between front and back by the sign of the yaw's cosine. The planners reach into the
// figure through the pose, with extra turning the key and extra2 putting on the skates.
constexpr Rgb kTin = Hex(0x8fd3c4), kTinDark = Hex(0x5b9e96), kTrim = Hex(0xff9d3b),
              kScreen = Hex(0x1d2b3a), kGlow = Hex(0x7ff3ff), kLight = Hex(0xff4a5a),
              kJoint = Hex(0x53606e);
constexpr double kCenter = 20;

// Horizontal middle of the face of a turned box that looks at the viewer
// (front or back), for a side panel sw wide: the side shows left of the face
// when the box turns toward the viewer's right while facing us, and right of
// it when it turns right while facing away.
double FaceCenter(double s, double c, double sw) { return (s * c >= 0 ? 1 : -1) * sw / 2; }

// A box turned by the yaw: its front and one side, as flat panels.
void Box(cairo_t* cr, const Turn& t, double cy, double w, double d, double h, double r, Rgb front,
         Rgb side) {
  // Turning shrinks the face with the cosine and widens the side with the sine. For w 20, d 14 and
  // yaw 0.6 the face is about 16.5 wide and the side 7.9, so the box spans -12.2 to 12.2 and the
  // face covers -4.3 to 12.2.
  const double c = std::cos(t.yaw), s = std::sin(t.yaw);
  const double fw = w * std::fabs(c), sw = d * std::fabs(s);
  const double total = fw + sw;
  // The face toward the viewer (front or back) and the side on the far edge.
  const double left = -total / 2;
  const double fx = FaceCenter(s, c, sw) - fw / 2;
  // The side colour fills the whole width first and the face goes over it, so no seam opens
  // between the two, not even at the face's rounded corners.
  RoundRectPath(cr, left, cy - h / 2, total, h, r);
  FillInk(cr, side);
  // Close to the side view the face would be a sliver, so it is left out and only the side panel
  // remains.
  if (fw > 1.5) {
    RoundRectPath(cr, fx, cy - h / 2, fw, h, r);
    FillInk(cr, front);
  }
}

// Paints legs, far arms, body with its details, near arms, neck, antenna and head, in that order.
// The key goes before the body when the front shows and after it when the back shows.
void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double c = std::cos(p.yaw), s = std::sin(p.yaw);
  // Sitting lowers the head by 4 and leaves the body where it is, so the neck gets shorter.
  const double by = -15 + p.bob, hy = -33 + p.bob + (p.sit ? 4 : 0);
  const bool front = c > 0;
  // Legs and feet (roller skates when extra2 > 0).
  if (!p.tuck)
    for (int k = 0; k < 2; ++k) {
      const Foot f = FootAt(p, k, 5.5, 4);
      Limb(cr, f.x, by + 5, f.x, f.y - 2, 3.5, kJoint);
      RoundRectPath(cr, f.x - 4 + s * 1.5, f.y - 3.5, 8, 4, 1.5);
      FillInk(cr, p.extra2 > 0 ? kTrim : kTinDark);
      // The skates reuse the shoe with another colour and add two wheels, 2.5 to either side of
      // its middle.
      if (p.extra2 > 0)
        for (int w = -1; w <= 1; w += 2)
          Blob(cr, f.x + w * 2.5 + s * 1.5, f.y + 1, 1.5, 1.5, kJoint);
    }
  // Arms: behind the body when on the far side.
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 10);
    const double sx = x >= 0 ? 1 : -1;
    double dx, dy;
    // ArmVector has to set both dx and dy, as neither has a value before the call.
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
    // The wings' width follows the cosine of the spin, which looks like a turning key: 3.0 with
    // extra 0, about 1.72 with 1 and 2.24 with 2. The added 0.8 keeps them from vanishing edge on.
    const double kx = t.X(kPi, 9), spin = p.extra * 2;
    Line(cr, kx, by - 2, kx + (kx >= 0 ? 3 : -3), by - 2, kInk, 3);
    Blob(cr, kx + (kx >= 0 ? 5 : -5), by - 5, 2.2 * std::fabs(std::cos(spin)) + 0.8, 3, kTrim);
    Blob(cr, kx + (kx >= 0 ? 5 : -5), by + 1, 2.2 * std::fabs(std::cos(spin)) + 0.8, 3, kTrim);
  };
  if (front) key();
  Box(cr, t, by, 20, 14, 17, 4, kTin, kTinDark);
  // With the cosine at 0.3 or less a panel would be at most 3.6 wide, so the details are skipped.
  if (std::fabs(c) > 0.3) {
    // The 14 is the depth given to Box for the body. The two have to change together, or the panel
    // slides off the face.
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
        // The remainder picks left or right and the integer division picks top or bottom, so l
        // from 0 to 3 visits the four corners.
        EllipsePath(cr, fx + (l % 2 ? 4 : -4) * std::fabs(c), by + (l / 2 ? 3.5 : -3.5), 0.8, 0.8);
        Fill(cr, kInk);
      }
    }
  }
  if (!front) key();
  // Painted after the body's details but before the head, so a raised arm passes in front of the
  // chest and behind the head.
  for (int k = 0; k < 2; ++k)
    if (!p.tuck && t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
  // Neck, head and antenna.
  Line(cr, 0, by - 8, 0, hy + 6, kInk, 5);
  Line(cr, 0, by - 8, 0, hy + 6, kJoint, 3);
  const double ax = s * 0.5, antenna = 8;
  const double top = hy - 9 - antenna;
  Line(cr, ax, hy - 8, ax, top, kInk, 3);
  Line(cr, ax, hy - 8, ax, top, kJoint, 1.2);
  // The light dims only for closed eyes; sleepy ones leave it bright.
  Blob(cr, ax, top, 2.6, 2.6, p.eyes == Eyes::Closed ? Shade(kLight, 0.6) : kLight);
  Box(cr, t, hy, 22, 16, 16, 5, kTin, kTinDark);
  // Ear bolts.
  for (int k = 0; k < 2; ++k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    // 11 and 8 are half the head's width and depth, so the bolts stay on its sides as it turns.
    // The limit of -0.2 lets a bolt show slightly past the edge.
    if (t.Near(az) > -0.2) Blob(cr, t.X(az, std::fabs(c) * 11 + std::fabs(s) * 8), hy, 2, 3, kTrim);
  }
  if (front) {
    // c is above 0 in this branch, so it needs no fabs. The 16 is the head's depth as given to Box
    // and has to match it.
    const double fw = 22 * c, fx = FaceCenter(s, c, 16 * std::fabs(s));
    RoundRectPath(cr, fx - fw / 2 + 2.5, hy - 5.5, fw - 5, 11, 3);
    FillInk(cr, kScreen, 1.2);
    for (int k = 0; k < 2; ++k) {
      // The eyes move closer together as the face narrows, and both shift by up to 2 toward the
      // side the robot turns to.
      const double ex = fx + (k == 0 ? -1 : 1) * 4.5 * c + s * 2;
      switch (p.eyes) {
        case Eyes::Closed:
        case Eyes::Sleepy:
          Line(cr, ex - 2, hy - 1, ex + 2, hy - 1, kGlow, 1.4);
          break;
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
        // Open, wide and any other eyes become an upright block. Its left edge lies half its width
        // from ex, 1.7 of 3.4 when facing front, so it stays centred.
        default:
          RoundRectPath(cr, ex - 1.4 * c - 0.3, hy - 3.5, 2.8 * c + 0.6, 5, 1);
          Fill(cr, kGlow);
      }
    }
    // The screen knows two mouths: a curve for these three values and a flat line for the rest,
    // Smile included.
    if (p.mouth == Mouth::Open || p.mouth == Mouth::Grin || p.mouth == Mouth::O) {
      cairo_move_to(cr, fx - 3 * c + s * 2, hy + 2.5);
      cairo_curve_to(cr, fx - 1 * c + s * 2, hy + 4.5, fx + 1 * c + s * 2, hy + 4.5,
                     fx + 3 * c + s * 2, hy + 2.5);
      Stroke(cr, kGlow, 1.2);
    } else {
      Line(cr, fx - 2.5 * c + s * 2, hy + 3, fx + 2.5 * c + s * 2, hy + 3, kGlow, 1.0);
    }
  } else {
    // Vent slits on the back of the head.
    const double fx = FaceCenter(s, c, 16 * std::fabs(s));
    // Three slits at hy - 3, hy and hy + 3, shortened by the cosine so they stay on the turned
    // face.
    for (int v = 0; v < 3; ++v)
      Line(cr, fx - 5 * std::fabs(c), hy - 3 + v * 3, fx + 5 * std::fabs(c), hy - 3 + v * 3,
           kTinDark, 1.2);
  }
}

Shot Signal(int i) {  // slot 1, 0 .. 4 then held
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[1] : i == 1 ? kPi / 2 + 0.3 : 0.25;
  // The arms go up one after the other, the first from frame 2 and the second from frame 3.
  p.arm = {i >= 2 ? 1.9 : 0.2, i >= 3 ? 1.3 : 0.2};
  p.eyes = i >= 3 ? Eyes::Happy : Eyes::Open;
  p.mouth = i >= 2 ? Mouth::Open : Mouth::Smile;
  p.stretch = i >= 2 ? 0.15 : 0;
  // One more ring per frame: none for i = 0 and 1, then 1, 2 and 3. They share a centre and grow
  // by 0.9, from 1.0 to 2.8, so the signal seems to spread.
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
  // Shown from 4 down to 0, so k counts in story order: awake, yawning, then three stages asleep.
  // Image 0 is the deepest sleep and the one held.
  const int k = 4 - i;
  p.yaw = kWalkYaw[3];
  p.eyes = k == 0 ? Eyes::Open : k == 1 ? Eyes::Sleepy : Eyes::Closed;
  p.mouth = k == 1 ? Mouth::O : Mouth::Flat;
  p.arm = {k == 1 ? 1.7 : 0.1, k == 1 ? 1.7 : 0.1};
  if (k >= 2) {
    p.sit = true;
    // The robot settles lower with each stage, with a crouch of 0.5, 0.6 and 0.7.
    p.crouch = 0.3 + 0.1 * k;
  }
  if (k >= 3) s.props.push_back({PropKind::Zzz, 48, 6, 0.8, 0, Hex(0x7ff3ff)});
  if (k == 4) {
    s.props.push_back({PropKind::Zzz, 56, -4, 1.0, 0, Hex(0x7ff3ff)});
    s.props.push_back({PropKind::Bolt, 14, 40, 0.8, 0.2, Hex(0xffe14d)});
  }
  return s;
}

void Flames(Shot& s, double x, double y, double size) {
  for (int k = 0; k < 2; ++k) {
    // The two flames sit 5.5 to either side of x, the same spread Draw gives the feet. Each has a
    // large orange drop and a smaller yellow one.
    s.props.push_back(
        {PropKind::Drop, x - 5.5 + k * 11, y + 4 * size, size * 1.3, 0, Hex(0xff9d3b), true});
    // back() is the orange drop just added, so this has to run before the yellow one is pushed.
    s.props.back().angle = kPi;
    s.props.push_back(
        {PropKind::Drop, x - 5.5 + k * 11, y + 3 * size, size * 0.7, 0, Hex(0xffe14d), true});
  }
}

// i indexes kLift directly and so has to stay within 0 to 5. The hop peaks at frame 3 with a lift
// of 13.
Shot JetHop(int i) {  // slot 3, 0 .. 5, reaching below the cell for the flames
  Shot s;
  Pose& p = s.pose;
  constexpr double kLift[6] = {0, 2, 8, 13, 7, 0};
  p.yaw = i < 2 ? kWalkYaw[0] : i < 4 ? -kPi / 2 - 0.4 : -0.5;
  p.lift = kLift[i];
  p.arm = {i >= 2 && i <= 4 ? 1.2 : 0.2, i >= 2 && i <= 4 ? 1.2 : 0.2};
  p.eyes = i >= 2 && i <= 4 ? Eyes::Wide : Eyes::Open;
  p.mouth = i >= 2 ? Mouth::Open : Mouth::Smile;
  // Taking the lift from 60 keeps the flames under the feet: y is 58 at frame 1 and 47 at the
  // peak. The size flickers between 1.25 on odd frames and 1.0 on even ones.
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
    case 0:
      p.eyes = Eyes::Open;
      p.mouth = Mouth::Smile;
      break;
    case 1:
      p.arm = {1.0, 1.0};
      break;
    case 2:
      p.arm = {1.0, 2.0};
      p.lean = 0.08;
      break;
    case 3:
      p.arm = {2.0, 1.0};
      p.lean = -0.08;
      p.yaw = -0.3;
      break;
    case 4:
      // Stages 4 and 5 mirror each other in arms, lean, yaw and stride, so alternating them makes
      // the sway. Their extra values differ as well, which turns the key from one beat to the
      // next.
      p.arm = {1.9, 0.1};
      p.lean = 0.12;
      p.yaw = 0.6;
      p.extra = 1;
      p.stride = 1;
      s.props.push_back({PropKind::Note, 52, 14, 0.9, 0.2, Hex(0xffe14d)});
      break;
    // Holds stage 5, which is image 0.
    default:
      p.arm = {0.1, 1.9};
      p.lean = -0.12;
      p.yaw = -0.6;
      p.extra = 2;
      p.stride = -1;
      s.props.push_back({PropKind::Note, 10, 12, 0.9, -0.2, Hex(0x7ff3ff)});
      break;
  }
  return s;
}

// Works out mirroring and step itself instead of going through TravelShot. Step 0 crouches to push
// off, 1 to 4 glide and 5 leans back to brake.
Shot Skate(int i, int count) {  // slot 5, the moving pair: rolling away on skates
  Shot s;
  s.mirror = TravelMirrored(i, count);
  const int j = TravelIndex(i, count);
  Pose& p = s.pose;
  p.yaw = 0.9;
  // Set for every step, so the wheels are on from start to stop.
  p.extra2 = 1;
  if (j == 0) {
    p.crouch = 0.3;
    p.arm = {0.6, 0.6};
  }
  if (j >= 1 && j <= 4) {
    // The lean grows with speed, from 0.17 at step 1 to 0.26 at step 4, while the parity of j
    // swaps arms and stride from one push to the next.
    p.lean = 0.14 + 0.03 * j;
    p.arm = {1.0 + 0.3 * (j % 2), 1.3 - 0.3 * (j % 2)};
    p.stride = j % 2 ? 0.6 : -0.6;
    p.mouth = Mouth::Grin;
    p.eyes = Eyes::Happy;
    // Three swirls trail at x 6, 4 and 2, spaced 9 apart in height and one lower with each step.
    for (int l = 0; l < 3; ++l)
      s.props.push_back(
          {PropKind::Swirl, 6.0 - l * 2, 28.0 + l * 9 + j, 1.2, 0.3, Hex(0xffffff), true});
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

// Slots 0 to 4 have their own planners; any other value skates, and is the only one of these
// actions that needs the frame count.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Signal(i);
    case 2:
      return Recharge(i);
    case 3:
      return JetHop(i);
    case 4:
      return Dance(i);
    default:
      return Skate(i, g.count);
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

// Paints body, shaded right side, windows and antenna. The body reaches 4 below the ground line,
// so what is painted there later can cover its rounded lower corners.
void Tower(cairo_t* cr, Rng& rng, double x, double ground, double w, double h, Rgb body, Rgb lit) {
  RoundRectPath(cr, x, ground - h, w, h + 4, 3);
  Fill(cr, body);
  cairo_rectangle(cr, x + w * 0.7, ground - h, w * 0.3, h);
  Fill(cr, Shade(body, 0.8));
  // The bounds keep the 4 by 4 windows inside the walls: a tower 26 wide gets columns at 3, 10 and
  // 17. Each window takes one random draw, so a tower's size changes how many draws follow.
  for (double y = ground - h + 6; y < ground - 6; y += 8)
    for (double wx = x + 3; wx < x + w - 5; wx += 7) {
      cairo_rectangle(cr, wx, y, 4, 4);
      Fill(cr, rng.Chance(0.6) ? lit : Shade(body, 0.7));
    }
  Line(cr, x + w / 2, ground - h, x + w / 2, ground - h - 14, Shade(body, 0.6), 1.5);
  cairo_arc(cr, x + w / 2, ground - h - 14, 2, 0, 2 * kPi);
  Fill(cr, Hex(0xff5a6a));
}

void FutureCity(cairo_t* cr, Rng& rng) {
  Sky(cr,
      {{0, Hex(0x2a2a6a)},
       {0.4, Hex(0x8a4a9a)},
       {0.65, Hex(0xff8a7a)},
       {0.8, Hex(0xffc890)},
       {1, Hex(0x6a3a6a)}},
      380);
  Stars(cr, rng, 90, 0, 140, Hex(0xfff0ff));
  Glow(cr, 460, 250, 160, Hex(0xffd0a0), 0.7);
  cairo_arc(cr, 460, 250, 36, 0, 2 * kPi);
  Fill(cr, Hex(0xffe8c0));
  // A ringed planet and airships.
  cairo_arc(cr, 110, 80, 28, 0, 2 * kPi);
  Fill(cr, Hex(0xb8a0e8));
  EllipsePath(cr, 110, 80, 50, 9, -0.3);
  Stroke(cr, Hex(0xe8d8ff), 2.5);
  for (int i = 0; i < 5; ++i) {
    const double x = rng.Range(40, 600), y = rng.Range(60, 200);
    // The hull comes first and the cabin overlaps its lower edge by 1, so the two join.
    EllipsePath(cr, x, y, 22, 7);
    Fill(cr, Hex(0xd8d8e8));
    cairo_rectangle(cr, x - 6, y + 6, 12, 4);
    Fill(cr, Hex(0x6a6a8a));
    for (int w = 0; w < 3; ++w) {
      cairo_arc(cr, x - 10 + w * 10, y, 1.5, 0, 2 * kPi);
      Fill(cr, Hex(0xfff0a0));
    }
  }
  for (int layer = 0; layer < 3; ++layer) {
    const Rgb body = Mix(Hex(0x6a5a9a), Hex(0x2a2a4a), layer * 0.45);
    for (double x = -20 + layer * 15; x < 660; x += rng.Range(34, 60) - layer * 4) {
      // Nearer layers stand 40 lower and are 30 shorter, 20 to 130 in front against 80 to 190 at
      // the back, so the towers behind still rise above them.
      const double h = rng.Range(80, 190) - layer * 30;
      Tower(cr, rng, x, 300 + layer * 40, rng.Range(26, 44), h, body,
            Mix(Hex(0xfff0a0), Hex(0x7ff3ff), rng.Unit()));
    }
    // Painted between the second and third layer, so the track runs in front of the far towers and
    // behind the nearest ones.
    if (layer == 1) {
      // A monorail with a train.
      cairo_rectangle(cr, 0, 300, 640, 6);
      Fill(cr, Hex(0x3a3a5a));
      for (double x = 20; x < 640; x += 80) {
        cairo_rectangle(cr, x, 306, 5, 40);
        Fill(cr, Hex(0x3a3a5a));
      }
      RoundRectPath(cr, 300, 286, 160, 14, 7);
      Fill(cr, Hex(0xeaf0ff));
      for (int w = 0; w < 12; ++w) {
        // Twelve windows start at 308 and the last ends at 453.5, inside the train, which ends at
        // 460.
        cairo_rectangle(cr, 308 + w * 12.5, 289, 8, 5);
        Fill(cr, Hex(0x7ff3ff));
      }
    }
  }
  // Starts at the front layer's ground line of 380 and covers the part of those towers that
  // reaches below it.
  VerticalGradient(cr, {{0, Hex(0x2a2a48)}, {1, Hex(0x14142a)}}, 380, 480);
  // A street with glowing lines and lamps.
  for (int l = 0; l < 14; ++l) {
    // The squared step spreads the lines toward the viewer: 390, 390.5, 392 and so on to 474.5.
    const double y = 390 + l * l * 0.5;
    Line(cr, 0, y, 640, y, Hex(0x4a4a7a), 1);
  }
  for (int l = 0; l < 24; ++l) {
    const double x = -300 + l * 55;
    // The upper end lies at a quarter of the lower end's distance from x 320, so the lines run
    // together toward the middle: -300 below becomes 165 above.
    Line(cr, 320 + (x - 320) * 0.25, 380, x, 480, Hex(0x4a4a7a), 1);
  }
  for (int i = 0; i < 8; ++i) {
    const double x = 30 + i * 82;
    Glow(cr, x, 392, 26, Hex(0x7ff3ff), 0.5);
    cairo_rectangle(cr, x - 1.5, 392, 3, 60);
    Fill(cr, Hex(0x8a8aa8));
  }
  Scatter(cr, rng, 90, 0, 400, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    RoundRectPath(c, x, y, r.Range(10, 30), 3, 1.5);
    Fill(c, r.Chance(0.5) ? Hex(0xff6ad0) : Hex(0x7ff3ff), 0.7);
  });
}

void SpaceStation(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x05051a)}, {1, Hex(0x1a1040)}});
  // Nebula clouds.
  for (int i = 0; i < 26; ++i)
    Glow(cr, rng.Range(0, 640), rng.Range(0, 480), rng.Range(60, 160),
         rng.Chance(0.5) ? Hex(0x8a4ad8) : Hex(0x2a8ad8), 0.25);
  Stars(cr, rng, 700, 0, 480, Hex(0xffffff));
  // A big planet in the lower left with bands.
  cairo_save(cr);
  cairo_arc(cr, 90, 470, 210, 0, 2 * kPi);
  // Cuts the gradient and bands to the planet's disc. The disc spans y 260 to 680, the same range
  // as the gradient, so every colour stop lies on it.
  cairo_clip(cr);
  VerticalGradient(cr,
                   {{0, Hex(0xf0b070)},
                    {0.3, Hex(0xd8785a)},
                    {0.5, Hex(0xf0c890)},
                    {0.7, Hex(0xc86a4a)},
                    {1, Hex(0x8a4a3a)}},
                   260, 680);
  for (int b = 0; b < 16; ++b) Line(cr, -200, 280 + b * 14, 400, 290 + b * 14, Hex(0xffe0b0), 1.2);
  Glow(cr, 190, 330, 220, Hex(0x000000), 0.0);
  cairo_restore(cr);
  // The clip used up the first circle, so it is built again for the rim. Stroking after the
  // restore keeps the outer half of the line, which the clip would cut off.
  cairo_arc(cr, 90, 470, 210, 0, 2 * kPi);
  Stroke(cr, Hex(0xffd8a0), 2);
  // Small moons.
  for (int m = 0; m < 4; ++m) {
    const double x = rng.Range(300, 620), y = rng.Range(30, 440), r = rng.Range(8, 22);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    Fill(cr, Mix(Hex(0xa8a8c8), Hex(0xe8c8a8), rng.Unit()));
    cairo_arc(cr, x + r * 0.3, y + r * 0.2, r * 0.8, 0, 2 * kPi);
    Fill(cr, Hex(0x000000), 0.25);
  }
  // The station: a ring with spokes and solar panels.
  const double sx = 420, sy = 200;
  EllipsePath(cr, sx, sy, 120, 44, -0.2);
  Stroke(cr, Hex(0x8a98b8), 12);
  // The path is built a second time because the first stroke used it up. The 6 wide line over the
  // 12 wide one leaves a darker edge of 3 on both sides.
  EllipsePath(cr, sx, sy, 120, 44, -0.2);
  Stroke(cr, Hex(0xd8e0f0), 6);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4;
    Line(cr, sx, sy, sx + std::cos(a) * 118 * std::cos(0.2) - std::sin(a) * 44 * std::sin(0.2) * 0,
         sy + std::sin(a) * 44 - std::cos(a) * 118 * std::sin(0.2), Hex(0xa8b0c8), 3);
  }
  cairo_arc(cr, sx, sy, 20, 0, 2 * kPi);
  Fill(cr, Hex(0xe8ecf8));
  for (int w = 0; w < 6; ++w) {
    // The remainder gives the column and the integer division the row, so six windows form two
    // rows of three.
    cairo_arc(cr, sx - 10 + (w % 3) * 10, sy - 4 + (w / 3) * 8, 2, 0, 2 * kPi);
    Fill(cr, Hex(0x7ff3ff));
  }
  for (int p = 0; p < 2; ++p) {
    // x is the left edge of a panel, so the two offsets differ: the right panel starts 150 from
    // the hub, and the left one starts 210 away and ends about 150 from it.
    const double px = p ? sx + 150 : sx - 210;
    for (int c = 0; c < 4; ++c) {
      cairo_rectangle(cr, px + c * 15, sy - 22, 13, 44);
      Fill(cr, Hex(0x2a4a9a));
      for (int g = 0; g < 4; ++g)
        Line(cr, px + c * 15, sy - 22 + g * 11, px + c * 15 + 13, sy - 22 + g * 11, Hex(0x6a8ad8),
             0.8);
    }
    // The strut runs from the hub's edge to the panel side that faces it, 150 out on either side.
    Line(cr, p ? sx + 20 : sx - 20, sy, px + (p ? 0 : 60), sy, Hex(0xa8b0c8), 3);
  }
  // Shooting stars and a little rocket.
  for (int s2 = 0; s2 < 6; ++s2) {
    const double x = rng.Range(0, 640), y = rng.Range(0, 300);
    Line(cr, x, y, x - 40, y + 18, Hex(0xffffff), 1.2);
  }
  // A little rocket climbing away, and a belt of tumbling rocks.
  cairo_save(cr);
  cairo_translate(cr, 560, 370);
  // The rocket is drawn upright around its own origin, and this turn of about 40 degrees points
  // its nose up to the right.
  cairo_rotate(cr, 0.7);
  // Glow, flame and fins come before the hull, which covers their inner ends.
  Glow(cr, 0, 30, 26, Hex(0xffb040), 0.8);
  cairo_move_to(cr, -5, 20);
  cairo_line_to(cr, 0, 40);
  cairo_line_to(cr, 5, 20);
  Fill(cr, Hex(0xffe070));
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 7, 8);
    cairo_line_to(cr, side * 14, 22);
    cairo_line_to(cr, side * 5, 18);
    Fill(cr, Hex(0xd83a3a));
  }
  EllipsePath(cr, 0, 0, 8, 22);
  Fill(cr, Hex(0xf0f0f8));
  cairo_move_to(cr, -6.5, -12);
  cairo_curve_to(cr, -4, -24, 4, -24, 6.5, -12);
  Fill(cr, Hex(0xd83a3a));
  cairo_arc(cr, 0, -3, 3.5, 0, 2 * kPi);
  Fill(cr, Hex(0x7ff3ff));
  cairo_restore(cr);
  for (int a = 0; a < 40; ++a) {
    // One t drives both coordinates, so the rocks follow a line from (260, 470) to (640, 320),
    // with up to 14 of scatter in height.
    const double t = rng.Unit(), x = 260 + t * 380, y = 470 - t * 150 + rng.Range(-14, 14);
    EllipsePath(cr, x, y, rng.Range(2, 6), rng.Range(1.5, 4), rng.Range(0, kPi));
    Fill(cr, Mix(Hex(0x8a7a8a), Hex(0xc8b8a8), rng.Unit()));
  }
}

// Members go by position: centre, draw function, planner and the pair of backdrops.
constexpr CharacterArt kNollis{kCenter, Draw, Plan, {FutureCity, SpaceStation}};

}  // namespace

// Hands out a reference to a constant with static storage, so it stays valid for the whole run and
// the caller must not free it.
const CharacterArt& Nollis() { return kNollis; }

}  // namespace artgen
