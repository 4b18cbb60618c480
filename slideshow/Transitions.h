// The twenty transition kinds of the slide show.
//
//   scene.ActiveKind = 5;
//   scene.TransitionStep = 0;
//   for (int k = 0; k < kTransitionSteps; ++k) ShowStep(scene);   // s = 1 .. 160
//
// Each call adds 1 to scene.TransitionStep and draws the whole state of the
// transition at that step s into scene.BackBuffer; it does not depend on the
// steps before it. A show copies from SlideTable[DrawSlide] (nothing is filled
// first). A hide of a band kind (0 to 3, 8 to 13) makes the same copies from
// SlideTable[DrawSlide], which is then the black BlankSlide; a hide of a
// shrinking kind (4 to 7, 14 to 19) fills BackBuffer black and draws what is
// left of SlideTable[ShownSlide]. Every destination lies inside the slide's
// area (SlideX, SlideY, 640 × 480); only the black fill reaches beyond it.
//
// Rectangles below are written (left, top, right, bottom), right and bottom
// exclusive; picture rectangles are in the 640 × 480 picture's coordinates.
#pragma once

#include "gfx/Bitmap.h"
#include "slideshow/Scene.h"

namespace slideshow {

void ShowStep(SlideScene& scene);
void HideStep(SlideScene& scene);

// Copies the picture rectangle src of SlideTable[slide] to dst in BackBuffer
// pixel for pixel (src and dst have the same size). Parts of src outside the
// 640 × 480 picture are not drawn, dst is clipped to BackBuffer, and an empty
// rectangle or a slide index outside the table draws nothing.
void CopySlideRect(SlideScene& scene, gfx::Rect dst, gfx::Rect src, int slide);

// The whole picture SlideTable[slide] scaled into dst of BackBuffer by nearest
// neighbours; clipped to BackBuffer.
void ZoomSlide(SlideScene& scene, gfx::Rect dst, int slide);

// Makes every pixel of BackBuffer black. Only what can be non-black (the
// inked part and the slide's area) is cleared.
void FillBlack(SlideScene& scene);

// The rectangle (left, top, right, bottom).
constexpr gfx::Rect Ltrb(int left, int top, int right, int bottom) {
  return {left, top, right - left, bottom - top};
}

}  // namespace slideshow
