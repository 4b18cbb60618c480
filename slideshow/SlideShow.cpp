#include "slideshow/SlideShow.h"

#include <algorithm>

#include "gfx/Raster.h"
#include "shell/PhaseClock.h"
#include "slideshow/Transitions.h"

namespace slideshow {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
// The pacing counter reaches this on a clock step.
constexpr std::int32_t kClockStep = 2;
constexpr gfx::ColorRef kBlack = gfx::ColorRef::FromRgb(0, 0, 0);

// The range of a placement draw: the room the screen leaves beside the slide.
// A screen narrower or lower than the slide leaves none, so the slide's
// top-left corner stays at the screen's and the rest is clipped; the far end
// is kept where SlideX + 640 (a 16-bit field plus the slide) still fits.
constexpr int kLargestSlideOrigin = INT16_MAX - std::max(kSlideWidth, kSlideHeight);

std::uint32_t PlacementRange(std::int32_t screen, int slide) {
  return std::uint32_t(std::clamp(screen - slide, 0, kLargestSlideOrigin));
}

}  // namespace

std::int64_t DisplayTimeMs(std::int32_t delay) {
  return std::min(std::int64_t(delay) * kMsPerSecond, kLongestDisplayMs);
}

SlideShowContent::SlideShowContent(const SlideArt& art, shell::ContentEnv env)
    : decoded_(std::in_place, art), pictures_(*decoded_), env_(env) {}

SlideShowContent::SlideShowContent(SlidePictures& pictures, shell::ContentEnv env)
    : pictures_(pictures), env_(env) {}

SlideShowContent::~SlideShowContent() {
  for (int k = 0; k < kSlideTableSize; ++k) Unbind(k);
}

// ---- Pictures -------------------------------------------------------------

bool SlideShowContent::Bind(int k) {
  if (k < 0 || k >= kSlideTableSize) return false;
  const gfx::Bitmap*& entry = scene_.SlideTable[std::size_t(k)];
  if (entry != nullptr) return false;
  entry = pictures_.Acquire(k);
  return entry != nullptr;
}

void SlideShowContent::Unbind(int k) {
  if (k < 0 || k >= kSlideTableSize) return;
  const gfx::Bitmap*& entry = scene_.SlideTable[std::size_t(k)];
  if (entry == nullptr) return;
  entry = nullptr;
  pictures_.Release(k);
}

// ---- Settings -------------------------------------------------------------

void SlideShowContent::LoadSlideSettings() {
  const std::optional<SlideSettings> stored =
      shell::LoadSettings(env_.services.Store(), SettingsKeyPath(), kSettingsTable);
  if (!stored) {
    env_.services.MessageBox(kKeyFailedMessage.data(), kAppTitle);
    settings_ = shell::KeyDefaults(kSettingsTable);
    return;
  }
  settings_ = *stored;
}

// ---- Scene ----------------------------------------------------------------

void SlideShowContent::DrawPlacement() {
  SlideScene& s = scene_;
  shell::Random& random = env_.random;
  s.SlideX = std::int16_t(random.Draw(PlacementRange(s.ScreenWidth, kSlideWidth)));
  s.SlideY = std::int16_t(random.Draw(PlacementRange(s.ScreenHeight, kSlideHeight)));
  s.ActiveKind = std::int16_t(random.Choose(kTransitionKinds));
  s.HideKind = std::int16_t(random.Choose(kTransitionKinds));
}

void SlideShowContent::BuildSlideScene() {
  SlideScene& s = scene_;
  const gfx::Size screen = env_.services.ScreenSize();
  s.ScreenWidth = std::max(screen.width, 0);
  s.ScreenHeight = std::max(screen.height, 0);
  s.BackBuffer = gfx::Bitmap(s.ScreenWidth, s.ScreenHeight);
  gfx::FillRectangle(s.BackBuffer, s.BackBuffer.Bounds(), kBlack, kBlack);
  s.inked = {};
  // The screen starts black, as the buffer does: what the steps draw is all
  // that ever needs showing.
  s.drawn.SetBounds(s.BackBuffer.Bounds());
  s.Phase = SlidePhase::ShowPhase;
  s.TransitionStep = 0;
  for (int k = 0; k < kSlideTableSize; ++k) Unbind(k);

  DrawPlacement();
  const auto first = std::int16_t(env_.random.Choose(kSlideCount));
  s.DrawSlide = first;
  s.ShownSlide = first;
  // The first frame draws from it: a source may start on it now.
  pictures_.Expect(first);

  s.PacingCounter = 0;
  s.PhaseElapsedMs = 0;
  const std::uint32_t now = env_.services.TickCount();
  s.PhaseTickNow = now;
  s.PhaseTickLast = now;
  s.FrameTick = now;
  s.LastFrameTick = now;

  env_.running.value = 1;
}

