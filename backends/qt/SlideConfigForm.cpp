/*
 * Feeds the slide show's form design and settings table to SettingsDialog, which does the work.
 */
#include "backends/qt/SlideConfigForm.h"

#include "slideshow/Settings.h"
#include "slideshow/SlideConfigLogic.h"

namespace platform::qt::slide_config {

// The base keeps references to system and kConfigForm, so both must outlive the dialog.
TConfigForm::TConfigForm(shell::SystemServices& system, std::string_view appTitle)
    : SettingsDialog(system, appTitle, slideshow::kConfigForm,
                     {slideshow::kSettingsTable, slideshow::SettingsKeyPath()}) {}

std::unique_ptr<QDialog> MakeConfigForm(shell::SystemServices& system, std::string_view appTitle) {
  // On null, the rejected form is destroyed with the by-value unique_ptr.
  return UnlessClosedAtCreation(std::make_unique<TConfigForm>(system, appTitle));
}

}  // namespace platform::qt::slide_config
