/*
 * Runs the slide show behind the Session interface. MakeSlideShowSession loads the embedded slides
 * and moves them into a SlideShowSession, which owns them together with the content that draws
 * from them. Build and Call drive that content, while the trace and asset methods only read its
 * state and the pictures.
 */
#include "tools/capture/SlideShowSession.h"

#include <optional>
#include <string_view>

#include "assets_slideshow.h"
#include "slideshow/SlideShow.h"
#include "tools/capture/TraceFields.h"

namespace capture {

namespace {

class SlideShowSession final : public Session {
 public:
  // The content is constructed from the member art_, since the parameter has been moved from by
  // then.
  SlideShowSession(slideshow::SlideArt art, shell::ContentEnv env)
      : art_(std::move(art)), content_(art_, env) {}

  std::string SettingsKey() const override { return slideshow::SettingsKeyPath(); }

  void Build() override {
    content_.LoadSettings();
    content_.BuildScene();
  }

  void Call() override { content_.RenderFrame(); }

  const gfx::Bitmap& BackBuffer() const override { return content_.State().BackBuffer; }

  // The fields appear in the line in the order of these calls, each ending in a comma, so the
  // caller can append more. The phase is written as its number, not as a name.
  void AppendTraceFields(std::string& line, bool presented) const override {
    const slideshow::SlideScene& s = content_.State();
    AppendFlag(line, "presented", presented);
    AppendField(line, "phase", static_cast<std::int16_t>(s.Phase));
    AppendField(line, "step", s.TransitionStep);
    AppendField(line, "kind", s.ActiveKind);
    AppendField(line, "hideKind", s.HideKind);
    AppendField(line, "x", s.SlideX);
    AppendField(line, "y", s.SlideY);
    AppendField(line, "drawSlide", s.DrawSlide);
    AppendField(line, "shownSlide", s.ShownSlide);
    AppendField(line, "elapsed", s.PhaseElapsedMs);
    AppendField(line, "pacing", s.PacingCounter);
  }

  std::vector<DumpItem> Assets() const override {
    std::vector<DumpItem> items;
    // Picture k belongs to entry k of kSlideFiles, so art_.pictures must have at least as many
    // entries. The stored pointers are valid only while this session exists.
    for (std::size_t k = 0; k < slideshow::kSlideFiles.size(); ++k) {
      items.push_back({.component = std::string(slideshow::kSlideFiles[k].component),
                       .picture = &art_.pictures[k]});
    }
    return items;
  }

 private:
  slideshow::SlideArt art_;  // declared before content_, which keeps a reference to it
  slideshow::SlideShowContent content_;
};

}  // namespace

std::unique_ptr<Session> MakeSlideShowSession(shell::ContentEnv env, std::string& error) {
  std::string why;
  std::optional<slideshow::SlideArt> art =
      slideshow::LoadSlideArt(assets::slideshow::Files(), &why);
  // The loader's reason in why is appended to the message, so the caller sees what failed and not
  // just that loading did.
  if (!art) {
    error = "the built-in slides are damaged: " + why;
    return nullptr;
  }
  return std::make_unique<SlideShowSession>(std::move(*art), env);
}

}  // namespace capture
