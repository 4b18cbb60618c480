/*
 * Poses and paints the characters and their props with cairo and writes the finished images as PNG
 * strips. RenderSheets drives it: for each image it asks the character's plan for a Shot, DrawShot
 * layers props, scenery and figure, and ThresholdInto packs the pixels into the strip. DrawFigure
 * sets up the transforms and hands over to the character's own draw function, which can use
 * FootAt, DrawEye and DrawMouth for the shared parts. WalkPose and TravelShot supply ready poses
 * for walking and travelling.
 */
#include "Figure.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Handles.h"
#include "PngOut.h"

namespace artgen {

// Places foot k on the ground around the figure and projects it to the picture. The feet step in
// opposite directions, and depth is flattened to 0.35 as if seen from slightly above. With yaw 0,
// spread 5, stride 1 and length 4, foot 0 lands at x = -5, z = 4, so y = 1.4, while foot 1 gets x
// = 5 and y = -1.4. The unflattened z is returned as well.
Foot FootAt(const Pose& p, int k, double spread, double stride_length) {
  const double side = k == 0 ? -1.0 : 1.0;
  const double forward = (k == 0 ? p.stride : -p.stride) * stride_length;
  // Across the facing direction and along it, in the ground plane.
  const double rx = std::cos(p.yaw), rz = -std::sin(p.yaw);
  const double fx = std::sin(p.yaw), fz = std::cos(p.yaw);
  const double x = side * spread * rx + forward * fx;
  const double z = side * spread * rz + forward * fz;
  return {x, z * 0.35, z};
}

namespace {

// Outer and inner corners alternate, which takes 2 * points vertices. The quarter turn subtracted
// makes the first tip point straight up at angle 0.
void StarPath(cairo_t* cr, double x, double y, double r_out, double r_in, int points,
              double angle) {
  for (int i = 0; i < 2 * points; ++i) {
    const double a = angle - kPi / 2 + i * kPi / points;
    const double r = i % 2 ? r_in : r_out;
    if (i == 0)
      cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    else
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y + 4 * s);
  cairo_curve_to(cr, x - 6 * s, y - 0.5 * s, x - 3.5 * s, y - 5.5 * s, x, y - 2 * s);
  cairo_curve_to(cr, x + 3.5 * s, y - 5.5 * s, x + 6 * s, y - 0.5 * s, x, y + 4 * s);
  cairo_close_path(cr);
}

}  // namespace

// The outer save and restore undo whatever a case does to the transform or clip, so a case must
// leave with break and not return. angle differs by kind: a rotation for Leaf, the wing beat for
// Butterfly, the shift of the glints for Ice; some kinds, such as Heart and Drop, ignore it.
void DrawProp(cairo_t* cr, const Prop& p) {
  const double s = p.size;
  cairo_save(cr);
  switch (p.kind) {
    case PropKind::Zzz: {
      // A "z" drawn as a zigzag with an outline.
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, -0.2);
      // A wide ink pass, then a narrower coloured one. The ink is 2.2 wider at any size, which
      // leaves an even rim of 1.1 on both sides.
      for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, -3 * s, -3 * s);
        cairo_line_to(cr, 3 * s, -3 * s);
        cairo_line_to(cr, -3 * s, 3 * s);
        cairo_line_to(cr, 3 * s, 3 * s);
        Stroke(cr, pass == 0 ? kInk : p.color, pass == 0 ? 1.6 * s + 2.2 : 1.6 * s);
      }
      break;
    }
    case PropKind::Note: {
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, p.angle);
      Line(cr, 2.5 * s, 2 * s, 2.5 * s, -6 * s, kInk, 2.6);
      Line(cr, 2.5 * s, -6 * s, 5.5 * s, -4 * s, kInk, 2.6);
      Blob(cr, 0, 2 * s, 3 * s, 2.2 * s, p.color, -0.4);
      Line(cr, 2.5 * s, 1.5 * s, 2.5 * s, -6 * s, p.color, 1.0);
      break;
    }
    case PropKind::Heart:
      HeartPath(cr, p.x, p.y, s);
      FillInk(cr, p.color);
      break;
    case PropKind::Sparkle:
      StarPath(cr, p.x, p.y, 4.5 * s, 1.3 * s, 4, p.angle);
      FillInk(cr, p.color, 1.2);
      break;
    case PropKind::Star:
      StarPath(cr, p.x, p.y, 4 * s, 1.8 * s, 5, p.angle);
      FillInk(cr, p.color, 1.2);
      break;
    case PropKind::Dust:
      for (int i = 0; i < 3; ++i) {
        // 2.1 radians is close to a third of a circle, so the three puffs spread evenly round a
        // flat ring.
        const double a = p.angle + i * 2.1;
        Blob(cr, p.x + std::cos(a) * 2.5 * s, p.y + std::sin(a) * 1.2 * s, 2.6 * s, 2.0 * s,
             p.color);
      }
      break;
    case PropKind::Drop:
      cairo_move_to(cr, p.x, p.y - 4 * s);
      cairo_curve_to(cr, p.x + 3 * s, p.y, p.x + 2.5 * s, p.y + 3 * s, p.x, p.y + 3 * s);
      cairo_curve_to(cr, p.x - 2.5 * s, p.y + 3 * s, p.x - 3 * s, p.y, p.x, p.y - 4 * s);
      FillInk(cr, p.color, 1.2);
      break;
    case PropKind::Exclaim:
      RoundRectPath(cr, p.x - 1.6 * s, p.y - 7 * s, 3.2 * s, 8 * s, 1.5 * s);
      FillInk(cr, p.color, 1.2);
      Blob(cr, p.x, p.y + 3.6 * s, 1.7 * s, 1.7 * s, p.color);
      break;
    case PropKind::Bubble:
      EllipsePath(cr, p.x, p.y, 3 * s, 3 * s);
      FillInk(cr, p.color, 1.1);
      Blob(cr, p.x - 1 * s, p.y - 1 * s, 0.8 * s, 0.8 * s, Hex(0xffffff));
      break;
    case PropKind::Leaf:
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, p.angle);
      cairo_move_to(cr, -4 * s, 0);
      cairo_curve_to(cr, -2 * s, -3 * s, 2 * s, -3 * s, 4 * s, 0);
      cairo_curve_to(cr, 2 * s, 3 * s, -2 * s, 3 * s, -4 * s, 0);
      FillInk(cr, p.color, 1.1);
      break;
    case PropKind::Snowflake:
      cairo_translate(cr, p.x, p.y);
      // All ink lines are laid before the first coloured one; otherwise the ink of a later line
      // would cut across the colour at the centre. Three lines through the middle make six arms.
      for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 3; ++i) {
          const double a = p.angle + i * kPi / 3;
          Line(cr, -std::cos(a) * 4 * s, -std::sin(a) * 4 * s, std::cos(a) * 4 * s,
               std::sin(a) * 4 * s, pass ? p.color : kInk, pass ? 1.2 : 3.0);
        }
      break;
    case PropKind::Ball:
      Blob(cr, p.x, p.y, 6 * s, 6 * s, p.color);
      // The stripe is clipped to the ball, and it paints over part of the rim, so the outline is
      // stroked again after the clip is dropped.
      cairo_save(cr);
      EllipsePath(cr, p.x, p.y, 6 * s, 6 * s);
      cairo_clip(cr);
      EllipsePath(cr, p.x + std::cos(p.angle) * 3 * s, p.y + std::sin(p.angle) * 3 * s, 2.5 * s,
                  6 * s, p.angle);
      FillInk(cr, Hex(0xffffff), 1.0);
      cairo_restore(cr);
      EllipsePath(cr, p.x, p.y, 6 * s, 6 * s);
      Stroke(cr, kInk, kLine);
      break;
    case PropKind::Fly:
      Blob(cr, p.x - 1.5 * s, p.y - 2 * s, 2 * s, 1.3 * s, Hex(0xd8f0ff), p.angle - 0.5);
      Blob(cr, p.x + 1.5 * s, p.y - 2 * s, 2 * s, 1.3 * s, Hex(0xd8f0ff), -p.angle + 0.5);
      Blob(cr, p.x, p.y, 2 * s, 1.6 * s, p.color);
      break;
    case PropKind::Butterfly: {
      cairo_translate(cr, p.x, p.y);
      // The wing width swings between full at angle 0 and 0.45 at pi / 2 and repeats every pi.
      const double w = 0.45 + 0.55 * std::fabs(std::cos(p.angle));  // wing beat
      Blob(cr, -3.5 * s * w, -1.5 * s, 3.5 * s * w, 3 * s, p.color, 0.4);
      Blob(cr, 3.5 * s * w, -1.5 * s, 3.5 * s * w, 3 * s, p.color, -0.4);
      Blob(cr, -2.5 * s * w, 2.5 * s, 2.3 * s * w, 2 * s, Shade(p.color, 0.8));
      Blob(cr, 2.5 * s * w, 2.5 * s, 2.3 * s * w, 2 * s, Shade(p.color, 0.8));
      RoundRectPath(cr, -0.9 * s, -4 * s, 1.8 * s, 8 * s, 0.9 * s);
      FillInk(cr, Hex(0x3b2a40), 1.0);
      break;
    }
    case PropKind::Flower:
      // x and y mark the blossom; the stem reaches 8 * s below it, so a flower of size 1 at y = 49
      // stands on 57.
      Line(cr, p.x, p.y, p.x, p.y + 8 * s, kInk, 3.2);
      Line(cr, p.x, p.y, p.x, p.y + 8 * s, Hex(0x4f9a3a), 1.4);
      for (int i = 0; i < 5; ++i) {
        const double a = p.angle + i * 2 * kPi / 5;
        Blob(cr, p.x + std::cos(a) * 2.6 * s, p.y + std::sin(a) * 2.6 * s, 2.2 * s, 2.2 * s,
             p.color);
      }
      Blob(cr, p.x, p.y, 1.8 * s, 1.8 * s, Hex(0xffd23a));
      break;
    case PropKind::Bolt:
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, p.angle);
      cairo_move_to(cr, 1 * s, -6 * s);
      cairo_line_to(cr, -2.5 * s, 0.5 * s);
      cairo_line_to(cr, 0, 0.5 * s);
      cairo_line_to(cr, -1 * s, 6 * s);
      cairo_line_to(cr, 2.5 * s, -1 * s);
      cairo_line_to(cr, 0, -1 * s);
      cairo_close_path(cr);
      FillInk(cr, p.color, 1.2);
      break;
    case PropKind::Swirl:
      // A speed line curling round: an arc of the given angle span.
      cairo_arc(cr, p.x, p.y, 6 * s, p.angle, p.angle + 2.2);
      Stroke(cr, kInk, 3.2);
      cairo_arc(cr, p.x, p.y, 6 * s, p.angle, p.angle + 2.2);
      Stroke(cr, p.color, 1.4);
      break;
    case PropKind::Stone:
      Blob(cr, p.x, p.y, 3 * s, 2 * s, p.color);
      break;
    case PropKind::Mound:
      // A heap of earth: a half ellipse standing on y.
      cairo_move_to(cr, p.x - 12 * s, p.y);
      // The control points lie 8 * s up, but the curve itself reaches three quarters of that, so
      // the heap is 6 * s high.
      cairo_curve_to(cr, p.x - 9 * s, p.y - 8 * s, p.x + 9 * s, p.y - 8 * s, p.x + 12 * s, p.y);
      cairo_close_path(cr);
      FillInk(cr, p.color);
      for (int i = 0; i < 4; ++i)
        Blob(cr, p.x - 7 * s + i * 4.5 * s, p.y - 2.5 * s - (i % 2) * 2 * s, 1.2 * s, 1 * s,
             Shade(p.color, 0.7));
      break;
    case PropKind::Hole:
      Blob(cr, p.x, p.y, 12 * s, 4 * s, Hex(0x2a1a10));
      break;
    case PropKind::Seed:
      Blob(cr, p.x, p.y, 1.6 * s, 1.1 * s, p.color, p.angle);
      break;
    case PropKind::Ice: {
      // A frozen puddle 68 × 18 (times size) with glints shifted by angle.
      EllipsePath(cr, p.x, p.y, 34 * s, 9 * s);
      FillInk(cr, p.color);
      EllipsePath(cr, p.x, p.y, 34 * s, 9 * s);
      // This clip keeps glints and crack inside the puddle and lasts until the restore after the
      // switch.
      cairo_clip(cr);
      for (int g = 0; g < 3; ++g)
        Line(cr, p.x - 22 * s + g * 16 * s - p.angle * 3, p.y - 4 * s,
             p.x - 14 * s + g * 16 * s - p.angle * 3, p.y - 6 * s, Hex(0xffffff), 1.5);
      cairo_move_to(cr, p.x - 26 * s, p.y + 2 * s);
      cairo_curve_to(cr, p.x - 12 * s, p.y - 3 * s + p.angle, p.x + 8 * s, p.y + 7 * s - p.angle,
                     p.x + 26 * s, p.y);
      Stroke(cr, Shade(p.color, 0.8), 1.0);
      break;
    }
    case PropKind::Wisp: {
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, p.angle);
      cairo_move_to(cr, 0, -5 * s);
      cairo_curve_to(cr, 4 * s, -5 * s, 4.5 * s, 2 * s, 2 * s, 4 * s);
      cairo_curve_to(cr, 1 * s, 6 * s, -1 * s, 8 * s, -3 * s, 9 * s);
      cairo_curve_to(cr, -2 * s, 6 * s, -4.5 * s, 3 * s, -4 * s, 0);
      cairo_curve_to(cr, -4 * s, -3 * s, -2 * s, -5 * s, 0, -5 * s);
      FillInk(cr, p.color, 1.2);
      Blob(cr, -1.3 * s, -1 * s, 0.7 * s, 1 * s, kInk);
      Blob(cr, 1.5 * s, -1 * s, 0.7 * s, 1 * s, kInk);
      break;
    }
  }
  cairo_restore(cr);
}

