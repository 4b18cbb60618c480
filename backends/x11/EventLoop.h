// The X11 backend's event loop is the one both Linux backends share.
#pragma once

#include "backends/posix/EventLoop.h"

namespace platform::x11 {
using platform::posix::EventLoop;
}  // namespace platform::x11
