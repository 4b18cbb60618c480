#include "SceneKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Scenes.h"

namespace artgen::kit {

Canvas NewSceneCanvas() {
  Canvas canvas = NewCanvas(CAIRO_FORMAT_RGB24, int(kW), int(kH));
  cairo_set_line_cap(canvas.cr.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(canvas.cr.get(), CAIRO_LINE_JOIN_ROUND);
  return canvas;
}

void VerticalGradient(cairo_t* cr, std::initializer_list<std::pair<double, Rgb>> stops, double y0,
                      double y1, double x0, double x1) {
  const Pattern g(cairo_pattern_create_linear(0, y0, 0, y1));
  for (const auto& [t, c] : stops) cairo_pattern_add_color_stop_rgb(g.get(), t, c.r, c.g, c.b);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_set_source(cr, g.get());
  cairo_fill(cr);
}

void Sky(cairo_t* cr, std::initializer_list<std::pair<double, Rgb>> stops, double horizon) {
  const Pattern g(cairo_pattern_create_linear(0, 0, 0, horizon));
  for (const auto& [t, c] : stops) cairo_pattern_add_color_stop_rgb(g.get(), t, c.r, c.g, c.b);
  cairo_pattern_set_extend(g.get(), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_set_source(cr, g.get());
  cairo_fill(cr);
}

void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  const Pattern g(cairo_pattern_create_radial(x, y, 0, x, y, r));
  cairo_pattern_add_color_stop_rgba(g.get(), 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g.get(), 0.4, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(g.get(), 1, c.r, c.g, c.b, 0);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_set_source(cr, g.get());
  cairo_fill(cr);
}

void Cloud(cairo_t* cr, Rng& rng, double x, double y, double w, Rgb light, Rgb shade) {
  const int puffs = 5 + int(w / 25);
  double px[24], py[24], pr[24];
  for (int i = 0; i < puffs && i < 24; ++i) {
    const double t = (i + 0.5) / puffs;
    px[i] = x - w / 2 + t * w + rng.Range(-6, 6);
    pr[i] = w * (0.12 + 0.16 * std::sin(t * kPi)) * rng.Range(0.8, 1.2);
    py[i] = y - pr[i] * 0.5 + rng.Range(-3, 3);
  }
  for (int i = 0; i < puffs && i < 24; ++i) {
    cairo_arc(cr, px[i], py[i] + pr[i] * 0.25, pr[i], 0, 2 * kPi);
    Fill(cr, shade);
  }
  for (int i = 0; i < puffs && i < 24; ++i) {
    cairo_arc(cr, px[i] - pr[i] * 0.1, py[i] - pr[i] * 0.05, pr[i] * 0.86, 0, 2 * kPi);
    Fill(cr, light);
  }
}

void Stars(cairo_t* cr, Rng& rng, int count, double y0, double y1, Rgb color) {
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(0, kW), y = rng.Range(y0, y1),
                 r = rng.Chance(0.08) ? 1.8 : rng.Range(0.5, 1.2);
    const double a = rng.Range(0.4, 1.0);
    if (r > 1.5) {
      Glow(cr, x, y, 7, color, 0.5);
      Line(cr, x - 4, y, x + 4, y, color, 0.8);
      Line(cr, x, y - 4, x, y + 4, color, 0.8);
    }
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    Fill(cr, color, a);
  }
}

Ridge::Ridge(Rng& rng, double amplitude, double wavelength) {
  for (int i = 0; i < 5; ++i) {
    amp[i] = amplitude / (1 << i) * rng.Range(0.6, 1.0);
    freq[i] = 2 * kPi / wavelength * (1 << i) * rng.Range(0.8, 1.25);
    phase[i] = rng.Range(0, 2 * kPi);
  }
}

double Ridge::operator()(double x) const {
  double h = 0;
  for (int i = 0; i < 5; ++i) h += amp[i] * std::sin(x * freq[i] + phase[i]);
  return h;
}

void Land(cairo_t* cr, const Ridge& ridge, double base_y, Rgb top, Rgb bottom) {
  cairo_move_to(cr, -2, kH + 2);
  double min_y = kH;
  for (double x = -2; x <= kW + 2; x += 4) {
    const double y = base_y - ridge(x);
    min_y = std::min(min_y, y);
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, kW + 2, kH + 2);
  cairo_close_path(cr);
  const Pattern g(cairo_pattern_create_linear(0, min_y, 0, kH));
  cairo_pattern_add_color_stop_rgb(g.get(), 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g.get(), 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g.get());
  cairo_fill(cr);
}

void Mountains(cairo_t* cr, Rng& rng, double base_y, double height, Rgb rock, Rgb shade, Rgb snow,
               double snow_line) {
  // Peaks as a polyline with random summits; each peak's right flank shaded.
  double x = -40;
  std::vector<std::pair<double, double>> pts;
  pts.push_back({-40, base_y});
  while (x < kW + 40) {
    const double w = rng.Range(60, 140);
    pts.push_back({x + w / 2, base_y - height * rng.Range(0.45, 1.0)});
    pts.push_back({x + w, base_y - height * rng.Range(0.05, 0.3)});
    x += w;
  }
  cairo_move_to(cr, -40, kH);
  for (const auto& [px, py] : pts) cairo_line_to(cr, px, py);
  cairo_line_to(cr, kW + 40, kH);
  cairo_close_path(cr);
  Fill(cr, rock);
  for (std::size_t i = 1; i + 1 < pts.size(); i += 2) {
    const auto [sx, sy] = pts[i];
    const auto [ex, ey] = pts[i + 1];
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, ex, kH);
    cairo_line_to(cr, sx + (ex - sx) * 0.2, kH);
    cairo_close_path(cr);
    Fill(cr, shade, 0.55);
    if (sy < snow_line) {
      const auto [lx, ly] = pts[i - 1];
      const double t = (snow_line - sy) / (snow_line - sy + 30);
      cairo_move_to(cr, sx, sy);
      cairo_line_to(cr, sx + (ex - sx) * t * 0.5, sy + (ey - sy) * t * 0.5);
      for (int z = 0; z < 4; ++z)
        cairo_line_to(cr, sx + (ex - sx) * t * (0.4 - z * 0.2) + (lx - sx) * t * (z * 0.2),
                      sy + (snow_line - sy) * (z % 2 ? 0.6 : 0.9) * t * 1.4);
      cairo_line_to(cr, sx + (lx - sx) * t * 0.5, sy + (ly - sy) * t * 0.5);
      cairo_close_path(cr);
      Fill(cr, snow);
    }
  }
}

void Grass(cairo_t* cr, Rng& rng, double y0, double y1, Rgb dark, Rgb light, int count,
           double blade) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double y = y0 + (y1 - y0) * std::sqrt(rng.Unit());
    const double depth = (y - y0) / std::max(1.0, y1 - y0);
    const double x = rng.Range(-5, kW + 5);
    const double h = blade * (0.6 + depth * 1.2) * rng.Range(0.6, 1.3);
    const double lean = rng.Range(-0.5, 0.5) * h;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x, y - h * 0.5, x + lean * 0.5, y - h * 0.8, x + lean, y - h);
    SetColor(cr, Mix(dark, light, rng.Range(0.0, 1.0)));
    cairo_set_line_width(cr, 0.8 + depth * 1.2);
    cairo_stroke(cr);
  }
}

