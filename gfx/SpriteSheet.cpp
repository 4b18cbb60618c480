/*
 * Computes the four-column strip layout of a sheet and sizes both strips from it, so colours and
 * mask share one geometry.
 */
#include "gfx/SpriteSheet.h"

#include <algorithm>

namespace gfx {

Size SpriteSheet::StripSize(int w, int h, int count) {
  if (w <= 0 || h <= 0 || count <= 0) return {};
  const int columns = std::min(count, 4);
  // Rounds up without adding to count first, which could overflow near INT_MAX: 5 images give 1 +
  // 1 = 2 rows.
  const int rows = count / 4 + (count % 4 != 0 ? 1 : 0);
  return {columns * w, rows * h};
}

Rect SpriteSheet::ImageRect(int i) const {
  if (i < 0 || i >= count) return {};
  return {(i % 4) * frameWidth, (i / 4) * frameHeight, frameWidth, frameHeight};
}

SpriteSheet SpriteSheet::Blank(int frameWidth, int frameHeight, int count) {
  SpriteSheet sheet;
  sheet.frameWidth = frameWidth;
  sheet.frameHeight = frameHeight;
  sheet.count = count;
  const Size strip = StripSize(frameWidth, frameHeight, count);
  sheet.colors = Bitmap(strip.width, strip.height);
  sheet.mask = MaskBitmap(strip.width, strip.height, true);
  return sheet;
}

}  // namespace gfx
