// The Win32 entry point of a deliverable: takes the command line from the
// system (UTF-16, split by the system's rules) and hands it to the shell's
// EntryPoint over the Win32 layer. On Windows every argument follows the
// switch rules: the Linux hosts' options (--root, --window-id, the settings
// for one run) and XSCREENSAVER_WINDOW mean nothing here. A preview whose
// handle is missing or no number ends quietly; a second full-screen saver
// while one runs in the session ends at once.
//
//   int main() { return win32::RunSaver(deliverable, makeConfigDialog); }
#pragma once

#include <cstdint>
#include <functional>

#include "shell/EntryPoint.h"

namespace win32 {

// The configure mode's dialog: runs it until it closes, owned by and modal to
// the window `owner` when it is one (the system's settings page passes it as
// "/c:<hwnd>" or "/c <hwnd>"; 0: none). Empty: configure mode shows nothing.
using ConfigDialogRunner = std::function<void(shell::SystemServices& system,
                                              std::string_view appTitle, std::uintptr_t owner)>;

int RunSaver(const shell::Deliverable& deliverable, ConfigDialogRunner runConfigDialog = {});

}  // namespace win32
