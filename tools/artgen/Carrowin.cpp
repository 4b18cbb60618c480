// Carrowin: a coral octopus with a round head, big eyes, a little sailor cap
// and six curling tentacles that it walks on. Actions: a tentacle dance,
// juggling shells, blowing a big bubble, and jetting away.
// Backgrounds: a coral reef, and a wreck in a kelp forest.
#include "Characters.h"
#include "SceneKit.h"

#include <algorithm>
#include <iterator>

namespace artgen {
namespace {

// Fixed colours of the figure. Accents used once, such as the cheeks and the shells, are written
// where they are painted.
constexpr Rgb kSkin = Hex(0xff7f6e), kSpot = Hex(0xffb3a0), kUnder = Hex(0xffc9b8),
              kCap = Hex(0xffffff), kBand = Hex(0x2f5fd0), kBubble = Hex(0xc8f0ff);
constexpr double kCenter = 20;

// The curve leaves the base, bends through a point midway and ends past (tx, ty), 2.5 to the side
// and 2.5 higher. The sign of curl picks the side: with curl 1 and a tip at (20, -1) it ends at
// (22.5, -3.5).
void Tentacle(cairo_t* cr, double bx, double by, double tx, double ty, double curl) {
  const double mx = (bx + tx) / 2 + curl * 2, my = (by + ty) / 2;
  // The wide ink stroke comes first and the skin stroke covers its middle, which leaves a rim of
  // (6.8 - 4.0) / 2 = 1.4 on each side. In the other order the ink would hide the skin.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, mx, my, tx - curl * 3, ty, tx + curl * 2.5, ty - 2.5);
    Stroke(cr, pass ? kSkin : kInk, pass ? 4.0 : 6.8);
  }
}

// Paints from back to front, since later paint covers earlier: far tentacles, far raised arms,
// head and face, cap, near tentacles, near arms. The ground is close to y = 0 and y grows
// downwards, so the body height cy is negative. The pose's extra spreads the tentacles and extra2
// puffs up the head.
void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  const double cy = -25 + p.bob + p.crouch * 2;
  // Six tentacles round the base; the far ones first. A stride waves them.
  struct Leg {
    double az, near;
  };
  Leg legs[6];
  // The angles run from -1.875 to 1.875 radians, so the wider gap between the first and the last
  // tentacle falls at the back.
  for (int k = 0; k < 6; ++k) legs[k] = {(k - 2.5) * 0.75, t.Near((k - 2.5) * 0.75)};
  // Ascending nearness makes each half paint its farther tentacles first. The sort loses the index
  // k, which the painting below has to work out again from the angle.
  std::sort(std::begin(legs), std::end(legs),
            [](const Leg& a, const Leg& b) { return a.near < b.near; });
  auto tentacles = [&](bool front_half) {
    for (const Leg& l : legs) {
      // Each tentacle passes this test in just one of the two calls, so both calls are needed and
      // none is painted twice.
      if ((l.near >= 0) != front_half) continue;
      const double bx = t.X(l.az, 9), by = cy + 8 + l.near * 1.5;
      // Gets k back from the angle; the extra 0.5 rounds before the cut to int. An angle of -1.125
      // gives -1.5 + 2.5 + 0.5 = 1.5, hence 1.
      const int order = int((l.az / 0.75) + 2.5 + 0.5);
      // Neighbours swing in opposite directions: at stride 1 the odd ones move 3 to the right and
      // the even ones 3 to the left.
      const double wave = p.stride * (order % 2 ? 1 : -1) * 3;
      const double spread = p.tuck ? 0.4 : 1.0 + p.extra * 0.6;
      // Standing tips stay near the ground, the nearer ones lower, and a swinging tip lifts by 0.3
      // of its swing, 0.9 at full stride. Tucked tips hang 16 below the body centre instead, so
      // they follow the body off the ground.
      const double tx = bx * 1.6 * spread + wave, ty = (p.tuck ? cy + 16 : -1 + l.near * 2.5) -
                                                       (p.tuck ? 0 : std::fabs(wave) * 0.3);
      Tentacle(cr, bx, by, tx, ty, tx >= bx ? 1 : -1);
    }
  };
  tentacles(false);
  // Raised arms: two tentacles from the sides when arm > 0.3.
  auto arm = [&](int k) {
    // A lower value means the arm is down and nothing is drawn for it. The arms come on top of the
    // six walking tentacles, so those don't change when an arm goes up.
    if (p.arm[std::size_t(k)] < 0.3) return;
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    // The outward side is read from the position on screen, not from k, because the two arms
    // change sides when the figure turns its back.
    const double x = t.X(az, 10), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    ArmVector(p.arm[std::size_t(k)], sx, 11, dx, dy);
    // The negative curl bends the raised tip back towards the body, while the walking tentacles
    // curl on in the direction they run.
    Tentacle(cr, x, cy + 6, x + dx, cy + 6 + dy, -sx);
  };
  for (int k = 0; k < 2; ++k)
    if (t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  // Head: a dome with spots.
  const double hx = 0, hr = 14 + p.extra2;
  EllipsePath(cr, hx, cy - 2, hr, 13.5 + p.extra2 * 0.5);
  FillInk(cr, kSkin);
  // The head ellipse is set again as a clip, so the pale underside and the spots can't spill over
  // the outline. Only the restore lifts the clip; without it the eyes and cap would be cut off as
  // well.
  cairo_save(cr);
  EllipsePath(cr, hx, cy - 2, hr, 13.5 + p.extra2 * 0.5);
  cairo_clip(cr);
  EllipsePath(cr, 0, cy + 12, 16, 5);
  Fill(cr, kUnder);
  for (int k = 0; k < 4; ++k) {
    // The spots sit round the back of the head, at angle pi, and get narrower as they near the
    // edge. They show when the figure is turned away.
    const double az = kPi + (k - 1.5) * 0.8;
    if (t.Near(az) > 0) {
      EllipsePath(cr, t.X(az, 10), cy - 6 + (k % 2) * 5, 2.4 * t.Near(az) + 0.5, 2);
      Fill(cr, kSpot);
    }
  }
  cairo_restore(cr);
  // The face stays a little past the side view, down to -0.1. The clamp below keeps the mouth from
  // getting a negative nearness there.
  if (t.Near(0) > -0.1) {
    const double n = std::fmax(0.0, t.Near(0));
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.42 : 0.42;
      // Tested for each eye on its own, so a side view can show one eye without the other.
      if (t.Near(az) < 0.1) continue;
      const double ex = t.X(az, 12), ey = cy + 1;
      // Open and wide eyes get a white with the pupil shifted up to 0.8 towards the turn. Other
      // eye shapes are drawn directly, without a white.
      if (p.eyes == Eyes::Open || p.eyes == Eyes::Wide) {
        EllipsePath(cr, ex, ey, 3.2 * std::fmax(0.45, t.Near(az)), 3.6);
        FillInk(cr, Hex(0xffffff), 1.0);
        DrawEye(cr, ex + s * 0.8, ey + 0.5, 1.7, 2.2, p.eyes, t.Near(az));
      } else {
        DrawEye(cr, ex, ey, 2.4, 2.6, p.eyes, t.Near(az));
      }
    }
    DrawMouth(cr, t.X(0, 13.5), cy + 6.5, p.mouth == Mouth::O ? 5 : 4, p.mouth, n);
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.85 : 0.85;
      if (t.Near(az) > 0.1) {
        EllipsePath(cr, t.X(az, 13), cy + 5, 2 * t.Near(az), 1.3);
        Fill(cr, Hex(0xff5f7e));
      }
    }
  }
  // Sailor cap, tilted back.
  const double capx = t.X(kPi, 2) - s * 1;
  cairo_save(cr);
  // Moving before turning makes the cap tilt about its own seat on the head. The other order would
  // swing it round the figure's origin.
  cairo_translate(cr, capx, cy - 14.5);
  cairo_rotate(cr, -s * 0.25);
  RoundRectPath(cr, -7, -4, 14, 5, 2);
  FillInk(cr, kCap);
  Line(cr, -6.3, 0, 6.3, 0, kBand, 2.2);
  Blob(cr, 0, -4.5, 2, 1.4, kBand);
  cairo_restore(cr);
  tentacles(true);
  // The exact opposite of the test before the head, so an arm is painted either behind or in
  // front, not both.
  for (int k = 0; k < 2; ++k)
    if (t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

// The remainder k is the step within each half: 0 at rest, 1 and 2 the two swings with opposite
// arms and stride. Image 4, for example, is the front half with k = 1: yaw 0.3, arms 1.6 and 1.0,
// stride 1.
Shot Dance(int i) {  // slot 1: 0 1 2 facing away, 3 4 5 facing the viewer, swung out and back
  Shot s;
  Pose& p = s.pose;
  const bool front = i >= 3;
  const int k = i % 3;
  p.yaw = front ? 0.3 - (k - 1) * 0.3 : kPi + (k - 1) * 0.4;
  p.arm = {k == 0 ? 0.4 : k == 1 ? 1.6 : 1.0, k == 0 ? 0.4 : k == 1 ? 1.0 : 1.6};
  p.stride = k == 0 ? 0 : k == 1 ? 1 : -1;
  // The last factor cancels the lean at rest and k - 1 is zero for the first swing, so just the
  // second swing leans, by 0.12.
  p.lean = (k - 1) * 0.12 * (k == 0 ? 0 : 1);
  p.lift = k == 0 ? 0 : 2;
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Grin;
  if (k > 0)
    s.props.push_back({PropKind::Note, k == 1 ? 52.0 : 10.0, 10, 0.9, 0.2,
                       k == 1 ? Hex(0xffe14d) : Hex(0x9fdcff)});
  return s;
}

Shot Juggle(int i) {  // slot 2, 0 .. 5 then held: juggling three shells
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[0] : -0.2;
  // The arms swap heights from image to image, 1.5 against 1.1. In image 0 they are at 0.2, below
  // the limit in Draw, so no arm shows yet.
  p.arm = {i >= 1 ? (i % 2 ? 1.5 : 1.1) : 0.2, i >= 1 ? (i % 2 ? 1.1 : 1.5) : 0.2};
  p.eyes = i == 5 ? Eyes::Happy : Eyes::Open;
  p.mouth = i >= 2 ? Mouth::Grin : Mouth::Smile;
  const Rgb shells[3] = {Hex(0xfff0a0), Hex(0xffb0d0), Hex(0xa8f0e0)};
  if (i >= 1 && i <= 4)
    for (int b = 0; b < 3; ++b) {
      // A shell moves on by 2.1 radians per image round an ellipse of 16 by 9, and the shells are
      // 1.33 * 2.1, about 2.8 radians, apart. Image 1 puts the first one at about (19.9, 15.8).
      const double a = (i + b * 1.33) * 2.1;
      s.props.push_back({PropKind::Ball, 28 + std::cos(a) * 16,
                         8 + std::sin(a) * 9 - (b == 1 ? 6 : 0), 0.55, a, shells[b]});
    }
  if (i == 5) {
    p.lean = 0.15;
    // Replaces the juggling heights set above, so it has to come after them. The caught shells
    // rise in a slanting row: (8, 12), (14, 4), (20, -4).
    p.arm = {1.9, 1.9};
    for (int b = 0; b < 3; ++b)
      s.props.push_back({PropKind::Ball, 8.0 + b * 6, 12.0 - b * 8, 0.55, b * 1.0, shells[b]});
    s.props.push_back({PropKind::Sparkle, -10, 20, 0.9, 0, Hex(0xfff27a)});
  }
  return s;
}

// The index goes straight into kSize, so i must be 0 to 6. Image 1 is the deep breath, with the
// mouth shut and the head puffed up by extra2; images 2 to 4 blow the bubble and 5 bursts it.
Shot BigBubble(int i) {  // slot 3: 0 1 2 3 4 3 2 3 4 5 5 5 5
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[2] : -0.6;
  // The sheet holds a seventh image that no sequence shows: the pose without a bubble.
  constexpr double kSize[7] = {0, 0, 0.8, 1.6, 2.4, 0, 0};
  p.mouth = i == 1 ? Mouth::Flat : i == 5 ? Mouth::O : Mouth::O;
  p.extra2 = i == 1 ? 1.5 : 0;
  p.eyes = i == 5 ? Eyes::Wide : i >= 2 ? Eyes::Happy : Eyes::Open;
  if (kSize[i] > 0) {
    // As it grows the bubble moves left and up, so that it swells away from the mouth: r = 0.8
    // puts it at (14, 30.8) and r = 2.4 at (6, 24.4).
    const double r = kSize[i];
    s.props.push_back({PropKind::Bubble, 18 - r * 5, 34 - r * 4, r * 2, 0, kBubble});
  }
  if (i == 5) {
    // Six droplets, 60 degrees apart, ring the point (4, 24), close to where the largest bubble
    // was.
    for (int d = 0; d < 6; ++d) {
      const double a = d * kPi / 3;
      s.props.push_back(
          {PropKind::Bubble, 4 + std::cos(a) * 12, 24 + std::sin(a) * 10, 0.6, 0, kBubble});
    }
    s.props.push_back({PropKind::Sparkle, 4, 24, 1.1, 0, Hex(0xffffff)});
    p.arm = {1.6, 1.6};
  }
  return s;
}

// Slot 4, the moving pair: jetting off with a puff of bubbles.
void JetSetOff(Shot&, Pose& p) {
  // Gathering for the jump: the crouch lowers the body by 1, as Draw doubles it, and extra2 widens
  // the head by 1.
  p.crouch = 0.5;
  p.extra2 = 1;
}

void JetTravel(Shot& s, Pose& p, int j) {
  // Makes Draw pull the tips in to 0.4 of their spread and hang them from the body instead of the
  // ground.
  p.tuck = true;
  p.tilt = 0.85 + 0.08 * j;
  // The height alternates between 2 and 4, and the bubbles below shift by 2 in the same rhythm.
  p.lift = 2 + j % 2 * 2;
  p.mouth = Mouth::O;
  p.stretch = 0.3;
  for (int b = 0; b < 3; ++b)
    s.props.push_back(
        {PropKind::Bubble, 8.0 - b * 4 + j % 2 * 2, 36.0 + b * 8, 0.7 + 0.2 * b, 0, kBubble, true});
}

void JetArrive(Shot&, Pose& p) {
  // The tentacles land spread out: 1 + 0.6 * 0.6 = 1.36 times their usual reach.
  p.extra = 0.6;
  p.arm = {1.7, 1.7};
  p.eyes = Eyes::Happy;
  p.mouth = Mouth::Grin;
}

// Slots 1 to 3 have their own poses, while the walk and the journey come from shared helpers. The
// journey takes its three hooks in the order set off, travel, arrive, and any slot above 3 ends up
// there.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Dance(i);
    case 2:
      return Juggle(i);
    case 3:
      return BigBubble(i);
    default:
      return TravelShot(i, g.count, {JetSetOff, JetTravel, JetArrive});
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

void Fish(cairo_t* cr, double x, double y, double s, Rgb c, bool left) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Flips the fish about its own centre, because the move to (x, y) has already been made.
  // Unflipped it faces right.
  if (left) cairo_scale(cr, -1, 1);
  EllipsePath(cr, 0, 0, 9 * s, 5 * s);
  Fill(cr, c);
  cairo_move_to(cr, -8 * s, 0);
  cairo_line_to(cr, -15 * s, -5 * s);
  cairo_line_to(cr, -15 * s, 5 * s);
  Fill(cr, Shade(c, 0.85));
  Line(cr, -2 * s, -4 * s, -2 * s, 4 * s, Hex(0xffffff), 1.2 * s);
  cairo_arc(cr, 5 * s, -1 * s, 1.3 * s, 0, 2 * kPi);
  Fill(cr, Hex(0x1a1a2a));
  cairo_restore(cr);
}

