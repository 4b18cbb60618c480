// The frame rate in a corner of what a saver window shows (-fps), as the
// other screen-saver hacks show theirs. It is drawn into a copy of the
// frame kept for showing, never into the content's back buffer: every pixel
// outside the counter's box is the frame's own.
//
//   FrameRateOverlay fps;
//   gfx::Region show;
//   const gfx::Bitmap& shown = fps.Compose(backBuffer, changed, system.TickCount(), show);
//   present(shown, show);   // the changed parts, and the counter's box
#pragma once

#include <cstdint>
#include <string>

#include "gfx/Bitmap.h"
#include "gfx/Region.h"

namespace shell {

class FrameRateOverlay {
 public:
  // Brings the copy up to date with frame where changed says it changed,
  // counts the frame, and draws the counter over the copy. show becomes what
  // to present of the copy: the changed rectangles and the counter's box
  // (all of it when the frame's size changed).
  const gfx::Bitmap& Compose(const gfx::Bitmap& frame, const gfx::Region& changed,
                             std::uint32_t nowMs, gfx::Region& show);

  // The counter's box in a frame of that size: the bottom-left corner; empty
  // when the frame is too small to hold it.
  static gfx::Rect Box(gfx::Size frame);

  // What the counter says: the frames of the last whole second measured,
  // "12.5 FPS" ("-- FPS" before the first second has passed).
  std::string Text() const;

 private:
  gfx::Bitmap shown_;
  std::uint32_t windowStart_ = 0;  // when the current measuring second began
  std::uint32_t framesInWindow_ = 0;
  int tenthsPerSecond_ = -1;  // the last rate, in tenths; -1 before the first
  bool started_ = false;
};

}  // namespace shell
