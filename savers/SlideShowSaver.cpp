#include "savers/SlideShowSaver.h"

#include <string_view>

#include "backends/qt/RunSaver.h"
#include "backends/qt/SlideConfigForm.h"
#include "savers/SlideShowDeliverable.h"

namespace savers {

int RunSlideShowSaver(int argc, char** argv, std::span<const assets::EmbeddedFile> files) {
  SlideShowDeliverable saver(files);
  // Configure mode (/c, or no arguments) shows the slide show's settings dialog.
  const platform::qt::ConfigDialogFactory makeConfigDialog = [](shell::SystemServices& system,
                                                                std::string_view appTitle) {
    return platform::qt::slide_config::MakeConfigForm(system, appTitle);
  };
  return platform::qt::RunSaver(argc, argv, saver.Get(), makeConfigDialog);
}

}  // namespace savers
