// The slide show's settings dialog on Win32 controls: the display time of a
// slide on a trackbar (5 to 60 seconds), OK and Cancel, and the about panel:
// the form slideshow::kConfigForm (slideshow/SlideConfigLogic.h) made by
// backends/win32/DialogWindow.h, in the user's language.
//
//   win32::RunSlideConfigForm(system, slideshow::kAppTitle);  // until it closes
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/Platform.h"

namespace win32 {

// Shows the dialog, owned by `owner` when that is a window, and runs it until
// it closes. When the settings key can be neither opened nor created, a
// message box says so instead.
void RunSlideConfigForm(shell::SystemServices& system, std::string_view appTitle,
                        std::uintptr_t owner = 0);

}  // namespace win32
