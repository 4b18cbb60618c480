// main() of the slide-show saver: decodes the built-in slides and runs the
// shell with the slide show as the saver window's content and its settings
// dialog for the configure mode.
#pragma once

#include <span>

#include "assets/Embedded.h"

namespace savers {

int RunSlideShowSaver(int argc, char** argv, std::span<const assets::EmbeddedFile> files);

}  // namespace savers
