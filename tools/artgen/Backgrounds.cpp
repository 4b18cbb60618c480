// The two background pictures of each character: illustrated scenes in the
// character's world, detailed all over, since walkers uncover them bit by bit.
#include <cmath>
#include <utility>

#include "SceneKit.h"
#include "Scenes.h"

namespace artgen {
namespace {

using namespace kit;

// Paints the upper wings first, the lower pair over them in a second shade, and the body last, so
// its line covers the place where the wings meet. All offsets and the line width are multiplied by
// s around (x, y): at s = 2 the upper wings are centred 5 to either side and 3 above, and the body
// runs from y - 5 to y + 5.
void Butterfly(cairo_t* cr, double x, double y, double s, Rgb c) {
  EllipsePath(cr, x - 2.5 * s, y - 1.5 * s, 2.6 * s, 2 * s, 0.5);
  EllipsePath(cr, x + 2.5 * s, y - 1.5 * s, 2.6 * s, 2 * s, -0.5);
  Fill(cr, c);
  EllipsePath(cr, x - 2 * s, y + 1.5 * s, 1.7 * s, 1.4 * s);
  EllipsePath(cr, x + 2 * s, y + 1.5 * s, 1.7 * s, 1.4 * s);
  Fill(cr, Shade(c, 0.8));
  Line(cr, x, y - 2.5 * s, x, y + 2.5 * s, Hex(0x3a2a30), 0.9 * s);
}

// ---------------------------------------------------------------- Torvane

void SpringMeadow(cairo_t* cr, Rng& rng) {
  // The picture is built from back to front, because a later shape covers what is already there:
  // sky, sun, clouds and birds, then the kite, then three strips of land with their trees and
  // birdhouses, and at last grass, flowers and butterflies. Moving a block up or down changes what
  // hides what.
  VerticalGradient(cr, {{0, Hex(0x6fb8f0)}, {0.6, Hex(0xb8e2fa)}, {1, Hex(0xe8f6ff)}}, 0, 230);
  Glow(cr, 540, 60, 120, Hex(0xfff8d0), 0.8);
  cairo_arc(cr, 540, 60, 26, 0, 2 * kPi);
  Fill(cr, Hex(0xfffbe8));
  for (int i = 0; i < 9; ++i)
    Cloud(cr, rng, rng.Range(20, 620), rng.Range(30, 170), rng.Range(70, 150), Hex(0xffffff), Hex(0xd4e6f6));
  for (int i = 0; i < 14; ++i) FlyingBird(cr, rng.Range(30, 610), rng.Range(30, 190), rng.Range(0.6, 1.3), Hex(0x4a5a7a));
  // A kite on a string.
  cairo_move_to(cr, 150, 70);
  cairo_line_to(cr, 165, 92);
  cairo_line_to(cr, 150, 120);
  cairo_line_to(cr, 135, 92);
  cairo_close_path(cr);
  Fill(cr, Hex(0xff6a6a));
  Line(cr, 150, 70, 150, 120, Hex(0xffe07a), 1.5);
  // The string starts at the kite's lowest corner, (150, 120), and runs down to (250, 300). The
  // land is painted later, so the lower end disappears behind it.
  cairo_move_to(cr, 150, 120);
  cairo_curve_to(cr, 170, 180, 200, 220, 250, 300);
  Stroke(cr, Hex(0xffffff), 0.8);
  // The ridges are kept as objects because the trees and birdhouses below ask mid(x) and near(x)
  // for the height at their own x. They must use the same object that went to Land; a second Ridge
  // made from rng would have another shape, and things would float or sink.
  const Ridge far(rng, 18, 260), mid(rng, 22, 200), near(rng, 14, 160);
  Land(cr, far, 215, Hex(0x8fb8d8), Hex(0xa8cce0));
  Land(cr, mid, 250, Hex(0x8fd070), Hex(0x6bb850));
  for (int i = 0; i < 12; ++i) {
    const double x = rng.Range(0, 640);
    RoundTree(cr, rng, x, 258 - mid(x) + rng.Range(0, 10), rng.Range(22, 34), Hex(0x4e9e48), Hex(0x6a4a30));
  }
  Land(cr, near, 300, Hex(0x7cc85a), Hex(0x4f9a3a));
  // Birdhouses on poles.
  for (int i = 0; i < 3; ++i) {
    // The poles stand near x = 90, 320 and 550, each moved by up to 20. The foot g uses 320 where
    // the land used 300, which sinks it 20 into the slope. From there the parts stack upward: pole
    // to g - 70, box to g - 92, roof tip at g - 104.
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
  // Grass and flowers come after the poles, so blades can overlap their feet and tie them to the
  // ground.
  Grass(cr, rng, 270, 480, Hex(0x3e8a30), Hex(0x9ee070), 5200, 7);
  Flowers(cr, rng, 290, 480, 420, {Hex(0xffffff), Hex(0xffd0e0), Hex(0xff8fb0), Hex(0xfff07a), Hex(0xc8a8ff)}, 1.3);
  for (int i = 0; i < 16; ++i)
    Butterfly(cr, rng.Range(10, 630), rng.Range(240, 470), rng.Range(1.2, 2.2),
              rng.Chance(0.5) ? Hex(0xffb347) : Hex(0x8fd0ff));
}

// Sky, sun, clouds and birds lie behind two dark strips of forest, and four leafy branches cross
// the front. The branches are painted one after the other from top to bottom, so a lower one
// overlaps the leaves of the one above.
void SunsetTreetops(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x3a3a8a)}, {0.35, Hex(0xb05a9a)}, {0.65, Hex(0xff9a6a)}, {1, Hex(0xffd890)}}, 0, 330);
  Glow(cr, 320, 300, 260, Hex(0xffe0a0), 0.9);
  cairo_arc(cr, 320, 300, 46, 0, 2 * kPi);
  Fill(cr, Hex(0xfff0c0));
  for (int i = 0; i < 10; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(40, 250), rng.Range(80, 180), Hex(0xffb8a0), Hex(0xc0708a));
  Stars(cr, rng, 40, 0, 90, Hex(0xfff0e0));
  for (int i = 0; i < 18; ++i) FlyingBird(cr, rng.Range(20, 620), rng.Range(60, 260), rng.Range(0.8, 1.6), Hex(0x3a2440));
  // Far forest silhouette.
  const Ridge far(rng, 12, 90), near(rng, 16, 140);
  Land(cr, far, 330, Hex(0x6a3a5a), Hex(0x4a2a48));
  // Each disc is centred 4 below the line of the far ridge. With a radius of 10 to 22 its top
  // stands at least 6 above that line, which turns the smooth ridge into a row of tree crowns. The
  // near land comes afterwards and covers the lower parts.
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Range(0, 640);
    cairo_arc(cr, x, 330 - far(x) + 4, rng.Range(10, 22), 0, 2 * kPi);
    Fill(cr, Hex(0x5a3050));
  }
  Land(cr, near, 400, Hex(0x3e2440), Hex(0x2a1830));
  // Big branches across the front with leaves, nests and berries.
  for (int b = 0; b < 4; ++b) {
    const double y = 300 + b * 50 + rng.Range(-10, 10);
    // Even branches grow from the left edge and odd ones from the right. The thick end lies 10
    // outside the 640 wide picture, so the blunt end of the stroke is out of sight, and the tip
    // stops at least 120 short of the opposite edge.
    const bool from_left = b % 2 == 0;
    const double x0 = from_left ? -10 : 650, x1 = from_left ? rng.Range(380, 520) : rng.Range(120, 260);
    cairo_move_to(cr, x0, y + 14);
    cairo_curve_to(cr, (x0 + x1) / 2, y - 10, (x0 + x1) / 2, y + 20, x1, y);
    Stroke(cr, Hex(0x4a2a20), 13 - b);
    // The same curve again, 2 higher and only 4 wide, leaves a lighter streak along the upper side
    // of the dark branch. Both curves must be changed together or the streak leaves the wood.
    cairo_move_to(cr, x0, y + 12);
    cairo_curve_to(cr, (x0 + x1) / 2, y - 12, (x0 + x1) / 2, y + 18, x1, y - 2);
    Stroke(cr, Hex(0x7a4a34), 4);
    for (int l = 0; l < 60; ++l) {
      // Leaves, berries and nests find their place with x0 + (x1 - x0) * t, which works in both
      // directions since the difference is negative for a branch from the right: from 650 to 200,
      // t = 0.5 gives 425. The height spreads around y and does not follow the curve, so the
      // leaves form a loose band about the branch.
      const double t = rng.Unit(), lx = x0 + (x1 - x0) * t, ly = y + rng.Range(-26, 22);
      EllipsePath(cr, lx, ly, rng.Range(5, 9), rng.Range(2.5, 4), rng.Range(-1, 1));
      Fill(cr, Mix(Hex(0x3a6a30), Hex(0xa8c860), rng.Unit()));
    }
    for (int k = 0; k < 10; ++k) {
      const double t = rng.Unit();
      cairo_arc(cr, x0 + (x1 - x0) * t, y + rng.Range(-4, 14), 3, 0, 2 * kPi);
      Fill(cr, Hex(0xe0304a));
    }
    // The second branch stays without a nest. On the others the nest lies between 0.4 and 0.8 of
    // the length, clear of both the root and the thin tip.
    if (b != 1) {
      const double nx = x0 + (x1 - x0) * rng.Range(0.4, 0.8);
      EllipsePath(cr, nx, y - 6, 22, 10);
      Fill(cr, Hex(0x8a6038));
      // The twigs are 3 apart and each leans 6 to the right as it goes down. The first starts at
      // nx - 22 and the last ends at nx + 23, so together they span the nest, whose half width is
      // 22.
      for (int s = 0; s < 14; ++s) Line(cr, nx - 22 + s * 3, y - 10 + rng.Range(-3, 3), nx - 16 + s * 3, y - 2, Hex(0xc09058), 1.2);
      // The eggs are centred at y - 14 with a half height of 5.5, so their tops reach y - 19.5,
      // while the nest ends at y - 16. They have to follow the nest and the twigs, or the straw
      // would cover them.
      for (int e = 0; e < 3; ++e) {
        EllipsePath(cr, nx - 8 + e * 8, y - 14, 4.5, 5.5);
        Fill(cr, Hex(0xa8d8f0));
      }
    }
  }
  Stars(cr, rng, 60, 300, 480, Hex(0xfff2a0));  // fireflies
}

// ---------------------------------------------------------------- Esmerod

