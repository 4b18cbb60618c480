// The 640 × 480 pictures: two backgrounds per character and the fifteen
// slides, drawn with Cairo onto new RGB24 surfaces.
#pragma once

#include <cairo.h>

#include "Handles.h"
#include "Paint.h"

namespace artgen {

inline constexpr int kSlideWidth = 640, kSlideHeight = 480;
inline constexpr int kSlideCount = 15;

// Paints a whole picture, taking every random choice from rng.
using ScenePainter = void (*)(cairo_t*, Rng&);

// Background k (0 or 1) of the character with profile number `number`, as
// `paint` paints it; the random choices are seeded from number and k.
Surface DrawBackground(ScenePainter paint, int number, int k);
// Slide k, 0 .. 14.
Surface DrawSlide(int k);

// The same pictures painted over whatever `canvas` (a kSlideWidth × kSlideHeight
// RGB24 scene canvas) already holds. Every picture covers each pixel fully, so
// the result never depends on what was there: the coverage test checks this.
void PaintBackground(const Canvas& canvas, ScenePainter paint, int number, int k);
void PaintSlide(const Canvas& canvas, int k);

}  // namespace artgen
