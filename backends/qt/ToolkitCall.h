// The one call into the toolkit module: the part of a saver program that
// needs Qt (its settings dialog and message boxes), built as a shared module
// that the program loads only when it shows one of them. The saver window,
// on X11 or on Wayland, maps no toolkit at all.
//
//   void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
//   auto entry = reinterpret_cast<ToolkitEntry>(dlsym(module, kToolkitEntryName));
//   ToolkitCall call{.what = ToolkitCall::What::RunProgram, .argc = argc, .argv = argv, ...};
//   int code = entry(&call);
//
// Program and module come from one build: `abi` tells a module of another
// build, which refuses the call (kToolkitRefused).
#pragma once

#include <cstddef>
#include <cstdint>

namespace shell {
struct Deliverable;
}
namespace parade {
struct CharacterProfile;
}

namespace platform::qt {

struct ToolkitCall {
  enum class What : std::uint32_t {
    // The whole program on the toolkit: the settings dialog, and what runs
    // where the user named another toolkit platform. Returns the exit
    // code; a process ended by a signal does not return.
    RunProgram = 1,
    // A message box with one OK button (caption, text); returns 0 when it was
    // shown, 1 when nothing can be shown (it went to standard error then).
    MessageBox = 2,
  };
  // The size of this record, and the version of the program that made it.
  std::size_t abi = sizeof(ToolkitCall);
  const char* version = "";
  What what = What::RunProgram;
  // RunProgram: main's arguments, the deliverable, and which settings dialog
  // it shows: the character savers' for `profile`, the slide show's when null.
  int argc = 0;
  char** argv = nullptr;
  const shell::Deliverable* deliverable = nullptr;
  const parade::CharacterProfile* profile = nullptr;
  // MessageBox, in UTF-8; program: the program's name, for the application.
  const char* caption = "";
  const char* text = "";
  const char* program = "";
};

using ToolkitEntry = int (*)(const ToolkitCall* call);

inline constexpr const char* kToolkitEntryName = "saver_toolkit_call";
// What the entry answers a call it cannot take (another build's record).
inline constexpr int kToolkitRefused = -1;

}  // namespace platform::qt
