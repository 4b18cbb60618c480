// The 640 × 480 pictures: two backgrounds per character and the fifteen
// slides, drawn with Cairo onto new RGB24 surfaces.
#pragma once

#include "Handles.h"

namespace artgen {

inline constexpr int kSlideWidth = 640, kSlideHeight = 480;
inline constexpr int kSlideCount = 15;

// Background k (0 or 1) of the character with profile index c (0 .. 11).
Surface DrawBackground(int c, int k);
// Slide k, 0 .. 14.
Surface DrawSlide(int k);

}  // namespace artgen
