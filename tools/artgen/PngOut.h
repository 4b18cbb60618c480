// PNG files as the generator writes them: always the same bytes for the same
// pixels (fixed compression settings, no time or text chunks).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen {

// RGBA pixels, four bytes each, rows top to bottom.
void WriteRgbaPng(const std::filesystem::path& file, int width, int height,
                  const std::vector<std::uint8_t>& rgba);

// An opaque picture reduced to at most 256 colours of a palette of its own
// (libimagequant, with dithering), written as an 8-bit palette PNG. The surface
// is a Cairo RGB24 or ARGB32 image; alpha is ignored.
void WriteQuantizedPng(const std::filesystem::path& file, cairo_surface_t* surface);

// An 8-bit palette PNG from indices and up to 256 RGB palette entries.
void WritePalettePng(const std::filesystem::path& file, int width, int height,
                     const std::vector<std::uint8_t>& palette_rgb,
                     const std::vector<std::uint8_t>& indices);

// A 1-bit greyscale PNG; bits holds one byte (0 or 1) per pixel.
void WriteOneBitPng(const std::filesystem::path& file, int width, int height,
                    const std::vector<std::uint8_t>& bits);

}  // namespace artgen