// near narrows the eye as the head turns, but not below 0.35 of rx, so it never shrinks to
// nothing. Heights stay unchanged.
void DrawEye(cairo_t* cr, double x, double y, double rx, double ry, Eyes eyes, double near,
             Rgb iris) {
  const double w = rx * std::fmax(0.35, near);
  switch (eyes) {
    case Eyes::Open:
    case Eyes::Wide: {
      const double k = eyes == Eyes::Wide ? 1.3 : 1.0;
      // The ink ellipse is 0.6 larger all round, so the iris painted over it leaves a rim. The
      // highlight keeps a radius of at least 0.7 to stay visible in a tiny eye.
      EllipsePath(cr, x, y, w * k + 0.6, ry * k + 0.6);
      Fill(cr, kInk);
      EllipsePath(cr, x, y, w * k, ry * k);
      Fill(cr, iris);
      EllipsePath(cr, x - w * 0.35, y - ry * 0.4, std::fmax(0.7, w * 0.38),
                  std::fmax(0.7, ry * 0.3));
      Fill(cr, Hex(0xffffff));
      break;
    }
    case Eyes::Closed:
      cairo_move_to(cr, x - w - 0.5, y);
      cairo_curve_to(cr, x - w * 0.5, y + ry * 0.7, x + w * 0.5, y + ry * 0.7, x + w + 0.5, y);
      Stroke(cr, kInk, 1.4);
      break;
    case Eyes::Happy:
      cairo_move_to(cr, x - w - 0.5, y + ry * 0.3);
      cairo_curve_to(cr, x - w * 0.5, y - ry * 0.8, x + w * 0.5, y - ry * 0.8, x + w + 0.5,
                     y + ry * 0.3);
      Stroke(cr, kInk, 1.5);
      break;
    case Eyes::Sleepy:
      EllipsePath(cr, x, y + ry * 0.3, w + 0.5, ry * 0.55);
      Fill(cr, kInk);
      Line(cr, x - w - 0.8, y - ry * 0.15, x + w + 0.8, y - ry * 0.15, kInk, 1.4);
      break;
    case Eyes::Dizzy:
      cairo_new_sub_path(cr);
      // A spiral of 17 points over 12 radians, nearly two turns. For radii 1.9 and 2.8 it grows
      // from 0.25 to about 2.04; the turn of the head squeezes it sideways.
      for (int i = 0; i <= 16; ++i) {
        const double a = i * 0.75, r = 0.25 + i * 0.1 * std::fmax(rx, ry) / 2.5;
        const double px = x + std::cos(a) * r * std::fmax(0.4, near), py = y + std::sin(a) * r;
        if (i == 0)
          cairo_move_to(cr, px, py);
        else
          cairo_line_to(cr, px, py);
      }
      Stroke(cr, kInk, 1.1);
      break;
  }
}

