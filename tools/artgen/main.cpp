// artgen: draws every built-in picture of the savers and writes it below the
// assets folder.
//
// Regenerate all committed pictures with:
//   cmake --build <build> --target artgen && <build>/tools/artgen/artgen <repo>/assets
//
// Writes, always byte for byte the same (fixed seeds, one thread):
//   <character>/ImageList1.png ...  RGBA sprite strips, four images to a row, alpha 0 or 255,
//                                   colours exact in 16-bit RGB565
//   <character>/Image1.png, Image2.png
//                                   640 × 480 backgrounds, 8-bit palette of their own
//   shared/Image3.png               64 × 21 shadow: a black ellipse filling the box, on white
//   slideshow/Slide01.png ... Slide15.png
//                                   640 × 480 slides, 8-bit palette of their own
//   slideshow/BlankSlide.png        640 × 480, 1 bit per pixel, all black
//
// Options: --only <name> draws just one character folder, "slideshow" or
// "shared"; --preview <folder> writes contact sheets of the written files
// there instead of drawing (for looking at the artwork).
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Characters.h"
#include "PngOut.h"
#include "Preview.h"
#include "Scenes.h"
#include "SheetTable.h"

namespace artgen {
namespace {

constexpr int kShadowWidth = 64, kShadowHeight = 21;

void WriteShadow(const std::filesystem::path& file) {
  // Pixel centres inside the ellipse that fills the box are black (index 1).
  std::vector<std::uint8_t> indices(kShadowWidth * kShadowHeight);
  const double rx = kShadowWidth / 2.0, ry = kShadowHeight / 2.0;
  for (int y = 0; y < kShadowHeight; ++y)
    for (int x = 0; x < kShadowWidth; ++x) {
      const double u = (x + 0.5 - rx) / rx, v = (y + 0.5 - ry) / ry;
      indices[std::size_t(y * kShadowWidth + x)] = u * u + v * v <= 1.0 ? 1 : 0;
    }
  WritePalettePng(file, kShadowWidth, kShadowHeight, {255, 255, 255, 0, 0, 0}, indices);
}

void WriteBlankSlide(const std::filesystem::path& file) {
  WriteOneBitPng(file, kSlideWidth, kSlideHeight,
                 std::vector<std::uint8_t>(kSlideWidth * kSlideHeight, 0));
}

int Run(int argc, char** argv) {
  std::filesystem::path assets;
  std::string only, preview;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
      only = argv[++i];
    else if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc)
      preview = argv[++i];
    else if (assets.empty() && argv[i][0] != '-')
      assets = argv[i];
    else {
      std::fprintf(stderr, "usage: artgen <assets folder> [--only <name>] [--preview <folder>]\n");
      return 2;
    }
  }
  if (assets.empty()) {
    std::fprintf(stderr, "usage: artgen <assets folder> [--only <name>] [--preview <folder>]\n");
    return 2;
  }
  auto wanted = [&](std::string_view name) { return only.empty() || only == name; };
  if (!preview.empty()) {
    WritePreviews(assets, preview, only);
    return 0;
  }
  if (wanted("shared")) WriteShadow(assets / "shared" / "Image3.png");
  for (const Character& character : AllCharacters()) {
    const CharacterSheets sheets = SheetsOf(*character.profile);
    if (!wanted(sheets.folder)) continue;
    const std::filesystem::path folder = assets / std::string(sheets.folder);
    RenderSheets(folder, *character.art, sheets);
    for (int k = 0; k < 2; ++k) {
      const Surface surface =
          DrawBackground(character.art->backgrounds[std::size_t(k)], character.profile->number, k);
      WriteQuantizedPng(folder / ("Image" + std::to_string(k + 1) + ".png"), surface.get());
    }
  }
  if (wanted("slideshow")) {
    for (int k = 0; k < kSlideCount; ++k) {
      const Surface surface = DrawSlide(k);
      char name[32];
      std::snprintf(name, sizeof name, "Slide%02d.png", k + 1);
      WriteQuantizedPng(assets / "slideshow" / name, surface.get());
    }
    WriteBlankSlide(assets / "slideshow" / "BlankSlide.png");
  }
  return 0;
}

}  // namespace
}  // namespace artgen

int main(int argc, char** argv) {
  try {
    return artgen::Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
}