void AutumnForest(cairo_t* cr, Rng& rng) {
  // Distance is shown in three ways here: farther things are painted earlier, are smaller, and
  // have more of the pale sky colour 0xf6d8a0 mixed in. The order is sky, hazy wood, floor, three
  // rows of trees, the ground in front with its path, and finally the leaves.
  VerticalGradient(cr, {{0, Hex(0x9ac0e0)}, {0.5, Hex(0xf6d8a0)}, {1, Hex(0xf0b070)}}, 0, 330);
  Glow(cr, 200, 120, 220, Hex(0xfff0c0), 0.7);
  for (int i = 0; i < 6; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 110), rng.Range(70, 140), Hex(0xfff4e4), Hex(0xf0d0b0));
  for (int i = 0; i < 10; ++i) FlyingBird(cr, rng.Range(20, 620), rng.Range(20, 150), rng.Range(0.7, 1.2), Hex(0x6a4a40));
  // One palette serves the far wood, the trees, the bushes and the fallen and drifting leaves,
  // which keeps the scene in one range of colour. It is indexed with rng.Int(5), so that 5 has to
  // change wherever it is used if the array grows or shrinks.
  const Rgb leaves[5] = {Hex(0xe85a2a), Hex(0xf0902a), Hex(0xf6c040), Hex(0xc0402a), Hex(0x9a7a30)};
  // A hazy far wood, then the forest floor, then rows of trees from far to near.
  for (int i = 0; i < 50; ++i) {
    cairo_arc(cr, rng.Range(-10, 650), 190 + rng.Range(-8, 8), rng.Range(12, 24), 0, 2 * kPi);
    Fill(cr, Mix(leaves[rng.Int(5)], Hex(0xf6d8a0), 0.6));
  }
  const Ridge floor(rng, 6, 200);
  Land(cr, floor, 200, Hex(0xd8a060), Hex(0xa86a34));
  for (int row = 0; row < 3; ++row) {
    // The three rows stand at 215, 260 and 305. From back to front they hold 22, 17 and 12 trees
    // with a size of 34, 50 and 66, so nearer trees are larger and fewer.
    const double ground = 215 + row * 45;
    for (int i = 0; i < 22 - row * 5; ++i) {
      const double x = rng.Range(-20, 660);
      // The share of haze falls with the row: 0.35, 0.20 and 0.05 for the crown and 0.3, 0.2 and
      // 0.1 for the trunk. With more than three rows the crown's share would drop below zero.
      RoundTree(cr, rng, x, ground + rng.Range(-6, 6), 34 + row * 16, Mix(leaves[rng.Int(5)], Hex(0xf6d8a0), 0.35 - row * 0.15),
                Mix(Hex(0x5a3a28), Hex(0xf6d8a0), 0.3 - row * 0.1));
    }
    // The bushes of a row come after its trees and 6 lower, so they stand in front of the trunks
    // but still behind the next row.
    for (int i = 0; i < 10; ++i) Bush(cr, rng, rng.Range(0, 640), ground + 6, 12 + row * 6, Mix(leaves[rng.Int(5)], Hex(0x8a6030), 0.3));
  }
  VerticalGradient(cr, {{0, Hex(0xc08040)}, {1, Hex(0x8a5028)}}, 320, 480);
  // A path winding through.
  cairo_move_to(cr, 260, 320);
  // The left side runs down from (260, 320) to (220, 480) and the right side comes back up from
  // (420, 480) to (330, 320). The path is thus 70 wide at the far end and 200 at the near end,
  // which makes it lead away from the viewer.
  cairo_curve_to(cr, 300, 380, 160, 420, 220, 480);
  cairo_line_to(cr, 420, 480);
  cairo_curve_to(cr, 340, 420, 420, 380, 330, 320);
  cairo_close_path(cr);
  Fill(cr, Hex(0xd8b080));
  Grass(cr, rng, 320, 480, Hex(0x7a6028), Hex(0xc8a050), 2000, 6);
  // Fallen leaves everywhere.
  for (int i = 0; i < 1400; ++i) {
    // d tells how near the leaf is: 0 at y = 315 and 1 at y = 480. The half axes grow with it from
    // 2 by 1 to 6 by 3; halfway down, at y = 397.5, they are 4 by 2.
    const double y = rng.Range(315, 480), d = (y - 315) / 165;
    EllipsePath(cr, rng.Range(0, 640), y, 2 + d * 4, 1 + d * 2, rng.Range(0, kPi));
    Fill(cr, leaves[rng.Int(5)]);
  }
  // Mushrooms.
  for (int i = 0; i < 14; ++i) {
    // The scale comes from the height in the picture, 0.6 at y = 340 and 1.6 at y = 470, so lower
    // mushrooms look nearer. Stem, cap and dots all measure from the foot (x, y).
    const double x = rng.Range(10, 630), y = rng.Range(340, 470), s = 0.6 + (y - 340) / 130;
    cairo_rectangle(cr, x - 2 * s, y - 8 * s, 4 * s, 8 * s);
    Fill(cr, Hex(0xf8ecd8));
    // Since y points down, the angles from kPi to 2 * kPi pass over the top, which gives the upper
    // half of a disc. The flat side rests on the end of the stem at y - 8 * s.
    cairo_arc(cr, x, y - 8 * s, 7 * s, kPi, 2 * kPi);
    Fill(cr, Hex(0xd83a2a));
    for (int d = 0; d < 3; ++d) {
      // The three dots sit at -4, 0 and 4 times s from the middle. d % 2 is 1 only for the middle
      // one and lowers it by 2 * s, so they do not stand in a straight line.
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

// A hill with fields lies behind a row of cottages and their trees, and a cobbled lane fills the
// lower part from y = 300. The lane is laid after the houses and trees, so it also gives them a
// clean lower edge before leaves and pumpkins are strewn over it.
void AutumnVillage(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x7aa8d8)}, {1, Hex(0xe8d8c0)}}, 0, 230);
  for (int i = 0; i < 7; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(30, 140), rng.Range(80, 160), Hex(0xfff6ec), Hex(0xd8c8c0));
  const Ridge hills(rng, 20, 220);
  Land(cr, hills, 220, Hex(0xc8a860), Hex(0xb08a48));
  // Patchwork fields on the hill.
  for (int i = 0; i < 30; ++i) {
    // The fields start 10 below the line of the hill, whose base was 220, and go down by at most
    // another 40. They therefore follow the slope and do not stick out into the sky at their first
    // corner.
    const double x = rng.Range(0, 640), y = 230 - hills(x) + rng.Range(0, 40);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 50, y + 4);
    cairo_line_to(cr, x + 40, y + 18);
    cairo_line_to(cr, x - 12, y + 14);
    cairo_close_path(cr);
    // The opacity of 0.7 lets the hill and fields painted earlier show through, so overlapping
    // patches blend into new tones.
    Fill(cr, Mix(Hex(0xe0a040), Hex(0x8aa048), rng.Unit()), 0.7);
  }
  // A row of cottages.
  const Rgb walls[4] = {Hex(0xf4e0c0), Hex(0xe8c8a0), Hex(0xf0d8d0), Hex(0xe0e0c8)};
  const Rgb roofs[3] = {Hex(0xb84a30), Hex(0x7a4a38), Hex(0x8a5a2a)};
  for (int i = 0; i < 8; ++i) {
    // The cottages start 84 apart and move by up to 8, so the row runs from about -20 to 568. The
    // first one is cut by the left edge on purpose of the layout: its wall is at least 56 wide, so
    // a part of it is always in view.
    const double x = -20 + i * 84 + rng.Range(-8, 8);
    House(cr, rng, x, 300, rng.Range(56, 72), rng.Range(38, 52), walls[rng.Int(4)], roofs[rng.Int(3)],
          Hex(0xfff0a0), rng.Chance(0.6));
  }
  for (int i = 0; i < 9; ++i) RoundTree(cr, rng, rng.Range(0, 640), 304, rng.Range(26, 40), rng.Chance(0.5) ? Hex(0xe8802a) : Hex(0xd04a2a), Hex(0x5a3a28));
  // Cobbled lane in front.
  VerticalGradient(cr, {{0, Hex(0xa89078)}, {1, Hex(0x8a7058)}}, 300, 480);
  for (int row = 0; row < 24; ++row) {
    // The square term spreads the rows toward the viewer while the stones grow. Row 0 lies at y =
    // 302 with h = 3, row 10 at 349 with h = 10, and row 23 at about 506, past the lower edge, so
    // no bare strip is left at the bottom.
    const double y = 302 + row * row * 0.32 + row * 1.5, h = 3 + row * 0.7;
    // Stones repeat every 2.1 * h. Odd rows start h farther right, about half a stone, so the gaps
    // of neighbouring rows do not line up.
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
    // The scale grows from 0.7 at y = 310 to 2.3 at y = 470. The three ribs below are 4 * s apart
    // but 10 * s wide, so they overlap into one round body.
    const double x = rng.Range(10, 630), y = rng.Range(310, 470), s = 0.7 + (y - 310) / 100;
    for (int l = -1; l <= 1; ++l) {
      EllipsePath(cr, x + l * 4 * s, y, 5 * s, 6 * s);
      Fill(cr, l == 0 ? Hex(0xf08a2a) : Hex(0xd8701a));
    }
    Line(cr, x, y - 6 * s, x + 2 * s, y - 9 * s, Hex(0x4a7a2a), 1.5 * s);
  }
}

// ---------------------------------------------------------------- Pivelle

void Snowman(cairo_t* cr, double x, double g, double s) {
  // All parts are measured upward from the ground line g. The body has radius 10 * s and its
  // centre at g - 10 * s, so it just touches the ground; its top at g - 20 * s reaches 2 * s into
  // the head, and the hat's lower edge at g - 31 * s overlaps the head by s.
  cairo_arc(cr, x, g - 10 * s, 10 * s, 0, 2 * kPi);
  Fill(cr, Hex(0xf8fbff));
  cairo_arc(cr, x, g - 25 * s, 7 * s, 0, 2 * kPi);
  Fill(cr, Hex(0xf8fbff));
  // The arc from -0.5 to 1.5 radians goes from a little above the right-hand side to nearly
  // straight down. It shades only the lower right of the body.
  cairo_arc(cr, x + 2 * s, g - 9 * s, 8 * s, -0.5, 1.5);
  Stroke(cr, Hex(0xc8d8f0), 2 * s);
  cairo_rectangle(cr, x - 5 * s, g - 37 * s, 10 * s, 6 * s);
  Fill(cr, Hex(0x2a2a3a));
  // The nose is left as an open path of three points. Filling in cairo closes such a path with a
  // straight line, so no cairo_close_path is needed; stroking it instead would leave one side
  // open.
  cairo_move_to(cr, x, g - 25 * s);
  cairo_line_to(cr, x + 7 * s, g - 24 * s);
  cairo_line_to(cr, x, g - 23 * s);
  Fill(cr, Hex(0xff8a1f));
}

// Mountains, a middle ridge with pines and a near field are laid one over the other, then the
// pond, the tracks and the snowmen are set on the near field. Falling snow is scattered last over
// the whole picture, so flakes also pass in front of the trees.
void Snowfield(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x5a8ad8)}, {0.7, Hex(0xa8c8f0)}, {1, Hex(0xe0ecfa)}}, 0, 250);
  Glow(cr, 120, 70, 120, Hex(0xffffff), 0.6);
  cairo_arc(cr, 120, 70, 20, 0, 2 * kPi);
  Fill(cr, Hex(0xfffef0));
  for (int i = 0; i < 7; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(30, 150), rng.Range(80, 170), Hex(0xffffff), Hex(0xc8d8f0));
  Mountains(cr, rng, 240, 120, Hex(0x8aa0c8), Hex(0x5a6a98), Hex(0xf4f8ff), 200);
  const Ridge mid(rng, 16, 220), near(rng, 10, 180);
  Land(cr, mid, 260, Hex(0xe8f0fc), Hex(0xc8d8f0));
  for (int i = 0; i < 26; ++i) {
    const double x = rng.Range(-10, 650);
    // The ridge was painted from 260, so 268 - mid(x) plus 0 to 12 sets each pine 8 to 20 below
    // the snow line. Near land is painted after this loop and may cover some of the feet.
    PineTree(cr, x, 268 - mid(x) + rng.Range(0, 12), rng.Range(36, 60), Hex(0x2f6a5a), Hex(0xffffff), true);
  }
  Land(cr, near, 330, Hex(0xf8fbff), Hex(0xd0def4));
  // Sledge tracks, footprints, snowmen and a frozen pond.
  EllipsePath(cr, 470, 380, 110, 26);
  Fill(cr, Hex(0xb8e0f8));
  // The scratches start at heights that cycle through 372, 377 and 382, and each climbs by 4. The
  // last one ends at x = 564, inside the pond, which reaches from 360 to 580.
  for (int g = 0; g < 8; ++g) Line(cr, 380 + g * 24, 372 + (g % 3) * 5, 396 + g * 24, 368 + (g % 3) * 5, Hex(0xffffff), 1.6);
  for (int t = 0; t < 2; ++t) {
    cairo_move_to(cr, -10, 420 + t * 10);
    cairo_curve_to(cr, 150, 380 + t * 10, 250, 470 + t * 10, 420, 470 + t * 8);
    Stroke(cr, Hex(0xb8c8e8), 2);
  }
  for (int f = 0; f < 40; ++f) {
    // The trail climbs to the right, 15 across and 3.5 up with each step, while f % 2 sets every
    // second print 6 lower for the other foot. The first prints are at (40, 450), (55, 452.5) and
    // (70, 443), and the last is at (625, 319.5).
    EllipsePath(cr, 40 + f * 15, 450 - f * 3.5 + (f % 2) * 6, 2.5, 1.6, 0.3);
    Fill(cr, Hex(0xa8b8e0));
  }
  Snowman(cr, 110, 360, 1.5);
  Snowman(cr, 600, 340, 1.1);
  for (int i = 0; i < 14; ++i) PineTree(cr, rng.Range(0, 640), rng.Range(340, 470), rng.Range(50, 80), Hex(0x2f6a5a), Hex(0xffffff), true);
  // The lambda captures nothing and draws with the context and generator it is handed. The size
  // follows d: the radius is 0.6 at d = 0 and 1.8 at d = 1.
  Scatter(cr, rng, 600, 0, 330, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    cairo_arc(c, x, y, 0.6 + d * 1.2, 0, 2 * kPi);
    Fill(c, r.Chance(0.5) ? Hex(0xffffff) : Hex(0xb0c4ec));
  });
  // Falling snow everywhere.
  Scatter(cr, rng, 700, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(0.8, 2.2), 0, 2 * kPi);
    Fill(c, Hex(0xffffff), r.Range(0.6, 1.0));
  });
}

// The sky, moon and hills come first, then two rows of cottages, and then the snowy ground in
// front, which starts at 352, just under the feet of the nearer row. The lamps stand on that
// ground, so they have to follow it.
void WinterVillageNight(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x0e1438)}, {0.6, Hex(0x283a78)}, {1, Hex(0x4a5a98)}}, 0, 300);
  Stars(cr, rng, 260, 0, 260, Hex(0xfff8e0));
  Glow(cr, 520, 80, 90, Hex(0xf0f0ff), 0.5);
  cairo_arc(cr, 520, 80, 24, 0, 2 * kPi);
  Fill(cr, Hex(0xf8f4e0));
  cairo_arc(cr, 512, 74, 5, 0, 2 * kPi);
  Fill(cr, Hex(0xe0dccc));
  const Ridge hills(rng, 14, 240);
  Land(cr, hills, 250, Hex(0x6a78b0), Hex(0x8a98c8));
  for (int i = 0; i < 30; ++i) {
    const double x = rng.Range(0, 640);
    PineTree(cr, x, 258 - hills(x), rng.Range(24, 40), Hex(0x1e3a48), Hex(0xdde6ff), true);
  }
  // Two rows of cottages with lit windows and smoke.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 9 - row * 2; ++i) {
      const double x = -30 + i * (80 + row * 20) + rng.Range(-10, 10) + row * 30, g = 300 + row * 50;
      // The front row is 12 wider and 8 taller than the back row. The numbers are kept in w and h
      // because the glow and the smoke below are placed from the same size as the house.
      const double w = rng.Range(54, 70) + row * 12, h = rng.Range(36, 48) + row * 8;
      House(cr, rng, x, g, w, h, Mix(Hex(0x6a5a78), Hex(0x8a6a5a), rng.Unit()), Hex(0xeef2ff), Hex(0xffd870), true);
      Glow(cr, x + w * 0.3, g - h * 0.6, 30, Hex(0xffc860), 0.25);
      // Each puff lies 3 farther right and 9 higher than the one before, and its radius grows from
      // 4 to 10. At an opacity of 0.35 the overlapping puffs add up, so the column is dense where
      // they meet and thin at its edge.
      for (int p = 0; p < 5; ++p) {
        cairo_arc(cr, x + w * 0.66 + p * 3, g - h - 30 - p * 9, 4 + p * 1.5, 0, 2 * kPi);
        Fill(cr, Hex(0xc8cce8), 0.35);
      }
    }
  VerticalGradient(cr, {{0, Hex(0xb8c4ec)}, {1, Hex(0xe8eeff)}}, 352, 480);
  // Lamp posts with halos, a path, snow heaps.
  for (int l = 0; l < 5; ++l) {
    const double x = 40 + l * 140;
    cairo_rectangle(cr, x - 2, 390, 4, 70);
    Fill(cr, Hex(0x2a2a3a));
    // The halo is laid before the bright disc, so the lamp keeps a sharp edge within the soft
    // light.
    Glow(cr, x, 388, 46, Hex(0xffe0a0), 0.6);
    cairo_arc(cr, x, 388, 5, 0, 2 * kPi);
    Fill(cr, Hex(0xfff0c0));
  }
  Scatter(cr, rng, 160, 0, 360, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    EllipsePath(c, x, y, 6 + d * 14, 2 + d * 4);
    Fill(c, r.Chance(0.5) ? Hex(0xf4f6ff) : Hex(0xc8d0f0));
  });
  Scatter(cr, rng, 500, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(0.7, 1.9), 0, 2 * kPi);
    Fill(c, Hex(0xffffff), r.Range(0.5, 0.95));
  });
}

