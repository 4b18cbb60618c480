#pragma once

// Copies rectangles of a frame straight to an X11 window through shared
// memory (MIT-SHM): no backing store in between, no copy into it, and no
// round trip to the X server per frame. Where the server cannot share memory
// (a display across the network) the pixels go over the connection; where
// the window's pixels are not frame pixels (a 16-bit or 30-bit true-colour
// screen) each row is converted on the way.

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "backends/x11/Connection.h"
#include "backends/x11/FencedRing.h"
#include "gfx/Bitmap.h"

namespace platform::x11 {

class X11Presenter : private FencedRing::Fences {
 public:
  // A presenter for a window made with `visual`, or nullptr where nothing
  // can be drawn: a visual that is not true colour of 16 or 32 bits a pixel.
  static std::unique_ptr<X11Presenter> Create(xcb_connection_t* connection, xcb_window_t window,
                                              const Visual& visual);
  ~X11Presenter();
  X11Presenter(const X11Presenter&) = delete;
  X11Presenter& operator=(const X11Presenter&) = delete;

  // Shows the rectangles of frame at the same places of the window (frame
  // pixel = window pixel); parts of them beyond the frame are shown black.
  // False when a rectangle could not be drawn at all: no shared image, and a
  // row longer than the server's largest request.
  bool Put(const gfx::Bitmap& frame, std::span<const gfx::Rect> rects);

 private:
  X11Presenter(xcb_connection_t* connection, xcb_window_t window, const Visual& visual,
               bool shm);
  bool Reserve(gfx::Size size);
  void Release();
  // Fences are requests whose answer comes after the server has read the
  // shared image for every put sent before them.
  std::uint32_t Send() override;
  void Await(std::uint32_t fence) override;
  void Forget(std::uint32_t fence) override;
  // False, with nothing sent, when a row is longer than the server's
  // largest request.
  bool SendOverConnection(const gfx::Bitmap& frame, const gfx::Rect& part);
  // A part of the frame as an image: over the connection or through the ring.
  bool PutImage(const gfx::Bitmap& frame, const gfx::Rect& part);
  // A large part (a whole frame: the first, a repaint, a background flooded
  // with a new colour) is mostly one colour: its runs of that colour go out
  // as filled rectangles, and only the rest as images.
  bool PutMostlyFlat(const gfx::Bitmap& frame, const gfx::Rect& part);
  // The window's pixel for a frame pixel.
  std::uint32_t WindowPixel(std::uint32_t p) const;
  // A row of `width` frame pixels as the window's pixels, at `to`.
  void WriteRow(std::uint8_t* to, const std::uint32_t* from, int width) const;
  // The bytes of a row of that many pixels in the server's image, padded.
  std::size_t RowBytes(int width) const;

  // Requests of at most this size carry pixels over the connection: large
  // enough for few requests, small enough for the server's buffers.
  static constexpr std::size_t kBandBytes = 256 * 1024;
  static constexpr std::size_t kPutImageHeaderBytes = 24;
  // The shared image: a ring of this size, or of a frame if that is smaller.
  // It holds what several frames of twenty walkers change (each of them a
  // few rectangles of some 100 × 100 pixels); a whole frame goes through it
  // in pieces, the server reading one while the next is written. Every page
  // of it is resident in both processes: at 1920 × 1080 it is an eighth of a
  // frame-sized image.
  static constexpr std::size_t kRingBytes = 1024 * 1024;
  // Parts of at least this share of the frame are looked at for runs of one
  // colour, in bands of so many rows; a run shorter than the gap is sent
  // with the image around it rather than filled.
  static constexpr int kFlatShareOfFrame = 4;  // a quarter
  static constexpr int kFlatBandRows = 16;
  static constexpr int kFlatMinRun = 32;

  xcb_connection_t* connection_;
  xcb_window_t window_;
  std::uint8_t depth_;
  bool shm_;                  // the server can read our shared memory
  bool convert_;              // window pixels are not frame pixels
  int bytesPerPixel_;         // of the window's pixels: 4, or 2
  std::size_t scanlineBytes_; // rows are padded to a multiple of this
  // A frame channel's 8 bits as the window's pixel bits, per channel.
  std::uint32_t red_[256] = {}, green_[256] = {}, blue_[256] = {};
  xcb_gcontext_t gc_ = 0;
  xcb_gcontext_t blackGc_ = 0;
  xcb_gcontext_t fillGc_ = 0;  // its foreground: the colour of the last runs filled
  // The shared image is a ring: each rectangle's rows go, packed, after the
  // last one's, and the X server reads them from there some time after Put
  // returns.
  std::uint32_t segment_ = 0;
  int shmId_ = -1;
  std::uint8_t* image_ = nullptr;
  FencedRing ring_;
  gfx::Size size_;
  // A new shared image's pages are mapped on neither side yet: writing it
  // faults every page here, and reading it every page again in the server,
  // which costs more than sending the pixels over the connection. So the
  // first put after the image is made (a whole frame, mostly) sends them
  // that way, and the ring is used from the next put on, a part at a time.
  bool untouched_ = false;
  std::vector<std::uint8_t> gathered_;  // a band of rows, gathered or converted
  std::vector<std::uint8_t> differs_;   // per column of a band: not all the flat colour
  std::vector<xcb_rectangle_t> fills_;  // the runs of the flat colour of a part
};

}  // namespace platform::x11
