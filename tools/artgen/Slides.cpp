// The fifteen slides of the slide show: landscapes at different times of day
// and seasons, the sea, a city at night, and abstract and fractal pictures.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "SceneKit.h"
#include "Scenes.h"

namespace artgen {
namespace {

using namespace kit;

// Per-pixel painting of an RGB24 surface.
template <typename F>
void EachPixel(cairo_surface_t* s, F color_at) {
  // Cairo may still hold drawing back, so it must be flushed before the pixels are touched
  // directly.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // The stride is in bytes and may exceed four times the width, so rows are found on the byte
  // pointer, not by counting pixels.
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < int(kH); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < int(kW); ++x) {
      const Rgb c = color_at(x, y);
      // Clamps before scaling, then rounds to nearest: 0.5 gives 128, and 1.5 gives 255 instead of
      // spilling into the next channel.
      auto ch = [](double v) { return std::uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
      // RGB24 keeps a pixel in one native-endian 32-bit word with red in bits 16 to 23; Cairo
      // ignores the top byte.
      row[x] = 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
    }
  }
  // Tells Cairo that the pixels changed behind its back; without it, later drawing could use stale
  // contents.
  cairo_surface_mark_dirty(s);
}

// The water must already be filled, because the mirror image is blended over it. Whatever is
// painted after this call has no reflection. The horizon has to be 240 or lower in the picture for
// the mirror image to reach the bottom edge.
void Reflect(cairo_t* cr, cairo_surface_t* s, double horizon, double alpha) {
  // Mirror the picture above the horizon into the water below, fading.
  cairo_surface_flush(s);
  // The callers pass the surface that cr paints on, and Cairo does not define painting a surface
  // onto itself, so the source is a copy.
  Canvas copy = NewCanvas(CAIRO_FORMAT_RGB24, int(kW), int(kH));
  cairo_set_source_surface(copy.cr.get(), s, 0, 0);
  cairo_paint(copy.cr.get());
  copy.cr.reset();
  cairo_save(cr);
  // The clip is set before the flip and so stays in picture coordinates; it keeps the mirror image
  // off the scene above the horizon.
  cairo_rectangle(cr, 0, horizon, kW, kH - horizon);
  cairo_clip(cr);
  // Together with the scale by -1 this sends row y to 2 * horizon - y: with the horizon at 292,
  // row 280 lands on row 304.
  cairo_translate(cr, 0, 2 * horizon);
  cairo_scale(cr, 1, -1);
  cairo_set_source_surface(cr, copy.surface.get(), 0, 0);
  // One alpha serves the whole strip: 0.7 leaves 30 percent of the water colour showing.
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// The scene down to y 292 has to be complete before Reflect copies it. The ripples, mist and boat
// come afterwards, so they lie on top of the mirror image.
void DawnLakeSlide(cairo_t* cr, cairo_surface_t* s, Rng& rng) {
  Sky(cr, {{0, Hex(0x3a4a8a)}, {0.45, Hex(0xd88ab0)}, {0.8, Hex(0xffc8a0)}, {1, Hex(0xfff0c8)}},
      290);
  Glow(cr, 420, 280, 200, Hex(0xfff0c0), 0.9);
  for (int i = 0; i < 7; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 120), rng.Range(60, 120), Hex(0xffd0c8),
          Hex(0xc890b0));
  Stars(cr, rng, 40, 0, 60, Hex(0xffffff));
  Mountains(cr, rng, 290, 170, Hex(0x7a6a9a), Hex(0x4a3a6a), Hex(0xfff0f0), 180);
  // A dark bank from 280 to 292 covers the feet of the mountains and gives the pines, rooted at
  // 292, ground to stand on.
  cairo_rectangle(cr, 0, 280, 640, 12);
  Fill(cr, Hex(0x2a3a48));
  for (int i = 0; i < 60; ++i)
    PineTree(cr, rng.Range(0, 640), 292, rng.Range(16, 40), Hex(0x2a3a48), Hex(0xffffff), false);
  cairo_rectangle(cr, 0, 292, 640, 188);
  Fill(cr, Hex(0x4a5a80));
  Reflect(cr, s, 292, 0.7);
  for (int i = 0; i < 260; ++i) {
    // d runs from about 0 at the far shore to 0.99 at the bottom, making near ripples longer and
    // thicker: at y 387 it is 0.5, for a length of 28 and a width of 1.1.
    const double y = rng.Range(294, 480), x = rng.Range(0, 640), d = (y - 292) / 190;
    Line(cr, x, y, x + 8 + d * 40, y, Hex(0xffe8e0), 0.6 + d, 0.5);
  }
  // Mist over the water and a rowing boat.
  for (int m = 0; m < 14; ++m)
    Glow(cr, rng.Range(0, 640), 300 + rng.Range(-6, 10), rng.Range(50, 90), Hex(0xffe8f0), 0.3);
  cairo_move_to(cr, 200, 380);
  cairo_curve_to(cr, 220, 396, 280, 396, 300, 380);
  Fill(cr, Hex(0x3a2a2a));
  Line(cr, 220, 378, 190, 396, Hex(0x3a2a2a), 2);
}

void SummerMeadow(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  Sky(cr, {{0, Hex(0x2a80e0)}, {1, Hex(0xa8d8ff)}}, 230);
  for (int i = 0; i < 6; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(30, 160), rng.Range(100, 200), Hex(0xffffff),
          Hex(0xc8dcf0));
  // Creating a Ridge draws from rng, so both are made here, far one first; swapping them would
  // change this picture from here on.
  const Ridge far(rng, 20, 260), mid(rng, 16, 200);
  Land(cr, far, 230, Hex(0x7ab0a0), Hex(0x6aa088));
  Land(cr, mid, 270, Hex(0xa8d860), Hex(0x7ab848));
  for (int i = 0; i < 6; ++i)
    RoundTree(cr, rng, rng.Range(0, 640), 270 - mid(0) + rng.Range(-10, 10), rng.Range(26, 40),
              Hex(0x3e8a3a), Hex(0x5a3a28));
  // Grass and flowers go on after the hills and trees, since each layer paints over the ones
  // before it.
  Grass(cr, rng, 270, 480, Hex(0x4a8a2a), Hex(0xd8e870), 5000, 8);
  Flowers(cr, rng, 280, 480, 500, {Hex(0xff3a2a), Hex(0xff5a3a), Hex(0xe02a2a)}, 1.6);
  Flowers(cr, rng, 280, 480, 120, {Hex(0xffffff), Hex(0x6a8aff)}, 1.0);
}

void AutumnRoad(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  Sky(cr, {{0, Hex(0xa8c8e0)}, {1, Hex(0xf0e0c0)}}, 260);
  const Rgb leaves[5] = {Hex(0xe8502a), Hex(0xf08a2a), Hex(0xf6c040), Hex(0xb03a2a), Hex(0xd8a040)};
  // The ground starts at 240 although the sky reaches 260, so the overlap leaves no gap at the
  // horizon.
  VerticalGradient(cr, {{0, Hex(0xb08050)}, {1, Hex(0x6a4028)}}, 240, 480);
  // The road into the distance.
  cairo_move_to(cr, 300, 240);
  cairo_line_to(cr, 340, 240);
  // The road widens evenly about x 320, from 40 at the horizon to 480 at the bottom edge.
  cairo_line_to(cr, 560, 480);
  cairo_line_to(cr, 80, 480);
  // Filling closes the open path by itself, so no closing line is needed.
  Fill(cr, Hex(0x8a8078));
  // Centre dashes of the road. Squaring t crowds them towards the horizon: the first spans 240 to
  // 240.6, the last 434.4 to 456.6, with widths growing from 1 to 5.5.
  for (int d = 0; d < 10; ++d) {
    const double t = d / 10.0, t2 = (d + 0.5) / 10.0;
    cairo_move_to(cr, 320 - 2 * (1 - t) + 0, 240 + 240 * t * t);
    cairo_line_to(cr, 320, 240 + 240 * t2 * t2);
    Stroke(cr, Hex(0xfff0c0), 1 + t * 5);
  }
  // Avenue of trees on both sides, big in front.
  for (int k = 10; k >= 0; --k) {
    const double t = k / 10.0, y = 240 + 240 * t * t, size = 20 + t * t * 170;
    for (int side = -1; side <= 1; side += 2) {
      // The trees diverge with the same squared t as their ground line: at t = 0 they stand at 280
      // and 360, at t = 1 at -50 and 690, where just part of the crown can reach into the picture.
      const double x = 320 + side * (40 + t * t * 330);
      RoundTree(cr, rng, x, y + 10, size, leaves[rng.Int(5)], Hex(0x4a2a20));
    }
  }
  // Fallen leaves grow with d, from radii of 1.5 by 1 at d = 0 to 6.5 by 3.5 at d = 1. Half a turn
  // of rotation is enough, as an ellipse looks the same after it.
  Scatter(cr, rng, 1600, 0, 240, 640, 480, [&](cairo_t* c, Rng& r, double x, double y, double d) {
    EllipsePath(c, x, y, 1.5 + d * 5, 1 + d * 2.5, r.Range(0, kPi));
    Fill(c, leaves[r.Int(5)]);
  });
  // Leaves still in the air ignore d and keep one size.
  Scatter(cr, rng, 80, 0, 0, 640, 300, [&](cairo_t* c, Rng& r, double x, double y, double) {
    EllipsePath(c, x, y, 4, 2, r.Range(0, kPi));
    Fill(c, leaves[r.Int(5)]);
  });
}

void WinterBlueHour(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  Sky(cr, {{0, Hex(0x1a2050)}, {0.6, Hex(0x4a5aa0)}, {1, Hex(0xc8a8d8)}}, 300);
  Stars(cr, rng, 120, 0, 150, Hex(0xffffff));
  Mountains(cr, rng, 300, 220, Hex(0x8a98c8), Hex(0x4a5890), Hex(0xf0f4ff), 240);
  const Ridge snow(rng, 12, 240);
  Land(cr, snow, 330, Hex(0xd8e0f8), Hex(0x9aa8d8));
  for (int i = 0; i < 50; ++i) {
    const double x = rng.Range(0, 640), y = rng.Range(320, 480);
    // Height follows the ground line to suggest distance: 30 at y 320 and 110 at y 480.
    PineTree(cr, x, y, 30 + (y - 320) * 0.5, Hex(0x1a3048), Hex(0xe8f0ff), true);
  }
  // A cabin with warm light.
  House(cr, rng, 380, 400, 90, 50, Hex(0x6a4a3a), Hex(0xf0f4ff), Hex(0xffc860), true);
  // Painted after the house so that the light tints its surroundings as well.
  Glow(cr, 420, 380, 80, Hex(0xffb050), 0.35);
  // The snowfall comes last, so flakes also pass in front of the trees and the cabin.
  Scatter(cr, rng, 600, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    cairo_arc(c, x, y, r.Range(0.6, 1.8), 0, 2 * kPi);
    Fill(c, Hex(0xffffff), r.Range(0.5, 0.9));
  });
}

