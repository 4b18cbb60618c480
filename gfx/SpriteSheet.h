// A sprite sheet: `count` images of equal size frameWidth × frameHeight,
// each with a one-bit mask (0 opaque, 1 transparent).
//
// Storage layout: one strip with four images to a row (fewer when the sheet
// holds fewer than four), image i at column i mod 4 and row i div 4, so the
// strip is min(count, 4) × frameWidth wide and ceil(count / 4) × frameHeight
// high. `colors` and `mask` are both strips of that size.
#pragma once

#include "gfx/Bitmap.h"

namespace gfx {

struct SpriteSheet {
  int frameWidth = 0;
  int frameHeight = 0;
  int count = 0;
  Bitmap colors;
  MaskBitmap mask;

  // Strip size for a sheet of `count` images of w × h.
  static Size StripSize(int w, int h, int count);

  // The rectangle of image i in the strips; empty when i is not in 0..count-1.
  Rect ImageRect(int i) const;

  // A sheet of the given geometry with black, fully transparent strips.
  static SpriteSheet Blank(int frameWidth, int frameHeight, int count);
};

}  // namespace gfx
