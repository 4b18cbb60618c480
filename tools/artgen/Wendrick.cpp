// Wendrick: a friendly little ghost, a pale lavender sheet with a curl on top,
// a wavy hem and rosy cheeks; it floats just above the ground. Actions:
// swelling up huge, meeting a little wisp friend, a swooping loop, blowing a
// wisp away, and gliding off.
// Backgrounds: a moonlit manor, and an aurora over a frozen lake.
#include "Characters.h"
#include "SceneKit.h"

namespace artgen {
namespace {

constexpr Rgb kSheet = Hex(0xf4f1ff), kShade = Hex(0xc9c0f0), kCheek = Hex(0xffb0c8),
              kWisp = Hex(0xd8f4ff);
constexpr double kCenter = 22;

// Only builds the path and leaves it current, so the caller can fill, clip or stroke it. It goes
// up the left side, over the top and down the right, then runs the hem back from x 14 to -14.
void SheetPath(cairo_t* cr, double cy, double phase) {
  const double top = cy - 22, hem = cy + 19;
  cairo_move_to(cr, -14, hem - 2);
  cairo_curve_to(cr, -16, cy + 4, -16, top + 4, 0, top);
  cairo_curve_to(cr, 16, top + 4, 16, cy + 4, 14, hem - 2);
  // Wavy hem: four scallops, their depth shifted by the phase.
  for (int w = 0; w < 4; ++w) {
    const double x0 = 14 - w * 7, x1 = x0 - 7;
    // The depth swings between 1 and 4. The 1.7 per scallop keeps neighbours out of step, so a
    // changing phase looks like a ripple running along the hem.
    const double d = 2.5 + 1.5 * std::sin(phase + w * 1.7);
    cairo_curve_to(cr, x0 - 2, hem + d, x1 + 2, hem + d, x1, hem - 2 + (w % 2) * 0.5);
  }
  cairo_close_path(cr);
}

// Paints the far arm, the sheet with its shading and outline, the curl, the face and last the near
// arm. The two arm loops test opposite conditions, so each arm appears once.
void Draw(cairo_t* cr, const Pose& p) {
  const Turn t{p.yaw};
  const double s = std::sin(p.yaw);
  // With no bob or stride the hem lies at -23 + 19 = -4, and the deepest scallop ends near -1.5,
  // so the ghost hovers just above y 0. A nonzero stride raises it by 1 more.
  const double cy = -23 + p.bob * 1.5 + (p.stride != 0 ? -1 : 0);
  // Walking moves the hem through stride. The action slots give each image its own extra instead,
  // so the cloth keeps waving there too.
  const double phase = p.stride * 1.6 + p.extra;
  auto arm = [&](int k) {
    const double az = k == 0 ? -kPi / 2 : kPi / 2;
    const double x = t.X(az, 13), sx = x >= 0 ? 1 : -1;
    double dx, dy;
    // Fills dx and dy with the offset from shoulder to hand. Arm 0.3 gives an angle of 0.895 and
    // arm 1.9 gives 1.935.
    ArmVector(0.7 + p.arm[std::size_t(k)] * 0.65, sx, 7, dx, dy);
    Limb(cr, x, cy + 1, x + dx, cy + 1 + dy, 5, kSheet);
  };
  for (int k = 0; k < 2; ++k)
    if (t.Near(k == 0 ? -kPi / 2 : kPi / 2) < 0) arm(k);
  SheetPath(cr, cy, phase);
  SetColor(cr, kSheet);
  // Keeps the path alive, because the clip two lines below is made from it.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // The shade goes down first and a sheet-coloured ellipse, 6 further left and 7 higher, covers
  // most of it. What remains is a crescent at the lower right, which slides against the turn
  // through s.
  EllipsePath(cr, 9 - s * 4, cy + 10, 12, 14);
  Fill(cr, kShade);
  EllipsePath(cr, 3 - s * 4, cy + 3, 12, 16);
  Fill(cr, kSheet);
  cairo_restore(cr);
  // The clip used up the path, so it is built again. The outline follows the restore, otherwise
  // its outer half would be cut off.
  SheetPath(cr, cy, phase);
  Stroke(cr, kInk, kLine);
  // The curl on top, leaning away from the face.
  const double cx = t.X(kPi, 3);
  cairo_move_to(cr, cx - 1, cy - 21);
  cairo_curve_to(cr, cx - s * 3 - 1, cy - 27, cx - s * 8 - 4, cy - 27, cx - s * 7 - 3, cy - 23);
  Stroke(cr, kInk, 4.2);
  cairo_move_to(cr, cx - 1, cy - 21);
  cairo_curve_to(cr, cx - s * 3 - 1, cy - 27, cx - s * 8 - 4, cy - 27, cx - s * 7 - 3, cy - 23);
  Stroke(cr, kSheet, 2.2);
  if (t.Near(0) > 0) {
    const double n = t.Near(0);
    for (int k = 0; k < 2; ++k) {
      const double az = k == 0 ? -0.45 : 0.45;
      if (t.Near(az) < 0.1) continue;
      const double ex = t.X(az, 12);
      // Open and Wide eyes are tall ovals of this character's own, 3.6 or 3.6 * 1.3 = 4.68 in half
      // height, with a highlight. Other eye states use the common DrawEye.
      if (p.eyes == Eyes::Open || p.eyes == Eyes::Wide) {
        const double big = p.eyes == Eyes::Wide ? 1.3 : 1;
        EllipsePath(cr, ex, cy - 7, 2.2 * big * std::fmax(0.5, t.Near(az)), 3.6 * big);
        Fill(cr, kInk);
        EllipsePath(cr, ex - 0.6, cy - 8.4, 0.8, 1.0);
        Fill(cr, Hex(0xffffff));
      } else {
        DrawEye(cr, ex, cy - 7, 2.2, 3, p.eyes, t.Near(az));
      }
      EllipsePath(cr, t.X(k == 0 ? -0.75 : 0.75, 13), cy - 2,
                  2.4 * std::fmax(0.3, t.Near(k == 0 ? -0.75 : 0.75)), 1.5);
      Fill(cr, kCheek);
    }
    DrawMouth(cr, t.X(0, 13), cy - 1.5, p.mouth == Mouth::Smile ? 4 : 6, p.mouth, n);
  }
  for (int k = 0; k < 2; ++k)
    if (t.Near(k == 0 ? -kPi / 2 : kPi / 2) >= 0) arm(k);
}

Shot Swell(int i) {  // slot 1, 0 .. 4 then held: swelling up huge
  Shot s;
  Pose& p = s.pose;
  // One size per image, so i must be 0 to 4.
  constexpr double kScale[5] = {1, 1.05, 1.35, 1.7, 1.95};
  p.scale = kScale[i];
  // At image 4 this gives 32 - 0.95 * 12 = 20.6. The shift grows with the scale, and image 0 stays
  // at 32.
  p.x = 32 - (kScale[i] - 1) * 12;  // grows up and to the left, where the box has room
  p.yaw = i == 0 ? kWalkYaw[0] : i == 1 ? -1.6 : -0.15;
  p.arm = {i >= 2 ? 1.9 : 0.3, i >= 2 ? 1.9 : 0.3};
  p.eyes = i >= 3 ? Eyes::Wide : Eyes::Open;
  p.mouth = i >= 2 ? Mouth::Open : Mouth::Smile;
  p.extra = i * 0.9;
  if (i >= 3) {
    s.props.push_back({PropKind::Bolt, -20, 10, 1.0, -0.2, Hex(0xe0d0ff)});
    s.props.push_back({PropKind::Sparkle, -30, 40, 0.9, 0, Hex(0xe0d0ff)});
    if (i == 4) s.props.push_back({PropKind::Exclaim, 56, -18, 1.2, 0, Hex(0xffe14d)});
  }
  return s;
}

Shot Friend(int i) {  // slot 2, shown 4 .. 0: a little wisp comes to play, image 0 held
  Shot s;
  Pose& p = s.pose;
  // Played backwards: image 4 is k 0, before the wisp arrives, and the held image 0 is k 4, the
  // two floating together.
  const int k = 4 - i;
  p.yaw = k == 0 ? kWalkYaw[3] : 0.8;
  p.x = 32 + (k >= 3 ? 4 : 0);
  p.lift = k >= 3 ? 3 + (k - 3) * 3 : 0;
  p.extra = k * 1.1;
  p.arm = {0.3, k >= 2 ? 1.5 : 0.3};
  p.eyes = k >= 2 ? Eyes::Happy : Eyes::Open;
  p.mouth = k >= 1 ? Mouth::Grin : Mouth::Smile;
  // Indexed by k. Entry 0 is only filler, since the wisp is drawn from k 1 on. It enters at x 96,
  // comes in to 68 at k 3 and then bobs up to y 12.
  constexpr double kWx[5] = {0, 96, 80, 68, 70}, kWy[5] = {0, 0, 18, 22, 12};
  if (k >= 1) s.props.push_back({PropKind::Wisp, kWx[k], kWy[k], 1.6, (k % 2 ? 0.2 : -0.2), kWisp});
  if (k >= 3) s.props.push_back({PropKind::Heart, 56, -6.0 - k * 2, 1.0, 0, Hex(0xff8fb0)});
  if (k == 4) s.props.push_back({PropKind::Sparkle, 92, -10, 0.9, 0, Hex(0xfff27a)});
  return s;
}

Shot Loop(int i) {  // slot 3: swoop up to the left (0 .. 3), then down across to the right (4 .. 6)
  Shot s;
  Pose& p = s.pose;
  struct K {
    double x, lift, yaw, lean;
  };
  // One row per image, so i must be 0 to 6. The ghost reaches x 12 and its highest lift, 14, in
  // image 2, then crosses to x 52 while sinking and settles at x 38 with lift 0.
  constexpr K kKeys[7] = {{32, 0, kPi - 0.55, 0}, {24, 8, -1.9, -0.3}, {12, 14, -1.4, -0.5},
                          {18, 12, 0.2, 0.3},     {40, 6, 1.3, 0.4},   {52, 4, 1.4, 0.3},
                          {38, 0, 0.3, 0}};
  const K& k = kKeys[i];
  p.x = k.x;
  p.lift = k.lift;
  p.yaw = k.yaw;
  p.lean = k.lean;
  p.extra = i * 1.3;
  p.arm = {i >= 1 && i <= 5 ? 1.3 : 0.3, i >= 1 && i <= 5 ? 1.3 : i == 6 ? 1.9 : 0.3};
  p.eyes = i == 6 ? Eyes::Happy : Eyes::Open;
  p.mouth = i >= 1 ? Mouth::Grin : Mouth::Smile;
  // The trail belongs behind the motion: right of the ghost during the leftward swoop, left of it
  // from image 4 on. Here it also rises with the full lift, so in image 2 the swirl is at y 40 -
  // 14 = 26.
  if (i >= 1 && i <= 3) {
    s.props.push_back({PropKind::Swirl, k.x + 14, 40 - k.lift, 1.8, -0.5, Hex(0xe0d0ff), true});
    s.props.push_back(
        {PropKind::Sparkle, k.x + 22, 54 - k.lift, 0.7, 0.3 * i, Hex(0xe0d0ff), true});
  }
  if (i >= 4) {
    s.props.push_back({PropKind::Swirl, k.x - 16, 42, 1.8, 2.2, Hex(0xe0d0ff), true});
    for (int w = 0; w < 3; ++w)
      s.props.push_back({PropKind::Sparkle, 30.0 + w * 22 + i * 2, 70.0 - (w % 2) * 6, 0.7, w * 0.5,
                         Hex(0xe0d0ff)});
  }
  return s;
}

// Told in playing order: ready, cheeks full with eyes shut, blowing, then pleased. The wisp exists
// only from image 2 on.
Shot Blow(int i) {  // slot 4: a wisp blown out to the right
  Shot s;
  Pose& p = s.pose;
  p.yaw = i == 0 ? kWalkYaw[3] : 0.9;
  p.extra = i * 1.4;
  p.eyes = i == 1 ? Eyes::Closed : i == 3 ? Eyes::Happy : Eyes::Open;
  p.mouth = i == 1 ? Mouth::Flat : i == 2 ? Mouth::O : Mouth::Grin;
  p.stretch = i == 1 ? 0.2 : 0;
  p.arm = {0.3, i == 3 ? 1.8 : 0.3};
  if (i == 1) s.props.push_back({PropKind::Bubble, 50, 24, 0.8, 0, kWisp});
  if (i >= 2) {
    // Image 2 has the wisp just leaving the mouth and image 3 has it further out and higher. The
    // swirl takes its place from these values, so it stays 12 behind.
    const double wx = i == 2 ? 62 : 88, wy = i == 2 ? 34 : 22;
    s.props.push_back({PropKind::Wisp, wx, wy, 1.3, 0.3, kWisp});
    s.props.push_back({PropKind::Swirl, wx - 12, wy + 4, 1.1, 2.5, Hex(0xffffff), true});
  }
  if (i == 3) s.props.push_back({PropKind::Sparkle, 98, 8, 0.8, 0, Hex(0xfff27a)});
  return s;
}

Shot Glide(int i, int count) {  // slot 5, the moving pair
  Shot s;
  // The pose below depends on j alone. Two images with the same j therefore differ only in this
  // mirror flag.
  s.mirror = TravelMirrored(i, count);
  const int j = TravelIndex(i, count);
  Pose& p = s.pose;
  p.yaw = 1.0;
  p.extra = j * 1.5;
  // Leans back slightly at j 0, forward through j 1 to 3, and is upright again from j 4. Lift,
  // raised arms and swirls use the same 1 to 3 range and should change with it.
  p.lean = j == 0 ? -0.15 : j < 4 ? 0.35 : 0;
  p.lift = j >= 1 && j <= 3 ? 3 : 0;
  p.arm = {j >= 1 && j <= 3 ? 1.2 : 0.4, j >= 1 && j <= 3 ? 1.2 : 0.4};
  p.mouth = j >= 1 ? Mouth::Grin : Mouth::Smile;
  p.eyes = j == 4 ? Eyes::Happy : Eyes::Open;
  if (j >= 1 && j <= 3)
    for (int l = 0; l < 3; ++l)
      s.props.push_back(
          {PropKind::Swirl, 8.0 - l * 2, 24.0 + l * 10, 1.2, 0.3, Hex(0xe0d0ff), true});
  return s;
}

// Swell and Loop read tables by i unchecked, so slots 1 and 3 may hold at most 5 and 7 images, and
// Friend's k table needs slot 2 to stay within 5. Any slot above 4 glides.
Shot Plan(int slot, int i, const SlotGeometry& g) {
  switch (slot) {
    case 0:
      return WalkShot(i, g);
    case 1:
      return Swell(i);
    case 2:
      return Friend(i);
    case 3:
      return Loop(i);
    case 4:
      return Blow(i);
    default:
      return Glide(i, g.count);
  }
}

// ---------------------------------------------------------------- Backgrounds

using namespace kit;

void Pumpkin(cairo_t* cr, double x, double y, double s, bool lit) {
  // Drawn from left to right, so the darker right lobe overlaps the middle one. All offsets are
  // multiplied by s, which scales the pumpkin about (x, y).
  for (int l = -1; l <= 1; ++l) {
    EllipsePath(cr, x + l * 5 * s, y, 6.5 * s, 7.5 * s);
    Fill(cr, l == 0 ? Hex(0xf08a2a) : Hex(0xd8701a));
  }
  Line(cr, x, y - 7 * s, x + 2 * s, y - 11 * s, Hex(0x4a7a2a), 2 * s);
  if (lit) {
    Glow(cr, x, y, 24 * s, Hex(0xffc040), 0.45);
    // Steps by 2 to give just -1 and 1, one triangle per eye. The third side needs no line,
    // because filling closes an open path.
    for (int e = -1; e <= 1; e += 2) {
      cairo_move_to(cr, x + e * 4 * s, y - 4 * s);
      cairo_line_to(cr, x + e * 6 * s, y - 1 * s);
      cairo_line_to(cr, x + e * 2 * s, y - 1 * s);
      Fill(cr, Hex(0xfff0a0));
    }
    cairo_move_to(cr, x - 5 * s, y + 2 * s);
    cairo_curve_to(cr, x - 2 * s, y + 6 * s, x + 2 * s, y + 6 * s, x + 5 * s, y + 2 * s);
    Fill(cr, Hex(0xfff0a0));
  }
}

void MoonlitManor(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x1a1040)}, {0.6, Hex(0x4a2a7a)}, {1, Hex(0x8a5aa0)}}, 300);
  Stars(cr, rng, 220, 0, 260, Hex(0xfff8e0));
  Glow(cr, 470, 120, 170, Hex(0xfff0c0), 0.45);
  cairo_arc(cr, 470, 120, 62, 0, 2 * kPi);
  Fill(cr, Hex(0xfff4c8));
  for (int c = 0; c < 5; ++c) {
    // Spots stay inside the moon: a centre is at most 36 from (470, 120), and with the largest
    // radius, 11, it reaches 47 of the 62.
    cairo_arc(cr, 440 + rng.Range(0, 60), 100 + rng.Range(0, 40), rng.Range(5, 11), 0, 2 * kPi);
    Fill(cr, Hex(0xf0e2a8));
  }
  for (int b = 0; b < 8; ++b) {
    const double x = rng.Range(300, 620), y = rng.Range(40, 220);
    cairo_move_to(cr, x - 9, y - 3);
    cairo_curve_to(cr, x - 6, y - 6, x - 3, y, x, y - 2);
    cairo_curve_to(cr, x + 3, y, x + 6, y - 6, x + 9, y - 3);
    cairo_curve_to(cr, x + 5, y + 2, x - 5, y + 2, x - 9, y - 3);
    Fill(cr, Hex(0x1a1030));
  }
  const Ridge hill(rng, 16, 240);
  Land(cr, hill, 280, Hex(0x3a2a5a), Hex(0x2a1a40));
  // The manor: towers, gables and many lit windows.
  const Rgb wall = Hex(0x3e2e5e);
  cairo_rectangle(cr, 90, 150, 230, 130);
  Fill(cr, wall);
  for (int t = 0; t < 3; ++t) {
    // Towers stand at x 70, 180 and 290 with a common foot at y 280. The middle one is 210 high
    // instead of 170.
    const double tx = 70 + t * 110, th = 170 + (t == 1 ? 40 : 0);
    cairo_rectangle(cr, tx, 280 - th, 50, th);
    Fill(cr, Shade(wall, 1.1));
    cairo_move_to(cr, tx - 8, 280 - th);
    cairo_line_to(cr, tx + 25, 280 - th - 50);
    cairo_line_to(cr, tx + 58, 280 - th);
    cairo_close_path(cr);
    Fill(cr, Hex(0x2a1a3a));
  }
  for (double y = 110; y < 270; y += 30)
    for (double x = 80; x < 330; x += 24) {
      // Leaves out only the column at x 320 in the rows at y 110 and 140. These two spots also
      // take no random draw.
      if (x > 300 && y < 150) continue;
      RoundRectPath(cr, x, y, 10, 16, 5);
      const bool lit = rng.Chance(0.6);
      Fill(cr, lit ? Hex(0xffd060) : Hex(0x1a1030));
      if (lit) Glow(cr, x + 5, y + 8, 16, Hex(0xffc040), 0.25);
    }
  // Bare trees, a picket fence, lanterns, pumpkins and friendly wisps.
  for (int tr = 0; tr < 5; ++tr) {
    // Gives x 20 and 50, then 480, 530 and 580, which keeps the trunks clear of the manor between
    // 62 and 348.
    const double x = tr < 2 ? 20 + tr * 30 : 380 + tr * 50, g = 300;
    cairo_move_to(cr, x, g);
    cairo_line_to(cr, x + 2, g - 80);
    Stroke(cr, Hex(0x1a1028), 6);
    for (int br = 0; br < 6; ++br) {
      // Branches alternate sides while climbing 9 at a time, and their reach shrinks from 24 to 14
      // towards the top.
      const double by = g - 30 - br * 9, dir = br % 2 ? 1 : -1;
      cairo_move_to(cr, x + 1, by);
      cairo_curve_to(cr, x + dir * 10, by - 6, x + dir * 18, by - 4, x + dir * (24 - br * 2),
                     by - 14);
      Stroke(cr, Hex(0x1a1028), 2.5);
    }
  }
  VerticalGradient(cr, {{0, Hex(0x2a2048)}, {1, Hex(0x1a1430)}}, 300, 480);
  Grass(cr, rng, 300, 480, Hex(0x1a2a30), Hex(0x4a5a6a), 2600, 7);
  Fence(cr, 330, 0, 640, Hex(0xd8d0e8));
  for (int p = 0; p < 12; ++p)
    Pumpkin(cr, rng.Range(10, 630), rng.Range(350, 470), rng.Range(1.0, 2.0), rng.Chance(0.6));
  for (int w = 0; w < 14; ++w) {
    const double x = rng.Range(0, 640), y = rng.Range(200, 470);
    Glow(cr, x, y, 18, Hex(0xb0e8ff), 0.5);
    cairo_arc(cr, x, y, 3, 0, 2 * kPi);
    Fill(cr, Hex(0xe8f8ff));
  }
  Scatter(cr, rng, 40, 0, 340, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    cairo_arc(c, x, y, 1.5 + d * 2, 0, 2 * kPi);
    Fill(c, r.Chance(0.5) ? Hex(0xb08aff) : Hex(0xff8ad0));
  });
}