// Eight curve pieces climb from the ground to height h, swaying up to 8 to either side. The
// control points lie straight above and below the joints, so the pieces meet upright and without a
// kink.
void Seaweed(cairo_t* cr, Rng& rng, double x, double ground, double h, Rgb c) {
  double px = x, py = ground;
  cairo_move_to(cr, px, py);
  for (int k = 0; k < 8; ++k) {
    const double nx = x + std::sin(k * 0.9 + rng.Range(0, 0.4)) * 8, ny = ground - h * (k + 1) / 8;
    cairo_curve_to(cr, px, (py + ny) / 2, nx, (py + ny) / 2, nx, ny);
    px = nx;
    py = ny;
  }
  Stroke(cr, c, 5);
}

// Painted from far to near on a 640 by 480 picture. The sand starts at 330 and covers the lower
// ends of the light rays, which is why the rays come first.
void CoralReef(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x5ad0f0)}, {0.5, Hex(0x2a90c8)}, {1, Hex(0x1a5a9a)}});
  // Light rays from the surface.
  for (int r = 0; r < 9; ++r) {
    // A ray widens from 40 at the surface to 80 at the bottom. It is nearly transparent, so
    // crossing rays brighten each other.
    const double x = rng.Range(0, 640);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 40, 0);
    cairo_line_to(cr, x + 140, 480);
    cairo_line_to(cr, x + 60, 480);
    Fill(cr, Hex(0xffffff), 0.08);
  }
  for (int w = 0; w < 30; ++w)
    Line(cr, rng.Range(0, 640), rng.Range(2, 20), rng.Range(0, 640), rng.Range(2, 20),
         Hex(0xd8f8ff), 0.8);
  // Sandy floor with ripples.
  VerticalGradient(cr, {{0, Hex(0xe8d8a0)}, {1, Hex(0xc8b078)}}, 330, 480);
  for (int rp = 0; rp < 60; ++rp) {
    const double x = rng.Range(0, 640), y = rng.Range(335, 480);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 8, y - 3, x + 16, y + 3, x + 24, y);
    Stroke(cr, Hex(0xb89a60), 1);
  }
  // Corals: branching ones, brain corals and fans.
  const Rgb corals[5] = {Hex(0xff6a8a), Hex(0xffa04a), Hex(0xb87aff), Hex(0xff5a5a), Hex(0xffd84a)};
  for (int c = 0; c < 26; ++c) {
    const double x = rng.Range(0, 640), g = rng.Range(320, 470);
    const Rgb col = corals[rng.Int(5)];
    switch (rng.Int(3)) {
      case 0:
        for (int b = 0; b < 6; ++b) {
          // Straight up is -pi/2 because y grows downwards; the branches fan out up to 0.8 radians
          // to either side.
          const double a = -kPi / 2 + rng.Range(-0.8, 0.8), len = rng.Range(20, 44);
          Line(cr, x, g, x + std::cos(a) * len, g + std::sin(a) * len, col, 5);
          cairo_arc(cr, x + std::cos(a) * len, g + std::sin(a) * len, 3.5, 0, 2 * kPi);
          Fill(cr, Shade(col, 1.2));
        }
        break;
      case 1:
        // From pi to 2 pi the arc passes over the top, which gives a dome standing on its flat
        // side.
        cairo_arc(cr, x, g, rng.Range(14, 24), kPi, 2 * kPi);
        Fill(cr, col);
        for (int l = 0; l < 4; ++l) {
          cairo_arc(cr, x, g, 4 + l * 4, kPi + 0.3, 2 * kPi - 0.3);
          Stroke(cr, Shade(col, 0.8), 1.2);
        }
        break;
      default:
        for (int f = 0; f < 9; ++f) {
          // Nine ribs spread evenly from 0.3 above the left horizon to 0.3 above the right one; f
          // = 4 points straight up.
          const double a = -kPi + 0.3 + f * (kPi - 0.6) / 8;
          Line(cr, x, g, x + std::cos(a) * 34, g + std::sin(a) * 30, col, 1.6);
        }
        break;
    }
  }
  for (int s2 = 0; s2 < 16; ++s2)
    Seaweed(cr, rng, rng.Range(0, 640), rng.Range(340, 480), rng.Range(60, 130), Hex(0x3ab06a));
  // Fish of many colours everywhere, bubbles, a turtle-shaped rock, shells.
  const Rgb fish[5] = {Hex(0xffd84a), Hex(0xff7a3a), Hex(0x5ae0ff), Hex(0xff6ad0), Hex(0x7aff8a)};
  for (int f = 0; f < 30; ++f)
    Fish(cr, rng.Range(0, 640), rng.Range(30, 320), rng.Range(0.8, 1.6), fish[rng.Int(5)],
         rng.Chance(0.5));
  Scatter(cr, rng, 90, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(1.5, 4), 0, 2 * kPi);
    Stroke(c, Hex(0xe8fcff), 1, 0.8);
  });
  for (int sh = 0; sh < 16; ++sh)
    Starfish(cr, rng.Range(0, 640), rng.Range(350, 475), rng.Range(1, 1.8),
             rng.Chance(0.5) ? Hex(0xff7a4a) : Hex(0xffd0a0));
}

