// The saver window of a Wayland session (full screen and -window), on
// libwayland-client alone: no toolkit is loaded.
//
//   std::string why;
//   if (std::optional<int> code = platform::wayland::RunSaver(args, saver, "torvane", tick, why)) {
//     return *code;
//   }
//   ...the compositor cannot be used: `why` says why...
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "shell/EntryPoint.h"

namespace platform::wayland {

// Runs the program for the arguments after its name on the compositor that
// WAYLAND_DISPLAY names; `started` is the tick at the program's start. The
// exit code, or nullopt, with why in `why`, when there is no compositor to
// connect to or it offers no surface the saver can use. A saver stopped by
// SIGTERM, SIGINT or SIGHUP cleans up and ends by that signal.
std::optional<int> RunSaver(std::span<const std::string> args, const shell::Deliverable& deliverable,
                            const std::string& program, std::uint32_t started, std::string& why);

}  // namespace platform::wayland
