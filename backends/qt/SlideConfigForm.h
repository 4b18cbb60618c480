// The slide show's settings dialog on Qt: how long each slide stays on
// screen, 5 to 60 seconds. It loads "Delay" when it is created and writes it
// on OK; Cancel and the close box write nothing.
//
//   std::unique_ptr<QDialog> dialog = platform::qt::slide_config::MakeConfigForm(system, appTitle);
//   if (dialog) dialog->exec();   // null: the settings could not be opened
//
// The form is slideshow::kConfigForm (slideshow/SlideConfigLogic.h), made
// into widgets by backends/qt/SettingsDialog.h.
#pragma once

#include <QDialog>

#include <memory>
#include <string_view>

#include "backends/qt/SettingsDialog.h"
#include "shell/Platform.h"

namespace platform::qt::slide_config {

class TConfigForm final : public SettingsDialog {
 public:
  // Creates the dialog and runs FormCreate; see SettingsDialog::ClosedAtCreation.
  TConfigForm(shell::SystemServices& system, std::string_view appTitle);
};

// The slide show's dialog, or null when it closed itself while being
// created (its settings could not be opened).
std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle);

}  // namespace platform::qt::slide_config
