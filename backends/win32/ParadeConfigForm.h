// The character savers' settings dialog on Win32 controls: three trackbars
// (walkers, speed, seconds until the background changes), the fill-colour
// choice (random, or one colour picked with the system's colour dialog and
// shown in an owner-drawn swatch), OK and Cancel, and the about panel: the
// form parade::kConfigForm (parade/ConfigLogic.h) made by
// backends/win32/DialogWindow.h, in the user's language.
//
//   win32::RunParadeConfigForm(system, profile.appTitle, profile);  // until it closes
#pragma once

#include <string_view>

#include "parade/Profile.h"
#include "shell/Platform.h"

namespace win32 {

// Shows the dialog and runs it until it closes. A dialog whose settings key
// can be neither opened nor created closes before it is seen.
void RunParadeConfigForm(shell::SystemServices& system, std::string_view appTitle,
                         const parade::CharacterProfile& profile);

}  // namespace win32
