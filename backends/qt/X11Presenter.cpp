#include "backends/qt/X11Presenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::qt {

namespace {

// Whether pixels of the window's depth and visual are 32-bit words laid out
// as 0x00RRGGBB in the client's byte order: the frame's own layout.
bool FrameLayoutFits(xcb_connection_t* c, xcb_window_t window, std::uint8_t depth) {
  if (depth != 24) return false;
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
  bool bits32 = false;
  for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
    if (it.data->depth == depth) bits32 = it.data->bits_per_pixel == 32;
  }
  if (!bits32) return false;
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  if (!attributes) return false;
  const xcb_visualid_t visual = attributes->visual;
  std::free(attributes);
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
    for (auto d = xcb_screen_allowed_depths_iterator(screen.data); d.rem; xcb_depth_next(&d)) {
      for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
        if (v.data->visual_id != visual) continue;
        return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
               v.data->green_mask == 0x00ff00 && v.data->blue_mask == 0x0000ff;
      }
    }
  }
  return false;
}

xcb_rectangle_t ToX(const gfx::Rect& r) {
  return {std::int16_t(r.x), std::int16_t(r.y), std::uint16_t(r.width), std::uint16_t(r.height)};
}

}  // namespace

std::unique_ptr<X11Presenter> X11Presenter::Create(xcb_connection_t* c, xcb_window_t window) {
  if (c == nullptr || window == 0 || xcb_connection_has_error(c)) return nullptr;
  xcb_shm_query_version_reply_t* shm =
      xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
  if (!shm) return nullptr;
  std::free(shm);
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  if (!geometry) return nullptr;
  const std::uint8_t depth = geometry->depth;
  std::free(geometry);
  if (!FrameLayoutFits(c, window, depth)) return nullptr;
  return std::unique_ptr<X11Presenter>(new X11Presenter(c, window, depth));
}

X11Presenter::X11Presenter(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth)
    : connection_(connection), window_(window), depth_(depth) {
  // No exposure events for the copies: the window asks for what it lacks itself.
  gc_ = xcb_generate_id(connection_);
  const std::uint32_t copy[] = {0};
  xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, copy);
  blackGc_ = xcb_generate_id(connection_);
  const std::uint32_t black[] = {0, 0};  // foreground, graphics exposures
  xcb_create_gc(connection_, blackGc_, window_, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES,
                black);
}

X11Presenter::~X11Presenter() {
  Release();
  xcb_free_gc(connection_, gc_);
  xcb_free_gc(connection_, blackGc_);
  xcb_flush(connection_);
}

std::uint32_t X11Presenter::Send() { return xcb_get_input_focus(connection_).sequence; }

void X11Presenter::Await(std::uint32_t fence) {
  std::free(xcb_get_input_focus_reply(connection_, {fence}, nullptr));
}

void X11Presenter::Forget(std::uint32_t fence) { xcb_discard_reply(connection_, fence); }

void X11Presenter::Release() {
  // Nothing waits for the server: it reads the image before the detach below.
  ring_.Reset(*this, 0);
  if (segment_ != 0) xcb_shm_detach(connection_, segment_);
  segment_ = 0;
  if (image_ != nullptr) shmdt(image_);
  image_ = nullptr;
  if (shmId_ >= 0) shmctl(shmId_, IPC_RMID, nullptr);
  shmId_ = -1;
  size_ = {};
}

bool X11Presenter::Reserve(gfx::Size size) {
  if (image_ != nullptr && size == size_) return true;
  Release();
  // Room for a few rows at least, so that a piece of a quarter of the ring
  // holds a whole row.
  const std::size_t row_bytes = std::size_t(size.width) * 4u;
  const std::size_t frame_bytes = row_bytes * std::size_t(size.height);
  const std::size_t bytes = std::min(frame_bytes, std::max(kRingBytes, 4 * row_bytes));
  shmId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (shmId_ < 0) return false;
  void* at = shmat(shmId_, nullptr, 0);
  if (at == reinterpret_cast<void*>(-1)) {
    Release();
    return false;
  }
  image_ = static_cast<std::uint8_t*>(at);
  segment_ = xcb_generate_id(connection_);
  xcb_generic_error_t* error =
      xcb_request_check(connection_, xcb_shm_attach_checked(connection_, segment_, shmId_, 1));
  if (error != nullptr) {
    // A server on another machine, or one that may not read our memory.
    std::free(error);
    segment_ = 0;
    Release();
    return false;
  }
  // Both sides have it now: it goes away once both let go of it, also when
  // this program ends without a word.
  shmctl(shmId_, IPC_RMID, nullptr);
  shmId_ = -1;
  size_ = size;
  ring_.Reset(*this, bytes);
  untouched_ = true;
  return true;
}

