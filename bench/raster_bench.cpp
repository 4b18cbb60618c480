// Speed of the raster core's hot paths: the per-frame sprite and shadow
// draws, the full-screen present and the two stretches (picture to screen at
// a background switch, screen to preview every preview tick), and the
// checksum the capture tool takes of every presented frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "gfx/Bitmap.h"
#include "gfx/Checksum.h"
#include "gfx/Raster.h"
#include "gfx/SpriteSheet.h"

namespace {

gfx::Bitmap Pattern(int w, int h) {
  gfx::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.SetPixel(
          x, y,
          gfx::ColorRef::FromRgb(std::uint8_t(x * 3), std::uint8_t(y * 5), std::uint8_t(x ^ y)));
  return b;
}

void BM_MaskedDraw64(benchmark::State& state) {
  gfx::SpriteSheet sheet = gfx::SpriteSheet::Blank(64, 64, 12);
  sheet.colors = Pattern(sheet.colors.Width(), sheet.colors.Height());
  for (int y = 0; y < sheet.mask.Height(); ++y)
    for (int x = 0; x < sheet.mask.Width(); ++x) {
      const int dx = x % 64 - 32, dy = y % 64 - 32;
      sheet.mask.Set(x, y, dx * dx + dy * dy > 28 * 28);  // a round figure
    }
  gfx::Bitmap back(1920, 1080, gfx::ColorRef::FromRgb(10, 20, 30));
  int i = 0;
  for (auto _ : state) {
    gfx::DrawSheetImage(back, {700, 500}, sheet, i);
    i = (i + 1) % 12;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 64 * 64);
}
BENCHMARK(BM_MaskedDraw64);

void BM_FullCopy1920x1080(benchmark::State& state) {
  const gfx::Bitmap back = Pattern(1920, 1080);
  gfx::Bitmap window(1920, 1080);
  for (auto _ : state) {
    gfx::Blit(window, {0, 0}, back, gfx::RasterOp::Copy);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 4);
}
BENCHMARK(BM_FullCopy1920x1080);

// The shadow of one walker: the mask and-ed (one-bit source), then the tile or-ed.
void BM_ShadowAndOr64x21(benchmark::State& state) {
  gfx::MaskBitmap mask(64, 21);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 64; ++x) {
      const int dx = 2 * x + 1 - 64, dy = 2 * y + 1 - 21;
      mask.Set(x, y, dx * dx * 21 * 21 + dy * dy * 64 * 64 > 64 * 64 * 21 * 21);
    }
  const gfx::Bitmap tile = Pattern(64, 21);
  gfx::Bitmap back = Pattern(1920, 1080);
  for (auto _ : state) {
    gfx::BlitMono(back, {900, 600}, mask, gfx::ColorRef::FromRgb(255, 255, 255), gfx::ColorRef(),
                  gfx::RasterOp::And);
    gfx::Blit(back, {900, 600}, tile, gfx::RasterOp::Or);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 64 * 21);
}
BENCHMARK(BM_ShadowAndOr64x21);

// The same with two colour sources, as a platform that keeps the mask as colour would.
void BM_ShadowAndOrColour64x21(benchmark::State& state) {
  const gfx::Bitmap and_src = Pattern(64, 21);
  const gfx::Bitmap or_src = Pattern(64, 21);
  gfx::Bitmap back = Pattern(1920, 1080);
  for (auto _ : state) {
    gfx::Blit(back, {900, 600}, and_src, gfx::RasterOp::And);
    gfx::Blit(back, {900, 600}, or_src, gfx::RasterOp::Or);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 64 * 21);
}
BENCHMARK(BM_ShadowAndOrColour64x21);

void BM_Stretch640x480To1920x1080(benchmark::State& state) {
  const gfx::Bitmap picture = Pattern(640, 480);
  gfx::Bitmap screen(1920, 1080);
  for (auto _ : state) {
    gfx::StretchNearest(screen, screen.Bounds(), picture);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_Stretch640x480To1920x1080);

// The capture tool's checksum of a whole 1920 × 1080 frame (6 MB of R, G, B).
void BM_RgbCrc32Frame1920x1080(benchmark::State& state) {
  const gfx::Bitmap frame = Pattern(1920, 1080);
  for (auto _ : state) benchmark::DoNotOptimize(gfx::RgbCrc32(frame));
  state.SetBytesProcessed(state.iterations() * 1920 * 1080 * 3);
}
BENCHMARK(BM_RgbCrc32Frame1920x1080);

void BM_Stretch1920x1080To320x240(benchmark::State& state) {
  const gfx::Bitmap screen = Pattern(1920, 1080);
  gfx::Bitmap preview(320, 240);
  for (auto _ : state) {
    gfx::StretchNearest(preview, preview.Bounds(), screen);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 320 * 240);
}
BENCHMARK(BM_Stretch1920x1080To320x240);

}  // namespace
