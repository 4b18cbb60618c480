// Presenting a frame into the preview rectangle: the whole back buffer,
// built at full-screen size, is shrunk (or grown) by nearest neighbours into
// a bitmap of the preview's size. Full-screen presentation needs no helper:
// the back buffer itself is the presented image.
#pragma once

#include "gfx/Bitmap.h"

namespace capture {

// out := back stretched to preview.width × preview.height (its old pixels are
// all overwritten; its storage is reused from call to call).
void StretchToPreview(const gfx::Bitmap& back, gfx::Size preview, gfx::Bitmap& out);

}  // namespace capture
