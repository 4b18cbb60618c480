/*
 * Draws a frame-rate readout in the lower left corner of a private copy of the frame, leaving the
 * caller's bitmap untouched. Compose carries the changed rectangles into that copy, updates the
 * rate about once a second, then paints the box and text on top. The copy persists between calls,
 * so every frame's changes must pass through Compose or stale pixels remain. The region to present
 * comes back in show.
 */
#include "shell/FrameRateOverlay.h"

#include <array>
#include <cstdio>

#include "gfx/Raster.h"

namespace shell {

namespace {

// A small bitmap font of our own: 5 × 7 cells, one row a number, the
// leftmost column in bit 4.
struct Glyph {
  char ch;
  std::array<std::uint8_t, 7> rows;
};

// clang-format off
constexpr std::array<Glyph, 15> kFont{{
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
}};
// clang-format on

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kPixel = 2;     // each font pixel is this many screen pixels square
constexpr int kAdvance = 6;   // font pixels from one character to the next
constexpr int kPadding = 4;   // screen pixels around the text
constexpr int kMargin = 8;    // screen pixels from the frame's edges
constexpr int kMaxChars = 9;  // "999.9 FPS"
constexpr std::uint32_t kMeasureMs = 1000;

constexpr gfx::ColorRef kBoxColour = gfx::ColorRef::FromRgb(0, 0, 0);
constexpr gfx::ColorRef kTextColour = gfx::ColorRef::FromRgb(255, 255, 255);

const Glyph* Find(char ch) {
  for (const Glyph& g : kFont) {
    if (g.ch == ch) return &g;
  }
  return nullptr;  // a blank
}

void FillRect(gfx::Bitmap& bitmap, const gfx::Rect& r, gfx::ColorRef c) {
  for (int y = r.y; y < r.Bottom(); ++y) {
    for (int x = r.x; x < r.Right(); ++x) bitmap.SetPixel(x, y, c);
  }
}

}  // namespace

gfx::Rect FrameRateOverlay::Box(gfx::Size frame) {
  // The last character needs no gap after it, hence the - 1: 8 + (9 * 6 - 1) * 2 = 114 pixels
  // wide, and 8 + 7 * 2 = 22 high.
  const int width = 2 * kPadding + (kMaxChars * kAdvance - 1) * kPixel;
  const int height = 2 * kPadding + kGlyphHeight * kPixel;
  // A frame smaller than 130 × 38 gets an empty box, and Compose then draws no text. In a 640 ×
  // 480 frame the box is {8, 450, 114, 22}.
  if (frame.width < width + 2 * kMargin || frame.height < height + 2 * kMargin) return {};
  return {kMargin, frame.height - kMargin - height, width, height};
}

std::string FrameRateOverlay::Text() const {
  if (tenthsPerSecond_ < 0) return "-- FPS";
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d FPS", tenthsPerSecond_ / 10, tenthsPerSecond_ % 10);
  return text;
}

const gfx::Bitmap& FrameRateOverlay::Compose(const gfx::Bitmap& frame, const gfx::Region& changed,
                                             std::uint32_t nowMs, gfx::Region& show) {
  show.SetBounds(frame.Bounds());
  const gfx::Rect box = Box(frame.GetSize());
  if (shown_.GetSize() != frame.GetSize()) {
    shown_ = frame;
    show.AddWhole();
  } else {
    for (const gfx::Rect& r : changed.Rects()) {
      gfx::Blit(shown_, {r.x, r.y}, frame, r, gfx::RasterOp::Copy);
      show.Add(r);
    }
  }

  // The rate over whole seconds of frames (tick differences wrap as the tick does).
  if (!started_) {
    // The first frame only opens the window and is not counted, so the count equals the intervals
    // between frames.
    started_ = true;
    windowStart_ = nowMs;
  } else {
    ++framesInWindow_;
    const std::uint32_t elapsed = nowMs - windowStart_;
    if (elapsed >= kMeasureMs) {
      // Tenths of a frame per second, rounded down: 30 frames in 1001 ms give 299, shown as 29.9.
      // The cap at 9999 keeps the text within kMaxChars.
      const std::uint64_t tenths = std::uint64_t(framesInWindow_) * 10000 / elapsed;
      tenthsPerSecond_ = tenths > 9999 ? 9999 : int(tenths);
      framesInWindow_ = 0;
      windowStart_ = nowMs;
    }
  }

  if (box.Empty()) return shown_;
  // Repainted on every call: the copying above may have overwritten part of the box, and the
  // previous text has to be erased.
  FillRect(shown_, box, kBoxColour);
  const std::string text = Text();
  int left = box.x + kPadding;
  for (const char ch : text) {
    if (const Glyph* g = Find(ch)) {
      for (int row = 0; row < kGlyphHeight; ++row) {
        for (int col = 0; col < kGlyphWidth; ++col) {
          // Column 0 tests bit 4, so a row of 0x10 lights just the leftmost font pixel.
          if ((g->rows[std::size_t(row)] >> (kGlyphWidth - 1 - col) & 1) == 0) continue;
          FillRect(shown_, {left + col * kPixel, box.y + kPadding + row * kPixel, kPixel, kPixel},
                   kTextColour);
        }
      }
    }
    left += kAdvance * kPixel;
  }
  show.Add(box);
  return shown_;
}

}  // namespace shell
