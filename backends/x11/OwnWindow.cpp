/*
 * Creates and names a top-level window, gives it an icon and recognises the request to close it.
 * The constructor queues the window's creation and its properties, maps it last and flushes.
 * ThemeIcon supplies the icon by trying each size in the data folders in order, reading a bounded
 * file and decoding it into ARGB words. The window lives on a borrowed Connection, which must
 * outlive it because the destructor uses it again.
 */
#include "backends/x11/OwnWindow.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "assets/Decode.h"

namespace platform::x11 {

namespace {

// The icon sizes the package installs.
constexpr int kIconSizes[] = {48, 64, 128};
// A larger file is no icon of ours.
constexpr std::streamsize kLargestIcon = 1 << 20;

// Gives nullopt both for a file that cannot be opened and for one over the limit; an empty file
// gives an empty vector.
std::optional<std::vector<std::uint8_t>> ReadSmallFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  char buffer[4096];
  // The last, short read sets the stream's fail state yet still delivers bytes, so gcount is
  // tested too: 5000 bytes arrive as 4096, then 904.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    // Checked after each block, so an oversized file is given up at most one block past the limit.
    if (std::streamsize(bytes.size()) > kLargestIcon) return std::nullopt;
  }
  return bytes;
}

// The folders icon themes live in, most personal first.
std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
  const char* home = std::getenv("XDG_DATA_HOME");
  // Only absolute paths count; a relative or empty XDG_DATA_HOME falls back to HOME.
  if (home && *home == '/') {
    folders.emplace_back(home);
  } else if (const char* h = std::getenv("HOME"); h && *h == '/') {
    folders.push_back(std::string(h) + "/.local/share");
  }
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  std::size_t start = 0;
  while (start <= list.size()) {
    // With no colon left, find gives npos and min turns it into the list's end. "/a::b:/c" yields
    // "/a" and "/c": the empty and the relative entry are skipped.
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start && list[start] == '/') folders.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

// An icon file's pixels as ARGB, with its transparent pixels transparent.
bool AppendIcon(const std::vector<std::uint8_t>& png, int size, std::vector<std::uint32_t>& out) {
  // Decoded before anything is appended, so a failure leaves `out` untouched and the caller can
  // try another folder.
  std::optional<gfx::SpriteSheet> icon = assets::DecodeSheet(png, size, size, 1);
  if (!icon) return false;
  out.push_back(std::uint32_t(size));
  out.push_back(std::uint32_t(size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool transparent = icon->mask.Get(x, y);
      // Opaque pixels get full alpha: 0x123456 becomes 0xff123456.
      out.push_back(transparent ? 0u : (0xff000000u | (icon->colors.Row(y)[x] & 0xffffffu)));
    }
  }
  return true;
}

}  // namespace

std::vector<std::uint32_t> ThemeIcon(std::string_view program) {
  std::vector<std::uint32_t> icon;
  const std::vector<std::string> folders = DataFolders();
  for (int size : kIconSizes) {
    const std::string name = "/icons/hicolor/" + std::to_string(size) + "x" +
                             std::to_string(size) + "/apps/" + std::string(program) + ".png";
    for (const std::string& folder : folders) {
      std::optional<std::vector<std::uint8_t>> png = ReadSmallFile(folder + name);
      // The first folder with a usable icon wins for this size; an unreadable or undecodable file
      // lets the search go on. A 48-pixel icon adds 2 + 48 * 48 = 2306 words.
      if (png && AppendIcon(*png, size, icon)) break;
    }
  }
  return icon;
}

OwnWindow::OwnWindow(Connection& x, std::string_view program, std::string_view title) : x_(x) {
  xcb_connection_t* c = x_.Get();
  const Visual& visual = x_.DrawingVisual();
  window_ = xcb_generate_id(c);
  // Values must follow the order of the mask's bits: back pixel, border pixel, event mask,
  // colormap. Border pixel and colormap are given explicitly because the defaults taken from the
  // parent fail when the visual or depth differs from the root's.
  const std::uint32_t values[] = {0, 0, XCB_EVENT_MASK_STRUCTURE_NOTIFY, visual.colormap};
  xcb_create_window(c, visual.depth, window_, x_.Root(), 0, 0, kWidth, kHeight, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, visual.id,
                    XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP,
                    values);
  const xcb_atom_t utf8 = x_.Atom("UTF8_STRING");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, x_.Atom("_NET_WM_NAME"), utf8, 8,
                      std::uint32_t(title.size()), title.data());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, utf8, 8,
                      std::uint32_t(title.size()), title.data());
  // WM_CLASS: the instance is the program's name, the class the same with a
  // capital, ASCII in every language.
  std::string klass(program);
  if (!klass.empty() && klass[0] >= 'a' && klass[0] <= 'z') klass[0] = char(klass[0] - 'a' + 'A');
  // Both strings need their terminating zero counted in the length: "torvane" gives 8 + 8 = 16
  // bytes.
  std::string wmClass = std::string(program) + '\0' + klass + '\0';
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                      std::uint32_t(wmClass.size()), wmClass.data());
  protocols_ = x_.Atom("WM_PROTOCOLS");
  deleteWindow_ = x_.Atom("WM_DELETE_WINDOW");
  // Announces that the window handles the close request itself; window managers commonly cut the
  // client's connection otherwise.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, protocols_, XCB_ATOM_ATOM, 32, 1,
                      &deleteWindow_);
  const std::uint32_t pid = std::uint32_t(::getpid());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, x_.Atom("_NET_WM_PID"),
                      XCB_ATOM_CARDINAL, 32, 1, &pid);
  const std::vector<std::uint32_t> icon = ThemeIcon(program);
  if (!icon.empty()) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, x_.Atom("_NET_WM_ICON"),
                        XCB_ATOM_CARDINAL, 32, std::uint32_t(icon.size()), icon.data());
  }
  // Mapped after the properties are set, so the window manager finds them when it first handles
  // the window.
  xcb_map_window(c, window_);
  xcb_flush(c);
}

OwnWindow::~OwnWindow() {
  if (!x_.Broken()) {
    xcb_destroy_window(x_.Get(), window_);
    xcb_flush(x_.Get());
  }
}

bool OwnWindow::IsClose(const xcb_generic_event_t& event) const {
  // Masking drops the sent-by-client bit, which such messages carry: 0xa1 becomes 0x21,
  // ClientMessage.
  if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto& m = reinterpret_cast<const xcb_client_message_event_t&>(event);
  // Other WM_PROTOCOLS messages share this type, so the first data word decides; format 32 makes
  // reading data32 valid.
  return m.window == window_ && m.type == protocols_ && m.format == 32 &&
         m.data.data32[0] == deleteWindow_;
}

}  // namespace platform::x11