void Flower(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb middle) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    cairo_arc(cr, x + std::cos(a) * r, y + std::sin(a) * r * 0.8, r * 0.75, 0, 2 * kPi);
    Fill(cr, petal);
  }
  cairo_arc(cr, x, y, r * 0.55, 0, 2 * kPi);
  Fill(cr, middle);
}

void Flowers(cairo_t* cr, Rng& rng, double y0, double y1, int count,
             std::initializer_list<Rgb> petals, double size) {
  for (int i = 0; i < count; ++i) {
    const double y = y0 + (y1 - y0) * std::sqrt(rng.Unit());
    const double depth = (y - y0) / std::max(1.0, y1 - y0);
    const double x = rng.Range(0, kW);
    const double r = size * (0.8 + depth * 2.2) * rng.Range(0.8, 1.2);
    const Rgb petal = *(petals.begin() + rng.Int(int(petals.size())));
    Line(cr, x, y, x + rng.Range(-1, 1), y + r * 3, Hex(0x3f7a2c), 0.6 + depth);
    Flower(cr, x, y, r, petal, Hex(0xffd84a));
  }
}

void RoundTree(cairo_t* cr, Rng& rng, double x, double ground, double size, Rgb leaf, Rgb trunk) {
  const double h = size * 1.1;
  cairo_move_to(cr, x - size * 0.09, ground);
  cairo_line_to(cr, x - size * 0.05, ground - h);
  cairo_line_to(cr, x + size * 0.05, ground - h);
  cairo_line_to(cr, x + size * 0.09, ground);
  cairo_close_path(cr);
  Fill(cr, trunk);
  const double cy = ground - h - size * 0.25;
  for (int i = 0; i < 9; ++i) {
    const double a = rng.Range(0, 2 * kPi), d = rng.Range(0, size * 0.32);
    cairo_arc(cr, x + std::cos(a) * d, cy + std::sin(a) * d * 0.8, size * rng.Range(0.28, 0.4), 0,
              2 * kPi);
    Fill(cr, Shade(leaf, 0.78));
  }
  for (int i = 0; i < 9; ++i) {
    const double a = rng.Range(0, 2 * kPi), d = rng.Range(0, size * 0.28);
    cairo_arc(cr, x + std::cos(a) * d - size * 0.06, cy + std::sin(a) * d * 0.7 - size * 0.08,
              size * rng.Range(0.18, 0.3), 0, 2 * kPi);
    Fill(cr, leaf);
  }
  for (int i = 0; i < 6; ++i) {
    const double a = rng.Range(0, 2 * kPi), d = rng.Range(0, size * 0.3);
    cairo_arc(cr, x + std::cos(a) * d - size * 0.12, cy + std::sin(a) * d * 0.6 - size * 0.16,
              size * rng.Range(0.06, 0.12), 0, 2 * kPi);
    Fill(cr, Shade(leaf, 1.18));
  }
}

