// The pictures a character saver draws with, decoded at start from the
// files built into the program.
#pragma once

#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/SpriteSheet.h"

namespace parade {

struct ParadeArt {
  gfx::Bitmap image1;                   // first background, 640 × 480
  gfx::Bitmap image2;                   // second background, 640 × 480
  gfx::Bitmap image3;                   // the shadow picture, 64 × 21: black ellipse on white
  std::vector<gfx::SpriteSheet> sheets; // ImageList1, ImageList2, ... in sheet-slot order
};

}  // namespace parade
