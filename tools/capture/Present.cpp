#include "tools/capture/Present.h"

#include "gfx/Raster.h"

namespace capture {

void StretchToPreview(const gfx::Bitmap& back, gfx::Size preview, gfx::Bitmap& out) {
  if (out.Width() != preview.width || out.Height() != preview.height) {
    out = gfx::Bitmap(preview.width, preview.height);
  }
  // An empty back buffer stretches to nothing; the preview then stays black.
  if (back.Width() == 0 || back.Height() == 0) {
    out.Fill(0);
    return;
  }
  gfx::StretchNearest(out, out.Bounds(), back);
}

}  // namespace capture
