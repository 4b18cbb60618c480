// The state of one slide show: the screen-sized back buffer, the slide
// pictures, the current slide's place and transitions, and the clocks, in
// one record.
//
// Every slide goes round the same cycle of phases:
//   ShowPhase     a show transition reveals it, 160 steps;
//   DisplayPhase  it stays for Delay seconds;
//   HidePhase     a hide transition takes it away, 160 steps;
//   PausePhase    the screen stays black for one second;
// then the next slide (in index order, 14 wrapping to 0) takes a new random
// place and two new random transition kinds.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/Bitmap.h"
#include "gfx/Region.h"

namespace slideshow {

// Size of every slide picture.
inline constexpr int kSlideWidth = 640;
inline constexpr int kSlideHeight = 480;
// SlideTable: entries 0 .. kSlideCount − 1 are the slides, kBlankSlide the
// all-black picture the band hides copy.
inline constexpr int kSlideCount = 15;
inline constexpr int kBlankSlide = 15;
inline constexpr int kSlideTableSize = 16;
// Steps of every transition; a step s draws the whole state at s = 1 .. 160.
inline constexpr int kTransitionSteps = 160;
// Transition kinds 0 .. 19.
inline constexpr int kTransitionKinds = 20;

// Kept in 16 bits, as the other fields of the scene.
enum class SlidePhase : std::int16_t {
  ShowPhase = 0,
  DisplayPhase = 1,
  HidePhase = 2,
  PausePhase = 3,
};

// The phase after p when a transition has run its last step.
constexpr SlidePhase NextPhase(SlidePhase p) {
  return SlidePhase(std::int16_t(std::int16_t(p) + 1));
}

struct SlideScene {
  std::int32_t ScreenWidth = 0;
  std::int32_t ScreenHeight = 0;
  // The whole screen; black outside the current slide's area.
  gfx::Bitmap BackBuffer;
  // The pictures, owned by the art or the SlidePictures the content was made
  // with: an entry is set right before a step first draws from it, and
  // emptied again once its slide has gone from the screen (null otherwise).
  std::array<const gfx::Bitmap*, kSlideTableSize> SlideTable{};
  std::int16_t SlideX = 0;  // top-left of the slide in BackBuffer
  std::int16_t SlideY = 0;
  std::int16_t ActiveKind = 0;  // the kind the running transition draws
  std::int16_t HideKind = 0;    // the kind that will hide the current slide
  std::int16_t DrawSlide = 0;   // what show and band-hide steps copy: the slide, or kBlankSlide
  std::int16_t ShownSlide = 0;  // the slide on screen; what shrinking hides draw
  SlidePhase Phase = SlidePhase::ShowPhase;
  std::int16_t TransitionStep = 0;  // 1 .. 160 while a transition runs, 0 between
  std::int32_t PacingCounter = 0;   // 0 or 1: the next call is a timed step (0) or a clock step (1)
  std::uint32_t FrameTick = 0;      // tick of the current frame step
  std::uint32_t LastFrameTick = 0;  // tick of the last frame step carried out
  std::uint32_t PhaseTickNow = 0;   // the phase clock's current and previous readings
  std::uint32_t PhaseTickLast = 0;
  std::int32_t PhaseElapsedMs = 0;  // time spent in DisplayPhase or PausePhase so far

  // The part of BackBuffer the transitions have drawn into since its last
  // black fill. Together with the slide's area it bounds every pixel that may
  // not be black, so the black fill clears only that much and its cost does
  // not grow with the screen. Anything else that draws into BackBuffer must
  // stay inside the slide's area or widen this rectangle.
  gfx::Rect inked;
  // What the steps drew into BackBuffer since the last present: the pixels
  // that present may have changed. Bounded by BackBuffer.
  gfx::Region drawn;
};

}  // namespace slideshow