// ---------------------------------------------------------------- Nollis

void Tower(cairo_t* cr, Rng& rng, double x, double ground, double w, double h, Rgb body, Rgb lit) {
  // The body is made 4 longer than h, so its rounded lower corners end below the ground line,
  // while the top stays exactly at ground - h. The windows and the mast use that same top.
  RoundRectPath(cr, x, ground - h, w, h + 4, 3);
  Fill(cr, body);
  // The right-hand 30 percent is shaded as a second face. It must come before the windows, which
  // run across both faces.
  cairo_rectangle(cr, x + w * 0.7, ground - h, w * 0.3, h);
  Fill(cr, Shade(body, 0.8));
  // Windows are 4 square and repeat every 7 across and 8 down. The limits keep them within the
  // wall: with w = 26 the columns start at 3, 10 and 17, and the next one at 24 is dropped because
  // it is not below 21.
  for (double y = ground - h + 6; y < ground - 6; y += 8)
    for (double wx = x + 3; wx < x + w - 5; wx += 7) {
      cairo_rectangle(cr, wx, y, 4, 4);
      Fill(cr, rng.Chance(0.6) ? lit : Shade(body, 0.7));
    }
  Line(cr, x + w / 2, ground - h, x + w / 2, ground - h - 14, Shade(body, 0.6), 1.5);
  cairo_arc(cr, x + w / 2, ground - h - 14, 2, 0, 2 * kPi);
  Fill(cr, Hex(0xff5a6a));
}

// Three rows of towers stand between the evening sky and a street. The monorail is painted inside
// the loop, after the second row, so that it passes in front of two rows and behind the third.
void FutureCity(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x2a2a6a)}, {0.4, Hex(0x8a4a9a)}, {0.65, Hex(0xff8a7a)}, {0.8, Hex(0xffc890)}, {1, Hex(0x6a3a6a)}}, 0, 380);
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
    // The share of the dark colour is 0, 0.45 and 0.9, so the rows darken toward the viewer. The
    // rows stand at 300, 340 and 380 and lose 30 in height each time, which keeps the farther ones
    // visible above the nearer.
    const Rgb body = Mix(Hex(0x6a5a9a), Hex(0x2a2a4a), layer * 0.45);
    // The step is drawn anew after each tower. Its smallest value is 34 - 8 = 26 in the front row,
    // so it stays positive and the loop ends. A tower can be up to 44 wide, so neighbours may
    // overlap and close the skyline.
    for (double x = -20 + layer * 15; x < 660; x += rng.Range(34, 60) - layer * 4) {
      const double h = rng.Range(80, 190) - layer * 30;
      Tower(cr, rng, x, 300 + layer * 40, rng.Range(26, 44), h, body, Mix(Hex(0xfff0a0), Hex(0x7ff3ff), rng.Unit()));
    }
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
      // The twelve windows are 12.5 apart. The last one ends at 308 + 11 * 12.5 + 8 = 453.5,
      // inside the train, which ends at 460.
      for (int w = 0; w < 12; ++w) {
        cairo_rectangle(cr, 308 + w * 12.5, 289, 8, 5);
        Fill(cr, Hex(0x7ff3ff));
      }
    }
  }
  VerticalGradient(cr, {{0, Hex(0x2a2a48)}, {1, Hex(0x14142a)}}, 380, 480);
  // A street with glowing lines and lamps.
  for (int l = 0; l < 14; ++l) {
    // The distance between the lines grows with the square of l: 390, 390.5, 392 and so on to
    // 474.5. They crowd together at the far end of the street and open up near the viewer.
    const double y = 390 + l * l * 0.5;
    Line(cr, 0, y, 640, y, Hex(0x4a4a7a), 1);
  }
  for (int l = 0; l < 24; ++l) {
    const double x = -300 + l * 55;
    // Each line begins at a quarter of its lower end's distance from the middle, x = 320. For x =
    // -300 the upper end is at 165. All of them therefore point to one spot above the street, near
    // y = 347, which makes the ground look flat and deep.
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

// The sky is covered with soft clouds of light and stars, then come the planet, the moons, the
// station and the rocket. The planet and the rocket change the clip or the coordinates and must
// put them back before the next part is drawn.
void SpaceStation(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x05051a)}, {1, Hex(0x1a1040)}});
  // Nebula clouds.
  for (int i = 0; i < 26; ++i)
    Glow(cr, rng.Range(0, 640), rng.Range(0, 480), rng.Range(60, 160), rng.Chance(0.5) ? Hex(0x8a4ad8) : Hex(0x2a8ad8), 0.25);
  Stars(cr, rng, 700, 0, 480, Hex(0xffffff));
  // A big planet in the lower left with bands.
  cairo_save(cr);
  cairo_arc(cr, 90, 470, 210, 0, 2 * kPi);
  // The clip holds the gradient and the stripes inside the planet's disc until the cairo_restore
  // below lifts it. cairo_clip also uses up the path, which is why the same circle is traced again
  // afterwards for the outline.
  cairo_clip(cr);
  // The disc spans y = 260 to 680, and the gradient is stretched over all of it. The scene ends at
  // 480, so only about the first 0.52 of the colour stops come into view; a change to the last two
  // would hardly be noticed.
  VerticalGradient(cr, {{0, Hex(0xf0b070)}, {0.3, Hex(0xd8785a)}, {0.5, Hex(0xf0c890)}, {0.7, Hex(0xc86a4a)}, {1, Hex(0x8a4a3a)}}, 260, 680);
  // The stripes run from x = -200 to 400, well beyond both sides of the disc. The clip trims them
  // to its curved edge.
  for (int b = 0; b < 16; ++b) Line(cr, -200, 280 + b * 14, 400, 290 + b * 14, Hex(0xffe0b0), 1.2);
  Glow(cr, 190, 330, 220, Hex(0x000000), 0.0);
  cairo_restore(cr);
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
  // The same ring is stroked twice, 12 wide in the dark tone and 6 wide in the light one. This
  // leaves a dark rim 3 wide on either side, so both ellipses need the same size and tilt.
  EllipsePath(cr, sx, sy, 120, 44, -0.2);
  Stroke(cr, Hex(0x8a98b8), 12);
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
    // The remainder gives the column and the whole-number quotient gives the row: 0 to 2 form the
    // upper row and 3 to 5 the lower. The columns lie at -10, 0 and 10 from the middle and the
    // rows at -4 and 4.
    cairo_arc(cr, sx - 10 + (w % 3) * 10, sy - 4 + (w / 3) * 8, 2, 0, 2 * kPi);
    Fill(cr, Hex(0x7ff3ff));
  }
  for (int p = 0; p < 2; ++p) {
    // The inner edges of both panels are about 150 from the middle. The right one starts there,
    // while the left one starts at -210 because its four cells, 15 apart, take up 60 and grow to
    // the right.
    const double px = p ? sx + 150 : sx - 210;
    for (int c = 0; c < 4; ++c) {
      cairo_rectangle(cr, px + c * 15, sy - 22, 13, 44);
      Fill(cr, Hex(0x2a4a9a));
      for (int g = 0; g < 4; ++g) Line(cr, px + c * 15, sy - 22 + g * 11, px + c * 15 + 13, sy - 22 + g * 11, Hex(0x6a8ad8), 0.8);
    }
    // The arm begins at the edge of the hub, 20 from the middle, and ends at the near side of the
    // panel. For the left panel that side is px + 60, for the right one it is px itself.
    Line(cr, p ? sx + 20 : sx - 20, sy, px + (p ? 0 : 60), sy, Hex(0xa8b0c8), 3);
  }
  // Shooting stars and a little rocket.
  for (int s2 = 0; s2 < 6; ++s2) {
    const double x = rng.Range(0, 640), y = rng.Range(0, 300);
    Line(cr, x, y, x - 40, y + 18, Hex(0xffffff), 1.2);
  }
  // A little rocket climbing away, and a belt of tumbling rocks.
  cairo_save(cr);
  // The rocket is drawn around its own origin with the nose toward negative y. Because the move
  // comes before the turn, it rotates about (560, 370); 0.7 radians, about 40 degrees, leans the
  // nose to the upper right.
  cairo_translate(cr, 560, 370);
  cairo_rotate(cr, 0.7);
  Glow(cr, 0, 30, 26, Hex(0xffb040), 0.8);
  cairo_move_to(cr, -5, 20);
  cairo_line_to(cr, 0, 40);
  cairo_line_to(cr, 5, 20);
  Fill(cr, Hex(0xffe070));
  // side takes the values -1 and 1 and mirrors the fin. The fins and the flame are painted before
  // the hull, which covers the places where they join it.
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
    // t sets both coordinates, so the rocks follow a slanting line from (260, 470) to (640, 320)
    // and stray from it by at most 14. At t = 0.5 the belt passes (450, 395).
    const double t = rng.Unit(), x = 260 + t * 380, y = 470 - t * 150 + rng.Range(-14, 14);
    EllipsePath(cr, x, y, rng.Range(2, 6), rng.Range(1.5, 4), rng.Range(0, kPi));
    Fill(cr, Mix(Hex(0x8a7a8a), Hex(0xc8b8a8), rng.Unit()));
  }
}

// ---------------------------------------------------------------- Orlinde

void Rooftops(cairo_t* cr, Rng& rng) {
  // The far skyline and a wall of house fronts form the backdrop, and four rows of roofs are laid
  // over them from the top down. What remains visible of the house fronts fills the gaps between
  // the roofs.
  VerticalGradient(cr, {{0, Hex(0x1c2a5a)}, {0.55, Hex(0x6a5aa0)}, {1, Hex(0xf0a090)}}, 0, 260);
  Stars(cr, rng, 150, 0, 160, Hex(0xfff6e0));
  cairo_arc(cr, 500, 90, 34, 0, 2 * kPi);
  Fill(cr, Hex(0xfff4d0));
  Glow(cr, 500, 90, 120, Hex(0xfff0c0), 0.4);
  for (int i = 0; i < 5; ++i) Cloud(cr, rng, rng.Range(0, 640), rng.Range(120, 220), rng.Range(90, 160), Hex(0xd8a0b0), Hex(0x9a78a8));
  // Far skyline.
  for (double x = -10; x < 650; x += rng.Range(20, 40)) {
    const double h = rng.Range(30, 90);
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
  // Each row of windows starts at its own random offset below 12, so they do not form one rigid
  // grid from top to bottom.
  for (double y = 262; y < 480; y += 24)
    for (double x = rng.Range(0, 12); x < 640; x += 26) {
      cairo_rectangle(cr, x, y, 9, 12);
      Fill(cr, rng.Chance(0.55) ? Hex(0xffd890) : Hex(0x4a3a5a));
    }
  for (int row = 0; row < 4; ++row) {
    // Rows begin 64 apart, but a roof is 70 deep, so each row overlaps the eaves of the one above
    // by 6. Across, roofs repeat every 128 and are 170 wide at the eaves, an overlap of 42. Each
    // row starts 40 farther right, which staggers them.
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
          // The tile rows widen with the roof. Row 0 starts at x + 40 and spreads twelve tiles
          // over 90, 7.5 apart; row 6 starts at x + 5.8 and spreads them over 158.4, 13.2 apart.
          // The left edge moves by 5.7 and the width by twice that, so the rows stay centred.
          const double ty = top + 6 + t * 9.5, tx = x + 40 - t * 5.7 + k * (90 + t * 11.4) / 12;
          // An arc from 0 to kPi hangs downward and forms the rounded end of a tile. Odd rows are
          // moved 4 to the right so the tiles interlock.
          cairo_arc(cr, tx + (t % 2) * 4, ty, 4.2, 0, kPi);
          Stroke(cr, Shade(roof, 0.75), 1.1);
        }
      // The chimney reaches from top - 26 to top + 4, so its foot overlaps the roof and shows no
      // gap at the ridge. The cap is 3 wider on both sides.
      cairo_rectangle(cr, x + 100, top - 26, 14, 30);
      Fill(cr, Hex(0x9a6a5a));
      cairo_rectangle(cr, x + 97, top - 30, 20, 5);
      Fill(cr, Hex(0x7a4a3a));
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
      // This repeats the height of the string's curve: with both control points 40 below the ends,
      // it hangs 40 * 3 * t * (1 - t) lower at t, which is what 4 * 0.75 works out to. In the
      // middle that is 30. If the 40 in the curve changes, it must change here too, or the flags
      // leave the string.
      const double t = (f + 0.5) / 16, x = t * 640, y = y0 + 40 * 4 * t * (1 - t) * 0.75;
      cairo_move_to(cr, x - 6, y);
      cairo_line_to(cr, x + 6, y);
      cairo_line_to(cr, x, y + 11);
      cairo_close_path(cr);
      // The colours repeat every third flag. The half added to f above puts each flag in the
      // middle of one of 16 equal stretches, 40 wide, so the first and last keep 20 from the
      // edges.
      Fill(cr, f % 3 == 0 ? Hex(0xffd84a) : f % 3 == 1 ? Hex(0x7ad0ff) : Hex(0xff7aa8));
    }
  }
}