// The order of painting gives the depth: far kelp, sand, wreck and chest, then near kelp and the
// swimmers.
void KelpWreck(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x2a8ab8)}, {0.6, Hex(0x14507a)}, {1, Hex(0x0a2a48)}});
  for (int r = 0; r < 7; ++r) {
    const double x = rng.Range(0, 640);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 50, 0);
    cairo_line_to(cr, x + 110, 480);
    cairo_line_to(cr, x + 30, 480);
    Fill(cr, Hex(0xc8f0ff), 0.07);
  }
  // Far kelp forest in blue haze.
  for (int k = 0; k < 40; ++k)
    Seaweed(cr, rng, rng.Range(0, 640), 480, rng.Range(200, 420), Hex(0x1a5a6a));
  // Painted after the far kelp, whose stems start at 480, so the sand hides their feet and they
  // seem to grow from behind it.
  VerticalGradient(cr, {{0, Hex(0x8a7a5a)}, {1, Hex(0x5a4a3a)}}, 380, 480);
  // The wreck of a little sailing ship, tilted in the sand.
  cairo_save(cr);
  // The ship is drawn in its own coordinates round (380, 380) and turned as a whole. The restore
  // must come before the chest, which is placed in picture coordinates.
  cairo_translate(cr, 380, 380);
  cairo_rotate(cr, -0.15);
  cairo_move_to(cr, -150, -40);
  cairo_line_to(cr, 150, -60);
  cairo_line_to(cr, 120, 20);
  cairo_line_to(cr, -120, 30);
  cairo_close_path(cr);
  Fill(cr, Hex(0x6a4a30));
  // Each plank is shorter than the one above, by 4 on the left and 5 on the right, to follow the
  // narrowing hull.
  for (int p = 0; p < 6; ++p)
    Line(cr, -140 + p * 4, -30 + p * 10, 140 - p * 5, -50 + p * 11, Hex(0x4a3020), 1.5);
  for (int w = 0; w < 4; ++w) {
    cairo_arc(cr, -80 + w * 50, -20, 7, 0, 2 * kPi);
    Fill(cr, Hex(0x2a1a14));
  }
  Line(cr, 0, -50, -10, -220, Hex(0x5a3a24), 7);
  cairo_move_to(cr, -8, -200);
  cairo_line_to(cr, 70, -150);
  cairo_line_to(cr, -4, -90);
  cairo_close_path(cr);
  Fill(cr, Hex(0xd8d0b8), 0.7);
  cairo_restore(cr);
  // A treasure chest spilling coins.
  cairo_rectangle(cr, 110, 420, 60, 34);
  Fill(cr, Hex(0x8a5a2a));
  cairo_move_to(cr, 108, 420);
  cairo_curve_to(cr, 110, 396, 170, 396, 172, 420);
  Fill(cr, Hex(0x7a4a22));
  for (int c = 0; c < 30; ++c) {
    cairo_arc(cr, 100 + rng.Range(0, 100), 440 + rng.Range(0, 35), 3, 0, 2 * kPi);
    Fill(cr, Hex(0xffd84a));
  }
  Glow(cr, 140, 420, 50, Hex(0xffe07a), 0.4);
  // Near kelp, jellyfish, fish and bubbles.
  for (int k = 0; k < 12; ++k)
    Seaweed(cr, rng, rng.Range(0, 640), 480, rng.Range(150, 300), Hex(0x3a9a5a));
  for (int j = 0; j < 7; ++j) {
    const double x = rng.Range(20, 620), y = rng.Range(40, 300);
    Glow(cr, x, y, 28, Hex(0xff9ae0), 0.35);
    // The upper half circle is the bell; five wavy threads hang from its flat edge, 4.5 apart and
    // centred on it.
    cairo_arc(cr, x, y, 12, kPi, 2 * kPi);
    Fill(cr, Hex(0xffb8f0));
    for (int t = 0; t < 5; ++t) {
      cairo_move_to(cr, x - 9 + t * 4.5, y);
      cairo_curve_to(cr, x - 12 + t * 4.5, y + 10, x - 6 + t * 4.5, y + 18, x - 9 + t * 4.5,
                     y + 26);
      Stroke(cr, Hex(0xffd0f4), 1.2);
    }
  }
  const Rgb fish[4] = {Hex(0xffd84a), Hex(0x5ae0ff), Hex(0xff9a5a), Hex(0xc8c8ff)};
  for (int f = 0; f < 24; ++f)
    Fish(cr, rng.Range(0, 640), rng.Range(30, 380), rng.Range(0.7, 1.4), fish[rng.Int(4)],
         rng.Chance(0.5));
  Scatter(cr, rng, 120, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(1.2, 3.5), 0, 2 * kPi);
    Stroke(c, Hex(0xd8f8ff), 0.9, 0.7);
  });
  Scatter(cr, rng, 200, 0, 380, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    EllipsePath(c, x, y, r.Range(1, 3), r.Range(0.6, 2));
    Fill(c, r.Chance(0.5) ? Hex(0xa89a7a) : Hex(0x4a3a2a));
  });
}

constexpr CharacterArt kCarrowin{kCenter, Draw, Plan, {CoralReef, KelpWreck}};

}  // namespace

// The object has static storage, so the reference holds for the whole run and AllCharacters can
// keep its address.
const CharacterArt& Carrowin() { return kCarrowin; }

}  // namespace artgen