bool X11Presenter::SendOverConnection(const gfx::Bitmap& frame, const gfx::Rect& part) {
  // Whole rows of the frame lie one after the other and go out as they are;
  // a narrower rectangle's rows are gathered first.
  const std::size_t row_bytes = std::size_t(part.width) * 4u;
  const std::size_t max_bytes = std::size_t(xcb_get_maximum_request_length(connection_)) * 4u;
  // A request longer than the server takes would close the connection.
  if (max_bytes < kPutImageHeaderBytes + row_bytes) return false;
  const std::size_t band_bytes = std::min(kBandBytes, max_bytes - kPutImageHeaderBytes);
  const int rows_per_band = int(std::max<std::size_t>(1, band_bytes / row_bytes));
  const bool whole_rows = part.width == frame.Width();
  for (int y = part.y; y < part.Bottom(); y += rows_per_band) {
    const int rows = std::min(rows_per_band, part.Bottom() - y);
    const std::uint32_t* data = frame.Row(y) + part.x;
    if (!whole_rows) {
      gathered_.resize(std::size_t(rows) * std::size_t(part.width));
      for (int k = 0; k < rows; ++k) {
        std::memcpy(gathered_.data() + std::size_t(k) * std::size_t(part.width),
                    frame.Row(y + k) + part.x, row_bytes);
      }
      data = gathered_.data();
    }
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, std::uint16_t(part.width),
                  std::uint16_t(rows), std::int16_t(part.x), std::int16_t(y), 0, depth_,
                  std::uint32_t(std::size_t(rows) * row_bytes),
                  reinterpret_cast<const std::uint8_t*>(data));
  }
  return true;
}

bool X11Presenter::Put(const gfx::Bitmap& frame, std::span<const gfx::Rect> rects) {
  const gfx::Rect inside = frame.Bounds();
  const bool any = !inside.Empty();
  if (any && !Reserve(frame.GetSize())) return false;
  for (const gfx::Rect& r : rects) {
    if (r.Empty()) continue;
    const gfx::Rect part = any ? gfx::Intersect(r, inside) : gfx::Rect{};
    if (part != r) {
      const xcb_rectangle_t whole = ToX(r);
      xcb_poly_fill_rectangle(connection_, window_, blackGc_, 1, &whole);
    }
    if (part.Empty()) continue;
    if (untouched_ && SendOverConnection(frame, part)) continue;
    // In pieces of at most a quarter of the ring: the server reads one
    // while the next ones are written.
    const std::size_t row_bytes = std::size_t(part.width) * 4u;
    const int piece_rows = int(std::max<std::size_t>(1, ring_.Bytes() / 4 / row_bytes));
    for (int top = part.y; top < part.Bottom(); top += piece_rows) {
      const int rows = std::min(piece_rows, part.Bottom() - top);
      const std::size_t at = ring_.Take(row_bytes * std::size_t(rows), *this);
      for (int y = 0; y < rows; ++y) {
        std::memcpy(image_ + at + std::size_t(y) * row_bytes, frame.Row(top + y) + part.x,
                    row_bytes);
      }
      xcb_shm_put_image(connection_, window_, gc_, std::uint16_t(part.width), std::uint16_t(rows),
                        0, 0, std::uint16_t(part.width), std::uint16_t(rows), std::int16_t(part.x),
                        std::int16_t(top), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_,
                        std::uint32_t(at));
      ring_.AfterRequests(*this);
    }
  }
  if (any) untouched_ = false;
  xcb_flush(connection_);
  return true;
}

}  // namespace platform::qt