// The wall with its roses closes off the back, the lawn begins at its foot at y = 260, and the
// path, beds and pots are set on the lawn. Flowers and butterflies come last, over everything
// else.
void CottageGarden(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x8ac8f0)}, {1, Hex(0xd8f0ff)}}, 0, 200);
  for (int i = 0; i < 6; ++i) Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 120), rng.Range(70, 140), Hex(0xffffff), Hex(0xd0e4f4));
  // A brick wall with climbing roses across the back.
  cairo_rectangle(cr, 0, 150, 640, 110);
  Fill(cr, Hex(0xc8745a));
  // Bricks of 26 by 8 are laid every 28 by 10, so 2 of the wall shows between them as mortar. Odd
  // rows shift by 14, half a brick, and starting at -14 keeps the left edge filled in both kinds
  // of row.
  for (int r = 0; r < 11; ++r)
    for (int b = 0; b < 24; ++b) {
      cairo_rectangle(cr, b * 28 + (r % 2) * 14 - 14, 152 + r * 10, 26, 8);
      Fill(cr, Mix(Hex(0xd88a6a), Hex(0xb0604a), rng.Unit()));
    }
  for (int v = 0; v < 18; ++v) {
    const double x = rng.Range(0, 640);
    cairo_move_to(cr, x, 260);
    // Each point strays from the fixed x of the stem, not from the point before, so a stem cannot
    // wander more than 20 away. The heights climb from 260 to 160.
    for (int k = 0; k < 6; ++k) cairo_line_to(cr, x + rng.Range(-20, 20), 260 - k * 20);
    Stroke(cr, Hex(0x3f7a2c), 2);
  }
  for (int i = 0; i < 140; ++i) {
    const double x = rng.Range(0, 640), y = rng.Range(150, 260);
    EllipsePath(cr, x, y, 5, 3, rng.Range(0, kPi));
    Fill(cr, Hex(0x4f9a3a));
    // About three in ten leaves get a rose. It is painted together with its leaf, so a later leaf
    // may partly cover it and the wall looks overgrown instead of dotted.
    if (rng.Chance(0.3)) Flower(cr, x + 3, y - 2, 2.5, rng.Chance(0.5) ? Hex(0xff5a7a) : Hex(0xffb0c8), Hex(0xffe07a));
  }
  // Lawn, a stepping-stone path, flower beds and pots.
  VerticalGradient(cr, {{0, Hex(0x8ad060)}, {1, Hex(0x4f9a3a)}}, 260, 480);
  Grass(cr, rng, 260, 480, Hex(0x3e8a30), Hex(0xa8e070), 3600, 6);
  for (int s2 = 0; s2 < 9; ++s2) {
    // The divisor is written as 8.0 so that t takes the steps between 0 and 1; a division of whole
    // numbers would give 0 for all stones but the last. Over this range the stones go from y = 270
    // to 470 and grow from 14 by 5 to 34 by 13.
    const double t = s2 / 8.0;
    EllipsePath(cr, 320 + std::sin(t * 4) * 60, 270 + t * 200, 14 + t * 20, 5 + t * 8);
    Fill(cr, Hex(0xc8c0b0));
  }
  for (int bed = 0; bed < 4; ++bed) {
    // Two beds lie on the left and two on the right, at (20, 300), (150, 390), (400, 300) and
    // (530, 390). With their ellipses this leaves the strip from about 265 to 395 free for the
    // path.
    const double bx = bed < 2 ? 20 + bed * 130 : 400 + (bed - 2) * 130, by = 300 + (bed % 2) * 90;
    EllipsePath(cr, bx + 55, by, 60, 18);
    Fill(cr, Hex(0x7a5030));
    for (int f = 0; f < 26; ++f) {
      // The roots of the flowers stay between bx + 10 and bx + 100, within the bed, which spans bx
      // - 5 to bx + 115. The stem is drawn before the flower so the blossom covers its upper end.
      const double fx = bx + 10 + rng.Range(0, 90), fy = by - 8 + rng.Range(0, 14);
      Line(cr, fx, fy, fx, fy + 10, Hex(0x3f7a2c), 1.2);
      const Rgb petals[4] = {Hex(0xff7aa8), Hex(0xffd84a), Hex(0xb08aff), Hex(0xffffff)};
      Flower(cr, fx, fy - 4, 3.5, petals[rng.Int(4)], Hex(0xffe07a));
    }
  }
  for (int p = 0; p < 6; ++p) {
    const double x = 30 + p * 110 + rng.Range(-10, 10), y = 450 + rng.Range(-20, 10);
    // The pot is 28 wide at the rim and 20 at the base. The bush is placed at the height of the
    // rim, y - 22, and the blossoms follow it so that they lie on the leaves.
    cairo_move_to(cr, x - 14, y - 22);
    cairo_line_to(cr, x + 14, y - 22);
    cairo_line_to(cr, x + 10, y);
    cairo_line_to(cr, x - 10, y);
    cairo_close_path(cr);
    Fill(cr, Hex(0xd8704a));
    Bush(cr, rng, x, y - 22, 16, Hex(0x4f9a3a));
    for (int f = 0; f < 4; ++f) Flower(cr, x + rng.Range(-10, 10), y - 32 + rng.Range(-6, 6), 3, Hex(0xff5a5a), Hex(0xffe07a));
  }
  Flowers(cr, rng, 270, 480, 160, {Hex(0xffffff), Hex(0xfff07a)}, 0.9);
  for (int i = 0; i < 10; ++i) Butterfly(cr, rng.Range(10, 630), rng.Range(120, 470), 1.8, rng.Chance(0.5) ? Hex(0xffb347) : Hex(0xc8a8ff));
}

// ---------------------------------------------------------------- Kestrow

void VegetablePatch(cairo_t* cr, Rng& rng) {
  // The hills, shed and scarecrow are painted before the soil, which starts at 175. The crop rows
  // are then added from far to near, so nearer plants overlap those behind them.
  VerticalGradient(cr, {{0, Hex(0x9ad0f4)}, {1, Hex(0xe8f6ff)}}, 0, 150);
  for (int i = 0; i < 6; ++i) Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 100), rng.Range(60, 130), Hex(0xffffff), Hex(0xd0e4f4));
  const Ridge hills(rng, 10, 240);
  Land(cr, hills, 140, Hex(0x9ad070), Hex(0x7ab850));
  for (int i = 0; i < 8; ++i) RoundTree(cr, rng, rng.Range(0, 640), 150, rng.Range(18, 28), Hex(0x4e9e48), Hex(0x6a4a30));
  // A shed and a scarecrow at the back.
  House(cr, rng, 500, 175, 70, 40, Hex(0xa8784a), Hex(0x6a4a3a), Hex(0x3a3a4a), false);
  // The pole reaches down to 190 while the soil begins at 175 and is painted later, so its foot
  // looks stuck in the ground. Head, shirt and hat follow the pole and crossbar because they have
  // to cover them.
  Line(cr, 120, 190, 120, 130, Hex(0x7a5230), 3);
  Line(cr, 96, 150, 144, 150, Hex(0x7a5230), 3);
  cairo_arc(cr, 120, 124, 9, 0, 2 * kPi);
  Fill(cr, Hex(0xf0d8a0));
  cairo_rectangle(cr, 108, 140, 24, 26);
  Fill(cr, Hex(0x5a7ad8));
  cairo_move_to(cr, 106, 118);
  cairo_line_to(cr, 134, 118);
  cairo_line_to(cr, 120, 106);
  Fill(cr, Hex(0xd8b040));
  // Furrows of soil in perspective, each row with its crop.
  VerticalGradient(cr, {{0, Hex(0x8a5a34)}, {1, Hex(0x6a4028)}}, 175, 480);
  for (int row = 0; row < 11; ++row) {
    // Rows spread out and grow toward the viewer. Row 0 lies at y = 180 with a scale of 0.5, row 5
    // at 260 with 1.3 and row 10 at 460 with 2.1.
    const double y = 180 + row * row * 2.4 + row * 4, s = 0.5 + row * 0.16;
    cairo_rectangle(cr, 0, y + 8 * s, 640, 5 * s);
    Fill(cr, Hex(0x5a3820));
    // The four crops take turns, so rows 0, 4 and 8 are cabbages. A further crop needs both a new
    // case and a larger divisor here; the last kind is caught by the default branch.
    const int crop = row % 4;
    // The distance between plants is multiplied by the same scale as the plants, so the rows look
    // equally dense: 13 apart at the back and 54.6 at the front. The random start keeps them from
    // lining up at the left edge.
    for (double x = rng.Range(0, 20); x < 650; x += 26 * s) {
      switch (crop) {
        case 0:  // cabbages
          cairo_arc(cr, x, y, 9 * s, 0, 2 * kPi);
          Fill(cr, Hex(0x6ab85a));
          cairo_arc(cr, x, y - 1 * s, 5.5 * s, 0, 2 * kPi);
          Fill(cr, Hex(0xa8e08a));
          break;
        case 1:  // carrot tops
          // The three strokes share one foot and spread to -5, 0 and 5 times s at the top. The
          // root is added afterwards and covers the point where they meet.
          for (int l = -1; l <= 1; ++l) Line(cr, x, y + 6 * s, x + l * 5 * s, y - 8 * s, Hex(0x4f9a3a), 2 * s);
          EllipsePath(cr, x, y + 7 * s, 3 * s, 2 * s);
          Fill(cr, Hex(0xff8a1f));
          break;
        case 2:  // tomatoes on stakes
          Line(cr, x, y + 8 * s, x, y - 16 * s, Hex(0x9a7a50), 1.5 * s);
          cairo_arc(cr, x, y - 6 * s, 7 * s, 0, 2 * kPi);
          Fill(cr, Hex(0x4f9a3a));
          for (int t = 0; t < 3; ++t) {
            // The outer tomatoes hang at y - 4 * s and the middle one at y, since t % 2 is 1 only
            // for t = 1. They lie on top of the leafy disc painted just before.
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
    const double x = rng.Range(20, 620), y = rng.Range(260, 470), s = 0.6 + (y - 260) / 200;
    // The flat ellipse is the loose earth at the foot and the half disc on it is the mound. Both
    // use a scale from 0.6 at y = 260 to 1.65 at y = 470.
    EllipsePath(cr, x, y, 16 * s, 7 * s);
    Fill(cr, Hex(0x5a3820));
    cairo_arc(cr, x, y, 10 * s, kPi, 2 * kPi);
    Fill(cr, Hex(0x7a4a2a));
  }
}

// This is a cut through the ground, so depth is simply the height in the picture. The soil covers
// all below y = 78, and the layers, roots, tunnels, rooms and finds are then painted into it in
// that order.
void Underground(cairo_t* cr, Rng& rng) {
  // A strip of garden on top, then layers of earth with tunnels and treasures.
  VerticalGradient(cr, {{0, Hex(0x9ad0f4)}, {1, Hex(0xd8f0ff)}}, 0, 70);
  Grass(cr, rng, 60, 80, Hex(0x3e8a30), Hex(0x9ee070), 900, 10);
  for (int f = 0; f < 30; ++f) Flower(cr, rng.Range(0, 640), rng.Range(50, 72), 2.5, rng.Chance(0.5) ? Hex(0xffffff) : Hex(0xffd84a), Hex(0xffa030));
  VerticalGradient(cr, {{0, Hex(0x8a5a34)}, {0.4, Hex(0x6a4028)}, {0.7, Hex(0x5a3a2a)}, {1, Hex(0x3a2a24)}}, 78, 480);
  for (int band = 0; band < 5; ++band) {
    const Ridge r(rng, 6, 160);
    // The five lines lie 70 apart, and each gets its own Ridge so that they are not copies of one
    // another. At an opacity of 0.4 they show as faint seams in the soil.
    const double y = 140 + band * 70;
    cairo_move_to(cr, 0, y);
    // The step of 8 divides 640 evenly, so the last point falls on the right edge and the line
    // spans the whole width.
    for (double x = 0; x <= 640; x += 8) cairo_line_to(cr, x, y - r(x));
    Stroke(cr, Hex(0x2a1a14), 1.5, 0.4);
  }
  // Roots reaching down.
  for (int root = 0; root < 16; ++root) {
    double x = rng.Range(0, 640), y = 78;
    cairo_move_to(cr, x, y);
    // Here x and y carry over from step to step, so a root wanders freely to the sides but only
    // goes down. Eight steps of 8 to 20 make it 64 to 160 long, and it ends between y = 142 and
    // 238.
    for (int k = 0; k < 8; ++k) {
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
    cairo_curve_to(cr, 160, y + rng.Range(-40, 40), 460, y + rng.Range(-40, 40), 660, y + rng.Range(-20, 20));
    Stroke(cr, Hex(0x2a1810), 26);
    cairo_move_to(cr, -20, y);
    cairo_curve_to(cr, 160, y + rng.Range(-40, 40), 460, y + rng.Range(-40, 40), 660, y + rng.Range(-20, 20));
    Stroke(cr, Hex(0x4a2e1c), 20);
  }
  for (int room = 0; room < 3; ++room) {
    // The rooms step down to the right: (110, 200), (320, 270) and (530, 340). All furniture is
    // placed from this centre, so a room can be moved here as a whole.
    const double x = 110 + room * 210, y = 200 + room * 70;
    EllipsePath(cr, x, y, 54, 30);
    Fill(cr, Hex(0x4a2e1c));
    // The light goes on after the floor colour and before the furniture, so it brightens the room
    // but leaves table, stool and lamp in their own colours.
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
    // The colours are listed inside the lambda because it captures nothing from the scene around
    // it. The argument of r.Int must match the length of the list.
    const Rgb gems[4] = {Hex(0x5ad8ff), Hex(0xff5a9a), Hex(0x8aff6a), Hex(0xffd84a)};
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
    // Four open arcs of three quarters of a turn with radii of 3, 6, 9 and 12 share one centre and
    // look like a coiled shell. Nothing about them is random but the place, so the generator
    // parameter has no name.
    for (int k = 0; k < 4; ++k) {
      cairo_arc(c, x, y, 3 + k * 3, 0, kPi * 1.5);
      Stroke(c, Hex(0xd8c8a8), 1.2);
    }
  });
}

// ---------------------------------------------------------------- Sallowe

void Pond(cairo_t* cr, Rng& rng) {
  // The bank, trees and willow come before the water, and everything that floats or grows in it
  // comes after. From there on, a greater y means nearer to the viewer and therefore larger pads
  // and longer reeds.
  VerticalGradient(cr, {{0, Hex(0x8ad0f0)}, {1, Hex(0xd8f4e8)}}, 0, 150);
  for (int i = 0; i < 5; ++i) Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 90), rng.Range(70, 140), Hex(0xffffff), Hex(0xd0e8f0));
  const Ridge bank(rng, 10, 180);
  Land(cr, bank, 150, Hex(0x7ac860), Hex(0x5aa048));
  for (int i = 0; i < 14; ++i) RoundTree(cr, rng, rng.Range(0, 640), 160 - bank(0), rng.Range(20, 36), Hex(0x4e9e48), Hex(0x6a4a30));
  // Weeping willow.
  for (int s2 = 0; s2 < 40; ++s2) {
    // All strands begin at (520, 70) and fan out by up to 60 to either side. Their tips hang at y
    // = 150 to 200, around the upper edge of the water at 180.
    const double x = 520 + rng.Range(-60, 60);
    cairo_move_to(cr, 520, 70);
    cairo_curve_to(cr, x, 60, x + rng.Range(-10, 10), 120, x + rng.Range(-8, 8), rng.Range(150, 200));
    Stroke(cr, Mix(Hex(0x6ab850), Hex(0xa8d870), rng.Unit()), 2.5);
  }
  Water(cr, rng, 180, 480, Hex(0x5ab0c8), Hex(0x2a7a9a), Hex(0xc8f0ff), 500);
  // Reflections of the trees.
  for (int i = 0; i < 30; ++i) {
    EllipsePath(cr, rng.Range(0, 640), 190 + rng.Range(0, 20), rng.Range(10, 30), 4);
    Fill(cr, Hex(0x3a8a6a), 0.4);
  }
  // Lily pads with flowers, reeds and cattails, stones at the edges.
  for (int i = 0; i < 60; ++i) {
    // d runs from 0 at y = 200 to 1 at y = 470 and makes the pads grow from a radius of 10 to 36.
    // The flower grows with the same value, so it stays in proportion to its pad.
    const double y = rng.Range(200, 470), d = (y - 200) / 270, x = rng.Range(0, 640);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The squeeze by 0.45 turns the circle into a flat ellipse, as seen from the side. Cairo keeps
    // the finished path when the state is restored, so the shape can be filled afterwards, back in
    // plain coordinates.
    cairo_scale(cr, 1, 0.45);
    // Starting at the centre and leaving out the angles from -0.3 to 0.3 makes the arc a disc with
    // a wedge missing. That is the notch of the lily pad, and it points to the right.
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 10 + d * 26, 0.3, 2 * kPi - 0.3);
    cairo_close_path(cr);
    cairo_restore(cr);
    Fill(cr, Mix(Hex(0x4fa048), Hex(0x8ad070), rng.Unit()));
    if (rng.Chance(0.3)) Flower(cr, x + 3, y - 3, 3 + d * 4, Hex(0xffc0d8), Hex(0xffe07a));
  }
  for (int i = 0; i < 70; ++i) {
    // A coin toss picks the left or the right 120 of the picture, so the reeds frame the pond and
    // the middle of the water stays open.
    const double x = rng.Chance(0.5) ? rng.Range(0, 120) : rng.Range(520, 640), y = rng.Range(200, 480);
    // Reeds are 30 tall at y = 200 and 114 at y = 480. The cattail is placed at 0.8 of this
    // height, so it moves along if the formula changes.
    const double h = 30 + (y - 200) * 0.3;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x, y - h * 0.5, x + rng.Range(-6, 6), y - h * 0.8, x + rng.Range(-8, 8), y - h);
    Stroke(cr, Hex(0x4a8a3a), 2);
    if (rng.Chance(0.25)) {
      RoundRectPath(cr, x - 2.5, y - h * 0.8, 5, 14, 2.5);
      Fill(cr, Hex(0x7a4a2a));
    }
  }
  for (int d = 0; d < 16; ++d) {
    const double x = rng.Range(0, 640), y = rng.Range(190, 470);
    Line(cr, x, y, x + 14, y - 2, Hex(0x5ad8ff), 1.5);
    EllipsePath(cr, x + 7, y - 4, 4, 1.5);
    Fill(cr, Hex(0xd8f8ff), 0.7);
  }
}