void PineTree(cairo_t* cr, double x, double ground, double height, Rgb needles, Rgb snow,
              bool snowy) {
  const double w = height * 0.42;
  cairo_rectangle(cr, x - w * 0.07, ground - height * 0.15, w * 0.14, height * 0.15);
  Fill(cr, Hex(0x5a3a24));
  for (int tier = 0; tier < 4; ++tier) {
    const double top = ground - height + tier * height * 0.2;
    const double bottom = top + height * 0.4;
    const double half = w * (0.35 + tier * 0.2);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, bottom);
    cairo_line_to(cr, x - half, bottom);
    cairo_close_path(cr);
    Fill(cr, Shade(needles, 0.85 + tier * 0.05));
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x - half, bottom);
    cairo_line_to(cr, x - half * 0.2, bottom);
    cairo_close_path(cr);
    Fill(cr, Shade(needles, 1.12));
    if (snowy) {
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x + half * 0.45, top + (bottom - top) * 0.45);
      cairo_curve_to(cr, x + half * 0.2, top + (bottom - top) * 0.55, x - half * 0.2,
                     top + (bottom - top) * 0.4, x - half * 0.5, top + (bottom - top) * 0.5);
      cairo_close_path(cr);
      Fill(cr, snow);
      cairo_move_to(cr, x - half, bottom);
      cairo_curve_to(cr, x - half * 0.5, bottom - 4, x + half * 0.5, bottom - 2, x + half, bottom);
      Stroke(cr, snow, 2.2);
    }
  }
}

void Bush(cairo_t* cr, Rng& rng, double x, double ground, double size, Rgb leaf) {
  for (int i = 0; i < 7; ++i) {
    const double px = x + rng.Range(-size * 0.6, size * 0.6);
    cairo_arc(cr, px, ground - size * rng.Range(0.2, 0.5), size * rng.Range(0.3, 0.45), 0, 2 * kPi);
    Fill(cr, Shade(leaf, rng.Range(0.8, 1.0)));
  }
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, x + rng.Range(-size * 0.5, size * 0.3), ground - size * rng.Range(0.45, 0.65),
              size * 0.15, 0, 2 * kPi);
    Fill(cr, Shade(leaf, 1.2));
  }
}

