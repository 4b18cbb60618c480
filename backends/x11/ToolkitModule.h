// Loads the toolkit module (backends/qt/ToolkitCall.h) when the program needs
// a dialog or a message box, and never otherwise: the saver window, on X11
// or on Wayland, maps no toolkit library.
//
// The module is looked for beside the program (the build tree) and then at
// its installed place relative to the program's own folder, never on a path
// the environment names.
#pragma once

#include <string>

#include "backends/qt/ToolkitCall.h"

namespace platform::x11 {

// Calls the module; kToolkitRefused, with why in `why`, when it cannot be
// loaded or is of another build.
int CallToolkit(platform::qt::ToolkitCall& call, std::string& why);

}  // namespace platform::x11
