// Owning handles for the Cairo objects the generator creates: each one frees
// its object when it goes out of scope, also when a writer throws on the way.
#pragma once

#include <cairo.h>

#include <memory>
#include <utility>

namespace artgen {

// A unique_ptr deleter that hands the object to the C library's `Free`.
template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* object) const {
    Free(object);
  }
};

using Surface = std::unique_ptr<cairo_surface_t, FreeWith<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, FreeWith<cairo_destroy>>;
using Pattern = std::unique_ptr<cairo_pattern_t, FreeWith<cairo_pattern_destroy>>;

// A new image surface and a context drawing on it.
struct Canvas {
  Surface surface;
  Context cr;
};
inline Canvas NewCanvas(cairo_format_t format, int width, int height) {
  Surface surface(cairo_image_surface_create(format, width, height));
  Context cr(cairo_create(surface.get()));
  return {std::move(surface), std::move(cr)};
}

}  // namespace artgen
