#include "savers/SlideShowSaver.h"

#include "backends/x11/RunSaver.h"
#include "savers/SlideShowDeliverable.h"

namespace savers {

int RunSlideShowSaver(int argc, char** argv, std::span<const assets::EmbeddedFile> files) {
  SlideShowDeliverable saver(files);
  // Configure mode (/c, or no arguments) shows the slide show's settings dialog.
  return platform::x11::RunSaver(argc, argv, saver.Get(), nullptr);
}

}  // namespace savers
