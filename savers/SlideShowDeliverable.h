// What the slide show's program hands its platform layer, the same on every
// platform: its slides (PendingSlides), each decoded when the show is about
// to draw it -- ahead, on a worker thread, once the platform has read the
// command line and is about to open a saver window (the Deliverable's
// prepare) -- and the Deliverable whose slide show is made on them. Built
// first thing in main() and kept for the whole run.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "assets/Embedded.h"
#include "savers/PendingSlides.h"
#include "savers/hosts/RunOptions.h"
#include "shell/EntryPoint.h"
#include "shell/ViewForm.h"
#include "slideshow/SlideShow.h"

namespace savers {

class SlideShowDeliverable {
 public:
  explicit SlideShowDeliverable(std::span<const assets::EmbeddedFile> files)
      : slides_("slideshow", files),
        settingsKey_(slideshow::SettingsKeyPath()),
        deliverable_{
            .appTitle = slideshow::kAppTitle,
            .firstIntervalMs = shell::kSlideShowFirstIntervalMs,
            .makeContent =
                [this](shell::ContentEnv env) {
                  return std::make_unique<slideshow::SlideShowContent>(slides_, env);
                },
            .settingsKey = settingsKey_,
            .runOptions = kSlideRunOptions,
            .prepare = [this] { slides_.Start(); },
        } {}
  SlideShowDeliverable(const SlideShowDeliverable&) = delete;
  SlideShowDeliverable& operator=(const SlideShowDeliverable&) = delete;

  const shell::Deliverable& Get() const { return deliverable_; }

 private:
  PendingSlides slides_;  // declared before the deliverable, whose contents use it
  std::string settingsKey_;
  shell::Deliverable deliverable_;
};

}  // namespace savers
