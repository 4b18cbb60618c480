// One saver window over several monitors: each monitor gets a content of its
// own, with its own scene, random generator and back buffer at that
// monitor's size, while all read the same settings and share the running
// flag. Each frame step steps every monitor's content; what they present is
// copied into the monitor's place of one frame covering them all, which is
// presented once per step with the union of what they changed. The next
// frame is due when the soonest monitor's is.
//
//   ContentFactory perMonitor = MultiScreenContent(deliverable.makeContent,
//                                                  {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}});
//
// The first monitor's content draws from the window's own generator, so a
// single monitor behaves exactly as without this; the others are seeded from
// its seed plus their index.
#pragma once

#include <vector>

#include "gfx/Bitmap.h"
#include "shell/ViewForm.h"

namespace shell {

// monitors: their rectangles in the window's coordinates.
ContentFactory MultiScreenContent(ContentFactory inner, std::vector<gfx::Rect> monitors);

}  // namespace shell