// The night scene follows the same order as a landscape by day: sky, far wood, water, pads, reeds.
// The fireflies are added last because they have to shine in front of the reeds and over the water
// alike.
void FireflyMarsh(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x0a1a2a)}, {0.6, Hex(0x1a3a4a)}, {1, Hex(0x2a5050)}}, 0, 260);
  Stars(cr, rng, 200, 0, 220, Hex(0xf0fff0));
  cairo_arc(cr, 140, 80, 30, 0, 2 * kPi);
  Fill(cr, Hex(0xfffbe0));
  Glow(cr, 140, 80, 120, Hex(0xe0ffe0), 0.35);
  const Ridge far(rng, 12, 160);
  Land(cr, far, 240, Hex(0x1a3a30), Hex(0x143028));
  for (int i = 0; i < 30; ++i) {
    const double x = rng.Range(0, 640);
    // The discs are centred 4 below the line of the ridge and have a radius of at least 14, so
    // they rise above it as a dark line of bushes. The water starts at 270 and closes the picture
    // below them.
    cairo_arc(cr, x, 244 - far(x), rng.Range(14, 30), 0, 2 * kPi);
    Fill(cr, Hex(0x12302a));
  }
  Water(cr, rng, 270, 480, Hex(0x1a3a48), Hex(0x0a2030), Hex(0x8ab8c8), 300);
  // The moon's path on the water.
  for (int i = 0; i < 40; ++i) {
    // The strokes are centred on x = 140, the same as the moon. They widen from 8 to about 55 on
    // each side between y = 280 and 475, and a small random shift of each end makes the edge
    // flicker. If the moon moves, this has to move with it.
    const double y = 280 + i * 5, w = 8 + i * 1.2;
    Line(cr, 140 - w + rng.Range(-4, 4), y, 140 + w + rng.Range(-4, 4), y, Hex(0xfff8d0), 1.2);
  }
  for (int i = 0; i < 40; ++i) {
    const double y = rng.Range(280, 470), x = rng.Range(0, 640), d = (y - 280) / 190;
    // The pad is made in squeezed coordinates and filled after the restore, which leaves the path
    // untouched. Without the restore, the move and the squeeze would add up from pad to pad.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.4);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 10 + d * 22, 0.3, 2 * kPi - 0.3);
    cairo_close_path(cr);
    cairo_restore(cr);
    Fill(cr, Hex(0x2a5a3a));
  }
  for (int i = 0; i < 120; ++i) {
    // These reeds grow over the whole width and reach from 30 at y = 250 to 122 at y = 480.
    const double x = rng.Range(0, 640), y = rng.Range(250, 480), h = 30 + (y - 250) * 0.4;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x, y - h * 0.5, x + rng.Range(-6, 6), y - h * 0.8, x + rng.Range(-10, 10), y - h);
    Stroke(cr, Mix(Hex(0x1a3a2a), Hex(0x2a5a3a), rng.Unit()), 2);
    if (rng.Chance(0.2)) {
      RoundRectPath(cr, x - 2.5, y - h * 0.8, 5, 14, 2.5);
      Fill(cr, Hex(0x3a2a1a));
    }
  }
  for (int f = 0; f < 160; ++f) {
    const double x = rng.Range(0, 640), y = rng.Range(120, 480);
    // A wide, soft light goes under a dot of radius 1.4, so each firefly has a bright core.
    Glow(cr, x, y, rng.Range(6, 14), Hex(0xd8ff70), 0.8);
    cairo_arc(cr, x, y, 1.4, 0, 2 * kPi);
    Fill(cr, Hex(0xffffc0));
  }
}

// ---------------------------------------------------------------- Draymont

void Pennant(cairo_t* cr, double x, double y, double len, Rgb c) {
  // The edge at the pole is the closing line from (x, y + 9) back to (x, y). The upper edge sways
  // to the tip at (x + len, y + 4) and the lower one is straight. Only the length scales; the
  // cloth is 9 high at the pole for any len.
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + len * 0.4, y + 2, x + len * 0.7, y + 6, x + len, y + 4);
  cairo_line_to(cr, x, y + 9);
  cairo_close_path(cr);
  Fill(cr, c);
}

// Builds a wall from a plain rectangle, the outlines of its stones, and a row of teeth on top. The
// teeth stand 7 above ground - h, so the finished block is taller than h, which matters for
// anything put on its top.
void CastleBlock(cairo_t* cr, Rng& rng, double x, double ground, double w, double h, Rgb stone) {
  cairo_rectangle(cr, x, ground - h, w, h);
  Fill(cr, stone);
  for (double y = ground - h + 4; y < ground; y += 7)
    for (double bx = x + (int((y - ground) / 7) % 2) * 5; bx < x + w - 2; bx += 11) {
      cairo_rectangle(cr, bx + 0.5, y, 10, 6);
      Stroke(cr, Shade(stone, 0.8), 0.7);
    }
  // Teeth are 6 wide with gaps of 4. The limit drops one that would start too near the right end:
  // with w = 28 they start at 0, 10 and 20, and the last ends at 26.
  for (double bx = x; bx < x + w - 4; bx += 10) {
    cairo_rectangle(cr, bx, ground - h - 7, 6, 7);
    Fill(cr, stone);
  }
  (void)rng;
}

// The castle is finished before the fields and the village, which belong in front of it. The road
// is therefore painted in two parts, one behind the fields and one on them.
void CastleHill(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x6aa8e8)}, {1, Hex(0xd0e8fa)}}, 0, 260);
  for (int i = 0; i < 8; ++i) Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 160), rng.Range(80, 170), Hex(0xffffff), Hex(0xd0e0f0));
  for (int i = 0; i < 8; ++i) FlyingBird(cr, rng.Range(0, 640), rng.Range(20, 180), 1.0, Hex(0x3a4a6a));
  const Ridge far(rng, 18, 240);
  Land(cr, far, 240, Hex(0x9ac0a0), Hex(0x88b090));
  // The castle on its hill.
  cairo_move_to(cr, 170, 300);
  cairo_curve_to(cr, 230, 200, 420, 200, 480, 300);
  cairo_close_path(cr);
  Fill(cr, Hex(0x7ab860));
  const Rgb stone = Hex(0xc8c0b8);
  CastleBlock(cr, rng, 250, 232, 150, 60, stone);
  for (int t = 0; t < 4; ++t) {
    // The towers stand 50 apart, from 232 to 382, and the two in the middle are 110 high instead
    // of 90. They come after the long wall, so they stand out in front of it.
    const double tx = 232 + t * 50, th = t == 1 || t == 2 ? 110 : 90;
    CastleBlock(cr, rng, tx, 232, 28, th, Shade(stone, 1.05));
    // The roof starts 6 above the wall's height and so hides most of the teeth, which are 7 high.
    // It hangs over by 4 on both sides of the 28 wide tower and comes to a point 30 higher, where
    // the flagpole begins.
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
  // The gate ends at 232, the line the walls stand on, and its middle is x = 325. The road starts
  // at that same point.
  RoundRectPath(cr, 310, 200, 30, 32, 15);
  Fill(cr, Hex(0x5a3a2a));
  // The road up, fields, a village and trees.
  cairo_move_to(cr, 325, 232);
  // This is the far part of the road. The fields painted next cover its lower end, and the wider
  // stroke after them, 30 instead of 22, carries it on from y = 290 as the near part.
  cairo_curve_to(cr, 300, 300, 420, 360, 360, 480);
  Stroke(cr, Hex(0xe0c890), 22);
  const Ridge fields(rng, 10, 200);
  Land(cr, fields, 300, Hex(0x8ad068), Hex(0x5aa048));
  cairo_move_to(cr, 325, 290);
  cairo_curve_to(cr, 300, 340, 440, 380, 380, 490);
  Stroke(cr, Hex(0xe8d4a0), 30);
  for (int f = 0; f < 14; ++f) {
    const double x = rng.Range(0, 640), y = rng.Range(300, 360);
    for (int r = 0; r < 6; ++r) Line(cr, x, y + r * 4, x + 70, y + r * 4 + 6, Hex(0xd8c060), 1.5);
  }
  // The houses keep to the left side, from about 20 to 260, clear of the road. Every second one
  // stands 6 lower, which breaks up the row.
  for (int i = 0; i < 7; ++i)
    House(cr, rng, 20 + i * 40 + rng.Range(-5, 5), 330 + (i % 2) * 6, 30, 22, Hex(0xf4e8d0), Hex(0xb84a30), Hex(0x5a4a6a), rng.Chance(0.5));
  for (int i = 0; i < 18; ++i) RoundTree(cr, rng, rng.Range(0, 640), rng.Range(350, 470), rng.Range(20, 40), Hex(0x4e9e48), Hex(0x6a4a30));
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

void Tournament(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x7ab8f0)}, {1, Hex(0xd8ecfa)}}, 0, 200);
  for (int i = 0; i < 7; ++i) Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 120), rng.Range(80, 150), Hex(0xffffff), Hex(0xd0e0f0));
  const Ridge hills(rng, 14, 200);
  Land(cr, hills, 190, Hex(0x9ac890), Hex(0x80b878));
  // A row of striped tents with flags.
  const Rgb colors[4] = {Hex(0xe2474b), Hex(0x3c68d4), Hex(0xf6c945), Hex(0x4fb06a)};
  for (int t = 0; t < 7; ++t) {
    const double x = 10 + t * 92, g = 250, w = 70, h = 50;
    const Rgb c = colors[t % 4];
    // Six stripes of w / 6 each make up the tent wall, which is 0.6 * h = 30 high. The even ones
    // have the tent's colour, so the left end is coloured and the right end is white.
    for (int st = 0; st < 6; ++st) {
      cairo_rectangle(cr, x + st * w / 6, g - h * 0.6, w / 6, h * 0.6);
      Fill(cr, st % 2 ? Hex(0xfff8ec) : c);
    }
    cairo_move_to(cr, x - 6, g - h * 0.6);
    cairo_line_to(cr, x + w / 2, g - h * 1.3);
    cairo_line_to(cr, x + w + 6, g - h * 0.6);
    cairo_close_path(cr);
    Fill(cr, c);
    // The half discs have a radius of 6 and are 12 apart, so they just touch and form a scalloped
    // trim. They follow the roof because they have to hang over its lower edge.
    for (int sc = 0; sc < 7; ++sc) {
      cairo_arc(cr, x - 3 + sc * 12, g - h * 0.6, 6, 0, kPi);
      Fill(cr, Shade(c, 0.85));
    }
    Line(cr, x + w / 2, g - h * 1.3, x + w / 2, g - h * 1.7, Hex(0x5a4a3a), 1.5);
    // The flag takes the next colour in the list, so it differs from its own tent. The remainder
    // brings the index back to 0 after the last colour.
    Pennant(cr, x + w / 2, g - h * 1.7, 18, colors[(t + 1) % 4]);
    cairo_move_to(cr, x + w / 2 - 8, g);
    cairo_line_to(cr, x + w / 2, g - 22);
    cairo_line_to(cr, x + w / 2 + 8, g);
    Fill(cr, Hex(0x3a2a2a));
  }
  // The lists: a sandy field with a wooden barrier and banners on poles.
  VerticalGradient(cr, {{0, Hex(0xe8d098)}, {1, Hex(0xd0b070)}}, 250, 480);
  Scatter(cr, rng, 700, 0, 250, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    EllipsePath(c, x, y, 1 + d * 2, 0.6 + d);
    Fill(c, r.Chance(0.5) ? Hex(0xc8a868) : Hex(0xf4e0b0));
  });
  for (int b = 0; b < 2; ++b) {
    const double y = 310 + b * 110;
    cairo_rectangle(cr, 0, y, 640, 8);
    Fill(cr, Hex(0xa8703a));
    // The posts begin 6 above the rail and end 28 below its top. They are painted after it, so
    // they appear in front of the rail, and the bunting added next hangs across them.
    for (double x = 10; x < 640; x += 60) {
      cairo_rectangle(cr, x, y - 6, 7, 34);
      Fill(cr, Hex(0x8a5a2a));
    }
    for (double x = 0; x < 640; x += 24) {
      cairo_move_to(cr, x, y + 8);
      cairo_line_to(cr, x + 24, y + 8);
      cairo_line_to(cr, x + 12, y + 22);
      cairo_close_path(cr);
      // x moves in steps of 24, so x / 24 counts the flags: at x = 48 it is 2, the third colour.
      // The step of the loop, the width of the flag and this divisor belong together.
      Fill(cr, colors[int(x / 24) % 4]);
    }
  }
  for (int p = 0; p < 5; ++p) {
    const double x = 60 + p * 130;
    Line(cr, x, 470, x, 340, Hex(0x6a4a2a), 3);
    cairo_rectangle(cr, x + 2, 344, 26, 36);
    Fill(cr, colors[p % 4]);
    cairo_arc(cr, x + 15, 362, 7, 0, 2 * kPi);
    Fill(cr, Hex(0xf6c945));
  }
  // Shields and lances along the barrier, hay bales.
  for (int k = 0; k < 9; ++k) {
    // Nine shields stand 70 apart from x = 30 to 590. They reach from 288 to 308, so their points
    // end just above the first barrier at 310.
    const double x = 30 + k * 70, y = 300;
    cairo_move_to(cr, x - 8, y - 12);
    cairo_line_to(cr, x + 8, y - 12);
    cairo_curve_to(cr, x + 8, y, x + 4, y + 6, x, y + 8);
    cairo_curve_to(cr, x - 4, y + 6, x - 8, y, x - 8, y - 12);
    Fill(cr, colors[k % 4]);
    Line(cr, x, y - 12, x, y + 6, Hex(0xfff8ec), 2);
  }
  for (int h = 0; h < 6; ++h) {
    const double x = rng.Range(20, 600), y = rng.Range(360, 470);
    RoundRectPath(cr, x, y - 18, 40, 20, 4);
    Fill(cr, Hex(0xf0c860));
    for (int l = 0; l < 5; ++l) Line(cr, x + 3, y - 15 + l * 4, x + 37, y - 15 + l * 4, Hex(0xc89a40), 1);
  }
}

