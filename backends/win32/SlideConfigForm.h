// The slide show's settings dialog on Win32 controls: the display time of a
// slide on a trackbar (5 to 60 seconds), OK and Cancel, and the about panel:
// the form slideshow::kConfigForm (slideshow/SlideConfigLogic.h) made by
// backends/win32/DialogWindow.h, in the user's language.
//
//   win32::RunSlideConfigForm(system, slideshow::kAppTitle);  // until it closes
#pragma once

#include <string_view>

#include "shell/Platform.h"

namespace win32 {

// Shows the dialog and runs it until it closes. A dialog whose settings key
// can be neither opened nor created closes before it is seen.
void RunSlideConfigForm(shell::SystemServices& system, std::string_view appTitle);

}  // namespace win32
