// Image output of the capture tool: PNG files and the frame checksum.
//
// Bitmaps are written as 8-bit RGB PNG; a sprite sheet as an 8-bit RGBA PNG
// strip in its stored layout (see gfx/SpriteSheet.h) whose alpha is 0 where
// the mask marks a pixel transparent and 255 where it is opaque, the form the
// asset decoder reads back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "gfx/Bitmap.h"
#include "gfx/Checksum.h"
#include "gfx/SpriteSheet.h"

namespace capture {

// The CRC-32 of the bitmap's pixels, rows top to bottom, three bytes R, G, B
// per pixel.
using gfx::RgbCrc32;

// The checksum as 8 lower-case hex digits.
using gfx::CrcHex;

// Both return false and set error (one line) when the file cannot be written.
bool WriteRgbPng(const std::filesystem::path& path, const gfx::Bitmap& bitmap, std::string& error);
bool WriteSheetPng(const std::filesystem::path& path, const gfx::SpriteSheet& sheet,
                   std::string& error);

}  // namespace capture
