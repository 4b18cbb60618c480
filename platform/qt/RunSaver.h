// The Qt entry point of a deliverable: creates the application object and
// hands the command line to the shell's EntryPoint.
#pragma once

#include "shell/EntryPoint.h"

namespace platform::qt {

// argc/argv as main receives them. Returns the exit code.
int RunSaver(int argc, char** argv, const shell::Deliverable& deliverable);

}  // namespace platform::qt
