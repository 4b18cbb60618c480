/*
 * Paints the test slides pixel by pixel once, and moves a content along a simulated clock. Every
 * harness shares that one set of art, so tests can compare picture addresses. Build comes first;
 * Call then advances the clock before it renders, and RunUntilPhase repeats Call until the wanted
 * phase comes.
 */
#include "slideshow/tests/Harness.h"

#include <cctype>

namespace slideshow::testing {

namespace {

SlideArt MakeTestArt() {
  SlideArt art;
  for (int k = 0; k < kSlideCount; ++k) {
    gfx::Bitmap& slide = art.pictures[std::size_t(k)];
    slide = gfx::Bitmap(kSlideWidth, kSlideHeight);
    for (int y = 0; y < kSlideHeight; ++y) {
      std::uint32_t* row = slide.Row(y);
      for (int x = 0; x < kSlideWidth; ++x) row[x] = SlidePixel(k, x, y).ToNative();
    }
  }
  art.pictures[kBlankSlide] = gfx::Bitmap(kSlideWidth, kSlideHeight);
  return art;
}

}  // namespace

const SlideArt& TestArt() {
  static const SlideArt art = MakeTestArt();
  return art;
}

Harness::Harness(gfx::Size screen, std::uint32_t seed)
    : services(screen),
      random(seed),
      content(TestArt(), shell::ContentEnv{services, random, running, preview}) {}

void Harness::Build(std::int32_t delay) {
  content.SetSettings({.Delay = delay});
  content.BuildScene();
}

void Harness::BindAllSlides() {
  for (std::size_t k = 0; k < kSlideTableSize; ++k) scene().SlideTable[k] = &TestArt().pictures[k];
}

void Harness::Call(std::uint32_t ms) {
  services.now += ms;
  content.RenderFrame();
}

bool Harness::RunUntilPhase(SlidePhase phase, std::uint32_t ms, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (scene().Phase == phase) return true;
    Call(ms);
  }
  // The loop tests the phase before each call, so the outcome of the last call is looked at here.
  return scene().Phase == phase;
}

}  // namespace slideshow::testing