void LighthouseSunset(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  Sky(cr, {{0, Hex(0x2a2a6a)}, {0.45, Hex(0xe0607a)}, {0.8, Hex(0xffa050)}, {1, Hex(0xffe0a0)}},
      280);
  Glow(cr, 200, 270, 220, Hex(0xffd080), 0.8);
  // Cairo's angles grow clockwise on screen, so pi to 2 pi is the upper half of the disc, resting
  // on the waterline at 270.
  cairo_arc(cr, 200, 270, 44, kPi, 2 * kPi);
  Fill(cr, Hex(0xfff0b0));
  for (int i = 0; i < 7; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(30, 200), rng.Range(50, 110), Hex(0xffb090),
          Hex(0xa85080));
  for (int i = 0; i < 12; ++i) {
    const double x = rng.Range(0, 640), y = rng.Range(60, 230);
    cairo_move_to(cr, x - 6, y - 2);
    cairo_curve_to(cr, x - 3, y - 4, x - 1, y - 2, x, y);
    cairo_curve_to(cr, x + 1, y - 2, x + 3, y - 4, x + 6, y - 2);
    Stroke(cr, Hex(0x2a1a3a), 1.4);
  }
  // Has to follow the sun's glow, whose lower half would otherwise lie unbroken over the sea.
  Water(cr, rng, 270, 480, Hex(0xf08a6a), Hex(0x2a2a5a), Hex(0xffe0a0), 900);
  // Big waves breaking on rocks, the lighthouse on the cliff.
  cairo_move_to(cr, 400, 480);
  cairo_line_to(cr, 430, 300);
  cairo_line_to(cr, 500, 270);
  cairo_line_to(cr, 640, 260);
  cairo_line_to(cr, 640, 480);
  Fill(cr, Hex(0x3a2a3a));
  for (int b = 0; b < 6; ++b) {
    // Six bands of 20 cover y 150 to 270, starting with red. The cliff top lies between 267.4 and
    // 264.6 under the tower, so the lowest band reaches into the rock without a gap.
    cairo_rectangle(cr, 536, 150 + b * 20, 40 - b * 0.5, 20);
    Fill(cr, b % 2 ? Hex(0xffffff) : Hex(0xd83a3a));
  }
  cairo_rectangle(cr, 530, 130, 52, 20);
  Fill(cr, Hex(0x2a2a3a));
  cairo_rectangle(cr, 540, 134, 32, 14);
  Fill(cr, Hex(0xfff0a0));
  // The lamp's beam, fading out over the sea.
  cairo_move_to(cr, 556, 140);
  cairo_line_to(cr, 120, 50);
  cairo_line_to(cr, 120, 150);
  cairo_close_path(cr);
  // The gradient runs from the lamp at x 556 to the beam's far end at 120. Both stops share one
  // colour, so just the opacity changes, from 0.45 to 0.
  const Pattern beam(cairo_pattern_create_linear(556, 0, 120, 0));
  cairo_pattern_add_color_stop_rgba(beam.get(), 0, 1, 0.95, 0.75, 0.45);
  cairo_pattern_add_color_stop_rgba(beam.get(), 1, 1, 0.95, 0.75, 0);
  cairo_set_source(cr, beam.get());
  cairo_fill(cr);
  Glow(cr, 556, 141, 30, Hex(0xfff0b0), 0.8);
  // Strata and tufts of grass on the cliff.
  for (int k = 0; k < 14; ++k) {
    // Each layer starts 2 further left than the one above, following the cliff's leaning edge.
    const double y = 290 + k * 13;
    Line(cr, 440 - k * 2 + rng.Range(0, 20), y, 640, y + rng.Range(-4, 4), Hex(0x4a3a4a), 1.5);
  }
  for (int k = 0; k < 40; ++k) {
    const double x = rng.Range(500, 640), y = 262 - (x - 500) * 0.07;
    Line(cr, x, y, x + rng.Range(-3, 3), y - rng.Range(4, 9), Hex(0x5a7a3a), 1.5);
  }
  // The sun's path on the water.
  for (int i = 0; i < 50; ++i) {
    // The path widens from 10 to 88.4 on either side of the sun's x, each half cut to a random 0.3
    // to 1 of that. It ends before x 289, well clear of the cliff.
    const double y = 274 + i * 4, w = 10 + i * 1.6;
    Line(cr, 200 - w * rng.Range(0.3, 1), y, 200 + w * rng.Range(0.3, 1), y, Hex(0xfff0b0), 1.4);
  }
  cairo_move_to(cr, 526, 130);
  cairo_line_to(cr, 556, 108);
  cairo_line_to(cr, 586, 130);
  Fill(cr, Hex(0x2a2a3a));
  for (int w = 0; w < 18; ++w) {
    const double x = rng.Range(360, 470), y = rng.Range(300, 470);
    Glow(cr, x, y, rng.Range(10, 26), Hex(0xffffff), 0.6);
  }
  for (int r = 0; r < 8; ++r) {
    const double x = rng.Range(0, 380), y = rng.Range(420, 480);
    EllipsePath(cr, x, y, rng.Range(20, 50), rng.Range(10, 20));
    Fill(cr, Hex(0x2a1a2a));
  }
}