void Aurora(cairo_t* cr, Rng& rng) {
  Sky(cr, {{0, Hex(0x040818)}, {0.6, Hex(0x0a2040)}, {1, Hex(0x1a3a5a)}}, 330);
  Stars(cr, rng, 400, 0, 320, Hex(0xffffff));
  // Curtains of light.
  for (int band = 0; band < 3; ++band) {
    const Rgb c = band == 0 ? Hex(0x5aff9a) : band == 1 ? Hex(0x4ad8ff) : Hex(0xc87aff);
    const double base = 150 + band * 40;
    // Each curtain is made of strips 3 wide, so its upper edge can follow the waves while every
    // strip has its own gradient.
    for (double x = 0; x < 640; x += 3) {
      // The two sines move the edge by at most 60, so top lies between base - 120 and base. A
      // strip is therefore 20 to 140 high and never empty.
      const double top =
          base - 60 - 40 * std::sin(x * 0.012 + band * 2) - 20 * std::sin(x * 0.041 + band);
      const Pattern g(cairo_pattern_create_linear(0, top, 0, base + 20));
      // Transparent at both ends with a peak of 0.18 at 0.6 of the height, so the light fades out
      // without a hard edge and overlapping bands mix.
      cairo_pattern_add_color_stop_rgba(g.get(), 0, c.r, c.g, c.b, 0);
      cairo_pattern_add_color_stop_rgba(g.get(), 0.6, c.r, c.g, c.b, 0.18);
      cairo_pattern_add_color_stop_rgba(g.get(), 1, c.r, c.g, c.b, 0);
      cairo_rectangle(cr, x, top, 3, base + 20 - top);
      // cairo keeps its own reference to the source, so g may go out of scope at the end of each
      // pass.
      cairo_set_source(cr, g.get());
      cairo_fill(cr);
    }
  }
  Mountains(cr, rng, 320, 110, Hex(0x1a2a4a), Hex(0x0a1428), Hex(0xc8e0ff), 260);
  const Ridge near(rng, 12, 200);
  Land(cr, near, 350, Hex(0x2a3a5a), Hex(0x1a2440));
  for (int i = 0; i < 30; ++i) {
    const double x = rng.Range(0, 640);
    PineTree(cr, x, 360 - near(x) + rng.Range(0, 100), rng.Range(40, 90), Hex(0x0e2030),
             Hex(0xa8c8f0), true);
  }
  // A frozen lake reflecting the glow, a cabin with a warm window.
  Water(cr, rng, 400, 480, Hex(0x2a5a6a), Hex(0x1a3048), Hex(0x8affc8), 200);
  House(cr, rng, 520, 396, 60, 36, Hex(0x5a3a2a), Hex(0xe0ecff), Hex(0xffd060), true);
  // This position is fixed and not derived from the cabin, so moving the House call means moving
  // the glow as well.
  Glow(cr, 545, 380, 40, Hex(0xffc040), 0.4);
  // Fine light specks over the lower part of the picture. Size and opacity come from r, and the
  // last argument is left unnamed because it has no effect here.
  Scatter(cr, rng, 300, 0, 330, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(0.5, 1.4), 0, 2 * kPi);
    Fill(c, Hex(0xe0f0ff), r.Range(0.4, 0.9));
  });
}

// As with Torvane, the first background becomes Image1.png and the second Image2.png.
constexpr CharacterArt kWendrick{kCenter, Draw, Plan, {MoonlitManor, Aurora}};

}  // namespace

const CharacterArt& Wendrick() { return kWendrick; }

}  // namespace artgen
