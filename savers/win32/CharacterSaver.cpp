// main() of a character saver on Windows: the parade over the Win32 layer.
#include "savers/CharacterSaver.h"

#include <memory>
#include <string>

#include "backends/win32/ParadeConfigForm.h"
#include "backends/win32/RunSaver.h"
#include "parade/Parade.h"
#include "savers/PendingArt.h"

namespace savers {

int RunCharacterSaver(int /*argc*/, char** /*argv*/, const parade::CharacterProfile& profile,
                      std::span<const assets::EmbeddedFile> files) {
  // Decoded while the window is being made; the scene needs them when it is built.
  PendingArt<parade::ParadeArt> art(profile.registryName, [&profile, files](std::string&) {
    return parade::LoadParadeArt(profile, files);
  });
  const shell::Deliverable deliverable{
      .appTitle = profile.appTitle,
      .firstIntervalMs = shell::kParadeFirstIntervalMs,
      .makeContent =
          [&](shell::ContentEnv env) {
            return std::make_unique<parade::ParadeContent>(profile, art.Get(), env);
          },
  };
  // Configure mode (/c, or no arguments) shows the character savers' settings dialog.
  const win32::ConfigDialogRunner runConfigDialog = [&profile](shell::SystemServices& system,
                                                               std::string_view appTitle) {
    win32::RunParadeConfigForm(system, appTitle, profile);
  };
  // The arguments come from the system's own command line, in UTF-16.
  return win32::RunSaver(deliverable, runConfigDialog);
}

}  // namespace savers
