// Decoding of the built-in pictures (PNG) into raster-core bitmaps.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gfx/Bitmap.h"
#include "gfx/SpriteSheet.h"

namespace assets {

// A picture (any PNG colour type; alpha is ignored). nullopt when the bytes
// are no PNG that can be decoded.
std::optional<gfx::Bitmap> DecodePicture(std::span<const std::uint8_t> png);

// A sprite sheet stored as one RGBA PNG strip in the layout of SpriteSheet.h:
// alpha 0 is transparent (mask bit 1), anything else opaque (mask bit 0).
// nullopt when the bytes do not decode or the strip's size is not the one
// that count images of frameWidth × frameHeight need.
std::optional<gfx::SpriteSheet> DecodeSheet(std::span<const std::uint8_t> png, int frameWidth,
                                            int frameHeight, int count);

}  // namespace assets
