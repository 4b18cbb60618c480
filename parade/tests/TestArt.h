// Synthetic pictures with the geometry a profile needs, so that engine tests
// and benchmarks do not depend on the built-in artwork.
//
// Every colour family is told apart from the others by its blue channel,
// none of which is a fill-colour level (a multiple of 42):
//   Image1  blue 64..79,  red = x mod 256, green = y mod 256
//   Image2  blue 128..143, same red and green
//   sprites blue 224..239
// Image3 is a black ellipse filling its 64 × 21 box, on white.
#pragma once

#include "gfx/Bitmap.h"
#include "parade/ParadeArt.h"
#include "parade/Profile.h"

namespace parade::testing {

enum class Sprites {
  Opaque,       // every image opaque but for a small transparent corner
  Transparent,  // every mask bit 1: sprites draw nothing
};

gfx::ColorRef PictureColor(int picture, int x, int y);
gfx::Bitmap MakePicture(int picture, int width = 640, int height = 480);
gfx::Bitmap MakeShadowPicture();
ParadeArt MakeTestArt(const CharacterProfile& profile, Sprites sprites = Sprites::Opaque);

}  // namespace parade::testing
