/*
 * Builds the character savers' settings dialog by handing SettingsDialog the form, the settings
 * table, the key path derived from the profile and the name to display, with no behaviour added
 * here.
 */
#include "backends/qt/ParadeConfigForm.h"

#include "parade/ConfigLogic.h"
#include "parade/Parade.h"
#include "parade/Settings.h"

namespace platform::qt::parade_config {

TConfigForm::TConfigForm(shell::SystemServices& system, std::string_view appTitle,
                         const ::parade::CharacterProfile& profile)
    : SettingsDialog(system, appTitle, ::parade::kConfigForm,
                     {::parade::kSettingsTable, ::parade::SettingsKeyPath(profile)},
                     profile.displayName) {}

std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle,
                                        const ::parade::CharacterProfile& profile) {
  // A constructor cannot return null, so the finished form is checked afterwards.
  return UnlessClosedAtCreation(std::make_unique<TConfigForm>(system, appTitle, profile));
}

}  // namespace platform::qt::parade_config