void CityNight(cairo_t* cr, cairo_surface_t* s, Rng& rng) {
  Sky(cr, {{0, Hex(0x05081a)}, {0.7, Hex(0x1a2050)}, {1, Hex(0x3a2a5a)}}, 300);
  Stars(cr, rng, 120, 0, 180, Hex(0xffffff));
  cairo_arc(cr, 90, 70, 22, 0, 2 * kPi);
  Fill(cr, Hex(0xfff4d8));
  for (int layer = 0; layer < 3; ++layer) {
    // Layers go from back to front and get darker: the second is halfway between the two colours,
    // the third is the near-black one.
    const Rgb body = Mix(Hex(0x2a2a4a), Hex(0x0a0a18), layer / 2.0);
    for (double x = -10 + layer * 12; x < 650; x += rng.Range(26, 52)) {
      // Nearer layers are lower by 40 each, so the rows behind show above them. In the front layer
      // h can fall to -20; such a block lies below y 300, where the river is painted later.
      const double w = rng.Range(22, 46), h = rng.Range(60, 220) - layer * 40;
      cairo_rectangle(cr, x, 300 - h, w, h);
      Fill(cr, body);
      for (double y = 300 - h + 5; y < 296; y += 7)
        for (double wx = x + 3; wx < x + w - 4; wx += 6) {
          if (!rng.Chance(0.45)) continue;
          cairo_rectangle(cr, wx, y, 3, 4);
          Fill(cr, rng.Chance(0.7) ? Hex(0xffd880) : Hex(0xa8e0ff));
        }
      if (rng.Chance(0.25)) {
        Line(cr, x + w / 2, 300 - h, x + w / 2, 300 - h - 20, body, 2);
        cairo_arc(cr, x + w / 2, 300 - h - 20, 2, 0, 2 * kPi);
        Fill(cr, Hex(0xff4a4a));
      }
    }
  }
  // A bridge with lights, then the river mirroring everything.
  cairo_rectangle(cr, 0, 286, 640, 8);
  Fill(cr, Hex(0x1a1a2a));
  for (double x = 0; x < 640; x += 16) {
    Glow(cr, x, 286, 8, Hex(0xffd070), 0.7);
  }
  // An opaque base for the river; it hides what the buildings and lights left below 300.
  cairo_rectangle(cr, 0, 300, 640, 180);
  Fill(cr, Hex(0x0a1028));
  // Row y reappears at 600 - y, so the mirror shows rows 120 to 300. The moon ends at row 92 and
  // has no reflection.
  Reflect(cr, s, 300, 0.55);
  // Dashes in the river's own colour break up the mirror image, so it looks like moving water.
  for (int i = 0; i < 400; ++i) {
    const double y = rng.Range(302, 480), x = rng.Range(0, 640);
    Line(cr, x, y, x + rng.Range(6, 30), y, Hex(0x0a1028), 1.2, 0.7);
  }
  for (int b = 0; b < 3; ++b) {
    const double x = 100 + b * 200, y = 360 + b * 30;
    RoundRectPath(cr, x, y, 60, 10, 4);
    Fill(cr, Hex(0x2a2a3a));
    // Five windows at a pitch of 10 fit the 60 wide hull: the last spans 46 to 51.
    for (int w = 0; w < 5; ++w) {
      cairo_rectangle(cr, x + 6 + w * 10, y + 2, 5, 3);
      Fill(cr, Hex(0xffe0a0));
    }
  }
}

