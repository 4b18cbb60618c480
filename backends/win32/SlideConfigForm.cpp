/*
 * Binds the slide show's form description, settings table and registry key path to the shared
 * settings dialog, on the store that `system` supplies.
 */
#include "backends/win32/SlideConfigForm.h"

#include "backends/win32/DialogWindow.h"
#include "slideshow/Settings.h"
#include "slideshow/SlideConfigLogic.h"

namespace win32 {

void RunSlideConfigForm(shell::SystemServices& system, std::string_view appTitle,
                        std::uintptr_t owner) {
  RunSettingsForm(system.Store(), appTitle, slideshow::kConfigForm,
                  {slideshow::kSettingsTable, slideshow::SettingsKeyPath()}, {}, owner);
}

}  // namespace win32
