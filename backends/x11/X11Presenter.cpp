#include "backends/x11/X11Presenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::x11 {

namespace {

xcb_rectangle_t ToX(const gfx::Rect& r) {
  return {std::int16_t(r.x), std::int16_t(r.y), std::uint16_t(r.width), std::uint16_t(r.height)};
}

// The table that turns a frame channel's 8 bits into the bits of a mask.
void ChannelTable(std::uint32_t mask, std::uint32_t (&table)[256]) {
  if (mask == 0) return;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  const std::uint32_t max = mask >> shift;  // all ones: 31, 63, 255, 1023
  for (std::uint32_t v = 0; v < 256; ++v) table[v] = ((v * max + 127) / 255) << shift;
}

}  // namespace

std::unique_ptr<X11Presenter> X11Presenter::Create(xcb_connection_t* c, xcb_window_t window,
                                                   const Visual& visual) {
  if (c == nullptr || window == 0 || xcb_connection_has_error(c)) return nullptr;
  if (!visual.trueColor || (visual.bitsPerPixel != 32 && visual.bitsPerPixel != 16)) {
    return nullptr;
  }
  // A request of an extension the server lacks would close the connection.
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
  bool shared = extension != nullptr && extension->present;
  if (shared) {
    xcb_shm_query_version_reply_t* shm =
        xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
    shared = shm != nullptr;
    std::free(shm);
  }
  return std::unique_ptr<X11Presenter>(new X11Presenter(c, window, visual, shared));
}

X11Presenter::X11Presenter(xcb_connection_t* connection, xcb_window_t window, const Visual& visual,
                           bool shm)
    : connection_(connection),
      window_(window),
      depth_(visual.depth),
      shm_(shm),
      convert_(!visual.FrameLayout()),
      bytesPerPixel_(visual.bitsPerPixel / 8),
      scanlineBytes_(std::max<std::size_t>(1, visual.scanlinePad / 8)) {
  if (convert_) {
    ChannelTable(visual.redMask, red_);
    ChannelTable(visual.greenMask, green_);
    ChannelTable(visual.blueMask, blue_);
  }
  // No exposure events for the copies: the window asks for what it lacks itself.
  gc_ = xcb_generate_id(connection_);
  const std::uint32_t copy[] = {0};
  xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, copy);
  blackGc_ = xcb_generate_id(connection_);
  const std::uint32_t black[] = {0, 0};  // foreground, graphics exposures
  xcb_create_gc(connection_, blackGc_, window_, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES,
                black);
  fillGc_ = xcb_generate_id(connection_);
  xcb_create_gc(connection_, fillGc_, window_, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES,
                black);
}

X11Presenter::~X11Presenter() {
  Release();
  xcb_free_gc(connection_, gc_);
  xcb_free_gc(connection_, blackGc_);
  xcb_free_gc(connection_, fillGc_);
  xcb_flush(connection_);
}

std::size_t X11Presenter::RowBytes(int width) const {
  const std::size_t bytes = std::size_t(width) * std::size_t(bytesPerPixel_);
  return (bytes + scanlineBytes_ - 1) / scanlineBytes_ * scanlineBytes_;
}

std::uint32_t X11Presenter::WindowPixel(std::uint32_t p) const {
  if (!convert_) return p & 0xffffffu;
  return red_[(p >> 16) & 0xffu] | green_[(p >> 8) & 0xffu] | blue_[p & 0xffu];
}

void X11Presenter::WriteRow(std::uint8_t* to, const std::uint32_t* from, int width) const {
  if (!convert_) {
    std::memcpy(to, from, std::size_t(width) * 4u);
    return;
  }
  auto pixel = [this](std::uint32_t p) { return WindowPixel(p); };
  if (bytesPerPixel_ == 4) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = pixel(from[x]);
      std::memcpy(to + std::size_t(x) * 4u, &v, 4);
    }
  } else {
    for (int x = 0; x < width; ++x) {
      const std::uint16_t v = std::uint16_t(pixel(from[x]));
      std::memcpy(to + std::size_t(x) * 2u, &v, 2);
    }
  }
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
  const std::size_t row_bytes = RowBytes(size.width);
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
  // a narrower rectangle's rows, or rows to convert, are gathered first.
  const std::size_t row_bytes = RowBytes(part.width);
  const std::size_t max_bytes = std::size_t(xcb_get_maximum_request_length(connection_)) * 4u;
  // A request longer than the server takes would close the connection.
  if (max_bytes < kPutImageHeaderBytes + row_bytes) return false;
  const std::size_t band_bytes = std::min(kBandBytes, max_bytes - kPutImageHeaderBytes);
  const int rows_per_band = int(std::max<std::size_t>(1, band_bytes / row_bytes));
  const bool as_they_are = !convert_ && part.width == frame.Width();
  for (int y = part.y; y < part.Bottom(); y += rows_per_band) {
    const int rows = std::min(rows_per_band, part.Bottom() - y);
    const std::uint8_t* data = reinterpret_cast<const std::uint8_t*>(frame.Row(y) + part.x);
    if (!as_they_are) {
      gathered_.resize(std::size_t(rows) * row_bytes);
      for (int k = 0; k < rows; ++k) {
        WriteRow(gathered_.data() + std::size_t(k) * row_bytes, frame.Row(y + k) + part.x,
                 part.width);
      }
      data = gathered_.data();
    }
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, std::uint16_t(part.width),
                  std::uint16_t(rows), std::int16_t(part.x), std::int16_t(y), 0, depth_,
                  std::uint32_t(std::size_t(rows) * row_bytes), data);
  }
  return true;
}

