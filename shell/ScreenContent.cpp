/*
 * Chooses which wrappers go around the deliverable's content for the kind of window being shown.
 * For a covering window, the system's layout is turned into window coordinates, a scale is settled
 * from it and the settings, and the scaled content is then repeated per monitor.
 */
#include "shell/ScreenContent.h"

#include <algorithm>
#include <utility>

#include "shell/MultiScreen.h"
#include "shell/ScaledContent.h"

namespace shell {

std::vector<gfx::Rect> ScreenLayout::MonitorsInWindow() const {
  std::vector<gfx::Rect> inside;
  for (const gfx::Rect& m : monitors) {
    // Cut while both rectangles are in screen coordinates, then shifted by the window's corner.
    const gfx::Rect part = gfx::Intersect(m, window);
    if (part.Empty()) continue;
    inside.push_back({part.x - window.x, part.y - window.y, part.width, part.height});
  }
  return inside;
}

ScreenLayout ScreensOf(SystemServices& system) {
  const gfx::Point origin = system.ScreenOrigin();
  const gfx::Size size = system.ScreenSize();
  return {{origin.x, origin.y, size.width, size.height}, system.Monitors()};
}

int SmallestScreenScale(const ScreenLayout& screens) {
  int scale = 1;
  for (const gfx::Rect& m : screens.MonitorsInWindow()) {
    const int side = std::max(m.width, m.height);
    // Division rounded up: 8192 gives 1, 8193 gives 2, and 32000 gives 4, a scene side of 8000.
    // The largest result applies to all monitors.
    scale = std::max(scale, (side + kLongestSceneSide - 1) / kLongestSceneSide);
  }
  return scale;
}

ContentFactory ScreenContent(ContentFactory inner, const ScreenLayout& screens, int scale) {
  // Scaled inside: each monitor's scene has big pixels of its own, cut at
  // its own edges.
  return MultiScreenContent(ScaledContent(std::move(inner), scale), screens.MonitorsInWindow());
}

ContentFactory SaverContent(const Deliverable& deliverable, const PreviewHost& host,
                            const HostOptions& options, SystemServices& system) {
  // Returns before the scale is looked up, so neither the option nor the stored value affects a
  // preview.
  if (host.preview) return deliverable.makeContent;
  const int scale = PixelScale(options, system.Store(), deliverable.settingsKey);
  if (options.target == HostOptions::Target::Window) {
    return ScaledContent(deliverable.makeContent, scale);
  }
  const ScreenLayout screens = ScreensOf(system);
  return ScreenContent(deliverable.makeContent, screens,
                       std::max(scale, SmallestScreenScale(screens)));
}

}  // namespace shell
