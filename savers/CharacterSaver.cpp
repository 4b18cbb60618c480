#include "savers/CharacterSaver.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "backends/qt/ParadeConfigForm.h"
#include "backends/qt/RunSaver.h"
#include "parade/Parade.h"

namespace savers {

int RunCharacterSaver(int argc, char** argv, const parade::CharacterProfile& profile,
                      std::span<const assets::EmbeddedFile> files) {
  const std::optional<parade::ParadeArt> art = parade::LoadParadeArt(profile, files);
  if (!art) {
    std::fprintf(stderr, "%s: the built-in pictures are damaged\n",
                 std::string(profile.registryName).c_str());
    return 1;
  }
  const std::string settingsKey = parade::SettingsKeyPath(profile);
  const shell::Deliverable deliverable{
      .appTitle = profile.appTitle,
      .firstIntervalMs = shell::kParadeFirstIntervalMs,
      .makeContent =
          [&](shell::ContentEnv env) {
            return std::make_unique<parade::ParadeContent>(profile, *art, env);
          },
      .settingsKey = settingsKey,
  };
  // Configure mode (/c, or no arguments) shows the character savers' settings dialog.
  const platform::qt::ConfigDialogFactory makeConfigDialog =
      [&profile](shell::SystemServices& system, std::string_view appTitle) {
        return platform::qt::parade_config::MakeConfigForm(system, appTitle, profile);
      };
  return platform::qt::RunSaver(argc, argv, deliverable, makeConfigDialog);
}

}  // namespace savers
