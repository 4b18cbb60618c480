// The character savers' settings dialog on Win32 controls: three trackbars
// (walkers, speed, seconds until the background changes), the fill-colour
// choice (random, or one colour picked with the system's colour dialog and
// shown in an owner-drawn swatch), OK and Cancel, and the about panel: the
// form parade::kConfigForm (parade/ConfigLogic.h) made by
// backends/win32/DialogWindow.h, in the user's language.
//
//   win32::RunParadeConfigForm(system, profile.appTitle, profile);  // until it closes
#pragma once

#include <cstdint>
#include <string_view>

#include "parade/Profile.h"
#include "shell/Platform.h"

namespace win32 {

// Shows the dialog, owned by `owner` when that is a window, and runs it until
// it closes. When the settings key can be neither opened nor created, a
// message box says so instead.
void RunParadeConfigForm(shell::SystemServices& system, std::string_view appTitle,
                         const parade::CharacterProfile& profile, std::uintptr_t owner = 0);

}  // namespace win32
