// The frame-rate counter is drawn over a copy: the content's frame stays as
// it was, every pixel outside the counter's box shows the frame's own, and
// the counter says the frames of the last measured second.
#include "shell/FrameRateOverlay.h"

#include <gtest/gtest.h>

namespace {

using shell::FrameRateOverlay;

// A frame whose every pixel differs from its neighbours.
gfx::Bitmap Pattern(int width, int height, std::uint32_t seed) {
  gfx::Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.SetPixel(x, y,
                 gfx::ColorRef::FromStored((std::uint32_t(x * 7 + y * 131) + seed) & 0xFFFFFF));
    }
  }
  return b;
}

bool Inside(const gfx::Rect& r, int x, int y) {
  return x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom();
}

TEST(FrameRateOverlay, LeavesTheFrameAloneAndShowsItOutsideTheBox) {
  FrameRateOverlay fps;
  gfx::Bitmap frame = Pattern(320, 200, 0);
  gfx::Region changed(frame.Bounds());
  gfx::Region show;
  const gfx::Rect box = FrameRateOverlay::Box(frame.GetSize());
  ASSERT_FALSE(box.Empty());
  for (std::uint32_t step = 0; step < 3; ++step) {
    // Each frame changes one band; the copy must follow exactly there.
    const gfx::Rect band{0, int(step) * 60, 320, 70};
    const gfx::Bitmap next = Pattern(320, 200, step + 1);
    for (int y = band.y; y < band.Bottom(); ++y) {
      for (int x = 0; x < 320; ++x) frame.SetPixel(x, y, next.GetPixel(x, y));
    }
    changed.Clear();
    changed.Add(band);
    const gfx::Bitmap before = frame;
    const gfx::Bitmap& shown = fps.Compose(frame, changed, 1000 + step * 400, show);
    EXPECT_EQ(frame, before) << "the frame was written";
    int differing = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (Inside(box, x, y)) {
          differing += shown.GetPixel(x, y) != frame.GetPixel(x, y);
        } else {
          ASSERT_EQ(shown.GetPixel(x, y), frame.GetPixel(x, y))
              << x << "," << y << " step " << step;
        }
      }
    }
    EXPECT_GT(differing, 0) << "no counter drawn";
    // What is shown again: the changed band (the whole frame the first time) and the box.
    const auto& rects = show.Rects();
    EXPECT_NE(std::find(rects.begin(), rects.end(), box), rects.end());
    if (step > 0) {
      EXPECT_NE(std::find(rects.begin(), rects.end(), gfx::Intersect(band, frame.Bounds())),
                rects.end());
    }
  }
}

TEST(FrameRateOverlay, CountsTheFramesOfEachSecond) {
  struct Case {
    std::uint32_t start;
    int frames;
    std::uint32_t interval;  // ms between frames
    const char* text;
  } cases[] = {
      {0, 1, 16, "-- FPS"},     // not a second yet
      {0, 70, 16, "62.5 FPS"},  // 63 frames after the first in 1008 ms
      {0, 12, 100, "10.0 FPS"},
      {0xFFFFFF00u, 12, 100, "10.0 FPS"},  // across the tick's wrap
  };
  for (const Case& c : cases) {
    FrameRateOverlay fps;
    gfx::Bitmap frame(200, 100);
    gfx::Region changed(frame.Bounds()), show;
    for (int i = 0; i < c.frames; ++i) {
      fps.Compose(frame, changed, c.start + std::uint32_t(i) * c.interval, show);
    }
    EXPECT_EQ(fps.Text(), c.text) << c.frames << " frames every " << c.interval << " ms";
  }
}

TEST(FrameRateOverlay, NoBoxWhereTheFrameIsTooSmall) {
  EXPECT_TRUE(FrameRateOverlay::Box({100, 30}).Empty());
  FrameRateOverlay fps;
  const gfx::Bitmap frame = Pattern(100, 30, 5);
  gfx::Region changed(frame.Bounds()), show;
  changed.AddWhole();
  EXPECT_EQ(fps.Compose(frame, changed, 0, show), frame);
}

}  // namespace
