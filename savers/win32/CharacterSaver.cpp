// main() of a character saver on Windows: the parade over the Win32 layer.
#include "savers/CharacterSaver.h"

#include <string_view>

#include "backends/win32/ParadeConfigForm.h"
#include "backends/win32/RunSaver.h"
#include "savers/CharacterDeliverable.h"

namespace savers {

int RunCharacterSaver(int /*argc*/, char** /*argv*/, const parade::CharacterProfile& profile,
                      std::span<const assets::EmbeddedFile> files) {
  CharacterDeliverable saver(profile, files);
  // Configure mode (/c, or no arguments) shows the character savers' settings dialog.
  const win32::ConfigDialogRunner runConfigDialog =
      [&profile](shell::SystemServices& system, std::string_view appTitle, std::uintptr_t owner) {
        win32::RunParadeConfigForm(system, appTitle, profile, owner);
      };
  // The arguments come from the system's own command line, in UTF-16.
  return win32::RunSaver(saver.Get(), runConfigDialog);
}

}  // namespace savers