void Dunes(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  // The sky spans the full height, so 0.55 falls at y 264; the two equal last stops keep the
  // colour constant below that, behind the dunes.
  Sky(cr, {{0, Hex(0x4a7ad0)}, {0.35, Hex(0xf0b080)}, {0.55, Hex(0xffd890)}, {1, Hex(0xffd890)}},
      480);
  Glow(cr, 480, 240, 160, Hex(0xfff0b0), 0.9);
  cairo_arc(cr, 480, 240, 36, 0, 2 * kPi);
  Fill(cr, Hex(0xfff6d0));
  // Dunes run from far to near: each base lies 40 lower and its sand covers the lower part of the
  // dune before it.
  for (int layer = 0; layer < 6; ++layer) {
    const Ridge r(rng, 24 - layer * 2, 300 + layer * 40);
    const double base = 250 + layer * 40;
    const Rgb lit = Mix(Hex(0xf8c878), Hex(0xe07a3a), layer / 5.0), dark = Shade(lit, 0.72);
    // Sand from a bright crest down into its own shade, with a glint on the crest.
    cairo_move_to(cr, -2, 482);
    // The outline runs 2 beyond the picture on three sides, so no soft polygon edge shows at the
    // border. Steps of 4 from -2 land exactly on 642.
    for (double x = -2; x <= 642; x += 4) cairo_line_to(cr, x, base - r(x));
    cairo_line_to(cr, 642, 482);
    cairo_close_path(cr);
    // Outside its two ends a Cairo gradient keeps the end colour, so sand deeper than base + 60
    // stays dark.
    const Pattern g(cairo_pattern_create_linear(0, base - 30, 0, base + 60));
    cairo_pattern_add_color_stop_rgb(g.get(), 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 1, dark.r, dark.g, dark.b);
    // The context takes its own reference to the pattern, so g may release its reference at the
    // end of the pass.
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
    // Filling used up the path, so the crest is traced again, this time open, for the glint.
    cairo_move_to(cr, -2, base - r(-2));
    for (double x = -2; x <= 642; x += 4) cairo_line_to(cr, x, base - r(x));
    Stroke(cr, Shade(lit, 1.25), 1.6);
    for (int k = 0; k < 50; ++k) {
      // Ripples start 6 to 36 below the crest at their own x, which keeps their starting points on
      // this dune.
      const double x = rng.Range(0, 640), y = base - r(x) + rng.Range(6, 36);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 8, y - 2, x + 16, y + 2, x + rng.Range(20, 34), y);
      Stroke(cr, Shade(lit, 0.85), 0.8);
    }
  }
  // Cacti and a camel caravan on the ridge.
  for (int c = 0; c < 6; ++c) {
    const double x = rng.Range(20, 620), g = rng.Range(380, 470), h = rng.Range(30, 60);
    RoundRectPath(cr, x - 5, g - h, 10, h, 5);
    Fill(cr, Hex(0x3a8a4a));
    // The arm scales with the cactus: for g = 470 and h = 60 it spans 428 to 449, and the joint at
    // 446 meets its lower end.
    RoundRectPath(cr, x - 16, g - h * 0.7, 7, h * 0.35, 3.5);
    Fill(cr, Hex(0x3a8a4a));
    Line(cr, x - 12, g - h * 0.4, x - 4, g - h * 0.4, Hex(0x3a8a4a), 6);
  }
  for (int k = 0; k < 5; ++k) {
    const double x = 120 + k * 26, y = 262;
    EllipsePath(cr, x, y, 8, 4);
    Fill(cr, Hex(0x4a2a20));
    Line(cr, x - 5, y, x - 5, y + 8, Hex(0x4a2a20), 1.5);
    Line(cr, x + 5, y, x + 5, y + 8, Hex(0x4a2a20), 1.5);
    Line(cr, x + 6, y - 2, x + 10, y - 8, Hex(0x4a2a20), 2);
  }
}

