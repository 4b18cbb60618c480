#include "savers/SlideShowSaver.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "backends/qt/RunSaver.h"
#include "backends/qt/SlideConfigForm.h"
#include "shell/ViewForm.h"
#include "slideshow/SlideShow.h"

namespace savers {

int RunSlideShowSaver(int argc, char** argv, std::span<const assets::EmbeddedFile> files) {
  std::string error;
  const std::optional<slideshow::SlideArt> art = slideshow::LoadSlideArt(files, &error);
  if (!art) {
    std::fprintf(stderr, "slideshow: the built-in pictures are damaged: %s\n", error.c_str());
    return 1;
  }
  const std::string settingsKey = slideshow::SettingsKeyPath();
  const shell::Deliverable deliverable{
      .appTitle = slideshow::kAppTitle,
      .firstIntervalMs = shell::kSlideShowFirstIntervalMs,
      .makeContent =
          [&](shell::ContentEnv env) {
            return std::make_unique<slideshow::SlideShowContent>(*art, env);
          },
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
