// The slide show as the capture tool drives it: a Session over the slide-show
// content and the slides built into the program.
#pragma once

#include <memory>
#include <string>

#include "shell/Content.h"
#include "tools/capture/Session.h"

namespace capture {

// nullptr and a one-line error when the built-in slides do not decode.
std::unique_ptr<Session> MakeSlideShowSession(shell::ContentEnv env, std::string& error);

}  // namespace capture
