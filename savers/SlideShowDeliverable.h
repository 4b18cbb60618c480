// What the slide show's program hands its platform layer, the same on every
// platform: its slides, decoded on a worker thread from the program's start
// (PendingArt), and the Deliverable whose slide show is made on them. Built
// first thing in main() and kept for the whole run.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "assets/Embedded.h"
#include "savers/PendingArt.h"
#include "savers/SlideShowOnPendingArt.h"
#include "savers/hosts/RunOptions.h"
#include "shell/EntryPoint.h"
#include "shell/ViewForm.h"
#include "slideshow/SlideShow.h"

namespace savers {

class SlideShowDeliverable {
 public:
  explicit SlideShowDeliverable(std::span<const assets::EmbeddedFile> files)
      : art_("slideshow",
             [files](std::string& error) { return slideshow::LoadSlideArt(files, &error); }),
        settingsKey_(slideshow::SettingsKeyPath()),
        deliverable_{
            .appTitle = slideshow::kAppTitle,
            .firstIntervalMs = shell::kSlideShowFirstIntervalMs,
            .makeContent =
                [this](shell::ContentEnv env) {
                  return std::make_unique<SlideShowOnPendingArt>(art_, env);
                },
            .settingsKey = settingsKey_,
            .runOptions = kSlideRunOptions,
        } {}
  SlideShowDeliverable(const SlideShowDeliverable&) = delete;
  SlideShowDeliverable& operator=(const SlideShowDeliverable&) = delete;

  const shell::Deliverable& Get() const { return deliverable_; }

 private:
  PendingArt<slideshow::SlideArt> art_;
  std::string settingsKey_;
  shell::Deliverable deliverable_;
};

}  // namespace savers
