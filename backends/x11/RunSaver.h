// The entry point of a deliverable on Linux: the saver window on X11 through
// xcb, or in a Wayland session on libwayland-client (backends/wayland), with
// no toolkit; the settings dialog and message boxes through the toolkit
// module (Qt), which the program loads only for them.
//
//   int main(int argc, char** argv) {
//     CharacterDeliverable saver(profile, files);
//     return platform::x11::RunSaver(argc, argv, saver.Get(), &profile);
//   }
#pragma once

#include "shell/EntryPoint.h"

namespace parade {
struct CharacterProfile;
}

namespace platform::x11 {

// argc/argv as main receives them; dialogProfile: which settings dialog the
// configure mode shows (the character savers' for that profile, the slide
// show's when null). Returns the exit code; a saver stopped by SIGTERM,
// SIGINT or SIGHUP cleans up and ends by that signal.
int RunSaver(int argc, char** argv, const shell::Deliverable& deliverable,
             const parade::CharacterProfile* dialogProfile);

}  // namespace platform::x11