bool X11Presenter::PutImage(const gfx::Bitmap& frame, const gfx::Rect& part) {
  if ((untouched_ || !shm_) && SendOverConnection(frame, part)) return true;
  if (!shm_) return false;
  // In pieces of at most a quarter of the ring: the server reads one
  // while the next ones are written.
  const std::size_t row_bytes = RowBytes(part.width);
  const int piece_rows = int(std::max<std::size_t>(1, ring_.Bytes() / 4 / row_bytes));
  for (int top = part.y; top < part.Bottom(); top += piece_rows) {
    const int rows = std::min(piece_rows, part.Bottom() - top);
    const std::size_t at = ring_.Take(row_bytes * std::size_t(rows), *this);
    for (int y = 0; y < rows; ++y) {
      WriteRow(image_ + at + std::size_t(y) * row_bytes, frame.Row(top + y) + part.x, part.width);
    }
    xcb_shm_put_image(connection_, window_, gc_, std::uint16_t(part.width), std::uint16_t(rows), 0,
                      0, std::uint16_t(part.width), std::uint16_t(rows), std::int16_t(part.x),
                      std::int16_t(top), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_,
                      std::uint32_t(at));
    ring_.AfterRequests(*this);
  }
  return true;
}

bool X11Presenter::PutMostlyFlat(const gfx::Bitmap& frame, const gfx::Rect& part) {
  // The flat colour: the commonest of a few samples spread over the part.
  constexpr int kSamples = 5;
  std::uint32_t samples[kSamples * kSamples];
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const int x = part.x + (2 * (i % kSamples) + 1) * part.width / (2 * kSamples);
    const int y = part.y + (2 * (i / kSamples) + 1) * part.height / (2 * kSamples);
    samples[i] = frame.Row(y)[x];
  }
  std::uint32_t flat = samples[0];
  long most = 0;
  for (const std::uint32_t candidate : samples) {
    const long n = std::count(std::begin(samples), std::end(samples), candidate);
    if (n > most) {
      most = n;
      flat = candidate;
    }
  }
  fills_.clear();
  differs_.resize(std::size_t(part.width));
  for (int top = part.y; top < part.Bottom(); top += kFlatBandRows) {
    const int rows = std::min(kFlatBandRows, part.Bottom() - top);
    std::fill(differs_.begin(), differs_.end(), std::uint8_t{0});
    for (int y = top; y < top + rows; ++y) {
      const std::uint32_t* row = frame.Row(y) + part.x;
      for (int x = 0; x < part.width; ++x) differs_[std::size_t(x)] |= row[x] != flat ? 1 : 0;
    }
    // Runs of the flat colour at least kFlatMinRun long (or at an edge) are
    // filled; everything between them goes as one image.
    int image_from = -1;  // the first column of the pending image, -1 when none
    for (int x = 0; x < part.width;) {
      if (differs_[std::size_t(x)]) {
        if (image_from < 0) image_from = x;
        ++x;
        continue;
      }
      int end = x;
      while (end < part.width && !differs_[std::size_t(end)]) ++end;
      const bool at_edge = x == 0 || end == part.width;
      if (end - x >= kFlatMinRun || at_edge) {
        if (image_from >= 0) {
          if (!PutImage(frame, {part.x + image_from, top, x - image_from, rows})) return false;
          image_from = -1;
        }
        fills_.push_back(ToX({part.x + x, top, end - x, rows}));
      } else if (image_from < 0) {
        image_from = x;
      }
      x = end;
    }
    if (image_from >= 0 &&
        !PutImage(frame, {part.x + image_from, top, part.width - image_from, rows})) {
      return false;
    }
  }
  if (!fills_.empty()) {
    const std::uint32_t pixel = WindowPixel(flat);
    xcb_change_gc(connection_, fillGc_, XCB_GC_FOREGROUND, &pixel);
    // Each rectangle is 8 bytes of a request the server takes whole.
    const std::size_t max_rects =
        (std::size_t(xcb_get_maximum_request_length(connection_)) * 4u - 12u) / 8u;
    for (std::size_t i = 0; i < fills_.size(); i += max_rects) {
      const std::size_t n = std::min(max_rects, fills_.size() - i);
      xcb_poly_fill_rectangle(connection_, window_, fillGc_, std::uint32_t(n), fills_.data() + i);
    }
  }
  return true;
}

bool X11Presenter::Put(const gfx::Bitmap& frame, std::span<const gfx::Rect> rects) {
  const gfx::Rect inside = frame.Bounds();
  const bool any = !inside.Empty();
  // Without shared memory every put goes over the connection.
  if (any && shm_ && !Reserve(frame.GetSize())) shm_ = false;
  const std::int64_t frame_area = std::int64_t(inside.width) * inside.height;
  for (const gfx::Rect& r : rects) {
    if (r.Empty()) continue;
    const gfx::Rect part = any ? gfx::Intersect(r, inside) : gfx::Rect{};
    if (part != r) {
      const xcb_rectangle_t whole = ToX(r);
      xcb_poly_fill_rectangle(connection_, window_, blackGc_, 1, &whole);
    }
    if (part.Empty()) continue;
    const bool large = std::int64_t(part.width) * part.height * kFlatShareOfFrame >= frame_area;
    if (!(large ? PutMostlyFlat(frame, part) : PutImage(frame, part))) return false;
  }
  if (any) untouched_ = false;
  xcb_flush(connection_);
  return true;
}

}  // namespace platform::x11