void NorthernLights(cairo_t* cr, cairo_surface_t* s, Rng& rng) {
  Sky(cr, {{0, Hex(0x020612)}, {1, Hex(0x0a2a3a)}}, 320);
  Stars(cr, rng, 500, 0, 320, Hex(0xffffff));
  for (int band = 0; band < 4; ++band) {
    const Rgb c = band % 2 ? Hex(0x3aff9a) : Hex(0x8a6aff);
    // A curtain is made of strips 2 wide, because its top and bottom differ at each x and a linear
    // gradient has one fixed span.
    for (double x = 0; x < 640; x += 2) {
      const double base = 200 + 50 * std::sin(x * 0.008 + band * 1.7) + band * 10;
      // The height stays between 80 and 160, so a strip is never empty or upside down. The lowest
      // base is 280, above the water at 320.
      const double top = base - 120 - 40 * std::sin(x * 0.03 + band * 0.9);
      const Pattern g(cairo_pattern_create_linear(0, top, 0, base));
      cairo_pattern_add_color_stop_rgba(g.get(), 0, c.r, c.g, c.b, 0);
      // Light peaks at 0.2 near the lower edge and vanishes at both ends; the low value leaves
      // room for overlapping bands to add up.
      cairo_pattern_add_color_stop_rgba(g.get(), 0.8, c.r, c.g, c.b, 0.2);
      cairo_pattern_add_color_stop_rgba(g.get(), 1, c.r, c.g, c.b, 0);
      cairo_rectangle(cr, x, top, 2, base - top);
      cairo_set_source(cr, g.get());
      cairo_fill(cr);
    }
  }
  cairo_rectangle(cr, 0, 320, 640, 160);
  Fill(cr, Hex(0x0a2030));
  // Comes before the pines, so the mirror holds just sky and lights and the trees stand across the
  // shoreline.
  Reflect(cr, s, 320, 0.6);
  for (int i = 0; i < 70; ++i) {
    const double x = rng.Range(0, 640);
    PineTree(cr, x, 322 + rng.Range(-3, 3), rng.Range(24, 60), Hex(0x020810), Hex(0xffffff), false);
  }
  cairo_move_to(cr, 0, 480);
  cairo_curve_to(cr, 120, 420, 260, 440, 340, 480);
  Fill(cr, Hex(0x0e1a24));
  for (int i = 0; i < 20; ++i)
    PineTree(cr, rng.Range(0, 300), rng.Range(440, 480), rng.Range(60, 110), Hex(0x020810),
             Hex(0xffffff), false);
}

// Writes the pixels directly and ignores both the context and the random numbers, so the seed has
// no effect here.
void Mandelbrot(cairo_t*, cairo_surface_t* s, Rng&) {
  // A view into the seahorse valley, coloured by smooth escape time.
  const double cx = -0.7436, cy = 0.1318, scale = 0.0042 / 480;
  EachPixel(s, [&](int px, int py) {
    const double x0 = cx + (px - 320) * scale, y0 = cy + (py - 240) * scale;
    double x = 0, y = 0;
    int n = 0;
    const int limit = 600;
    // Leaving radius 2 already proves escape; going on to radius 16 makes the smooth count below
    // more accurate.
    while (x * x + y * y < 256 && n < limit) {
      const double t = x * x - y * y + x0;
      y = 2 * x * y + y0;
      x = t;
      ++n;
    }
    // Points that use up the limit count as inside the set and take the dark colour. For the rest
    // the radius is at least 16, so both logarithms below are defined.
    if (n == limit) return Hex(0x050510);
    // Squaring the radius adds 1 to the double logarithm, which offsets one more step in n and
    // removes colour bands: radius 16 gives n - 0.47, radius 256 gives n - 1.47.
    const double mu = n + 1 - std::log(std::log(std::sqrt(x * x + y * y))) / std::log(2.0);
    // The colours repeat about every 28.6 steps. The three phases keep the channels apart: at t =
    // 0 red is 1, green 0.79 and blue 0.35.
    const double t = mu * 0.035;
    return Rgb{0.5 + 0.5 * std::cos(2 * kPi * (t + 0.0)),
               0.5 + 0.5 * std::cos(2 * kPi * (t + 0.15)),
               0.5 + 0.5 * std::cos(2 * kPi * (t + 0.3))};
  });
}

