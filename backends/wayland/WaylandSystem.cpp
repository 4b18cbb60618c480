/*
 * Answers the saver's questions about screen, pointer and time: monitors and pointer origin are
 * whatever the setters last stored, while both clocks are read anew at each call.
 */
#include "backends/wayland/WaylandSystem.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "backends/posix/EventLoop.h"

namespace platform::wayland {

WaylandSystem::WaylandSystem(std::unique_ptr<platform::Registry> store)
    : store_(std::move(store)) {}

gfx::Size WaylandSystem::ScreenSize() {
  // Measured from the frame's origin to the farthest edges: monitors ending at 1920, 1080 and at
  // 3200, 1024 give 3200 by 1080, and no monitors give 0 by 0.
  gfx::Size whole{0, 0};
  for (const gfx::Rect& m : monitors_) {
    whole.width = std::max(whole.width, m.Right());
    whole.height = std::max(whole.height, m.Bottom());
  }
  return whole;
}

std::vector<gfx::Rect> WaylandSystem::Monitors() { return monitors_; }

gfx::Point WaylandSystem::CursorPos() { return pointerOrigin_.value_or(gfx::Point{}); }

std::uint32_t WaylandSystem::TickCount() { return platform::posix::MonotonicMs(); }

std::uint32_t WaylandSystem::CalendarSeconds() {
  return static_cast<std::uint32_t>(std::time(nullptr));
}

void WaylandSystem::MessageBox(std::string_view text, std::string_view caption) {
  ++reports_;
  // The views need not end in a NUL, so each length is passed along.
  std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()),
               text.data());
}

}  // namespace platform::wayland
