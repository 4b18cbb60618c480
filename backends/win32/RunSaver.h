// The Win32 entry point of a deliverable: takes the command line from the
// system (UTF-16, split by the system's rules) and hands it to the shell's
// EntryPoint over the Win32 layer.
//
//   int main() { return win32::RunSaver(deliverable, makeConfigDialog); }
#pragma once

#include <functional>

#include "shell/EntryPoint.h"

namespace win32 {

// The configure mode's dialog: runs it until it closes. Empty: configure
// mode shows nothing.
using ConfigDialogRunner =
    std::function<void(shell::SystemServices& system, std::string_view appTitle)>;

int RunSaver(const shell::Deliverable& deliverable, ConfigDialogRunner runConfigDialog = {});

}  // namespace win32