void Circles(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  // Concentric rings in squares, a patchwork of colour.
  const Rgb palette[8] = {Hex(0xe84a3a), Hex(0xf6c040), Hex(0x3a6ad8), Hex(0x2aa86a),
                          Hex(0xf08ab0), Hex(0x1a1a3a), Hex(0xf4ecd8), Hex(0x8a4ad8)};
  // Eight by six squares of 80 tile the picture exactly, so no background is needed.
  for (int gy = 0; gy < 6; ++gy)
    for (int gx = 0; gx < 8; ++gx) {
      const double x = gx * 80, y = gy * 80;
      cairo_rectangle(cr, x, y, 80, 80);
      Fill(cr, palette[rng.Int(8)]);
      const double ox = x + 40 + rng.Range(-6, 6), oy = y + 40 + rng.Range(-6, 6);
      // Discs go from large to small, each leaving a ring of the one before. Radii are 7.5 apart
      // and vary by at most 2, so a smaller disc cannot swallow a larger one. Equal neighbouring
      // colours merge into one wider ring.
      for (int r = 5; r > 0; --r) {
        cairo_arc(cr, ox, oy, r * 7.5 + rng.Range(-2, 2), 0, 2 * kPi);
        Fill(cr, palette[rng.Int(8)]);
      }
    }
}

void TropicalBeach(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  Sky(cr, {{0, Hex(0x2a9ae8)}, {1, Hex(0xc8f0ff)}}, 210);
  for (int i = 0; i < 6; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 150), rng.Range(50, 110), Hex(0xffffff),
          Hex(0xd0e8f8));
  // Sky, sea and sand meet at 210 and 330, so together they cover the picture; move a border in
  // both of its neighbours.
  VerticalGradient(cr, {{0, Hex(0x1a8ac8)}, {0.5, Hex(0x2ad0d0)}, {1, Hex(0x8af0e0)}}, 210, 330);
  for (int i = 0; i < 300; ++i) {
    const double y = rng.Range(212, 330), x = rng.Range(0, 640);
    Line(cr, x, y, x + 6 + (y - 210) * 0.2, y, Hex(0xffffff), 0.8, 0.5);
  }
  VerticalGradient(cr, {{0, Hex(0xf8e8c0)}, {1, Hex(0xf0d098)}}, 330, 480);
  cairo_move_to(cr, 0, 334);
  // The foam line sways 6 around 334 and runs over the border between sea and sand.
  for (double x = 0; x <= 640; x += 8) cairo_line_to(cr, x, 334 + 6 * std::sin(x * 0.04));
  Stroke(cr, Hex(0xffffff), 4);
  Scatter(cr, rng, 1200, 0, 335, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    cairo_arc(c, x, y, 0.5 + d, 0, 2 * kPi);
    Fill(c, r.Chance(0.5) ? Hex(0xe0c080) : Hex(0xfff8e0));
  });
  // Palms from both sides with a hammock between, and things on the sand.
  PalmTree(cr, 30, 480, 330, 70);
  PalmTree(cr, 610, 480, 310, -80);
  // The hammock's ends are fixed numbers beside the palms, so moving a palm means moving these
  // curves and the stripes too.
  cairo_move_to(cr, 104, 300);
  cairo_curve_to(cr, 220, 380, 420, 380, 528, 300);
  // The way back uses shallower control points, 368 against 380, so the cloth is 9 thick in the
  // middle and tapers to nothing at both ends.
  cairo_curve_to(cr, 420, 368, 220, 368, 104, 300);
  Fill(cr, Hex(0xf0605a));
  for (int st = 0; st < 9; ++st) {
    const double t = (st + 0.5) / 9, x = 104 + t * 424, y = 300 + 4 * t * (1 - t) * 64;
    Line(cr, x, y - 4, x, y + 3, Hex(0xfff0d0), 1.5);
  }
  for (int sb = 0; sb < 3; ++sb) {
    const double x = 240 + sb * 120, y = 230 + sb * 6;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 40 + sb * 6);
    cairo_line_to(cr, x + 22 - sb * 3, y - 4);
    Fill(cr, sb == 1 ? Hex(0xffd84a) : Hex(0xffffff));
    cairo_move_to(cr, x - 16, y);
    cairo_line_to(cr, x + 24, y);
    cairo_line_to(cr, x + 18, y + 6);
    cairo_line_to(cr, x - 10, y + 6);
    Fill(cr, Hex(0xd84a3a));
  }
  Scatter(cr, rng, 26, 0, 350, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double d) {
    if (r.Chance(0.4))
      Starfish(c, x, y, 1 + d * 1.5, r.Chance(0.5) ? Hex(0xff7a4a) : Hex(0xffb0a0));
    else {
      const double sz = 3 + d * 4;
      cairo_move_to(c, x - sz, y + sz * 0.6);
      cairo_curve_to(c, x - sz, y - sz, x + sz, y - sz, x + sz, y + sz * 0.6);
      cairo_close_path(c);
      Fill(c, r.Chance(0.5) ? Hex(0xfff0f0) : Hex(0xffd0c0));
    }
  });
  for (int b = 0; b < 8; ++b)
    FlyingBird(cr, rng.Range(150, 500), rng.Range(40, 180), rng.Range(0.8, 1.3), Hex(0xffffff));
}