// ---------------------------------------------------------------- Wendrick

void Pumpkin(cairo_t* cr, double x, double y, double s, bool lit) {
  // The ribs are 5 * s apart and 13 * s wide, so they merge into one body with the centre at (x,
  // y). The scale s covers every length here, the stalk and the face too.
  for (int l = -1; l <= 1; ++l) {
    EllipsePath(cr, x + l * 5 * s, y, 6.5 * s, 7.5 * s);
    Fill(cr, l == 0 ? Hex(0xf08a2a) : Hex(0xd8701a));
  }
  Line(cr, x, y - 7 * s, x + 2 * s, y - 11 * s, Hex(0x4a7a2a), 2 * s);
  // The light has to come after the body, to tint it, and before the face, so that eyes and mouth
  // stay bright and sharp.
  if (lit) {
    Glow(cr, x, y, 24 * s, Hex(0xffc040), 0.45);
    // e is -1 for the left eye and 1 for the right, which mirrors one triangle. The mouth is a
    // single curve; filling joins its ends with a straight line that becomes the upper lip.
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

// The moon, bats and hill lie behind the manor, and the dark ground from y = 300 on lies in front
// of it. Trees are painted before that ground, while the fence, pumpkins and lights are set on it.
void MoonlitManor(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x1a1040)}, {0.6, Hex(0x4a2a7a)}, {1, Hex(0x8a5aa0)}}, 0, 300);
  Stars(cr, rng, 220, 0, 260, Hex(0xfff8e0));
  Glow(cr, 470, 120, 170, Hex(0xfff0c0), 0.45);
  cairo_arc(cr, 470, 120, 62, 0, 2 * kPi);
  Fill(cr, Hex(0xfff4c8));
  for (int c = 0; c < 5; ++c) {
    // The spots lie at most 30 across and 20 down from the moon's centre, about 36 away. With a
    // radius of up to 11 they end 47 from the centre and remain inside the disc of 62.
    cairo_arc(cr, 440 + rng.Range(0, 60), 100 + rng.Range(0, 40), rng.Range(5, 11), 0, 2 * kPi);
    Fill(cr, Hex(0xf0e2a8));
  }
  for (int b = 0; b < 8; ++b) {
    const double x = rng.Range(300, 620), y = rng.Range(40, 220);
    cairo_move_to(cr, x - 9, y - 3);
    // Two curves rise and dip to draw the upper edge of both wings, and the third returns below
    // them to the first point. The curves use fixed offsets, so all bats have the same size, 18
    // across.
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
    // The towers start at 70, 180 and 290 and are 50 wide; the middle one is 210 high, the others
    // 170. Their height is measured up from 280, where the main building also ends.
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
      if (x > 300 && y < 150) continue;
      RoundRectPath(cr, x, y, 10, 16, 5);
      // The result is kept because one draw has to decide both things: the colour of the pane and
      // whether light spills from it. Asking rng twice could give a dark window a glow.
      const bool lit = rng.Chance(0.6);
      Fill(cr, lit ? Hex(0xffd060) : Hex(0x1a1030));
      if (lit) Glow(cr, x + 5, y + 8, 16, Hex(0xffc040), 0.25);
    }
  // Bare trees, a picket fence, lanterns, pumpkins and friendly wisps.
  for (int tr = 0; tr < 5; ++tr) {
    // Two trees stand at 20 and 50 and three at 480, 530 and 580, so the front of the manor
    // remains in view.
    const double x = tr < 2 ? 20 + tr * 30 : 380 + tr * 50, g = 300;
    cairo_move_to(cr, x, g);
    cairo_line_to(cr, x + 2, g - 80);
    Stroke(cr, Hex(0x1a1028), 6);
    for (int br = 0; br < 6; ++br) {
      // Branches leave the trunk every 9 upward from g - 30 and switch sides. Their reach shrinks
      // from 24 to 14, which narrows the tree toward the top at g - 80.
      const double by = g - 30 - br * 9, dir = br % 2 ? 1 : -1;
      cairo_move_to(cr, x + 1, by);
      cairo_curve_to(cr, x + dir * 10, by - 6, x + dir * 18, by - 4, x + dir * (24 - br * 2), by - 14);
      Stroke(cr, Hex(0x1a1028), 2.5);
    }
  }
  VerticalGradient(cr, {{0, Hex(0x2a2048)}, {1, Hex(0x1a1430)}}, 300, 480);
  Grass(cr, rng, 300, 480, Hex(0x1a2a30), Hex(0x4a5a6a), 2600, 7);
  Fence(cr, 330, 0, 640, Hex(0xd8d0e8));
  for (int p = 0; p < 12; ++p) Pumpkin(cr, rng.Range(10, 630), rng.Range(350, 470), rng.Range(1.0, 2.0), rng.Chance(0.6));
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

// The northern lights are laid straight on the starry sky, so that stars shine through them.
// Mountains, snow, pines and the lake follow and cover the lower ends of the curtains.
void Aurora(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x040818)}, {0.6, Hex(0x0a2040)}, {1, Hex(0x1a3a5a)}}, 0, 330);
  Stars(cr, rng, 400, 0, 320, Hex(0xffffff));
  // Curtains of light.
  for (int band = 0; band < 3; ++band) {
    const Rgb c = band == 0 ? Hex(0x5aff9a) : band == 1 ? Hex(0x4ad8ff) : Hex(0xc87aff);
    const double base = 150 + band * 40;
    // The upper edge of a curtain changes with x, and a straight gradient has only one start and
    // end. The band is therefore cut into strips 3 wide with a gradient each; the step equals the
    // width, so the strips do not overlap and double their light.
    for (double x = 0; x < 640; x += 3) {
      // Two waves of different length shape the edge, and band shifts them so that the three
      // curtains differ. Together they move it by at most 60, so top lies between base - 120 and
      // base. The strip ends at base + 20 and is thus never less than 20 high.
      const double top = base - 60 - 40 * std::sin(x * 0.012 + band * 2) - 20 * std::sin(x * 0.041 + band);
      const Pattern g(cairo_pattern_create_linear(0, top, 0, base + 20));
      // The colour starts and ends fully clear and is strongest, at 0.18, six tenths of the way
      // down. This gives soft ends, and where curtains cross, the light adds up.
      cairo_pattern_add_color_stop_rgba(g.get(), 0, c.r, c.g, c.b, 0);
      cairo_pattern_add_color_stop_rgba(g.get(), 0.6, c.r, c.g, c.b, 0.18);
      cairo_pattern_add_color_stop_rgba(g.get(), 1, c.r, c.g, c.b, 0);
      cairo_rectangle(cr, x, top, 3, base + 20 - top);
      // The context takes its own reference to the pattern, so g only has to hold the gradient
      // while this strip is being set up and painted.
      cairo_set_source(cr, g.get());
      cairo_fill(cr);
    }
  }
  Mountains(cr, rng, 320, 110, Hex(0x1a2a4a), Hex(0x0a1428), Hex(0xc8e0ff), 260);
  const Ridge near(rng, 12, 200);
  Land(cr, near, 350, Hex(0x2a3a5a), Hex(0x1a2440));
  for (int i = 0; i < 30; ++i) {
    const double x = rng.Range(0, 640);
    PineTree(cr, x, 360 - near(x) + rng.Range(0, 100), rng.Range(40, 90), Hex(0x0e2030), Hex(0xa8c8f0), true);
  }
  // A frozen lake reflecting the glow, a cabin with a warm window.
  Water(cr, rng, 400, 480, Hex(0x2a5a6a), Hex(0x1a3048), Hex(0x8affc8), 200);
  House(cr, rng, 520, 396, 60, 36, Hex(0x5a3a2a), Hex(0xe0ecff), Hex(0xffd060), true);
  // The warm light is centred at (545, 380), on the wall of the cabin that was just drawn from x =
  // 520 to 580, and must follow it.
  Glow(cr, 545, 380, 40, Hex(0xffc040), 0.4);
  Scatter(cr, rng, 300, 0, 330, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(0.5, 1.4), 0, 2 * kPi);
    Fill(c, Hex(0xe0f0ff), r.Range(0.4, 0.9));
  });
}

// ---------------------------------------------------------------- Gorvath