void DrawMouth(cairo_t* cr, double x, double y, double w, Mouth mouth, double near) {
  // The turn narrows the width alone, while heights use the full w. A mouth of 3.5 has a half
  // width of 1.75 from the front and 0.7 at the least.
  const double hw = w / 2 * std::fmax(0.4, near);
  switch (mouth) {
    case Mouth::Smile:
      cairo_move_to(cr, x - hw, y);
      cairo_curve_to(cr, x - hw * 0.4, y + w * 0.35, x + hw * 0.4, y + w * 0.35, x + hw, y);
      Stroke(cr, kInk, 1.3);
      break;
    case Mouth::Grin:
      cairo_move_to(cr, x - hw, y - 0.5);
      cairo_curve_to(cr, x - hw * 0.5, y + w * 0.55, x + hw * 0.5, y + w * 0.55, x + hw, y - 0.5);
      cairo_close_path(cr);
      FillInk(cr, Hex(0xd9475b), 1.2);
      break;
    case Mouth::Open:
      EllipsePath(cr, x, y + w * 0.15, hw * 0.8, w * 0.3);
      FillInk(cr, Hex(0xc8344c), 1.2);
      break;
    case Mouth::O:
      EllipsePath(cr, x, y + w * 0.1, hw * 0.45, w * 0.22);
      FillInk(cr, Hex(0x7a2030), 1.2);
      break;
    case Mouth::Flat:
      Line(cr, x - hw * 0.7, y + 0.5, x + hw * 0.7, y + 0.5, kInk, 1.3);
      break;
  }
}

