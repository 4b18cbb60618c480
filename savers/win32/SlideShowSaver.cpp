// main() of the slide-show saver on Windows: the slide show over the Win32 layer.
#include "savers/SlideShowSaver.h"

#include <cstdint>
#include <memory>
#include <string>

#include "backends/win32/RunSaver.h"
#include "backends/win32/SlideConfigForm.h"
#include "savers/PendingArt.h"
#include "shell/ViewForm.h"
#include "slideshow/SlideShow.h"

namespace savers {

namespace {

// The slide show on pictures still being decoded: its scene only refers to
// them, and its first frame, a timer interval later, waits for them.
class SlideShowOnPendingArt final : public shell::Content {
 public:
  SlideShowOnPendingArt(PendingArt<slideshow::SlideArt>& art, shell::ContentEnv env)
      : art_(art), content_(art.Object(), env) {}

  void LoadSettings() override { content_.LoadSettings(); }
  void BuildScene() override { content_.BuildScene(); }
  void RenderFrame() override {
    if (!ready_) {
      art_.Get();
      ready_ = true;
    }
    content_.RenderFrame();
  }
  std::uint32_t MsUntilNextFrame(std::uint32_t now) const override {
    return content_.MsUntilNextFrame(now);
  }

 private:
  PendingArt<slideshow::SlideArt>& art_;
  slideshow::SlideShowContent content_;
  bool ready_ = false;
};

}  // namespace

int RunSlideShowSaver(int /*argc*/, char** /*argv*/,
                      std::span<const assets::EmbeddedFile> files) {
  PendingArt<slideshow::SlideArt> art(
      "slideshow", [files](std::string& error) { return slideshow::LoadSlideArt(files, &error); });
  const shell::Deliverable deliverable{
      .appTitle = slideshow::kAppTitle,
      .firstIntervalMs = shell::kSlideShowFirstIntervalMs,
      .makeContent =
          [&](shell::ContentEnv env) { return std::make_unique<SlideShowOnPendingArt>(art, env); },
  };
  // Configure mode (/c, or no arguments) shows the slide show's settings dialog.
  const win32::ConfigDialogRunner runConfigDialog = [](shell::SystemServices& system,
                                                       std::string_view appTitle) {
    win32::RunSlideConfigForm(system, appTitle);
  };
  // The arguments come from the system's own command line, in UTF-16.
  return win32::RunSaver(deliverable, runConfigDialog);
}

}  // namespace savers