void SunnyBeach(cairo_t* cr, Rng& rng) {
  // The picture has three zones from top to bottom: sky, water from 190 and sand from 290. The
  // sand is painted over the lower end of the water, and the surf then hides the seam between
  // them.
  VerticalGradient(cr, {{0, Hex(0x3aa0f0)}, {1, Hex(0xb8e8ff)}}, 0, 200);
  Glow(cr, 90, 60, 120, Hex(0xfffbe0), 0.9);
  cairo_arc(cr, 90, 60, 28, 0, 2 * kPi);
  Fill(cr, Hex(0xfffce8));
  for (int i = 0; i < 7; ++i) Cloud(cr, rng, rng.Range(100, 640), rng.Range(20, 140), rng.Range(70, 140), Hex(0xffffff), Hex(0xcfe6f6));
  for (int i = 0; i < 10; ++i) FlyingBird(cr, rng.Range(0, 640), rng.Range(30, 170), 1.0, Hex(0xffffff));
  Water(cr, rng, 190, 300, Hex(0x2a90c8), Hex(0x4ac8d8), Hex(0xe0ffff), 300);
  // Sailing boats and an island.
  cairo_move_to(cr, 470, 200);
  cairo_curve_to(cr, 500, 170, 560, 170, 600, 200);
  Fill(cr, Hex(0x5aa048));
  for (int b = 0; b < 3; ++b) {
    // The boats lie at (120, 215), (260, 227) and (400, 239). The hull is 28 wide at deck height
    // and 18 at the bottom, and the sail, drawn next, stands to the right of the mast line.
    const double x = 120 + b * 140, y = 215 + b * 12;
    cairo_move_to(cr, x - 14, y);
    cairo_line_to(cr, x + 14, y);
    cairo_line_to(cr, x + 9, y + 5);
    cairo_line_to(cr, x - 9, y + 5);
    Fill(cr, Hex(0xffffff));
    cairo_move_to(cr, x, y - 2);
    cairo_line_to(cr, x, y - 26);
    cairo_line_to(cr, x + 12, y - 4);
    Fill(cr, b % 2 ? Hex(0xff6a5a) : Hex(0xfff4e0));
  }
  // Surf line and wet sand, then dry sand with its treasures.
  VerticalGradient(cr, {{0, Hex(0xe8c888)}, {1, Hex(0xf8e0a8)}}, 290, 480);
  cairo_move_to(cr, 0, 300);
  for (double x = 0; x <= 640; x += 10) cairo_line_to(cr, x, 300 + 5 * std::sin(x * 0.05));
  cairo_line_to(cr, 640, 290);
  cairo_line_to(cr, 0, 290);
  Fill(cr, Hex(0xffffff));
  Scatter(cr, rng, 1500, 0, 300, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    cairo_arc(c, x, y, 0.6 + d * 0.8, 0, 2 * kPi);
    Fill(c, r.Chance(0.5) ? Hex(0xd8b070) : Hex(0xfff0c8));
  });
  PalmTree(cr, 40, 470, 230, 40);
  PalmTree(cr, 600, 440, 200, -50);
  // Umbrella, towel, sandcastle, shells, starfish, a bucket.
  Line(cr, 250, 420, 270, 330, Hex(0x8a6a4a), 3);
  // The canopy's lower edge slants from (210, 346) up to (330, 324), to match the leaning pole. It
  // is painted after the pole, whose upper end at y = 330 disappears under it.
  cairo_move_to(cr, 210, 346);
  cairo_curve_to(cr, 230, 300, 310, 300, 330, 324);
  cairo_close_path(cr);
  Fill(cr, Hex(0xff5a6a));
  for (int st = 0; st < 3; ++st) {
    cairo_move_to(cr, 270, 318);
    // The white wedges start together at (270, 318) and end on the lower edge. That edge rises 22
    // over 120, and the ends rise 8 for each 40, which keeps them close to it.
    cairo_line_to(cr, 222 + st * 40, 344 - st * 8);
    cairo_line_to(cr, 238 + st * 40, 340 - st * 8);
    Fill(cr, Hex(0xffffff));
  }
  RoundRectPath(cr, 300, 400, 110, 40, 4);
  Fill(cr, Hex(0x4ab0f0));
  for (int st = 0; st < 4; ++st) Line(cr, 304, 406 + st * 9, 406, 406 + st * 9, Hex(0xffffff), 2);
  Scatter(cr, rng, 40, 0, 310, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    // Three in ten of these finds are starfish and the rest are shells. Both take their size from
    // d, so the two branches have to use it in a similar way to look equally near.
    if (r.Chance(0.3)) {
      Starfish(c, x, y, 1 + d, r.Chance(0.5) ? Hex(0xff7a4a) : Hex(0xffb0a0));
    } else {
      const double s = 2 + d * 4;
      cairo_move_to(c, x - s, y + s * 0.6);
      cairo_curve_to(c, x - s, y - s, x + s, y - s, x + s, y + s * 0.6);
      cairo_close_path(c);
      Fill(c, r.Chance(0.5) ? Hex(0xfff0f0) : Hex(0xffd0c0));
      // The three ribs leave one point at the lower edge of the shell and spread to -0.6, 0 and
      // 0.6 times s at the top.
      for (int k = -1; k <= 1; ++k) Line(c, x, y + s * 0.5, x + k * s * 0.6, y - s * 0.5, Hex(0xd8a090), 0.8);
    }
  });
  for (int t = 0; t < 3; ++t) {
    const double x = 450 + t * 22;
    // The remainder is taken before the product, so the towers are 20, 30 and 20 high. The same
    // amount is taken off the top and added to the height, which keeps their feet on 440.
    cairo_rectangle(cr, x, 440 - 20 - t % 2 * 10, 16, 20 + t % 2 * 10);
    Fill(cr, Hex(0xe0b870));
  }
}

// Bright sky and water come first, and nearly everything in front of them is a dark shape in one
// colour. Lamps and glows are added to these shapes afterwards, as the only light in the
// foreground.
void IslandSunset(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x2a1a5a)}, {0.4, Hex(0xd84a6a)}, {0.75, Hex(0xff9a4a)}, {1, Hex(0xffe08a)}}, 0, 250);
  Glow(cr, 320, 250, 240, Hex(0xffd080), 0.8);
  // Only the upper half of the disc is traced, so the flat side lies on y = 250, the line where
  // the water begins.
  cairo_arc(cr, 320, 250, 50, kPi, 2 * kPi);
  Fill(cr, Hex(0xfff0b0));
  for (int i = 0; i < 9; ++i) Cloud(cr, rng, rng.Range(0, 640), rng.Range(30, 200), rng.Range(80, 170), Hex(0xffb08a), Hex(0xb8507a));
  Stars(cr, rng, 50, 0, 80, Hex(0xfff0e0));
  Water(cr, rng, 250, 480, Hex(0xe0706a), Hex(0x3a2a6a), Hex(0xffd8a0), 700);
  for (int i = 0; i < 60; ++i) {
    const double y = 255 + i * 3.5, w = 20 + i * 2;
    // The two ends are drawn apart, each at 0.3 to 1 of the full half width, which makes a ragged
    // trail of light. It is centred under the sun at x = 320 and widens from 20 to 138 on either
    // side on the way down.
    Line(cr, 320 - w * rng.Range(0.3, 1), y, 320 + w * rng.Range(0.3, 1), y, Hex(0xfff0b0), 1.5);
  }
  // Islands with palms in silhouette.
  for (int isl = 0; isl < 3; ++isl) {
    // Two large islands lie at (90, 330) and (520, 330). The third is half as wide and higher in
    // the picture, at (300, 300), so it looks farther away.
    const double x = isl == 0 ? 90 : isl == 1 ? 520 : 300, y = isl == 2 ? 300 : 330, w = isl == 2 ? 70 : 140;
    EllipsePath(cr, x, y, w, 18);
    Fill(cr, Hex(0x2a1430));
    // The small island has one palm and the others have three. These stand at the left quarter,
    // the middle and the right quarter of the island, each moved 10 to the right.
    for (int p = 0; p < (isl == 2 ? 1 : 3); ++p) {
      const double px = x - w * 0.5 + p * w * 0.5 + 10, ph = rng.Range(70, 120);
      cairo_move_to(cr, px, y - 6);
      cairo_curve_to(cr, px + 6, y - ph * 0.5, px + 14, y - ph * 0.8, px + 18, y - ph);
      Stroke(cr, Hex(0x2a1430), 5);
      for (int f = 0; f < 6; ++f) {
        // The angle goes from -kPi to 0 in six steps, so its cosine spreads the leaves from far
        // left to far right. The sine is not used: all leaves end at the same height, 14 below the
        // crown, and so they droop.
        const double a = -kPi + f * kPi / 5;
        cairo_move_to(cr, px + 18, y - ph);
        cairo_curve_to(cr, px + 18 + std::cos(a) * 14, y - ph - 10, px + 18 + std::cos(a) * 30, y - ph + 4,
                       px + 18 + std::cos(a) * 36, y - ph + 14);
        Stroke(cr, Hex(0x2a1430), 4);
      }
    }
  }
  // A hut on stilts, canoes and lanterns.
  for (int st = 0; st < 4; ++st) Line(cr, 560 + st * 14, 420, 560 + st * 14, 380, Hex(0x2a1430), 3);
  // The stilts reach up to 380 and the wall comes down to 382, so they overlap and no gap shows.
  // The roof is 8 wider than the wall on both sides.
  cairo_rectangle(cr, 552, 356, 56, 26);
  Fill(cr, Hex(0x3a1a38));
  cairo_move_to(cr, 544, 358);
  cairo_line_to(cr, 580, 330);
  cairo_line_to(cr, 616, 358);
  Fill(cr, Hex(0x2a1430));
  cairo_rectangle(cr, 572, 364, 12, 10);
  Fill(cr, Hex(0xffd070));
  Glow(cr, 578, 369, 30, Hex(0xffc040), 0.4);
  for (int c = 0; c < 2; ++c) {
    const double x = 160 + c * 200, y = 410 + c * 30;
    cairo_move_to(cr, x - 40, y);
    // The hull is one sagging curve, and the straight line that closes it when filled is the rim
    // of the canoe.
    cairo_curve_to(cr, x - 20, y + 10, x + 20, y + 10, x + 40, y);
    Fill(cr, Hex(0x2a1430));
  }
  for (int l = 0; l < 12; ++l) {
    const double x = rng.Range(0, 640), y = rng.Range(280, 470);
    Glow(cr, x, y, 10, Hex(0xffd8a0), 0.5);
  }
}

// ---------------------------------------------------------------- Lunetta

