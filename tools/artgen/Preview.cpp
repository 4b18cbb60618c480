#include "Preview.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Paint.h"
#include "SheetTable.h"

namespace artgen {
namespace {

constexpr int kZoom = 3;

cairo_surface_t* Load(const std::filesystem::path& file) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
  for (int j = 0; j * 8 < h; ++j)
    for (int i = 0; i * 8 < w; ++i) {
      SetColor(cr, (i + j) % 2 ? Hex(0x9cc98a) : Hex(0xb6dba5));
      cairo_rectangle(cr, x + i * 8, y + j * 8, std::min(8.0, w - i * 8), std::min(8.0, h - j * 8));
      cairo_fill(cr);
    }
}

void CharacterSheet(const std::filesystem::path& assets, const CharacterSheets& c, const std::filesystem::path& out,
                    int only_slot) {
  int width = 0, height = 8;
  int slot = 0;
  for (const SlotGeometry& g : c.Slots()) {
    if (only_slot >= 0 && slot++ != only_slot) continue;
    width = std::max(width, std::min(g.count, 8) * (g.frameWidth * kZoom + 6) + 8);
    height += ((g.count + 7) / 8) * (g.frameHeight * kZoom + 6) + 10;
  }
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(target);
  SetColor(cr, Hex(0x303038));
  cairo_paint(cr);
  int y = 8;
  slot = 0;
  for (const SlotGeometry& g : c.Slots()) {
    ++slot;
    if (only_slot >= 0 && slot - 1 != only_slot) continue;
    cairo_surface_t* strip = Load(assets / std::string(c.folder) / ("ImageList" + std::to_string(slot) + ".png"));
    for (int i = 0; i < g.count; ++i) {
      const double x0 = 8 + (i % 8) * (g.frameWidth * kZoom + 6);
      const double y0 = y + (i / 8) * (g.frameHeight * kZoom + 6);
      Checker(cr, x0, y0, g.frameWidth * kZoom, g.frameHeight * kZoom);
      // The shadow at the cell's bottom.
      cairo_save(cr);
      cairo_translate(cr, x0 + (g.CellLeft(i) + 32) * kZoom, y0 + (g.CellTop(i) + 53.5) * kZoom);
      cairo_scale(cr, 32 * kZoom, 10.5 * kZoom);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      SetColor(cr, Hex(0x000000), 0.35);
      cairo_fill(cr);
      if (strip) {
        cairo_save(cr);
        cairo_rectangle(cr, x0, y0, g.frameWidth * kZoom, g.frameHeight * kZoom);
        cairo_clip(cr);
        cairo_translate(cr, x0, y0);
        cairo_scale(cr, kZoom, kZoom);
        cairo_set_source_surface(cr, strip, -(i % 4) * g.frameWidth, -(i / 4) * g.frameHeight);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
      }
      cairo_rectangle(cr, x0 + g.CellLeft(i) * kZoom + 0.5, y0 + g.CellTop(i) * kZoom + 0.5, 64 * kZoom - 1,
                      64 * kZoom - 1);
      SetColor(cr, Hex(0xff3030), 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      SetColor(cr, Hex(0xffffff));
      cairo_move_to(cr, x0 + 2, y0 + 10);
      cairo_set_font_size(cr, 10);
      cairo_show_text(cr, std::to_string(i).c_str());
    }
    if (strip) cairo_surface_destroy(strip);
    y += ((g.count + 7) / 8) * (g.frameHeight * kZoom + 6) + 10;
  }
  cairo_destroy(cr);
  char suffix[32] = "";
  if (only_slot >= 0) std::snprintf(suffix, sizeof suffix, "-%d", only_slot);
  std::string name(c.folder);
  name += "-sheets";
  name += suffix;
  name += ".png";
  cairo_surface_write_to_png(target, (out / name).string().c_str());
  cairo_surface_destroy(target);
}

// Pictures reduced to a quarter or a half, in a grid.
void Pictures(const std::vector<std::filesystem::path>& files, int columns, double scale,
              const std::filesystem::path& file) {
  const int w = int(640 * scale), h = int(480 * scale);
  const int rows = int((files.size() + columns - 1) / columns);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (w + 4), rows * (h + 4));
  cairo_t* cr = cairo_create(target);
  for (std::size_t k = 0; k < files.size(); ++k) {
    cairo_surface_t* s = Load(files[k]);
    if (!s) continue;
    cairo_save(cr);
    cairo_translate(cr, (k % columns) * (w + 4), (k / columns) * (h + 4));
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(target, file.string().c_str());
  cairo_surface_destroy(target);
}

}  // namespace

void WritePreviews(const std::filesystem::path& assets, const std::filesystem::path& out, const std::string& only) {
  std::filesystem::create_directories(out);
  std::vector<std::filesystem::path> backgrounds;
  for (const CharacterSheets& c : kCharacters) {
    if (only.empty() || only == c.folder) {
      CharacterSheet(assets, c, out, -1);
      for (int slot = 0; slot < c.slotCount; ++slot) CharacterSheet(assets, c, out, slot);
    }
    for (int k = 1; k <= 2; ++k)
      backgrounds.push_back(assets / std::string(c.folder) / ("Image" + std::to_string(k) + ".png"));
  }
  Pictures(backgrounds, 4, 0.25, out / "backgrounds.png");
  std::vector<std::filesystem::path> slides;
  for (int k = 1; k <= 15; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "Slide%02d.png", k);
    slides.push_back(assets / "slideshow" / name);
  }
  Pictures(slides, 5, 0.25, out / "slides.png");
}

}  // namespace artgen
