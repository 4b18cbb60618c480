// Every background and slide must paint every pixel fully. Each picture is
// painted twice, once over a magenta canvas and once over a green one: a pixel
// the painter never reached, or reached only with the soft edge of a shape,
// keeps some of the canvas colour and so differs between the two. On screen
// such pixels show as black slivers, since the savers' canvas starts black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Characters.h"
#include "SceneKit.h"
#include "Scenes.h"

namespace artgen {
namespace {

struct Picture {
  std::string name;  // e.g. "torvane/Image1" or "slideshow/Slide10"
  ScenePainter background = nullptr;
  int number = 0;  // profile number of a background
  int k = 0;       // background 0 or 1, or slide 0 .. 14
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

std::vector<Picture> AllPictures() {
  std::vector<Picture> pictures;
  for (const Character& c : AllCharacters())
    for (int k = 0; k < 2; ++k)
      pictures.push_back({std::string(c.profile->assetDir) + "/Image" + std::to_string(k + 1),
                          c.art->backgrounds[std::size_t(k)], c.profile->number, k});
  for (int k = 0; k < kSlideCount; ++k)
    pictures.push_back({"slideshow/Slide" + std::to_string(k + 1), nullptr, 0, k});
  return pictures;
}

// The picture painted over a canvas filled with `ground` (0xRRGGBB).
Canvas PaintOver(const Picture& p, std::uint32_t ground) {
  Canvas canvas = kit::NewSceneCanvas();
  SetColor(canvas.cr.get(), Hex(ground));
  cairo_paint(canvas.cr.get());
  if (p.background)
    PaintBackground(canvas, p.background, p.number, p.k);
  else
    PaintSlide(canvas, p.k);
  cairo_surface_flush(canvas.surface.get());
  return canvas;
}

std::uint32_t PixelAt(cairo_surface_t* s, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(s) + std::size_t(y) * std::size_t(cairo_image_surface_get_stride(s));
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

class CoverageTest : public ::testing::TestWithParam<Picture> {};

TEST_P(CoverageTest, EveryPixelIsPaintedFully) {
  const Picture& p = GetParam();
  const Canvas magenta = PaintOver(p, 0xFF00FF), green = PaintOver(p, 0x00FF00);
  // Uncovered pixels, marked white on black, for a person to look at.
  Canvas marks = kit::NewSceneCanvas();
  cairo_surface_flush(marks.surface.get());
  int uncovered = 0, left = kSlideWidth, top = kSlideHeight, right = -1, bottom = -1;
  for (int y = 0; y < kSlideHeight; ++y)
    for (int x = 0; x < kSlideWidth; ++x) {
      if (PixelAt(magenta.surface.get(), x, y) == PixelAt(green.surface.get(), x, y)) continue;
      ++uncovered;
      left = std::min(left, x), top = std::min(top, y);
      right = std::max(right, x), bottom = std::max(bottom, y);
      cairo_rectangle(marks.cr.get(), x, y, 1, 1);
    }
  if (uncovered == 0) return;
  SetColor(marks.cr.get(), {1, 1, 1});
  cairo_fill(marks.cr.get());
  std::string file = "uncovered-" + p.name + ".png";
  std::replace(file.begin(), file.end(), '/', '-');
  cairo_surface_write_to_png(marks.surface.get(), file.c_str());
  ADD_FAILURE() << p.name << ": " << uncovered << " pixels not fully painted, within x " << left
                << ".." << right << ", y " << top << ".." << bottom << " (marked in " << file
                << ")";
}

INSTANTIATE_TEST_SUITE_P(AllPictures, CoverageTest, ::testing::ValuesIn(AllPictures()),
                         [](const ::testing::TestParamInfo<Picture>& picture) {
                           std::string name = picture.param.name;
                           std::replace(name.begin(), name.end(), '/', '_');
                           return name;
                         });

}  // namespace
}  // namespace artgen
