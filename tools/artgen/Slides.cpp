#include "Scenes.h"
#include "Paint.h"
namespace artgen {
cairo_surface_t* DrawSlide(int k) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSlideWidth, kSlideHeight);
  cairo_t* cr = cairo_create(s);
  SetColor(cr, Hex(0x224466 + k * 0x0a0000));
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}
}
