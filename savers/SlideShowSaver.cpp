#include "savers/SlideShowSaver.h"

#include <memory>
#include <optional>
#include <string>

#include "backends/qt/RunSaver.h"
#include "backends/qt/SlideConfigForm.h"
#include "savers/PendingArt.h"
#include "savers/SlideShowOnPendingArt.h"
#include "shell/ViewForm.h"
#include "slideshow/SlideShow.h"

namespace savers {

int RunSlideShowSaver(int argc, char** argv, std::span<const assets::EmbeddedFile> files) {
  PendingArt<slideshow::SlideArt> art(
      "slideshow", [files](std::string& error) { return slideshow::LoadSlideArt(files, &error); });
  const std::string settingsKey = slideshow::SettingsKeyPath();
  const shell::Deliverable deliverable{
      .appTitle = slideshow::kAppTitle,
      .firstIntervalMs = shell::kSlideShowFirstIntervalMs,
      .makeContent =
          [&](shell::ContentEnv env) { return std::make_unique<SlideShowOnPendingArt>(art, env); },
      .settingsKey = settingsKey,
  };
  // Configure mode (/c, or no arguments) shows the slide show's settings dialog.
  const platform::qt::ConfigDialogFactory makeConfigDialog = [](shell::SystemServices& system,
                                                                std::string_view appTitle) {
    return platform::qt::slide_config::MakeConfigForm(system, appTitle);
  };
  return platform::qt::RunSaver(argc, argv, deliverable, makeConfigDialog);
}

}  // namespace savers