void House(cairo_t* cr, Rng& rng, double x, double ground, double w, double h, Rgb wall, Rgb roof,
           Rgb window, bool chimney) {
  const double roof_h = h * 0.6;
  if (chimney) {
    cairo_rectangle(cr, x + w * 0.6, ground - h - roof_h * 0.9, w * 0.12, roof_h * 0.7);
    Fill(cr, Shade(wall, 0.7));
  }
  cairo_rectangle(cr, x, ground - h, w, h);
  Fill(cr, wall);
  cairo_rectangle(cr, x + w * 0.75, ground - h, w * 0.25, h);
  Fill(cr, Shade(wall, 0.85));
  cairo_move_to(cr, x - w * 0.08, ground - h);
  cairo_line_to(cr, x + w * 0.5, ground - h - roof_h);
  cairo_line_to(cr, x + w * 1.08, ground - h);
  cairo_close_path(cr);
  Fill(cr, roof);
  for (int r = 1; r < 4; ++r) {
    const double t = r / 4.0;
    Line(cr, x + w * 0.5 - (w * 0.58) * t, ground - h - roof_h * (1 - t),
         x + w * 0.5 + (w * 0.58) * t, ground - h - roof_h * (1 - t), Shade(roof, 0.8), 0.8);
  }
  const int cols = std::max(1, int(w / 18));
  for (int c = 0; c < cols; ++c) {
    const double wx = x + (c + 0.5) * w / cols - 4;
    cairo_rectangle(cr, wx, ground - h * 0.75, 8, 8);
    Fill(cr, rng.Chance(0.8) ? window : Shade(window, 0.5));
    Line(cr, wx + 4, ground - h * 0.75, wx + 4, ground - h * 0.75 + 8, Shade(wall, 0.6), 0.8);
  }
  cairo_rectangle(cr, x + w * 0.4, ground - h * 0.42, w * 0.2, h * 0.42);
  Fill(cr, Shade(roof, 0.7));
}

void Fence(cairo_t* cr, double y, double x0, double x1, Rgb wood) {
  for (double x = x0; x < x1; x += 14) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 20);
    cairo_line_to(cr, x + 4, y - 24);
    cairo_line_to(cr, x + 8, y - 20);
    cairo_line_to(cr, x + 8, y);
    cairo_close_path(cr);
    SetColor(cr, wood);
    cairo_fill_preserve(cr);
    Stroke(cr, Shade(wood, 0.6), 1);
  }
  for (int r = 0; r < 2; ++r) {
    cairo_rectangle(cr, x0 - 2, y - 16 + r * 9, x1 - x0 + 4, 3);
    Fill(cr, Shade(wood, 0.85));
  }
}

void Water(cairo_t* cr, Rng& rng, double y0, double y1, Rgb top, Rgb bottom, Rgb ripple,
           int ripples) {
  VerticalGradient(cr, {{0, top}, {1, bottom}}, y0, y1);
  for (int i = 0; i < ripples; ++i) {
    const double y = y0 + (y1 - y0) * std::pow(rng.Unit(), 0.8);
    const double depth = (y - y0) / std::max(1.0, y1 - y0);
    const double x = rng.Range(-10, kW), len = (6 + depth * 30) * rng.Range(0.5, 1.5);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - 1 - depth, x + len * 0.7, y + 1 + depth, x + len, y);
    Stroke(cr, ripple, 0.6 + depth * 1.4, rng.Range(0.35, 0.9));
  }
}

void Scatter(cairo_t* cr, Rng& rng, int count, double x0, double y0, double x1, double y1,
             const std::function<void(cairo_t*, Rng&, double, double, double)>& paint) {
  for (int i = 0; i < count; ++i) {
    const double y = y0 + (y1 - y0) * rng.Unit();
    paint(cr, rng, rng.Range(x0, x1), y, (y - y0) / std::max(1.0, y1 - y0));
  }
}