void RainbowHills(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  Sky(cr, {{0, Hex(0x6a8ab0)}, {0.5, Hex(0xd8e8f0)}, {1, Hex(0xd8e8f0)}}, 480);
  const Rgb bow[7] = {Hex(0xff3a3a), Hex(0xff9a2a), Hex(0xffe04a), Hex(0x4ad04a),
                      Hex(0x3a8aff), Hex(0x5a4ad8), Hex(0x9a4ad8)};
  for (int b = 0; b < 7; ++b) {
    // Radii step by the stroke width of 9, so neighbouring bands touch without overlap: the first
    // covers 295.5 to 304.5, the next 286.5 to 295.5.
    cairo_arc(cr, 320, 380, 300 - b * 9, kPi, 2 * kPi);
    Stroke(cr, bow[b], 9, 0.55);
  }
  for (int i = 0; i < 5; ++i)
    Cloud(cr, rng, rng.Range(0, 640), rng.Range(20, 110), rng.Range(60, 130), Hex(0xe8eef4),
          Hex(0xa0b0c8));
  for (int layer = 0; layer < 4; ++layer) {
    const Ridge r(rng, 26 - layer * 3, 260);
    Land(cr, r, 250 + layer * 55, Mix(Hex(0x8ac860), Hex(0x3a8a3a), layer / 3.0),
         Mix(Hex(0x6ab048), Hex(0x2a6a2a), layer / 3.0));
    for (int h = 0; h < 12 - layer * 2; ++h) {
      // The hill's crest is at 250 + layer * 55 - r(x), so things stand 10 to 30 below it. They
      // are painted within the layer's pass so that the next hill can cover them.
      const double x = rng.Range(0, 640), y = 260 + layer * 55 - r(x) + rng.Range(0, 20);
      // The second hill has ten places: eight houses, then two trees. The other hills get trees
      // alone.
      if (layer == 1 && h < 8)
        House(cr, rng, x, y, 26, 18, Hex(0xf4ecd8), Hex(0xc84a3a), Hex(0x4a4a6a), rng.Chance(0.5));
      else
        RoundTree(cr, rng, x, y, 14 + layer * 10, Hex(0x3e8a3a), Hex(0x5a3a28));
    }
  }
  Grass(cr, rng, 400, 480, Hex(0x2a6a2a), Hex(0x8ad060), 2500, 8);
  Scatter(cr, rng, 400, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    Line(c, x, y, x - 1.5, y + r.Range(4, 8), Hex(0xe0f0ff), 0.7);
  });
}

void Nebula(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  VerticalGradient(cr, {{0, Hex(0x02020a)}, {1, Hex(0x0a0418)}});
  const Rgb tints[4] = {Hex(0xff4aa8), Hex(0x4a8aff), Hex(0xffa04a), Hex(0x8a4aff)};
  for (int i = 0; i < 90; ++i) {
    // t places a cloud along a diagonal from (80, 380) to (560, 100); the scatter of 80 keeps the
    // centres within the picture.
    const double t = rng.Unit();
    Glow(cr, 80 + t * 480 + rng.Range(-80, 80), 380 - t * 280 + rng.Range(-80, 80),
         rng.Range(40, 140), tints[rng.Int(4)], 0.18);
  }
  for (int i = 0; i < 30; ++i)
    Glow(cr, rng.Range(200, 440), rng.Range(150, 330), rng.Range(20, 60), Hex(0x1a0818), 0.5);
  // Follows the dark patches, so stars in front of them are not dimmed.
  Stars(cr, rng, 1400, 0, 480, Hex(0xffffff));
  for (int b = 0; b < 8; ++b) {
    const double x = rng.Range(0, 640), y = rng.Range(0, 480);
    Glow(cr, x, y, 22, Hex(0xd8e8ff), 0.7);
    Line(cr, x - 16, y, x + 16, y, Hex(0xffffff), 0.8);
    Line(cr, x, y - 16, x, y + 16, Hex(0xffffff), 0.8);
  }
}

void CherryRiver(cairo_t* cr, cairo_surface_t*, Rng& rng) {
  Sky(cr, {{0, Hex(0xa8d0f0)}, {1, Hex(0xf8eef4)}}, 240);
  const Ridge far(rng, 20, 260);
  Land(cr, far, 200, Hex(0xa8b8d0), Hex(0xb8c8d8));
  // The river winding down the middle.
  VerticalGradient(cr, {{0, Hex(0xb8d8a0)}, {1, Hex(0x8ac070)}}, 220, 480);
  Grass(cr, rng, 222, 480, Hex(0x6aa050), Hex(0xc8e890), 1800, 6);
  Flowers(cr, rng, 230, 480, 120, {Hex(0xffffff), Hex(0xfff07a)}, 0.9);
  // One closed outline: down the left bank, across the bottom edge and back up the right bank, 40
  // wide at the top and 180 at the bottom.
  cairo_move_to(cr, 300, 220);
  cairo_curve_to(cr, 260, 300, 420, 360, 300, 480);
  cairo_line_to(cr, 480, 480);
  cairo_curve_to(cr, 540, 360, 360, 300, 340, 220);
  cairo_close_path(cr);
  Fill(cr, Hex(0x6ab0d8));
  for (int i = 0; i < 120; ++i) {
    const double y = rng.Range(225, 480), t = (y - 220) / 260,
                 x = 320 + std::sin(t * 3) * 40 + rng.Range(-30, 30) * (0.5 + t);
    Line(cr, x, y, x + 6 + t * 20, y, Hex(0xe0f4ff), 0.8);
  }
  // An arched bridge.
  cairo_arc(cr, 330, 300, 60, kPi, 2 * kPi);
  Stroke(cr, Hex(0xd83a3a), 8);
  // Posts start on the arch, found from the circle of radius 60 around (330, 300): the middle one
  // at y 240, the outer ones, 54 away, at about 273.8.
  for (int p = 0; p < 7; ++p)
    Line(cr, 276 + p * 18, 300 - std::sqrt(std::max(0.0, 3600 - std::pow(276 + p * 18 - 330.0, 2))),
         276 + p * 18, 290, Hex(0xd83a3a), 2);
  // Cherry trees on both banks, petals in the air and on the grass.
  // Cherry trees on both banks, far ones first.
  std::vector<std::pair<double, double>> trees;
  // The first nine trees go to the left bank and the rest to the right.
  for (int k = 0; k < 18; ++k)
    trees.push_back({rng.Range(230, 470), k < 9 ? rng.Range(-20, 240) : rng.Range(410, 660)});
  // Pairs sort by their first member, the ground line, so nearer trees are painted over farther
  // ones.
  std::sort(trees.begin(), trees.end());
  for (const auto& [g, x] : trees)
    RoundTree(cr, rng, x, g, 26 + (g - 230) * 0.4, Mix(Hex(0xffc8dc), Hex(0xff8cb4), rng.Unit()),
              Hex(0x4a2a2a));
  // Paper lanterns on a string over the river.
  cairo_move_to(cr, 0, 120);
  cairo_curve_to(cr, 200, 170, 440, 170, 640, 120);
  Stroke(cr, Hex(0x4a3a3a), 1);
  for (int l = 0; l < 9; ++l) {
    // The term 50 * 4 * 0.75 = 150 matches the height of the string's curve; the added 8 is the
    // lantern's half height, so it hangs with its top on the string.
    const double t = (l + 0.5) / 9, x = t * 640, y = 120 + 50 * 4 * t * (1 - t) * 0.75 + 8;
    Glow(cr, x, y, 16, Hex(0xffc060), 0.4);
    EllipsePath(cr, x, y, 6, 8);
    Fill(cr, l % 2 ? Hex(0xff6a5a) : Hex(0xfff0c0));
  }
  Scatter(cr, rng, 900, 0, 0, 640, 480, [](cairo_t* c, Rng& r, double x, double y, double) {
    EllipsePath(c, x, y, r.Range(1.5, 3), r.Range(1, 2), r.Range(0, kPi));
    Fill(c, r.Chance(0.5) ? Hex(0xffd8e8) : Hex(0xffb0cc));
  });
}