// cairo applies the transform set last to the points first, so a figure is tilted about its
// centre, then squashed, then leaned about its feet, and finally moved to its place. Changing the
// order of these calls changes the pose.
void DrawFigure(cairo_t* cr, const CharacterArt& art, const Pose& p) {
  cairo_save(cr);
  // A sinking figure is cut off 1 unit below the ground line. The clip must come before the
  // transforms because it is given in frame coordinates.
  if (p.sink > 0) {
    cairo_rectangle(cr, -200, -200, 500, 200 + p.ground + 1);
    cairo_clip(cr);
  }
  cairo_translate(cr, p.x, p.ground - p.lift + p.sink);
  cairo_rotate(cr, p.lean);
  // Crouching widens and flattens, stretching does the opposite: a crouch of 0.85 gives 1.187 by
  // 0.779, a stretch of 0.5 gives 0.94 by 1.11. The origin is at the feet, so they stay on the
  // ground.
  const double sx = (1 + 0.22 * p.crouch - 0.12 * p.stretch) * p.scale;
  const double sy = (1 - 0.26 * p.crouch + 0.22 * p.stretch) * p.scale;
  cairo_scale(cr, sx, sy);
  if (p.tilt != 0) {
    // Moving by the centre and back around the rotation keeps the point art.center above the feet
    // in place.
    cairo_translate(cr, 0, -art.center);
    cairo_rotate(cr, p.tilt);
    cairo_translate(cr, 0, art.center);
  }
  art.draw(cr, p);
  cairo_restore(cr);
}

