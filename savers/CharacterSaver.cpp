#include "savers/CharacterSaver.h"

#include <string_view>

#include "backends/qt/ParadeConfigForm.h"
#include "backends/qt/RunSaver.h"
#include "savers/CharacterDeliverable.h"

namespace savers {

int RunCharacterSaver(int argc, char** argv, const parade::CharacterProfile& profile,
                      std::span<const assets::EmbeddedFile> files) {
  CharacterDeliverable saver(profile, files);
  // Configure mode (/c, or no arguments) shows the character savers' settings dialog.
  const platform::qt::ConfigDialogFactory makeConfigDialog =
      [&profile](shell::SystemServices& system, std::string_view appTitle) {
        return platform::qt::parade_config::MakeConfigForm(system, appTitle, profile);
      };
  return platform::qt::RunSaver(argc, argv, saver.Get(), makeConfigDialog);
}

}  // namespace savers
