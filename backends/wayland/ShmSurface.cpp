/*
 * Shows a part of a frame bitmap on one Wayland surface through shared-memory buffers that are
 * reused once the compositor releases them. Show clips the frame's changes to the surface's place
 * and records them twice: in pending_, what the surface has yet to commit, and in every buffer's
 * stale region, what that buffer has yet to be given. Commit brings one free buffer up to date,
 * damages the pending part and asks for a frame callback. While that callback is outstanding or no
 * buffer is free, changes pile up and go out together from the listeners.
 */
#include "backends/wayland/ShmSurface.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform::wayland {

namespace {
// A surface keeps at most this many buffers: one shown, one the compositor
// may still read, one being written.
constexpr std::size_t kMaxBuffers = 3;
// Beyond this many rectangles a region is kept as its extent.
constexpr std::size_t kMaxRects = 64;

// Collapsing to the extent may cover pixels that did not change; that costs only extra copying and
// damage, never a missed change.
void AddBounded(gfx::Region& region, const gfx::Rect& r) {
  region.Add(r);
  if (region.Rects().size() > kMaxRects) {
    const gfx::Rect extent = region.Extent();
    region.Clear();
    region.Add(extent);
  }
}
}  // namespace

const wl_buffer_listener ShmSurface::kBufferListener = {
    [](void* data, wl_buffer*) {
      auto* b = static_cast<Buffer*>(data);
      b->busy = false;
      // A change that found every buffer held goes now.
      if (!b->owner->pending_.Empty() && !b->owner->frameCallback_) b->owner->Commit();
    },
};

const wl_callback_listener ShmSurface::kFrameListener = {
    [](void* data, wl_callback* callback, std::uint32_t) {
      auto* self = static_cast<ShmSurface*>(data);
      wl_callback_destroy(callback);
      self->frameCallback_ = nullptr;
      if (!self->pending_.Empty()) self->Commit();
    },
};

ShmSurface::ShmSurface(wl_shm* shm, wl_surface* surface) : shm_(shm), surface_(surface) {}

ShmSurface::~ShmSurface() {
  if (frameCallback_) wl_callback_destroy(frameCallback_);
  for (Buffer* b : buffers_) Drop(*b);
}

// The pointer stays behind in buffers_, so the caller must clear the list or be going away itself.
void ShmSurface::Drop(Buffer& b) {
  if (b.buffer) wl_buffer_destroy(b.buffer);
  if (b.pixels) munmap(b.pixels, b.bytes);
  delete &b;
}

// Buffers have a fixed size, so another pixel size discards them all; a change of scale alone
// keeps them.
void ShmSurface::Resize(gfx::Size pixels, int scale) {
  if (pixels != size_) {
    for (Buffer* b : buffers_) Drop(*b);
    buffers_.clear();
  }
  size_ = pixels;
  scale_ = scale;
  wl_surface_set_buffer_scale(surface_, scale_);
  Invalidate();
}

void ShmSurface::Invalidate() {
  // The frame shown from may be gone: nothing is written until the next
  // Show, which then writes and damages everything.
  frame_ = nullptr;
  pending_.SetBounds({0, 0, size_.width, size_.height});
  pending_.Clear();
  wholeNext_ = true;
  for (Buffer* b : buffers_) {
    b->stale.SetBounds({0, 0, size_.width, size_.height});
    b->stale.AddWhole();
  }
}

void ShmSurface::AddChange(const gfx::Rect& r) {
  AddBounded(pending_, r);
  for (Buffer* b : buffers_) AddBounded(b->stale, r);
}

// The frame is kept by pointer and read at commit time, perhaps in a later event, so it must
// outlive that or be forgotten through Invalidate. A null frame paints black.
void ShmSurface::Show(const gfx::Bitmap* frame, const gfx::Region& changed, gfx::Rect place) {
  if (place != place_) {
    place_ = place;
    Invalidate();
  }
  frame_ = frame;
  if (wholeNext_) {
    pending_.AddWhole();
    wholeNext_ = false;
  }
  for (const gfx::Rect& r : changed.Rects()) {
    // From frame to surface coordinates: with place_ at x 1920, 1920 wide, a change covering x
    // 1900 to 1940 is cut to 1920 to 1940 and recorded as 0 to 20.
    const gfx::Rect part = gfx::Intersect(r, place_);
    if (!part.Empty()) AddChange({part.x - place_.x, part.y - place_.y, part.width, part.height});
  }
  if (!frameCallback_ && !pending_.Empty()) Commit();
}

ShmSurface::Buffer* ShmSurface::FreeBuffer() {
  for (Buffer* b : buffers_) {
    if (!b->busy) return b;
  }
  if (buffers_.size() >= kMaxBuffers || size_.width <= 0 || size_.height <= 0) return nullptr;
  const std::size_t stride = std::size_t(size_.width) * 4;
  const std::size_t bytes = stride * std::size_t(size_.height);
  const int fd = memfd_create("saver-frame", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  void* map = MAP_FAILED;
  if (ftruncate(fd, off_t(bytes)) == 0) {
    map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  if (map == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, std::int32_t(bytes));
  auto* b = new Buffer;
  b->owner = this;
  b->pixels = static_cast<std::uint32_t*>(map);
  b->bytes = bytes;
  b->buffer = wl_shm_pool_create_buffer(pool, 0, size_.width, size_.height, std::int32_t(stride),
                                        WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the pool's memory alive on the compositor's side, and the mapping outlasts
  // the descriptor.
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_buffer_add_listener(b->buffer, &kBufferListener, b);
  b->stale.SetBounds({0, 0, size_.width, size_.height});
  b->stale.AddWhole();
  buffers_.push_back(b);
  return b;
}

void ShmSurface::Write(Buffer& b) {
  // Each stale rectangle from the frame; black where the frame does not reach.
  for (const gfx::Rect& r : b.stale.Rects()) {
    for (int y = r.y; y < r.Bottom(); ++y) {
      std::uint32_t* to = b.pixels + std::size_t(y) * std::size_t(size_.width);
      const int fy = place_.y + y;
      int from = r.x, end = r.Right();
      if (frame_ && fy >= 0 && fy < frame_->Height()) {
        // Columns the frame covers: for a frame 3000 wide and place_.x 1920, a row from 0 to 1920
        // copies 0 to 1080 and blackens the rest.
        const int fx0 = std::max(r.x, -place_.x);
        const int fx1 = std::min(r.Right(), frame_->Width() - place_.x);
        if (fx0 < fx1) {
          std::fill(to + from, to + fx0, 0u);
          std::memcpy(to + fx0, frame_->Row(fy) + place_.x + fx0,
                      std::size_t(fx1 - fx0) * sizeof(std::uint32_t));
          from = fx1;
        }
      }
      if (from < end) std::fill(to + from, to + end, 0u);
    }
  }
  b.stale.Clear();
}

void ShmSurface::Commit() {
  Buffer* b = FreeBuffer();
  if (!b) return;  // every buffer is held: the next release commits
  // Writes all this buffer missed since its own last turn, which can be more than the damage sent
  // below.
  Write(*b);
  wl_surface_attach(surface_, b->buffer, 0, 0);
  for (const gfx::Rect& r : pending_.Rects()) {
    wl_surface_damage_buffer(surface_, r.x, r.y, r.width, r.height);
  }
  pending_.Clear();
  b->busy = true;
  // The callback request belongs to the next commit, so it has to come before it.
  frameCallback_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frameCallback_, &kFrameListener, this);
  wl_surface_commit(surface_);
}

}  // namespace platform::wayland
