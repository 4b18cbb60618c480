// The page as the module sees it in a browser: each call goes to the
// callback of the same name that the page's JavaScript put on the Module
// object (SaverApi.h lists them).
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <ctime>

#include "backends/web/Page.h"

// clang-format off
EM_JS(void, js_saver_timer, (int id, int ms), {
  Module['saverTimer'](id, ms);
});
EM_JS(void, js_saver_present, (int id, const void* rgba, int width, int height, const void* rects, int count), {
  Module['saverPresent'](id, rgba, width, height, rects, count);
});
EM_JS(void, js_saver_cursor, (int id, int hidden), {
  Module['saverCursor'](id, hidden);
});
EM_JS(void, js_saver_closed, (int id), {
  Module['saverClosed'](id);
});
EM_JS(void, js_saver_message, (const char* text, const char* caption), {
  Module['saverMessage'](UTF8ToString(text), UTF8ToString(caption));
});
// The store's text in memory the caller frees, or 0 when there is none.
EM_JS(char*, js_store_read, (), {
  const text = Module['storeRead']();
  if (text === null || text === undefined) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(int, js_store_write, (const char* text, int size), {
  return Module['storeWrite'](UTF8ToString(text, size)) ? 1 : 0;
});
EM_JS(double, js_now_ms, (), {
  return performance.now();
});
EM_JS(double, js_calendar_seconds, (), {
  return Math.floor(Date.now() / 1000);
});
// clang-format on

namespace web {

namespace {

class JsPage final : public Page {
 public:
  void Timer(int id, int ms) override { js_saver_timer(id, ms); }
  void Present(int id, const std::uint8_t* rgba, int width, int height,
               std::span<const std::int32_t> rects) override {
    js_saver_present(id, rgba, width, height, rects.data(), int(rects.size() / 4));
  }
  void Cursor(int id, bool hidden) override { js_saver_cursor(id, hidden ? 1 : 0); }
  void Closed(int id) override { js_saver_closed(id); }
  void Message(std::string_view text, std::string_view caption) override {
    js_saver_message(std::string(text).c_str(), std::string(caption).c_str());
  }
  std::optional<std::string> StoreRead() override {
    char* text = js_store_read();
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
  }
  bool StoreWrite(std::string_view text) override {
    return js_store_write(text.data(), int(text.size())) != 0;
  }
  std::uint32_t TickCount() override {
    // Milliseconds since the page began, wrapping as the tick count does.
    return std::uint32_t(static_cast<std::uint64_t>(js_now_ms()));
  }
  std::uint32_t CalendarSeconds() override { return std::uint32_t(js_calendar_seconds()); }
};

}  // namespace

Page& BrowserPage() {
  static JsPage page;
  return page;
}

}  // namespace web
