// main() of the slide-show saver on Windows: the slide show over the Win32 layer.
#include "savers/SlideShowSaver.h"

#include <memory>
#include <string>

#include "backends/win32/RunSaver.h"
#include "backends/win32/SlideConfigForm.h"
#include "savers/PendingArt.h"
#include "savers/SlideShowOnPendingArt.h"
#include "shell/ViewForm.h"
#include "slideshow/SlideShow.h"

namespace savers {

int RunSlideShowSaver(int /*argc*/, char** /*argv*/, std::span<const assets::EmbeddedFile> files) {
  PendingArt<slideshow::SlideArt> art(
      "slideshow", [files](std::string& error) { return slideshow::LoadSlideArt(files, &error); });
  const shell::Deliverable deliverable{
      .appTitle = slideshow::kAppTitle,
      .firstIntervalMs = shell::kSlideShowFirstIntervalMs,
      .makeContent =
          [&](shell::ContentEnv env) { return std::make_unique<SlideShowOnPendingArt>(art, env); },
  };
  // Configure mode (/c, or no arguments) shows the slide show's settings dialog.
  const win32::ConfigDialogRunner runConfigDialog = [](shell::SystemServices& system,
                                                       std::string_view appTitle) {
    win32::RunSlideConfigForm(system, appTitle);
  };
  // The arguments come from the system's own command line, in UTF-16.
  return win32::RunSaver(deliverable, runConfigDialog);
}

}  // namespace savers