void MoonForest(cairo_t* cr, Rng& rng) {
  // A starry sky with the moon fills the upper half, and four layers of pines close off the lower
  // half from back to front. Lights and mushrooms are spread over the finished forest, so they can
  // appear before any layer.
  VerticalGradient(cr, {{0, Hex(0x0a0e30)}, {0.7, Hex(0x2a3a80)}, {1, Hex(0x4a5aa0)}}, 0, 330);
  Stars(cr, rng, 450, 0, 320, Hex(0xfff8e0));
  // Constellation lines.
  for (int c = 0; c < 4; ++c) {
    double x = rng.Range(40, 600), y = rng.Range(30, 200);
    cairo_move_to(cr, x, y);
    // Each star starts from the one before, so the four lines form one connected figure. The steps
    // are small enough, 40 across and 25 down at most, for the figure to stay compact.
    for (int k = 0; k < 4; ++k) {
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
  // With the even-odd rule, the area that both discs share counts twice and stays empty. Under the
  // winding rule the result would also depend on the direction in which the second circle is
  // traced.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Fill(cr, Hex(0xfff2c0));
  // The rule stays in the context until it is changed, so the usual one is put back before further
  // shapes are filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int sh = 0; sh < 4; ++sh) {
    const double x = rng.Range(0, 640), y = rng.Range(20, 250);
    Line(cr, x, y, x - 50, y + 20, Hex(0xffffff), 1.2);
  }
  // Layers of forest getting darker toward the front.
  for (int layer = 0; layer < 4; ++layer) {
    // The divisor 3.0 gives the shares 0, 1/3, 2/3 and 1, so the last layer has exactly the dark
    // colour. It has to be one less than the number of layers, and not a whole number type, or the
    // first three would all be 0.
    const Rgb c = Mix(Hex(0x4a5a9a), Hex(0x0e1430), layer / 3.0);
    const double ground = 300 + layer * 50;
    for (double x = -20 + rng.Range(0, 20); x < 660; x += rng.Range(18, 34) + layer * 4) {
      PineTree(cr, x, ground + rng.Range(-8, 8), rng.Range(50, 90) + layer * 20, c, Hex(0xffffff), false);
    }
    // The block of ground follows the trees of its layer and covers their feet. It is 60 high
    // while layers are 50 apart, so each overlaps the next by 10, and the last one runs past the
    // lower edge.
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
    // Light, stem and cap are painted in this order and all scaled by s. The light is centred on
    // the cap at y - 6 * s, so it surrounds the head and not the foot.
    Glow(cr, x, y - 6 * s, 16 * s, Hex(0x7ad8ff), 0.4);
    cairo_rectangle(cr, x - 1.5 * s, y - 6 * s, 3 * s, 6 * s);
    Fill(cr, Hex(0xd8f0ff));
    cairo_arc(cr, x, y - 6 * s, 6 * s, kPi, 2 * kPi);
    Fill(cr, Hex(0x7ad8ff));
  }
}

void StarLake(cairo_t* cr, Rng& rng) {
  // The lake starts at y = 250, right where the sky gradient ends. The mountains stand on that
  // line, and the water is painted after them, so nothing above it has to be cut off by hand.
  VerticalGradient(cr, {{0, Hex(0x10103a)}, {0.6, Hex(0x3a2a7a)}, {1, Hex(0x8a5aa8)}}, 0, 250);
  // The Milky Way: a diagonal band of dense stars.
  for (int i = 0; i < 40; ++i) {
    const double t = rng.Unit();
    // t gives both coordinates, so the patches follow a line from (0, 220) at the lower left to
    // (640, 20) at the upper right. At 0.12 each is barely visible, and only the overlap of many
    // makes the band.
    Glow(cr, t * 640, 220 - t * 200 + rng.Range(-30, 30), rng.Range(30, 70), Hex(0xc8b8ff), 0.12);
  }
  for (int i = 0; i < 900; ++i) {
    const double t = rng.Unit();
    // Multiplying the offset by a second random number draws most stars toward the middle of the
    // band. The largest offset is still 45, but it is rare, so the band thins out at its edges.
    const double x = t * 640, y = 220 - t * 200 + rng.Range(-45, 45) * rng.Unit();
    cairo_arc(cr, x, y, rng.Range(0.3, 1.0), 0, 2 * kPi);
    Fill(cr, Hex(0xffffff), rng.Range(0.3, 0.9));
  }
  Stars(cr, rng, 200, 0, 240, Hex(0xfff8e0));
  Mountains(cr, rng, 250, 120, Hex(0x3a3a7a), Hex(0x1a1a4a), Hex(0xe8e8ff), 180);
  // Their mirror image in the still lake.
  cairo_save(cr);
  // The clip confines all that follows to the lake, from 250 to 480, up to the matching
  // cairo_restore. Shapes near the shore line therefore cannot spill over the mountains.
  cairo_rectangle(cr, 0, 250, 640, 230);
  cairo_clip(cr);
  VerticalGradient(cr, {{0, Hex(0x4a3a8a)}, {1, Hex(0x10103a)}}, 250, 480);
  for (int i = 0; i < 500; ++i) {
    cairo_arc(cr, rng.Range(0, 640), rng.Range(260, 480), rng.Range(0.3, 1.2), 0, 2 * kPi);
    Fill(cr, Hex(0xffffff), rng.Range(0.2, 0.6));
  }
  for (int i = 0; i < 160; ++i) {
    const double y = rng.Range(255, 480), x = rng.Range(0, 640);
    // Ripples are level strokes of 10 to 40 in length. They may run past the right edge, where the
    // clip ends them.
    Line(cr, x, y, x + rng.Range(10, 40), y, Hex(0xc8c8ff), 0.8);
  }
  cairo_restore(cr);
  // The shore with reeds, a jetty and a little boat with a lantern.
  cairo_move_to(cr, 0, 480);
  cairo_curve_to(cr, 80, 400, 160, 430, 220, 480);
  Fill(cr, Hex(0x1a1438));
  for (int r = 0; r < 40; ++r) {
    const double x = rng.Range(0, 200), y = rng.Range(420, 480);
    Line(cr, x, y, x + rng.Range(-4, 4), y - rng.Range(20, 50), Hex(0x2a2450), 2);
  }
  cairo_rectangle(cr, 380, 400, 260, 8);
  Fill(cr, Hex(0x3a2a40));
  // The piles start at 390 and repeat every 40; the last one is at 630. They begin at 408, exactly
  // where the deck, which is 8 thick, ends.
  for (double x = 390; x < 640; x += 40) {
    cairo_rectangle(cr, x, 408, 5, 40);
    Fill(cr, Hex(0x2a1a30));
  }
  cairo_move_to(cr, 300, 380);
  cairo_curve_to(cr, 320, 396, 370, 396, 390, 380);
  Fill(cr, Hex(0x5a3a3a));
  Line(cr, 345, 380, 345, 350, Hex(0x2a1a20), 2);
  // The glow lies under the small bright flame. Both are centred at (345, 348), 2 above the end of
  // the mast, so they must move together with the boat.
  Glow(cr, 345, 348, 40, Hex(0xffd070), 0.6);
  cairo_arc(cr, 345, 348, 4, 0, 2 * kPi);
  Fill(cr, Hex(0xfff0b0));
  for (int f = 0; f < 50; ++f) Glow(cr, rng.Range(0, 640), rng.Range(250, 470), rng.Range(4, 9), Hex(0xfff07a), 0.6);
}

// ---------------------------------------------------------------- Carrowin

void Fish(cairo_t* cr, double x, double y, double s, Rgb c, bool left) {
  // The fish is drawn around its own origin with the head to the right. The saved state is brought
  // back at the end; otherwise the move and the mirroring would affect every later shape.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // A factor of -1 across mirrors the whole fish, so tail, stripe and eye need no second version.
  // It must come after the move, since the mirror line then runs through the fish and not through
  // the left edge of the picture.
  if (left) cairo_scale(cr, -1, 1);
  EllipsePath(cr, 0, 0, 9 * s, 5 * s);
  Fill(cr, c);
  // The tail starts at -8 * s, a little inside the body, which ends at -9 * s, so the two are
  // joined.
  cairo_move_to(cr, -8 * s, 0);
  cairo_line_to(cr, -15 * s, -5 * s);
  cairo_line_to(cr, -15 * s, 5 * s);
  Fill(cr, Shade(c, 0.85));
  Line(cr, -2 * s, -4 * s, -2 * s, 4 * s, Hex(0xffffff), 1.2 * s);
  cairo_arc(cr, 5 * s, -1 * s, 1.3 * s, 0, 2 * kPi);
  Fill(cr, Hex(0x1a1a2a));
  cairo_restore(cr);
}

// Joins eight curves into one swaying stem and strokes it once, so the joints do not show. The top
// is at ground - h, since the last height is h * 8 / 8.
void Seaweed(cairo_t* cr, Rng& rng, double x, double ground, double h, Rgb c) {
  double px = x, py = ground;
  cairo_move_to(cr, px, py);
  for (int k = 0; k < 8; ++k) {
    // The sway is measured from the fixed x and is at most 8, so a tall plant does not drift away
    // from its root. The random part changes the phase and makes the plants differ.
    const double nx = x + std::sin(k * 0.9 + rng.Range(0, 0.4)) * 8, ny = ground - h * (k + 1) / 8;
    // Both control points lie halfway up, one above the old point and one below the new one. Each
    // piece therefore begins and ends upright, and neighbouring pieces meet without a kink.
    cairo_curve_to(cr, px, (py + ny) / 2, nx, (py + ny) / 2, nx, ny);
    px = nx;
    py = ny;
  }
  Stroke(cr, c, 5);
}

// The water fills the whole picture, and the rays are laid on it before the sand, so they fade out
// behind the sea floor. Corals, weed and fish follow, and the bubbles and starfish are strewn over
// them.
void CoralReef(cairo_t* cr, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x5ad0f0)}, {0.5, Hex(0x2a90c8)}, {1, Hex(0x1a5a9a)}});
  // Light rays from the surface.
  for (int r = 0; r < 9; ++r) {
    const double x = rng.Range(0, 640);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 40, 0);
    // A ray is 40 wide at the surface and 80 at the bottom, and leans to the right. At an opacity
    // of 0.08 one ray is faint, and crossing rays add up to brighter streaks.
    cairo_line_to(cr, x + 140, 480);
    cairo_line_to(cr, x + 60, 480);
    Fill(cr, Hex(0xffffff), 0.08);
  }
  for (int w = 0; w < 30; ++w) Line(cr, rng.Range(0, 640), rng.Range(2, 20), rng.Range(0, 640), rng.Range(2, 20), Hex(0xd8f8ff), 0.8);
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
    // One draw picks the kind of coral. The colour is drawn before the switch, so each kind can
    // appear in each of the five colours.
    switch (rng.Int(3)) {
      case 0:
        for (int b = 0; b < 6; ++b) {
          // Straight up is -kPi / 2 because y points down. The branches stray from it by up to 0.8
          // radians, about 46 degrees, so none of them grows into the ground.
          const double a = -kPi / 2 + rng.Range(-0.8, 0.8), len = rng.Range(20, 44);
          Line(cr, x, g, x + std::cos(a) * len, g + std::sin(a) * len, col, 5);
          cairo_arc(cr, x + std::cos(a) * len, g + std::sin(a) * len, 3.5, 0, 2 * kPi);
          Fill(cr, Shade(col, 1.2));
        }
        break;
      case 1:
        cairo_arc(cr, x, g, rng.Range(14, 24), kPi, 2 * kPi);
        Fill(cr, col);
        for (int l = 0; l < 4; ++l) {
          cairo_arc(cr, x, g, 4 + l * 4, kPi + 0.3, 2 * kPi - 0.3);
          Stroke(cr, Shade(col, 0.8), 1.2);
        }
        break;
      default:
        for (int f = 0; f < 9; ++f) {
          // The nine ribs divide the angle from -kPi + 0.3 to -0.3 into eight equal steps, and the
          // fifth stands upright. With 34 across and 30 up, the fan is slightly wider than a
          // circle.
          const double a = -kPi + 0.3 + f * (kPi - 0.6) / 8;
          Line(cr, x, g, x + std::cos(a) * 34, g + std::sin(a) * 30, col, 1.6);
        }
        break;
    }
  }
  for (int s2 = 0; s2 < 16; ++s2) Seaweed(cr, rng, rng.Range(0, 640), rng.Range(340, 480), rng.Range(60, 130), Hex(0x3ab06a));
  // Fish of many colours everywhere, bubbles, a turtle-shaped rock, shells.
  const Rgb fish[5] = {Hex(0xffd84a), Hex(0xff7a3a), Hex(0x5ae0ff), Hex(0xff6ad0), Hex(0x7aff8a)};
  // The fish stay above y = 320, near the line where the sand begins, but come after the weed and
  // can swim in front of it.
  for (int f = 0; f < 30; ++f) Fish(cr, rng.Range(0, 640), rng.Range(30, 320), rng.Range(0.8, 1.6), fish[rng.Int(5)], rng.Chance(0.5));
  Scatter(cr, rng, 90, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(1.5, 4), 0, 2 * kPi);
    Stroke(c, Hex(0xe8fcff), 1, 0.8);
  });
  for (int sh = 0; sh < 16; ++sh) Starfish(cr, rng.Range(0, 640), rng.Range(350, 475), rng.Range(1, 1.8), rng.Chance(0.5) ? Hex(0xff7a4a) : Hex(0xffd0a0));
}

// Depth comes from layers again: rays of light, pale kelp, the sea floor, the wreck and chest on
// it, and then nearer kelp in a stronger green. Jellyfish, fish and bubbles are painted last and
// can pass before all of these.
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
  for (int k = 0; k < 40; ++k) Seaweed(cr, rng, rng.Range(0, 640), 480, rng.Range(200, 420), Hex(0x1a5a6a));
  // The far kelp was rooted at 480. The sand starts at 380 and covers its lowest 100, so the
  // plants seem to grow behind the rise.
  VerticalGradient(cr, {{0, Hex(0x8a7a5a)}, {1, Hex(0x5a4a3a)}}, 380, 480);
  // The wreck of a little sailing ship, tilted in the sand.
  cairo_save(cr);
  // Hull, mast and sail use coordinates around (380, 380), and the turn by -0.15, about 9 degrees,
  // lifts the right end. Moving or tilting the wreck only needs a change in these two calls.
  cairo_translate(cr, 380, 380);
  cairo_rotate(cr, -0.15);
  cairo_move_to(cr, -150, -40);
  cairo_line_to(cr, 150, -60);
  cairo_line_to(cr, 120, 20);
  cairo_line_to(cr, -120, 30);
  cairo_close_path(cr);
  Fill(cr, Hex(0x6a4a30));
  for (int p = 0; p < 6; ++p) Line(cr, -140 + p * 4, -30 + p * 10, 140 - p * 5, -50 + p * 11, Hex(0x4a3020), 1.5);
  for (int w = 0; w < 4; ++w) {
    cairo_arc(cr, -80 + w * 50, -20, 7, 0, 2 * kPi);
    Fill(cr, Hex(0x2a1a14));
  }
  // The mast starts at (0, -50), which is on the deck line between (-150, -40) and (150, -60). It
  // leans a little to the left, and the sail is placed along it.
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
    // The coins fall between x = 100 and 200 and y = 440 and 475, while the chest covers 110 to
    // 170 and ends at 454. So many of them lie beside and before it and look spilled.
    cairo_arc(cr, 100 + rng.Range(0, 100), 440 + rng.Range(0, 35), 3, 0, 2 * kPi);
    Fill(cr, Hex(0xffd84a));
  }
  Glow(cr, 140, 420, 50, Hex(0xffe07a), 0.4);
  // Near kelp, jellyfish, fish and bubbles.
  for (int k = 0; k < 12; ++k) Seaweed(cr, rng, rng.Range(0, 640), 480, rng.Range(150, 300), Hex(0x3a9a5a));
  for (int j = 0; j < 7; ++j) {
    const double x = rng.Range(20, 620), y = rng.Range(40, 300);
    Glow(cr, x, y, 28, Hex(0xff9ae0), 0.35);
    cairo_arc(cr, x, y, 12, kPi, 2 * kPi);
    Fill(cr, Hex(0xffb8f0));
    // Five threads are spread evenly from x - 9 to x + 9, under the half disc of radius 12. Each
    // bends first to the left and then to the right and hangs 26 down.
    for (int t = 0; t < 5; ++t) {
      cairo_move_to(cr, x - 9 + t * 4.5, y);
      cairo_curve_to(cr, x - 12 + t * 4.5, y + 10, x - 6 + t * 4.5, y + 18, x - 9 + t * 4.5, y + 26);
      Stroke(cr, Hex(0xffd0f4), 1.2);
    }
  }
  const Rgb fish[4] = {Hex(0xffd84a), Hex(0x5ae0ff), Hex(0xff9a5a), Hex(0xc8c8ff)};
  for (int f = 0; f < 24; ++f) Fish(cr, rng.Range(0, 640), rng.Range(30, 380), rng.Range(0.7, 1.4), fish[rng.Int(4)], rng.Chance(0.5));
  Scatter(cr, rng, 120, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(1.2, 3.5), 0, 2 * kPi);
    Stroke(c, Hex(0xd8f8ff), 0.9, 0.7);
  });
  Scatter(cr, rng, 200, 0, 380, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    EllipsePath(c, x, y, r.Range(1, 3), r.Range(0.6, 2));
    Fill(c, r.Chance(0.5) ? Hex(0xa89a7a) : Hex(0x4a3a2a));
  });
}

using Painter = void (*)(cairo_t*, Rng&);

// Holds the two pictures of one character as plain functions. They share the Painter signature, so
// DrawBackground can call either one without knowing the scene.
struct Scene {
  Painter first, second;
};

// The place in this table is the number of the character, and callers pass that number. Reordering
// the rows would give characters each other's pictures, and it would also change their details,
// because the number goes into the seed as well.
const Scene kScenes[12] = {
    {SpringMeadow, SunsetTreetops}, {AutumnForest, AutumnVillage}, {Snowfield, WinterVillageNight},
    {FutureCity, SpaceStation},     {Rooftops, CottageGarden},    {VegetablePatch, Underground},
    {Pond, FireflyMarsh},           {CastleHill, Tournament},     {MoonlitManor, Aurora},
    {SunnyBeach, IslandSunset},     {MoonForest, StarLake},       {CoralReef, KelpWreck},
};

}  // namespace

// Draws one finished background and hands it over. c is used as an index without a check and has
// to be 0 to 11. k = 0 selects the first picture and any other value the second.
Surface DrawBackground(int c, int k) {
  Canvas canvas = NewSceneCanvas();
  // The seed depends only on c and k, so each picture gets its own sequence and does not depend on
  // which others were drawn before. The factor 16 keeps the seeds apart while k is below 16: c = 3
  // and k = 1 add 49. An added or removed draw in a scene shifts the random details after it.
  Rng rng(0x5eed0000u + std::uint64_t(c) * 16 + std::uint64_t(k));
  (k == 0 ? kScenes[c].first : kScenes[c].second)(canvas.cr.get(), rng);
  // The surface is a member of canvas and not a local variable of its own, so the language would
  // not move it out by itself; std::move asks for that. The rest of the canvas, with its drawing
  // context, goes away when the function returns.
  return std::move(canvas.surface);
}

}  // namespace artgen
