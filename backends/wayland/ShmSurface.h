// One Wayland surface shown from shared-memory buffers: the part of a frame
// that lies in the surface's place is copied into a buffer the compositor
// does not hold, only what changed since that buffer was last written, and
// committed with damage of the changed rectangles. A commit waits for the
// compositor's frame callback of the one before; what changes meanwhile is
// gathered and goes in the next.
//
//   ShmSurface s(shm, surface);
//   s.Resize({1920, 1080}, 1);            // after the shell's configure
//   s.Show(&frame, changedInFrame, {0, 0, 1920, 1080});
//
// Buffer pixels are XRGB8888, which is the frame's 0xAARRGGBB word read in
// the machine's (little-endian) order.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Region.h"

namespace platform::wayland {

class ShmSurface {
 public:
  ShmSurface(wl_shm* shm, wl_surface* surface);
  ~ShmSurface();
  ShmSurface(const ShmSurface&) = delete;
  ShmSurface& operator=(const ShmSurface&) = delete;

  // The buffer size in pixels and the buffer scale; drops the buffers of
  // another size and marks the whole surface changed.
  void Resize(gfx::Size pixels, int scale);
  gfx::Size Pixels() const { return size_; }
  // The frame to show (null: black) and the rectangles of it that changed,
  // in frame coordinates; `place` is where the surface lies in the frame.
  // Commits now, or once the compositor is ready for another commit.
  void Show(const gfx::Bitmap* frame, const gfx::Region& changed, gfx::Rect place);
  // The whole surface is shown anew at the next Show (another frame took
  // the place of the one shown).
  void Invalidate();
  // Whether everything shown has been committed.
  bool Settled() const { return pending_.Empty() && !wholeNext_; }
  // Buffers made, for tests and measurements.
  std::size_t BufferCount() const { return buffers_.size(); }

 private:
  struct Buffer {
    ShmSurface* owner = nullptr;
    wl_buffer* buffer = nullptr;
    std::uint32_t* pixels = nullptr;
    std::size_t bytes = 0;
    bool busy = false;        // held by the compositor
    gfx::Region stale;        // what changed since it was last written
  };
  static const wl_buffer_listener kBufferListener;
  static const wl_callback_listener kFrameListener;

  void AddChange(const gfx::Rect& r);
  void Commit();
  Buffer* FreeBuffer();
  void Write(Buffer& b);
  void Drop(Buffer& b);

  wl_shm* shm_;
  wl_surface* surface_;
  gfx::Size size_;
  int scale_ = 1;
  std::vector<Buffer*> buffers_;
  wl_callback* frameCallback_ = nullptr;
  gfx::Region pending_;  // changed, not yet committed
  bool wholeNext_ = false;  // the next Show damages the whole surface
  const gfx::Bitmap* frame_ = nullptr;
  gfx::Rect place_;
};

}  // namespace platform::wayland
