/*
 * Runs the shared settings dialog with the parade form, handing it the store, settings table and
 * key path it loads from and writes to.
 */
#include "backends/win32/ParadeConfigForm.h"

#include "backends/win32/DialogWindow.h"
#include "parade/ConfigLogic.h"
#include "parade/Parade.h"
#include "parade/Settings.h"

namespace win32 {

void RunParadeConfigForm(shell::SystemServices& system, std::string_view appTitle,
                         const parade::CharacterProfile& profile, std::uintptr_t owner) {
  // Only the key path and display name vary with the profile; form and table are constants.
  RunSettingsForm(system.Store(), appTitle, parade::kConfigForm,
                  {parade::kSettingsTable, parade::SettingsKeyPath(profile)}, profile.displayName,
                  owner);
}

}  // namespace win32
