// What the browser backend asks of the page it runs in: timers, pixels on a
// canvas, the pointer's look, the page's storage and the clock. In a browser
// it is the page's JavaScript (JsPage.cpp); in a test, a fake.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace web {

// What a saver's timer request means (Page::Timer's `ms`).
inline constexpr int kStopTimer = -1;
// The timer stops and the page runs the full-screen frame loop.
inline constexpr int kPageRunsLoop = -2;

class Page {
 public:
  virtual ~Page() = default;

  // Saver `id`'s Timer1: (re)started with the interval ms >= 0, or kStopTimer,
  // or kPageRunsLoop.
  virtual void Timer(int id, int ms) = 0;
  // Shows saver `id`'s frame: rgba holds width × height pixels as R, G, B, A
  // bytes, rows top to bottom; rects lists x, y, w, h of each changed part.
  virtual void Present(int id, const std::uint8_t* rgba, int width, int height,
                       std::span<const std::int32_t> rects) = 0;
  virtual void Cursor(int id, bool hidden) = 0;
  // Saver `id`'s window closed.
  virtual void Closed(int id) = 0;
  // A message box with one OK button; the page shows it without blocking.
  virtual void Message(std::string_view text, std::string_view caption) = 0;
  // The settings store's text; nullopt when there is none yet.
  virtual std::optional<std::string> StoreRead() = 0;
  // Replaces the store's text; false when the page could not keep it.
  virtual bool StoreWrite(std::string_view text) = 0;
  // Milliseconds of a monotonic clock, wrapping at 2^32.
  virtual std::uint32_t TickCount() = 0;
  // Seconds of the calendar (seeds the random generator).
  virtual std::uint32_t CalendarSeconds() = 0;
};

// The page of the browser this module runs in.
Page& BrowserPage();

}  // namespace web
