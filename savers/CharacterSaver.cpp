#include "savers/CharacterSaver.h"

#include <memory>
#include <string>

#include "backends/qt/ParadeConfigForm.h"
#include "backends/qt/RunSaver.h"
#include "parade/Parade.h"
#include "savers/PendingArt.h"

namespace savers {

int RunCharacterSaver(int argc, char** argv, const parade::CharacterProfile& profile,
                      std::span<const assets::EmbeddedFile> files) {
  // Decoded while the toolkit starts; the scene needs them when it is built.
  PendingArt<parade::ParadeArt> art(profile.registryName, [&profile, files](std::string&) {
    return parade::LoadParadeArt(profile, files);
  });
  const std::string settingsKey = parade::SettingsKeyPath(profile);
  const shell::Deliverable deliverable{
      .appTitle = profile.appTitle,
      .firstIntervalMs = shell::kParadeFirstIntervalMs,
      .makeContent =
          [&](shell::ContentEnv env) {
            return std::make_unique<parade::ParadeContent>(profile, art.Get(), env);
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
