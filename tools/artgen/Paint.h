// Small drawing helpers over Cairo shared by the sprites, the backgrounds and
// the slides: colours, outlined shapes and a seeded random generator.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace artgen {

inline constexpr double kPi = std::numbers::pi;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// 0xRRGGBB.
constexpr Rgb Hex(std::uint32_t v) {
  return {double((v >> 16) & 0xFF) / 255.0, double((v >> 8) & 0xFF) / 255.0,
          double(v & 0xFF) / 255.0};
}
inline Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// f < 1 darkens, f > 1 lightens towards white.
inline Rgb Shade(Rgb c, double f) {
  if (f <= 1) return {c.r * f, c.g * f, c.b * f};
  return Mix(c, {1, 1, 1}, f - 1);
}

// The outline colour of every sprite: a very dark violet, never pure black.
inline constexpr Rgb kInk = Hex(0x1c1326);
inline constexpr double kLine = 1.5;

inline void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

inline void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

inline void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::fmin(r, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Fills the current path and outlines it; the path is consumed.
inline void FillInk(cairo_t* cr, Rgb fill, double width = kLine, Rgb ink = kInk) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

inline void Fill(cairo_t* cr, Rgb fill, double alpha = 1.0) {
  SetColor(cr, fill, alpha);
  cairo_fill(cr);
}

inline void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1.0) {
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

inline void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width,
                 double alpha = 1.0) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  Stroke(cr, c, width, alpha);
}

// A limb: a round-capped thick line with an outline.
inline void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double thickness,
                 Rgb fill, Rgb ink = kInk) {
  Line(cr, x0, y0, x1, y1, ink, thickness + 2 * kLine * 0.9);
  Line(cr, x0, y0, x1, y1, fill, thickness);
}

// An outlined ellipse.
inline void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb fill,
                 double angle = 0) {
  EllipsePath(cr, cx, cy, rx, ry, angle);
  FillInk(cr, fill);
}

// A small deterministic generator (SplitMix64) for scattering details.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Int(int n) { return int(Unit() * n); }
  bool Chance(double p) { return Unit() < p; }

 private:
  std::uint64_t state_;
};

}  // namespace artgen
