// Big pixels for big screens: a content run at 1/scale of the screen's pixels
// in each direction, each of its pixels shown as a scale × scale block
// (nearest neighbours, never blurred), so that the characters keep a
// readable size on a 4K screen.
//
//   int scale = PixelScale(options, store, SettingsKeyPath("Torvane"));  // --scale, or "Scale"
//   ContentFactory big = ScaledContent(deliverable.makeContent, scale);
#pragma once

#include <string_view>

#include "platform/Registry.h"
#include "shell/CommandLine.h"
#include "shell/ViewForm.h"

namespace shell {

// The pixel scale of a run: --scale when given, else the stored value
// "Scale" of the settings key (when key is not empty), else 1; kept to
// 1..kMaxPixelScale.
int PixelScale(const HostOptions& options, platform::Registry& store, std::string_view key);

// The content at 1/scale of the screen size, presented scaled up by
// nearest neighbours (the right and bottom edges cut to the screen). A scale
// of 1 is the content itself.
ContentFactory ScaledContent(ContentFactory inner, int scale);

}  // namespace shell
