// The slide show: the content of the slide-show saver.
//
//   slideshow::SlideShowContent content(art, env);
//   content.LoadSettings();   // Delay from the store in env
//   content.BuildScene();     // seeds nothing: env.random is seeded by the caller
//   content.RenderFrame();    // one turn of the frame loop
//
// The art is referenced, not copied: it must outlive the content. It may
// also be a SlidePictures source, which the show asks for each picture right
// before drawing from it, and tells when it is done with one:
//
//   slideshow::SlideShowContent content(pictures, env);   // SlidePictures&
//
// The show holds the slide on screen, the one that follows it, and BlankSlide
// once the first hide has begun, and no others. The tick
// count, the random generator, the store, the screen size and presenting all
// come through env.
//
// Pacing. Calls alternate between timed steps and clock steps. A timed step
// goes ahead only when at least 10 ms have passed since the last step carried
// out (the tick difference read as signed, so a clock that seems to run back
// keeps the gate shut); the clock step on the very next call does not wait but
// asks the phase clock, which lets every transition step through and ends the
// display and the pause when their time is up. A carried-out step in ShowPhase
// or HidePhase draws one transition step and presents the back buffer.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/Content.h"
#include "slideshow/Scene.h"
#include "slideshow/Settings.h"
#include "slideshow/SlideArt.h"

namespace slideshow {

// A timed step waits until this many milliseconds have passed since the last
// step carried out.
inline constexpr std::int32_t kFrameGateMs = 10;
// The black pause between a hide and the next show.
inline constexpr std::int32_t kPauseMs = 1000;
// The longest display: Delay × 1000 ms is taken in 64 bits and cut to the
// largest span the 32-bit elapsed counter holds (about 24.8 days).
inline constexpr std::int64_t kLongestDisplayMs = INT32_MAX;

// Display time of a Delay in milliseconds: Delay × 1000, 0 or less for a
// Delay of 0 or less (the display then ends at its first check), at most
// kLongestDisplayMs.
std::int64_t DisplayTimeMs(std::int32_t delay);

class SlideShowContent final : public shell::Content {
 public:
  SlideShowContent(const SlideArt& art, shell::ContentEnv env);
  SlideShowContent(SlidePictures& pictures, shell::ContentEnv env);
  ~SlideShowContent() override;
  SlideShowContent(const SlideShowContent&) = delete;
  SlideShowContent& operator=(const SlideShowContent&) = delete;

  // Reads Delay; when the key can be neither opened nor created, says so in a
  // message box and takes the default.
  void LoadSettings() override { LoadSlideSettings(); }
  void BuildScene() override { BuildSlideScene(); }
  void RenderFrame() override { StepSlideShow(); }
  std::uint32_t MsUntilNextFrame(std::uint32_t now) const override;

  const SlideScene& State() const { return scene_; }
  const SlideSettings& Settings() const { return settings_; }
  void SetSettings(const SlideSettings& s) { settings_ = s; }

 private:
  // The three hooks' work.
  void LoadSlideSettings();
  void BuildSlideScene();
  void StepSlideShow();
  // Runs the phase clock; true when the frame step may go on to draw.
  bool AdvanceSlideClock();
  // The four draws of a slide's place and kinds: SlideX, SlideY, ActiveKind, HideKind.
  void DrawPlacement();
  // SlideTable entry k from the pictures, unless it is there already; true
  // when it was acquired now.
  bool Bind(int k);
  // Releases SlideTable entry k to the pictures and empties it.
  void Unbind(int k);

  std::optional<DecodedSlides> decoded_;  // when made on a SlideArt
  SlidePictures& pictures_;
  shell::ContentEnv env_;
  SlideSettings settings_;
  SlideScene scene_;

  // The tests' way in to set up a scene state directly; defined by the tests
  // (slideshow/tests/Harness.h), not part of the engine.
  friend struct SlideShowContentTestAccess;
};

}  // namespace slideshow
