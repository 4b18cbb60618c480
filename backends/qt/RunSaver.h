// The Qt entry point of a deliverable: creates the application object and
// hands the command line to the shell's EntryPoint.
//
//   return platform::qt::RunSaver(argc, argv, deliverable,
//       [&](shell::SystemServices& system, std::string_view appTitle) {
//         return platform::qt::slide_config::MakeConfigForm(system, appTitle);
//       });
//
// The dialog factory is what the configure mode (/c, -C, /c:1234, or no
// arguments at all) shows; it is called once, after the application object
// and the settings store exist. It returns null when the dialog closed itself
// while being created; the program then ends at once.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string_view>

#include "shell/EntryPoint.h"

namespace platform::qt {

using ConfigDialogFactory = std::function<std::unique_ptr<QDialog>(shell::SystemServices& system,
                                                                   std::string_view appTitle)>;

// argc/argv as main receives them. Returns the exit code. A deliverable
// without a factory shows no dialog in configure mode.
int RunSaver(int argc, char** argv, const shell::Deliverable& deliverable,
             ConfigDialogFactory makeConfigDialog = {});

// The configure mode: creates the dialog and runs it modally until it
// closes. Nothing happens when the factory is empty or gives no dialog.
void RunConfigDialog(shell::SystemServices& system, const ConfigDialogFactory& makeConfigDialog,
                     std::string_view appTitle);

// A message box with one OK button, in the user's language, from a program
// that runs no toolkit otherwise (the X11 saver window); the application
// object is made for the first one. False when nothing can be shown (no
// display), and nothing was.
bool ShowMessage(std::string_view program, std::string_view caption, std::string_view text);

}  // namespace platform::qt
