/*
 * Opens the link to an X server and answers questions about its screen, windows, monitors and
 * pointer. Open checks the display and the screen number before a Connection exists, and the
 * constructor then settles the drawing visual once for the object's life. Most queries send a
 * request and block for its reply, and a missing reply becomes an empty optional or a fallback
 * value. WatchScreen has to run before IsScreenChange can recognise RandR events, because it
 * stores the event base they are compared with.
 */
#include "backends/x11/Connection.h"

#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>

namespace platform::x11 {

namespace {

// A reply that frees itself.
template <typename T>
struct Reply {
  // Owned: xcb allocates replies with malloc, so free releases them, not delete. Null when the
  // request failed, hence the bool test before any use.
  T* p = nullptr;
  explicit Reply(T* reply) : p(reply) {}
  ~Reply() { std::free(p); }
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  T* operator->() const { return p; }
  explicit operator bool() const { return p != nullptr; }
};

}  // namespace

// An empty display string counts as none given, so DISPLAY is consulted for it too. On every
// failure the connection is closed here and `why` is filled; on success `why` is left as it was.
std::unique_ptr<Connection> Connection::Open(const char* display, std::string& why) {
  const char* name = display && *display ? display : std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    why =
        "no display to show on (DISPLAY is not set). Run it from a desktop session or a "
        "screen-saver host, or name an X display with -display DPY; --help lists the options.";
    return nullptr;
  }
  int screen_number = 0;
  xcb_connection_t* c = xcb_connect(name, &screen_number);
  // xcb_connect reports failure through an object in an error state, and that object still has to
  // be released with xcb_disconnect.
  if (c == nullptr || xcb_connection_has_error(c)) {
    if (c) xcb_disconnect(c);
    why = std::string("cannot open the display '") + name + "'";
    return nullptr;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  // Screens are reached by stepping: for ":0.1" screen_number is 1 and one step is taken. If the
  // number is too high, rem reaches 0 and the loop stops there.
  for (int i = 0; it.rem > 0 && i < screen_number; ++i) xcb_screen_next(&it);
  if (it.rem == 0) {
    xcb_disconnect(c);
    why = std::string("the display '") + name + "' has no such screen";
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Connection>(new Connection(c, it.data));
}

Connection::Connection(xcb_connection_t* c, const xcb_screen_t* screen) : c_(c), screen_(screen) {
  ChooseVisual();
}

// Server objects are freed while the connection still stands, so the disconnect comes last. The
// default colormap belongs to the screen and is left alone; only one made by ChooseVisual is
// freed.
Connection::~Connection() {
  if (blankCursor_ != 0) xcb_free_cursor(c_, blankCursor_);
  if (visual_.colormap != 0 && visual_.colormap != screen_->default_colormap) {
    xcb_free_colormap(c_, visual_.colormap);
  }
  xcb_disconnect(c_);
}

// Picks the visual in order of preference: the root's if it has the frame layout, then the first
// listed one that has it, then the root's whatever its layout. In that last case FrameLayout()
// stays false, which callers can test.
void Connection::ChooseVisual() {
  const xcb_setup_t* setup = xcb_get_setup(c_);
  auto describe = [&](const xcb_visualtype_t& v, std::uint8_t depth) {
    Visual out;
    out.id = v.visual_id;
    out.depth = depth;
    out.redMask = v.red_mask;
    out.greenMask = v.green_mask;
    out.blueMask = v.blue_mask;
    out.trueColor = v._class == XCB_VISUAL_CLASS_TRUE_COLOR;
    // Bits per pixel belong to the depth, not the visual: depth 24 is commonly stored in 32 bits.
    // Without a matching format bitsPerPixel stays 0 and FrameLayout() fails.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
      if (f.data->depth == depth) {
        out.bitsPerPixel = f.data->bits_per_pixel;
        out.scanlinePad = f.data->scanline_pad;
      }
    }
    // Pixels in the server's byte order: only where it is the client's
    // (little-endian here) are words the same bytes on both sides.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) out.trueColor = false;
    return out;
  };
  std::optional<Visual> root, frame;
  for (auto d = xcb_screen_allowed_depths_iterator(screen_); d.rem; xcb_depth_next(&d)) {
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
      const Visual candidate = describe(*v.data, d.data->depth);
      if (v.data->visual_id == screen_->root_visual) root = candidate;
      if (!frame && candidate.FrameLayout()) frame = candidate;
    }
  }
  if (root && root->FrameLayout()) {
    visual_ = *root;
    visual_.colormap = screen_->default_colormap;
  } else if (frame) {
    // Windows of another visual than the root's need a colormap of theirs.
    visual_ = *frame;
    visual_.colormap = xcb_generate_id(c_);
    xcb_create_colormap(c_, XCB_COLORMAP_ALLOC_NONE, visual_.colormap, screen_->root, visual_.id);
  } else if (root) {
    visual_ = *root;
    visual_.colormap = screen_->default_colormap;
  }
}

xcb_atom_t Connection::Atom(std::string_view name) {
  // The 0 means "not only if it exists": the server creates an unknown name, so XCB_ATOM_NONE
  // comes back only when the request fails.
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c_, xcb_intern_atom(c_, 0, std::uint16_t(name.size()), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<gfx::Size> Connection::WindowSize(xcb_window_t window) {
  if (window == 0) return std::nullopt;
  xcb_generic_error_t* error = nullptr;
  Reply<xcb_get_geometry_reply_t> g(
      xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), &error));
  // The error is allocated by xcb and is ours to free; it stays null on success, which free
  // accepts.
  std::free(error);
  if (!g) return std::nullopt;
  return gfx::Size{g->width, g->height};
}

