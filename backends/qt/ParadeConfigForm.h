// The character savers' settings dialog on Qt: number of walkers, walking
// speed, time until the background changes, and the fill colour (random, or
// one chosen colour). It loads the saver's five settings when it is created
// and writes all five on OK; Cancel and the close box write nothing.
//
//   std::unique_ptr<QDialog> dialog =
//       platform::qt::parade_config::MakeConfigForm(system, profile.appTitle, profile);
//   if (dialog) dialog->exec();   // null: the settings could not be opened
//
// The form is parade::kConfigForm (parade/ConfigLogic.h), made into widgets
// by backends/qt/SettingsDialog.h; its about panel names the profile's saver.
#pragma once

#include <QDialog>

#include <memory>
#include <string_view>

#include "backends/qt/SettingsDialog.h"
#include "parade/Profile.h"
#include "shell/Platform.h"

namespace platform::qt::parade_config {

class TConfigForm final : public SettingsDialog {
 public:
  // Creates the dialog and runs FormCreate; see SettingsDialog::ClosedAtCreation.
  TConfigForm(shell::SystemServices& system, std::string_view appTitle,
              const ::parade::CharacterProfile& profile);
};

// The dialog for a character saver, or null when it closed itself while
// being created (its settings could not be opened).
std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle,
                                        const ::parade::CharacterProfile& profile);

}  // namespace platform::qt::parade_config