// Layers go back to front: props marked behind, rear scenery, figure, front scenery, other props.
// Within a layer, props keep their list order, so later ones cover earlier ones.
void DrawShot(cairo_t* cr, const CharacterArt& art, const Shot& shot) {
  cairo_save(cr);
  // Flips the complete shot about x = 32, so x becomes 64 - x and a prop at 14 moves to 50.
  if (shot.mirror) {
    cairo_translate(cr, 64, 0);
    cairo_scale(cr, -1, 1);
  }
  for (const Prop& prop : shot.props)
    if (prop.behind) DrawProp(cr, prop);
  if (shot.scenery) shot.scenery(cr, false);
  if (shot.figure) DrawFigure(cr, art, shot.pose);
  if (shot.scenery) shot.scenery(cr, true);
  for (const Prop& prop : shot.props)
    if (!prop.behind) DrawProp(cr, prop);
  cairo_restore(cr);
}

// Images are grouped by direction, so with 3 per direction image 7 is direction 2, phase 1.
// perDirection must be at least 2, since the general formula divides by half of perDirection - 1,
// and the direction must be a valid index into kWalkYaw.
Pose WalkPose(int image, int perDirection) {
  Pose p;
  const int direction = image / perDirection, phase = image % perDirection;
  p.yaw = kWalkYaw[std::size_t(direction)];
  // Three images are stand, one foot forward, other foot forward. Other counts sweep evenly from
  // -1 to 1; five give -1, -0.5, 0, 0.5, 1.
  if (perDirection == 3)
    p.stride = phase == 0 ? 0.0 : phase == 1 ? 1.0 : -1.0;
  else
    p.stride = (phase - (perDirection - 1) / 2.0) / ((perDirection - 1) / 2.0);
  // y grows downwards, so the body sinks by up to 1 unit when the legs are furthest apart.
  p.bob = std::fabs(p.stride) * 1.0;
  p.arm = {0.15, 0.15};
  return p;
}