// ---- Frame step -------------------------------------------------------------

std::uint32_t SlideShowContent::MsUntilNextFrame(std::uint32_t now) const {
  const SlideScene& s = scene_;
  const bool timed = s.PacingCounter + 1 < kClockStep;
  std::int64_t wait = 0;
  if (s.Phase == SlidePhase::ShowPhase || s.Phase == SlidePhase::HidePhase) {
    // A transition draws on a timed step once its gap has passed, and on
    // every clock step.
    if (timed) wait = std::int64_t(kFrameGateMs) - std::int32_t(now - s.LastFrameTick);
  } else if ((s.Phase == SlidePhase::DisplayPhase || s.Phase == SlidePhase::PausePhase) &&
             now >= s.PhaseTickLast) {
    // Between transitions nothing shows until the phase clock runs out; the
    // steps before then only read it.
    const std::int64_t limit =
        s.Phase == SlidePhase::DisplayPhase ? DisplayTimeMs(settings_.Delay) : kPauseMs;
    wait = limit - std::int64_t(s.PhaseElapsedMs) - std::int64_t(now - s.PhaseTickLast);
  }
  return std::uint32_t(std::clamp<std::int64_t>(wait, 0, INT32_MAX));
}

bool SlideShowContent::AdvanceSlideClock() {
  SlideScene& s = scene_;
  shell::PhaseClock clock{s.PhaseTickNow, s.PhaseTickLast, s.PhaseElapsedMs};
  clock.Read(env_.services.TickCount());

  switch (s.Phase) {
    case SlidePhase::PausePhase:
      if (!clock.TimeUp(kPauseMs)) return false;
      // The slide that has gone is not drawn again before its turn comes
      // round, fourteen slides on.
      Unbind(s.ShownSlide);
      DrawPlacement();
      s.DrawSlide = s.ShownSlide >= 0 && s.ShownSlide < kSlideCount - 1
                        ? std::int16_t(s.ShownSlide + 1)
                        : std::int16_t(0);
      s.Phase = SlidePhase::ShowPhase;
      return true;
    case SlidePhase::DisplayPhase:
      if (!clock.TimeUp(DisplayTimeMs(settings_.Delay))) return false;
      s.ShownSlide = s.DrawSlide;
      s.DrawSlide = kBlankSlide;
      s.ActiveKind = s.HideKind;
      s.Phase = SlidePhase::HidePhase;
      return true;
    default:  // a transition runs: its time is not counted, and every step goes ahead
      clock.Skip();
      return true;
  }
}

void SlideShowContent::StepSlideShow() {
  SlideScene& s = scene_;
  ++s.PacingCounter;
  if (s.PacingCounter < kClockStep) {
    s.FrameTick = env_.services.TickCount();
    if (shell::BeforeGap(s.FrameTick, s.LastFrameTick, kFrameGateMs,
                         shell::TickDifference::Signed)) {
      --s.PacingCounter;
      return;
    }
  } else {
    s.PacingCounter = 0;
    if (!AdvanceSlideClock()) return;
    s.FrameTick = env_.services.TickCount();
  }

  // The pictures a step draws from are acquired right before it: a show
  // copies DrawSlide, a hide DrawSlide (BlankSlide) or ShownSlide.
  if (s.Phase == SlidePhase::ShowPhase) {
    if (Bind(s.DrawSlide)) {
      // Drawn next: the following slide, and BlankSlide for the hide.
      pictures_.Expect(s.DrawSlide >= 0 && s.DrawSlide < kSlideCount - 1 ? s.DrawSlide + 1 : 0);
      pictures_.Expect(kBlankSlide);
    }
    ShowStep(s);
  } else if (s.Phase == SlidePhase::HidePhase) {
    Bind(s.DrawSlide);
    Bind(s.ShownSlide);
    HideStep(s);
  }
  if (s.Phase == SlidePhase::ShowPhase || s.Phase == SlidePhase::HidePhase) {
    env_.services.Present(s.BackBuffer, s.drawn);
    s.drawn.Clear();
  }
  if (s.TransitionStep >= kTransitionSteps) {
    s.Phase = NextPhase(s.Phase);
    s.TransitionStep = 0;
  }
  s.LastFrameTick = s.FrameTick;
}

}  // namespace slideshow
