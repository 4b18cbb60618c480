// Building blocks of the 640 × 480 scenes: skies, lights, landforms, plants,
// buildings, water and scattered small things. Every random choice comes from
// the Rng handed in, so a scene is the same on every run.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "Handles.h"
#include "Paint.h"

namespace artgen::kit {

inline constexpr double kW = 640, kH = 480;

// A new opaque kW × kH canvas with round line caps and joins.
Canvas NewSceneCanvas();

// A vertical gradient over [y0, y1], stops at fractions of that band.
void VerticalGradient(cairo_t* cr, std::initializer_list<std::pair<double, Rgb>> stops,
                      double y0 = 0, double y1 = kH, double x0 = 0, double x1 = kW);
// The first layer of a picture: a vertical gradient laid over [0, horizon]
// that fills the whole canvas, its last colour continuing below the horizon,
// so no pixel is left unpainted where the land drawn later dips below it.
void Sky(cairo_t* cr, std::initializer_list<std::pair<double, Rgb>> stops, double horizon);
// A soft round light fading out to nothing at radius r.
void Glow(cairo_t* cr, double x, double y, double r, Rgb color, double alpha);
// A cloud of overlapping puffs, lit from above.
void Cloud(cairo_t* cr, Rng& rng, double x, double y, double w, Rgb light, Rgb shade);
// Small stars and sparkles over a band of the sky.
void Stars(cairo_t* cr, Rng& rng, int count, double y0, double y1, Rgb color);

// A wavy silhouette: height above base_y at x, as a sum of waves.
struct Ridge {
  double amp[5], freq[5], phase[5];
  Ridge(Rng& rng, double amplitude, double wavelength);
  double operator()(double x) const;
};
// Land from a ridge line down to the bottom, in a top-to-bottom gradient.
void Land(cairo_t* cr, const Ridge& ridge, double base_y, Rgb top, Rgb bottom);
// Mountains: a jagged ridge with lighter snow caps above snow_y.
void Mountains(cairo_t* cr, Rng& rng, double base_y, double height, Rgb rock, Rgb shade, Rgb snow,
               double snow_line);

// Short strokes of grass over a band, darker low, lighter high.
void Grass(cairo_t* cr, Rng& rng, double y0, double y1, Rgb dark, Rgb light, int count,
           double blade = 6);
void Flower(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb middle);
void Flowers(cairo_t* cr, Rng& rng, double y0, double y1, int count,
             std::initializer_list<Rgb> petals, double size = 1);
void RoundTree(cairo_t* cr, Rng& rng, double x, double ground, double size, Rgb leaf, Rgb trunk);
void PineTree(cairo_t* cr, double x, double ground, double height, Rgb needles, Rgb snow,
              bool snowy);
void Bush(cairo_t* cr, Rng& rng, double x, double ground, double size, Rgb leaf);
void House(cairo_t* cr, Rng& rng, double x, double ground, double w, double h, Rgb wall, Rgb roof,
           Rgb window, bool chimney);
void Fence(cairo_t* cr, double y, double x0, double x1, Rgb wood);
// A palm whose crown leans `lean` pixels sideways at height h.
void PalmTree(cairo_t* cr, double x, double ground, double h, double lean);
// A butterfly seen from above.
void Butterfly(cairo_t* cr, double x, double y, double s, Rgb c);
void Starfish(cairo_t* cr, double x, double y, double s, Rgb c);
// A bird far away: two curved wing strokes.
void FlyingBird(cairo_t* cr, double x, double y, double s, Rgb c);

// Water between y0 and y1 with ripple lines and glints.
void Water(cairo_t* cr, Rng& rng, double y0, double y1, Rgb top, Rgb bottom, Rgb ripple,
           int ripples);
// Pebbles, shells or any small thing painted at random places in a band.
void Scatter(cairo_t* cr, Rng& rng, int count, double x0, double y0, double x1, double y1,
             const std::function<void(cairo_t*, Rng&, double x, double y, double depth)>& paint);

// A soft vignette darkening the edges.
void Vignette(cairo_t* cr, double strength);

}  // namespace artgen::kit