void Vignette(cairo_t* cr, double strength) {
  const Pattern g(
      cairo_pattern_create_radial(kW / 2, kH / 2, kH * 0.35, kW / 2, kH / 2, kW * 0.62));
  cairo_pattern_add_color_stop_rgba(g.get(), 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g.get(), 1, 0, 0, 0, strength);
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_set_source(cr, g.get());
  cairo_fill(cr);
}

void PalmTree(cairo_t* cr, double x, double ground, double h, double lean) {
  cairo_move_to(cr, x, ground);
  cairo_curve_to(cr, x + lean * 0.3, ground - h * 0.5, x + lean * 0.8, ground - h * 0.8, x + lean,
                 ground - h);
  Stroke(cr, Hex(0x8a5a30), 9);
  for (int r = 0; r < 10; ++r) {
    const double t = r / 10.0;
    const double px = x + lean * (t * t), py = ground - h * t;
    Line(cr, px - 4, py, px + 4, py - 1, Hex(0x6a4020), 1.2);
  }
  const double tx = x + lean, ty = ground - h;
  for (int f = 0; f < 7; ++f) {
    const double a = -kPi + f * kPi / 6 + 0.1;
    const double ex = tx + std::cos(a) * 46, ey = ty + std::sin(a) * 20 + 18;
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + std::cos(a) * 20, ty - 14, ex - std::cos(a) * 8, ey - 14, ex, ey);
    Stroke(cr, Hex(0x2f8a3a), 7);
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + std::cos(a) * 20, ty - 14, ex - std::cos(a) * 8, ey - 14, ex, ey);
    Stroke(cr, Hex(0x5ac05a), 3);
  }
  for (int c = 0; c < 3; ++c) {
    cairo_arc(cr, tx - 4 + c * 4, ty + 5, 4, 0, 2 * kPi);
    Fill(cr, Hex(0x6a4a2a));
  }
}

void Butterfly(cairo_t* cr, double x, double y, double s, Rgb c) {
  EllipsePath(cr, x - 2.5 * s, y - 1.5 * s, 2.6 * s, 2 * s, 0.5);
  EllipsePath(cr, x + 2.5 * s, y - 1.5 * s, 2.6 * s, 2 * s, -0.5);
  Fill(cr, c);
  EllipsePath(cr, x - 2 * s, y + 1.5 * s, 1.7 * s, 1.4 * s);
  EllipsePath(cr, x + 2 * s, y + 1.5 * s, 1.7 * s, 1.4 * s);
  Fill(cr, Shade(c, 0.8));
  Line(cr, x, y - 2.5 * s, x, y + 2.5 * s, Hex(0x3a2a30), 0.9 * s);
}

void Starfish(cairo_t* cr, double x, double y, double s, Rgb c) {
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 2.2 * s : 6 * s;
    if (i == 0)
      cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    else
      cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
  }
  cairo_close_path(cr);
  Fill(cr, c);
}

void FlyingBird(cairo_t* cr, double x, double y, double s, Rgb c) {
  cairo_move_to(cr, x - 6 * s, y - 2 * s);
  cairo_curve_to(cr, x - 3 * s, y - 4 * s, x - 1 * s, y - 2 * s, x, y);
  cairo_curve_to(cr, x + 1 * s, y - 2 * s, x + 3 * s, y - 4 * s, x + 6 * s, y - 2 * s);
  Stroke(cr, c, 1.3 * s);
}

}  // namespace artgen::kit

namespace artgen {

void PaintBackground(const Canvas& canvas, ScenePainter paint, int number, int k) {
  Rng rng(0x5eed0000u + std::uint64_t(number - 1) * 16 + std::uint64_t(k));
  paint(canvas.cr.get(), rng);
}

Surface DrawBackground(ScenePainter paint, int number, int k) {
  Canvas canvas = kit::NewSceneCanvas();
  PaintBackground(canvas, paint, number, k);
  return std::move(canvas.surface);
}

}  // namespace artgen
