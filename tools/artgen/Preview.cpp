/*
 * Draws contact sheets of the finished artwork for looking over by eye, reading the PNG files back
 * from the assets folder. For each selected character, WritePreviews has CharacterSheet lay out
 * the frames of its slots and ActionFilm replay its special actions with the profile's own shifts,
 * offsets and image numbers. Pictures then puts backgrounds and slides into grids. The drawing
 * functions work out the canvas size first, paint second, and let go of the Cairo context before
 * saving. An image that cannot be loaded leaves its place without a picture and does not stop the
 * run.
 */
#include "Preview.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Handles.h"
#include "Paint.h"
#include "SheetTable.h"
#include "parade/profiles/Profiles.h"

namespace artgen {
namespace {

constexpr int kZoom = 3;

// The picture, or none if it cannot be read.
Surface Load(const std::filesystem::path& file) {
  // On failure Cairo returns a surface in an error state rather than null, so the status has to be
  // asked for.
  Surface s(cairo_image_surface_create_from_png(file.string().c_str()));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

// Tiles of 8 units, with the last column and row cut to fit: a width of 20 gives tiles of 8, 8 and
// 4.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
  for (int j = 0; j * 8 < h; ++j)
    for (int i = 0; i * 8 < w; ++i) {
      SetColor(cr, (i + j) % 2 ? Hex(0x9cc98a) : Hex(0xb6dba5));
      cairo_rectangle(cr, x + i * 8, y + j * 8, std::min(8.0, w - i * 8), std::min(8.0, h - j * 8));
      cairo_fill(cr);
    }
}

// A negative only_slot puts all slots on one sheet; otherwise it is the zero-based slot to show
// alone.
void CharacterSheet(const std::filesystem::path& assets, const CharacterSheets& c,
                    const std::filesystem::path& out, int only_slot) {
  int width = 0, height = 8;
  int slot = 0;
  for (const SlotGeometry& g : c.slots) {
    // The counter only advances when a single slot is wanted, as the first test cuts the rest off.
    // The drawing loop needs the number in both cases and therefore counts separately.
    if (only_slot >= 0 && slot++ != only_slot) continue;
    width = std::max(width, std::min(g.count, 8) * (g.frameWidth * kZoom + 6) + 8);
    // (count + 7) / 8 rounds up to whole rows of eight, so 10 frames take 2 rows. The step of y at
    // the end of the drawing loop must stay the same sum, or the slots would run off the canvas.
    height += ((g.count + 7) / 8) * (g.frameHeight * kZoom + 6) + 10;
  }
  Canvas target = NewCanvas(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = target.cr.get();
  SetColor(cr, Hex(0x303038));
  cairo_paint(cr);
  int y = 8;
  slot = 0;
  for (const SlotGeometry& g : c.slots) {
    // Counted before the skip, so slot is one-based from here on, as the file names are: slot 0 is
    // read from ImageList1.png.
    ++slot;
    if (only_slot >= 0 && slot - 1 != only_slot) continue;
    const Surface strip =
        Load(assets / std::string(c.folder) / ("ImageList" + std::to_string(slot) + ".png"));
    for (int i = 0; i < g.count; ++i) {
      const double x0 = 8 + (i % 8) * (g.frameWidth * kZoom + 6);
      const double y0 = y + (i / 8) * (g.frameHeight * kZoom + 6);
      Checker(cr, x0, y0, g.frameWidth * kZoom, g.frameHeight * kZoom);
      // The shadow at the cell's bottom.
      cairo_save(cr);
      // The shadow is centred at (32, 53.5) in the 64 by 64 cell with radii 32 and 10.5, so it
      // touches both sides and the bottom edge at 64.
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
        // The strip holds four frames to a row, and it is shifted until the wanted one lies at the
        // origin: frame 6 is in column 2, row 1. The clip above hides its neighbours.
        cairo_set_source_surface(cr, strip.get(), -(i % 4) * g.frameWidth,
                                 -(i / 4) * g.frameHeight);
        // The filter belongs to the pattern that cairo_set_source_surface has just made, so it
        // must be set after that call, each time. It keeps enlarged pixels sharp.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
      }
      // The half pixel centres the one pixel line on a pixel row, which keeps the cell's frame
      // from blurring over two.
      cairo_rectangle(cr, x0 + g.CellLeft(i) * kZoom + 0.5, y0 + g.CellTop(i) * kZoom + 0.5,
                      64 * kZoom - 1, 64 * kZoom - 1);
      SetColor(cr, Hex(0xff3030), 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      SetColor(cr, Hex(0xffffff));
      cairo_move_to(cr, x0 + 2, y0 + 10);
      cairo_set_font_size(cr, 10);
      cairo_show_text(cr, std::to_string(i).c_str());
    }
    y += ((g.count + 7) / 8) * (g.frameHeight * kZoom + 6) + 10;
  }
  target.cr.reset();
  char suffix[32] = "";
  if (only_slot >= 0) std::snprintf(suffix, sizeof suffix, "-%d", only_slot);
  std::string name(c.folder);
  name += "-sheets";
  name += suffix;
  name += ".png";
  cairo_surface_write_to_png(target.surface.get(), (out / name).string().c_str());
}

// Pictures reduced to a quarter or a half, in a grid.
void Pictures(const std::vector<std::filesystem::path>& files, int columns, double scale,
              const std::filesystem::path& file) {
  // Cells assume pictures of 640 by 480; at a scale of 0.25 each is 160 by 120 with a gap of 4.
  const int w = int(640 * scale), h = int(480 * scale);
  const int rows = int((files.size() + columns - 1) / columns);
  Canvas target = NewCanvas(CAIRO_FORMAT_RGB24, columns * (w + 4), rows * (h + 4));
  cairo_t* cr = target.cr.get();
  for (std::size_t k = 0; k < files.size(); ++k) {
    const Surface s = Load(files[k]);
    if (!s) continue;
    cairo_save(cr);
    cairo_translate(cr, (k % columns) * (w + 4), (k / columns) * (h + 4));
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  target.cr.reset();
  cairo_surface_write_to_png(target.surface.get(), file.string().c_str());
}

// One special action as the engine shows it, step by step: the walker's last
// walking image before it, every step with its shadow, the sprite placed by
// the box and the draw offset, the moving pair's shifts, and the first
// walking image after it.
void ActionFilm(const std::filesystem::path& assets, const parade::CharacterProfile& profile,
                int action, const std::filesystem::path& out) {
  constexpr int kTileW = 184, kTileH = 160, kFilmZoom = 2, kPerRow = 6;
  struct Frame {
    int action, step;
    double x, y;
  };
  // The steps are collected before drawing because their number, known only once the last step is
  // reached, decides the canvas height.
  std::vector<Frame> frames;
  const bool up = action % 2 == 0;
  const int before = up ? parade::UpRight : parade::DownRight;
  frames.push_back({before, 7, 72, 44});
  double x = 72, y = 44;
  // Has no bound of its own: it ends only when IsLastStep says so, which the profile must do for
  // each special action. Shifts add up from step to step, and step 0 stays at the start position.
  for (int step = 0;; ++step) {
    if (step > 0) {
      const parade::Shift shift = profile.ActionShift(action, step);
      x += shift.dx;
      y += shift.dy;
    }
    frames.push_back({action, step, x, y});
    if (profile.IsLastStep(action, step)) break;
  }
  frames.push_back({up ? parade::DownRight : parade::DownLeft, 0, x, y});
  const int rows = int((frames.size() + kPerRow - 1) / kPerRow);
  Canvas target = NewCanvas(CAIRO_FORMAT_RGB24, kPerRow * (kTileW * kFilmZoom + 6),
                            rows * (kTileH * kFilmZoom + 6));
  cairo_t* cr = target.cr.get();
  SetColor(cr, Hex(0x303038));
  cairo_paint(cr);
  for (std::size_t n = 0; n < frames.size(); ++n) {
    const Frame& f = frames[n];
    cairo_save(cr);
    cairo_translate(cr, (n % kPerRow) * (kTileW * kFilmZoom + 6),
                    (n / kPerRow) * (kTileH * kFilmZoom + 6));
    cairo_scale(cr, kFilmZoom, kFilmZoom);
    Checker(cr, 0, 0, kTileW, kTileH);
    cairo_save(cr);
    cairo_translate(cr, f.x + 32, f.y + 53.5);
    cairo_scale(cr, 32, 10.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, Hex(0x000000), 0.35);
    cairo_fill(cr);
    const int slot = profile.SheetFor(f.action);
    const parade::SheetSlot& sheet = profile.sheets[std::size_t(slot)];
    const parade::Shift d = profile.DrawOffset(slot, f.step);
    // The box is aligned to the lower right corner of the 64 by 64 cell, so a larger one grows up
    // and to the left: a width of 80 starts 16 left of f.x, before the draw offset.
    const double left = f.x + 64 - sheet.boxWidth + d.dx, top = f.y + 64 - sheet.boxHeight + d.dy;
    const int image = profile.ImageAt(f.action, f.step);
    const Surface strip =
        Load(assets / std::string(profile.assetDir) / (std::string(sheet.file) + ".png"));
    // With no strip or an image number outside the sheet, the frame still gets its box and label,
    // so the step remains visible in the film.
    if (strip && image >= 0 && image < sheet.imageCount) {
      cairo_save(cr);
      cairo_rectangle(cr, left, top, std::min(sheet.boxWidth, sheet.frameWidth),
                      std::min(sheet.boxHeight, sheet.frameHeight));
      cairo_clip(cr);
      // Moves the strip so that the wanted frame, four to a row, has its corner at (left, top).
      cairo_set_source_surface(cr, strip.get(), left - (image % 4) * sheet.frameWidth,
                               top - (image / 4) * sheet.frameHeight);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    // At the zoom of 2 the inset of 0.25 and the width of 0.5 become half a pixel and one pixel.
    cairo_rectangle(cr, left + 0.25, top + 0.25, sheet.boxWidth - 0.5, sheet.boxHeight - 0.5);
    SetColor(cr, Hex(0xff3030), 0.5);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    SetColor(cr, Hex(0xffffff));
    cairo_move_to(cr, 3, 9);
    cairo_set_font_size(cr, 8);
    char label[48];
    std::snprintf(label, sizeof label, "a%d s%d i%d", f.action, f.step, image);
    cairo_show_text(cr, label);
    cairo_restore(cr);
  }
  target.cr.reset();
  char name[64];
  std::snprintf(name, sizeof name, "-action%02d.png", action);
  cairo_surface_write_to_png(target.surface.get(),
                             (out / (std::string(profile.assetDir) + name)).string().c_str());
}

}  // namespace

// only names the folder of one character, and empty means all. It limits the sheets and films,
// while the overviews of backgrounds and slides are made from the full set each time.
void WritePreviews(const std::filesystem::path& assets, const std::filesystem::path& out,
                   const std::string& only) {
  std::filesystem::create_directories(out);
  std::vector<std::filesystem::path> backgrounds;
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles()) {
    const CharacterSheets c = SheetsOf(*profile);
    if (only.empty() || only == c.folder) {
      CharacterSheet(assets, c, out, -1);
      // After the combined sheet, each slot also gets a file of its own, with its number as
      // suffix.
      for (int slot = 0; slot < int(c.slots.size()); ++slot) CharacterSheet(assets, c, out, slot);
      for (int action = parade::kFirstSpecialAction; action < profile->ActionCount(); ++action)
        ActionFilm(assets, *profile, action, out);
    }
    for (int k = 1; k <= 2; ++k)
      backgrounds.push_back(assets / std::string(c.folder) /
                            ("Image" + std::to_string(k) + ".png"));
  }
  // With two backgrounds per character, four columns show two characters to a row.
  Pictures(backgrounds, 4, 0.25, out / "backgrounds.png");
  std::vector<std::filesystem::path> slides;
  for (int k = 1; k <= 15; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "Slide%02d.png", k);
    slides.push_back(assets / "slideshow" / name);
  }
  // Fifteen slides in five columns make three rows, a picture of 820 by 372.
  Pictures(slides, 5, 0.25, out / "slides.png");
}

}  // namespace artgen