void StainedGlass(cairo_t*, cairo_surface_t* s, Rng& rng) {
  // A Voronoi mosaic of coloured glass with dark leading and a sun in the middle.
  struct Seed {
    double x, y;
    Rgb c;
  };
  std::vector<Seed> seeds;
  for (int i = 0; i < 180; ++i) {
    const double x = rng.Range(0, 640), y = rng.Range(0, 480);
    // 0 at the centre and 1 at the corners, since 400 is half the diagonal.
    const double d = std::hypot(x - 320, y - 240) / 400;
    // The angle as a fraction of a turn. Adding 1 keeps the sum positive, because fmod would keep
    // a minus sign: straight up gives -0.25 + 1 = 0.75.
    const double hue =
        std::fmod(std::atan2(y - 240, x - 320) / (2 * kPi) + 1 + rng.Range(-0.05, 0.05), 1.0);
    Rgb c{0.5 + 0.5 * std::cos(2 * kPi * hue), 0.5 + 0.5 * std::cos(2 * kPi * (hue - 0.33)),
          0.5 + 0.5 * std::cos(2 * kPi * (hue - 0.67))};
    // Seeds within 88 of the centre become the sun; the next statement darkens glass towards the
    // corners by up to 35 percent.
    if (d < 0.22) c = Mix(Hex(0xffe060), Hex(0xfff8c0), rng.Unit());
    seeds.push_back({x, y, Mix(c, Hex(0x202040), d * 0.35)});
  }
  EachPixel(s, [&](int x, int y) {
    double best = 1e9, second = 1e9;
    const Seed* pick = nullptr;
    for (const Seed& sd : seeds) {
      const double d = (sd.x - x) * (sd.x - x) + (sd.y - y) * (sd.y - y);
      // The old nearest seed moves down to second place. Squared distances here stay below 1e9, so
      // the first seed always sets pick.
      if (d < best) {
        second = best;
        best = d;
        pick = &sd;
      } else if (d < second) {
        second = d;
      }
    }
    // Zero on the border between two panes. With seeds 40 apart, a pixel 19 from one and 21 from
    // the other gives 2 and becomes lead; 18 and 22 give 4 and stay glass.
    const double edge = std::sqrt(second) - std::sqrt(best);
    if (edge < 2.2) return Hex(0x141420);
    const double shade = 0.85 + 0.15 * std::sin(x * 0.05 + y * 0.03);
    return Shade(pick->c, shade);
  });
}

using SlidePainter = void (*)(cairo_t*, cairo_surface_t*, Rng&);

// The position is the slide number and also feeds the seed, so reordering changes the random
// choices too. A missing entry would be a null pointer, an extra one a compile error.
constexpr SlidePainter kSlides[kSlideCount] = {
    DawnLakeSlide, SummerMeadow, AutumnRoad,     WinterBlueHour, LighthouseSunset,
    CityNight,     Dunes,        NorthernLights, Mandelbrot,     Circles,
    TropicalBeach, RainbowHills, Nebula,         CherryRiver,    StainedGlass,
};

}  // namespace

// k is not checked and must be 0 to 14.
void PaintSlide(const Canvas& canvas, int k) {
  // A separate generator for each slide keeps slides independent: another random draw in one
  // painter changes the rest of that slide alone.
  Rng rng(0x511de000u + std::uint64_t(k));
  kSlides[k](canvas.cr.get(), canvas.surface.get(), rng);
}

Surface DrawSlide(int k) {
  Canvas canvas = NewSceneCanvas();
  PaintSlide(canvas, k);
  // The surface is a member, so it has to be moved out explicitly; the context stays behind and is
  // released with canvas.
  return std::move(canvas.surface);
}

}  // namespace artgen