// Index 0 sets off, 1 to 4 travel, and the rest arrive. The yaw is set before the callbacks, so
// each can replace it. The p they receive is the pose inside s, so changes through either one
// count.
Shot TravelShot(int image, int count, const TravelPhases& phases) {
  Shot s;
  s.mirror = TravelMirrored(image, count);
  const int j = TravelIndex(image, count);
  Pose& p = s.pose;
  p.yaw = 0.9;
  if (j == 0)
    phases.setOff(s, p);
  else if (j < 5)
    phases.travel(s, p, j);
  else
    phases.arrive(s, p);
  return s;
}

// Copies one image into the strip with hard edges and 5, 6 and 5 bits of red, green and blue. The
// surface must be ARGB32, whose pixels are native 32-bit words with alpha on top and colours
// premultiplied. The caller must choose left and top so that the image fits in the strip, as this
// isn't checked.
void ThresholdInto(cairo_surface_t* surface, std::vector<std::uint8_t>& strip, int strip_width,
                   int left, int top) {
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Undoes the premultiplication with rounding, so 64 at alpha 128 becomes 128. It then rounds to
  // the given bits and repeats the top bits below, so full stays 255: at 5 bits, 200 becomes level
  // 24 and comes out as 198. alpha must not be 0, and bits must be 4 to 8 for the shifts to work.
  auto channel = [](std::uint32_t premultiplied, std::uint32_t alpha, int bits) {
    const std::uint32_t v = std::min<std::uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha);
    const std::uint32_t max = (1u << bits) - 1;
    const std::uint32_t level = (v * max + 127) / 255;
    return std::uint8_t((level << (8 - bits)) | (level >> (2 * bits - 8)));
  };
  for (int y = 0; y < h; ++y) {
    // Rows are found by the surface's stride in bytes, which cairo may make larger than the pixels
    // need.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t px = row[x], a = px >> 24;
      std::uint8_t* out = &strip[(std::size_t(top + y) * strip_width + std::size_t(left + x)) * 4];
      // Less than half covered becomes fully transparent with zeroed colour, the rest fully
      // opaque. This also keeps a zero alpha away from the division in channel.
      if (a < 128) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      out[0] = channel((px >> 16) & 0xFF, a, 5);
      out[1] = channel((px >> 8) & 0xFF, a, 6);
      out[2] = channel(px & 0xFF, a, 5);
      out[3] = 255;
    }
  }
}

void RenderSheets(const std::filesystem::path& folder, const CharacterArt& art,
                  const CharacterSheets& sheets) {
  for (std::size_t slot = 0; slot < sheets.slots.size(); ++slot) {
    const SlotGeometry& g = sheets.slots[slot];
    // Up to four images per row, with the row count rounded up: 9 images give 4 columns and 3
    // rows. The 3 cells left over stay transparent because the strip starts zeroed.
    const int columns = std::min(g.count, 4), rows = (g.count + 3) / 4;
    const int strip_w = columns * g.frameWidth, strip_h = rows * g.frameHeight;
    std::vector<std::uint8_t> strip(std::size_t(strip_w) * strip_h * 4, 0);
    for (int i = 0; i < g.count; ++i) {
      // Each image gets its own canvas, so anything drawn past its frame is cut off instead of
      // spilling into the neighbouring cell.
      Canvas canvas = NewCanvas(CAIRO_FORMAT_ARGB32, g.frameWidth, g.frameHeight);
      cairo_translate(canvas.cr.get(), g.CellLeft(i), g.CellTop(i));
      const Shot shot = art.plan(int(slot), i, g);
      DrawShot(canvas.cr.get(), art, shot);
      // Drawing is finished, so the context is released before the surface is read.
      canvas.cr.reset();
      // Image 6 goes to column 2 of row 1, both counted from 0.
      ThresholdInto(canvas.surface.get(), strip, strip_w, (i % 4) * g.frameWidth,
                    (i / 4) * g.frameHeight);
    }
    // File numbers start at 1, so slot 0 is written to ImageList1.png.
    WriteRgbaPng(folder / ("ImageList" + std::to_string(slot + 1) + ".png"), strip_w, strip_h,
                 strip);
  }
}

}  // namespace artgen
