// main() of the slide-show saver on Windows: the slide show over the Win32 layer.
#include "savers/SlideShowSaver.h"

#include <string_view>

#include "backends/win32/RunSaver.h"
#include "backends/win32/SlideConfigForm.h"
#include "savers/SlideShowDeliverable.h"

namespace savers {

int RunSlideShowSaver(int /*argc*/, char** /*argv*/, std::span<const assets::EmbeddedFile> files) {
  SlideShowDeliverable saver(files);
  // Configure mode (/c, or no arguments) shows the slide show's settings dialog.
  const win32::ConfigDialogRunner runConfigDialog =
      [](shell::SystemServices& system, std::string_view appTitle, std::uintptr_t owner) {
        win32::RunSlideConfigForm(system, appTitle, owner);
      };
  // The arguments come from the system's own command line, in UTF-16.
  return win32::RunSaver(saver.Get(), runConfigDialog);
}

}  // namespace savers