std::optional<xcb_window_t> Connection::RootOf(xcb_window_t window) {
  if (window == 0) return std::nullopt;
  xcb_generic_error_t* error = nullptr;
  Reply<xcb_get_geometry_reply_t> g(
      xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), &error));
  std::free(error);
  if (!g) return std::nullopt;
  return g->root;
}

std::optional<gfx::Rect> Connection::RectOnRoot(xcb_window_t window) {
  if (window == 0) return std::nullopt;
  xcb_generic_error_t* error = nullptr;
  Reply<xcb_get_geometry_reply_t> g(
      xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), &error));
  std::free(error);
  // A root window's geometry names itself as its root, which is how one is told apart.
  if (!g || g->root == window) return std::nullopt;
  // The geometry is relative to the parent: the origin translated to the root.
  error = nullptr;
  // Translating the window's own 0,0 adds up all its parents' offsets: a child at 10,10 in a
  // borderless top-level window at 100,50 gives 110,60.
  Reply<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(
      c_, xcb_translate_coordinates(c_, window, g->root, 0, 0), &error));
  std::free(error);
  const int x = t ? t->dst_x : 0;
  const int y = t ? t->dst_y : 0;
  return gfx::Rect{x, y, g->width, g->height};
}

std::vector<gfx::Rect> Connection::Monitors() {
  std::vector<gfx::Rect> rects;
  // A request of an extension the server lacks would close the connection.
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c_, &xcb_randr_id);
  // Stays null when RandR is absent, which makes the test below false and leads to the
  // whole-screen fallback.
  Reply<xcb_randr_query_version_reply_t> version(
      randr && randr->present
          ? xcb_randr_query_version_reply(
                c_, xcb_randr_query_version(c_, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION),
                nullptr)
          : nullptr);
  // The monitors request came with RandR 1.5: 1.4 fails this test, 1.5 and 2.0 pass.
  const bool monitors = version && (version->major_version > 1 ||
                                    (version->major_version == 1 && version->minor_version >= 5));
  if (monitors) {
    // The 1 asks for active monitors only.
    Reply<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(c_, xcb_randr_get_monitors(c_, screen_->root, 1), nullptr));
    if (reply) {
      for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.p); it.rem;
           xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& m = *it.data;
        if (m.width == 0 || m.height == 0) continue;
        const gfx::Rect r{m.x, m.y, m.width, m.height};
        if (m.primary) {
          // Goes to the front while the others keep the server's order: A, B, primary becomes
          // primary, A, B.
          rects.insert(rects.begin(), r);
        } else {
          rects.push_back(r);
        }
      }
    }
  }
  // Also reached when the monitors request failed or listed only empty rectangles, so the result
  // always holds at least one rectangle.
  if (rects.empty()) {
    // The size of the connection's start may have changed since.
    const gfx::Size root =
        WindowSize(screen_->root)
            .value_or(gfx::Size{screen_->width_in_pixels, screen_->height_in_pixels});
    rects.push_back({0, 0, root.width, root.height});
  }
  return rects;
}

void Connection::WatchScreen() {
  const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  // This replaces the whole event mask this client has on the root, so any further root events
  // wanted must be added to the same value.
  xcb_change_window_attributes(c_, screen_->root, XCB_CW_EVENT_MASK, &structure);
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c_, &xcb_randr_id);
  if (randr && randr->present) {
    // The server assigns extension event codes at run time, so the base must be kept to recognise
    // them later.
    randrEvents_ = randr->first_event;
    xcb_randr_select_input(c_, screen_->root,
                           XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                               XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
  }
}

bool Connection::IsScreenChange(const xcb_generic_event_t& event) const {
  // The top bit marks events sent by another client: 0x96 and 0x16 are both a ConfigureNotify.
  const int type = event.response_type & 0x7f;
  if (type == XCB_CONFIGURE_NOTIFY) {
    return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window == screen_->root;
  }
  // The check for -1 matters: without RandR, -1 + XCB_RANDR_NOTIFY (1) would be 0, the response
  // type of X errors.
  return randrEvents_ >= 0 && (type == randrEvents_ + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
                               type == randrEvents_ + XCB_RANDR_NOTIFY);
}

gfx::Point Connection::Pointer() {
  Reply<xcb_query_pointer_reply_t> p(
      xcb_query_pointer_reply(c_, xcb_query_pointer(c_, screen_->root), nullptr));
  if (!p) return {};
  return {p->root_x, p->root_y};
}

// The cursor is kept for later calls and freed by the destructor, so callers must not free it.
xcb_cursor_t Connection::BlankCursor() {
  if (blankCursor_ != 0) return blankCursor_;
  // A cursor whose one pixel is masked out.
  const xcb_pixmap_t pixmap = xcb_generate_id(c_);
  // Cursor source and mask must be pixmaps of depth 1.
  xcb_create_pixmap(c_, 1, pixmap, screen_->root, 1, 1);
  const xcb_gcontext_t gc = xcb_generate_id(c_);
  const std::uint32_t zero = 0;
  xcb_create_gc(c_, gc, pixmap, XCB_GC_FOREGROUND, &zero);
  const xcb_rectangle_t pixel{0, 0, 1, 1};
  // A new pixmap's contents are undefined, so the pixel is cleared explicitly; a 0 in the mask
  // leaves it undrawn.
  xcb_poly_fill_rectangle(c_, pixmap, gc, 1, &pixel);
  xcb_free_gc(c_, gc);
  blankCursor_ = xcb_generate_id(c_);
  // One pixmap serves as source and mask; with the pixel masked out, the colours given have no
  // effect.
  xcb_create_cursor(c_, blankCursor_, pixmap, pixmap, 0, 0, 0, 0, 0, 0, 0, 0);
  xcb_free_pixmap(c_, pixmap);
  return blankCursor_;
}

}  // namespace platform::x11
