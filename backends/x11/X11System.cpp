/*
 * Answers the saver's questions about screen, pointer, clocks and settings, mostly by passing them
 * to the X connection or the C library. Two pieces of state matter: the monitor list, kept after
 * the first query until it is forgotten, and the cursor counter, whose changes are announced
 * through a callback.
 */
#include "backends/x11/X11System.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace platform::x11 {

std::uint32_t MonotonicTick() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Widened to 64 bits before multiplying; the cast below then keeps the low 32 bits. Compare
  // ticks by unsigned subtraction, which stays right across one wrap.
  const std::uint64_t ms = std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

X11System::X11System(Connection& x, std::unique_ptr<platform::Registry> store,
                     MessageReporter report)
    : x_(x), store_(std::move(store)), report_(std::move(report)) {}

std::vector<gfx::Rect> X11System::Monitors() {
  if (!monitors_) monitors_ = x_.Monitors();
  return *monitors_;
}

gfx::Size X11System::ScreenSize() {
  gfx::Size whole{0, 0};
  // Monitors of 1920x1080 at 0,0 and 1280x1024 at 1920,0 give 3200x1080. No monitors give 0x0.
  for (const gfx::Rect& m : Monitors()) {
    whole.width = std::max(whole.width, m.Right());
    whole.height = std::max(whole.height, m.Bottom());
  }
  return whole;
}

gfx::Point X11System::CursorPos() { return x_.Pointer(); }

void X11System::ShowCursor(bool show) {
  // A display counter as the system keeps it: hidden while it is below zero.
  if (show) {
    // Surplus shows are dropped, not saved up, so the next hide always takes effect. Two hides
    // still need two shows.
    if (cursorHidden_ == 0) return;
    --cursorHidden_;
  } else {
    ++cursorHidden_;
  }
  // Runs on each counted step, also from 1 to 2 where the cursor stays hidden, so the callback has
  // to ask CursorHidden.
  if (cursorChanged_) cursorChanged_();
}

std::optional<std::uint32_t> X11System::PlatformId() { return shell::kPlatformNtFamily; }

std::uint32_t X11System::TickCount() { return MonotonicTick(); }

std::uint32_t X11System::CalendarSeconds() {
  return static_cast<std::uint32_t>(std::time(nullptr));
}

platform::Registry& X11System::Store() { return *store_; }

std::string X11System::SystemDirectory(std::size_t) { return {}; }

std::unique_ptr<shell::PasswordLibrary> X11System::LoadLibrary(const std::string&) {
  return nullptr;
}

bool X11System::GetWindowRect(std::uint32_t handle, std::int32_t& left, std::int32_t& top,
                              std::int32_t& right, std::int32_t& bottom) {
  // A root window is no preview parent: it covers its screen and never goes
  // away, so a preview in it could be neither seen as one nor ended.
  const std::optional<gfx::Rect> r = x_.RectOnRoot(handle);
  // The four outputs are left untouched on failure.
  if (!r) return false;
  left = r->x;
  top = r->y;
  right = r->Right();
  bottom = r->Bottom();
  return true;
}

void X11System::MessageBox(std::string_view text, std::string_view caption) {
  // The reporter takes the caption first, the reverse of this method's order.
  if (report_ && report_(caption, text)) return;
  ++stderrReports_;
  // Views need not end in a zero byte, hence the explicit lengths.
  std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()),
               text.data());
}

}  // namespace platform::x11
