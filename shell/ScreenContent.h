// What a saver window shows, composed once for every platform: the platform
// reports where its monitors lie, and this builds the content from the
// deliverable's own.
//
// A window that covers the screen (full screen, or over the root window)
// shows a scene per monitor (MultiScreenContent), each with big pixels when
// a pixel scale is set (ScaledContent), black where no monitor lies. A
// screen-saver host's window (one per monitor already) gets big pixels only,
// and a preview the bare content.
//
//   // Windows: the primary monitor at 0, 0, a second one left of it.
//   ScreenLayout screens{.window = {-1280, 0, 3200, 1080},
//                        .monitors = {{0, 0, 1920, 1080}, {-1280, 56, 1280, 1024}}};
//   screens.MonitorsInWindow();  // {{1280, 0, 1920, 1080}, {0, 56, 1280, 1024}}
//
//   ContentFactory content = SaverContent(deliverable, host, options, system);
#pragma once

#include <vector>

#include "gfx/Bitmap.h"
#include "shell/EntryPoint.h"
#include "shell/Platform.h"

namespace shell {

// Where a full-screen window lies and the monitors it covers, all in screen
// coordinates (any origin: on Windows a monitor left of or above the primary
// one has negative coordinates).
struct ScreenLayout {
  gfx::Rect window;                 // the area the window covers
  std::vector<gfx::Rect> monitors;  // the primary one first

  // The monitors in the window's own coordinates, each cut to the window;
  // those that lie outside it are left out.
  std::vector<gfx::Rect> MonitorsInWindow() const;
};

// The layout the platform reports.
ScreenLayout ScreensOf(SystemServices& system);

// The content of a window that covers the screen: a scene per monitor, each
// at 1/scale of its monitor's pixels.
ContentFactory ScreenContent(ContentFactory inner, const ScreenLayout& screens, int scale);

// The longest side of a scene. A monitor longer than this (a virtual screen
// of 32000 pixels, say) is drawn with big pixels that bring its scene within
// it, rather than with gigabytes of buffers.
inline constexpr int kLongestSceneSide = 8192;

// The smallest pixel scale at which every monitor's scene keeps within
// kLongestSceneSide; 1 for every screen of today.
int SmallestScreenScale(const ScreenLayout& screens);

// The content of the saver window for the run: the preview's bare content, a
// host's window's scaled one, or ScreenContent over the system's monitors.
// The scale is --scale, else the value "Scale" stored in the deliverable's
// settings key; on a screen, at least SmallestScreenScale.
ContentFactory SaverContent(const Deliverable& deliverable, const PreviewHost& host,
                            const HostOptions& options, SystemServices& system);

}  // namespace shell
