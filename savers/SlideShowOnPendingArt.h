// The slide show on pictures still being decoded (PendingArt): its scene only
// refers to them, and its first frame, a timer interval later, waits for them.
//
//   PendingArt<slideshow::SlideArt> art(...);
//   .makeContent = [&](shell::ContentEnv env) {
//     return std::make_unique<SlideShowOnPendingArt>(art, env);
//   }
#pragma once

#include <cstdint>

#include "savers/PendingArt.h"
#include "shell/Content.h"
#include "slideshow/SlideShow.h"

namespace savers {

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

}  // namespace savers
