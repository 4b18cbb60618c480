// A page for the browser backend's tests: it keeps what the module asked of
// it, holds the store's text in memory and reads a clock the test sets.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backends/web/Page.h"
#include "gfx/Bitmap.h"

namespace web::test {

struct FakePage final : Page {
  struct Shown {
    int id;
    gfx::Size size;
    std::vector<std::int32_t> rects;
    std::vector<std::uint8_t> firstPixel;  // R, G, B, A of pixel 0, 0
  };

  std::map<int, int> timers;  // the last request per saver
  std::vector<Shown> presents;
  std::vector<int> closed;
  std::map<int, bool> cursorHidden;
  std::vector<std::string> messages;
  std::optional<std::string> store;
  bool refuseWrites = false;
  int writes = 0;
  std::uint32_t now = 1000;

  void Timer(int id, int ms) override { timers[id] = ms; }
  void Present(int id, const std::uint8_t* rgba, int width, int height,
               std::span<const std::int32_t> rects) override {
    presents.push_back({id, {width, height}, {rects.begin(), rects.end()}, {rgba, rgba + 4}});
  }
  void Cursor(int id, bool hidden) override { cursorHidden[id] = hidden; }
  void Closed(int id) override { closed.push_back(id); }
  void Message(std::string_view text, std::string_view) override { messages.emplace_back(text); }
  std::optional<std::string> StoreRead() override { return store; }
  bool StoreWrite(std::string_view text) override {
    if (refuseWrites) return false;
    ++writes;
    store = std::string(text);
    return true;
  }
  std::uint32_t TickCount() override { return now; }
  std::uint32_t CalendarSeconds() override { return 1234567; }
};

}  // namespace web::test
