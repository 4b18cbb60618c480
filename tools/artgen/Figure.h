// Characters: a pose record that every character's drawing reads, the little
// props that go with the actions, and the rendering of whole sprite sheets.
//
// Coordinates: a sheet image is drawn in the walker's 64 × 64 cell, x to the
// right, y downwards, whatever the frame size; the character's feet stand at
// (Pose::x, Pose::ground). A character's own drawing function works in local
// coordinates with its feet at the origin and up negative; DrawFigure sets
// those up from the pose (position, jump, lean, squash, roll).
//
// Facing is a turn about the vertical axis, `yaw`: 0 looks at the viewer,
// +pi/2 faces screen right, pi shows the back. The walking directions use the
// three-quarter views of kWalkYaw.
#pragma once

#include <cairo.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "Paint.h"
#include "Scenes.h"
#include "SheetTable.h"

namespace artgen {

enum class Eyes { Open, Closed, Happy, Wide, Dizzy, Sleepy };
enum class Mouth { Smile, Open, O, Flat, Grin };

struct Pose {
  double x = 32, ground = 60;  // feet point in the cell
  double yaw = 0;
  double stride = 0;   // walking phase, -1 .. 1
  double bob = 0;      // body lowered by this many pixels (walking, breathing)
  double lift = 0;     // whole figure raised above the ground (jumps)
  double crouch = 0;   // 0 .. 1, squashed down and wider
  double stretch = 0;  // 0 .. 1, stretched up and narrower
  double lean = 0;     // rotation about the feet, radians
  double tilt = 0;     // rotation about the body centre, radians (rolls)
  double scale = 1;
  double sink = 0;                  // pixels sunk below the ground line and hidden there
  std::array<double, 2> arm{0, 0};  // left, right (screen sides at yaw 0): 0 down, 1 sideways, 2 up
  bool tuck = false;                // limbs pulled in (rolled into a ball)
  bool sit = false;                 // sitting: legs forward, body lower
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  double extra = 0, extra2 = 0;  // one character's own parameters (tongue, shell, sword ...)
};

// Yaw of the four walking directions: UpLeft, UpRight, DownLeft, DownRight.
inline constexpr std::array<double, 4> kWalkYaw{kPi + 0.55, kPi - 0.55, -0.5, 0.5};

// Horizontal offset and nearness of a point on a turned round body: a point
// at azimuth az (0 the face) on a circle of radius r.
struct Turn {
  double yaw;
  double X(double az, double r) const { return r * std::sin(yaw + az); }
  double Near(double az) const { return std::cos(yaw + az); }  // > 0 faces the viewer
  bool Front() const { return std::cos(yaw) > 0; }
  double Side() const { return std::sin(yaw) >= 0 ? 1.0 : -1.0; }  // screen side the face turns to
};

// Where the two feet (k = 0 left, 1 right) stand for a pose: spread apart
// across the facing direction, one forward and one back by the stride.
struct Foot {
  double x, y, near;
};
Foot FootAt(const Pose& p, int k, double spread, double stride_length);

// Direction of an arm raised by `raise` (0 down .. 2 up) on screen side sx.
inline void ArmVector(double raise, double sx, double length, double& dx, double& dy) {
  const double a = raise * kPi / 2;
  dx = sx * std::sin(a) * length;
  dy = std::cos(a) * length;
}

// A face's parts, drawn at a point with a horizontal squeeze `near` (0 .. 1)
// for turned views.
void DrawEye(cairo_t* cr, double x, double y, double rx, double ry, Eyes eyes, double near = 1,
             Rgb iris = kInk);
void DrawMouth(cairo_t* cr, double x, double y, double w, Mouth mouth, double near = 1);

// Props of the actions, drawn in cell coordinates.
enum class PropKind {
  Zzz,
  Note,
  Heart,
  Sparkle,
  Dust,
  Drop,
  Exclaim,
  Star,
  Bubble,
  Leaf,
  Snowflake,
  Ball,
  Fly,
  Butterfly,
  Flower,
  Bolt,
  Swirl,
  Stone,
  Mound,
  Hole,
  Seed,
  Wisp,
  Ice
};
struct Prop {
  PropKind kind;
  double x, y;
  double size = 1;
  double angle = 0;
  Rgb color = Hex(0xffffff);
  bool behind = false;  // drawn before the figure
};
void DrawProp(cairo_t* cr, const Prop& prop);

// What one sheet image shows.
struct Shot {
  Pose pose;
  bool figure = true;
  bool mirror = false;  // flipped left to right about the cell's middle
  // Drawing of the shot's own, called before the figure (false) and after it (true).
  std::function<void(cairo_t*, bool in_front)> scenery;
  std::vector<Prop> props;
};

// One character's artwork.
struct CharacterArt {
  double center;  // height of the body centre above the feet, for rolls
  void (*draw)(cairo_t*, const Pose&);
  Shot (*plan)(int slot, int image, const SlotGeometry& geometry);
  std::array<ScenePainter, 2> backgrounds;  // Image1.png and Image2.png
};

// Draws the character in the pose, in cell coordinates.
void DrawFigure(cairo_t* cr, const CharacterArt& art, const Pose& pose);
void DrawShot(cairo_t* cr, const CharacterArt& art, const Shot& shot);

// The walking sheet's images: per direction `perDirection` poses, the first
// standing, the others strides (3: standing, one foot, other foot; 5: a cycle
// from one extreme through standing to the other).
Pose WalkPose(int image, int perDirection);
inline Shot WalkShot(int image, const SlotGeometry& walking) {
  Shot s;
  s.pose = WalkPose(image, walking.count / 4);
  return s;
}

// A travelling action's images (the moving pairs): m images for the way down
// and to the right, then the same mirrored for the way down and to the left,
// in reverse order, so image count-1-j mirrors image j.
inline bool TravelMirrored(int image, int count) { return image >= count / 2; }
inline int TravelIndex(int image, int count) {
  return image < count / 2 ? image : count - 1 - image;
}

// A travelling action in three phases, each filling in the shot (pose is
// shot.pose) of the way down and to the right: setting off at image 0,
// travelling at images 1 to 4 (j), arriving at the last.
struct TravelPhases {
  void (*setOff)(Shot& shot, Pose& pose);
  void (*travel)(Shot& shot, Pose& pose, int j);
  void (*arrive)(Shot& shot, Pose& pose);
};
// Image `image` of a travelling action of `count` images, the figure turned
// towards the way down and to the right (yaw 0.9) before a phase fills it in.
Shot TravelShot(int image, int count, const TravelPhases& phases);

// Renders every sheet of a character into folder/ImageList<k>.png.
void RenderSheets(const std::filesystem::path& folder, const CharacterArt& art,
                  const CharacterSheets& sheets);

// A sprite image from an ARGB32 surface: alpha thresholded at one half,
// colours rounded to 16-bit RGB565 and expanded back.
void ThresholdInto(cairo_surface_t* surface, std::vector<std::uint8_t>& strip, int strip_width,
                   int left, int top);

}  // namespace artgen
