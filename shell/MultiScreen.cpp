/*
 * Puts several inner contents, one per monitor, behind a single Content. Each inner content is
 * given a Screen as its services, so what it presents lands in the shared frame_ at that monitor's
 * place and is noted in changed_. RenderFrame clears changed_, steps the screens in order and
 * hands the shared frame to the real services at most once. Loading settings and building scenes
 * are passed to the screens in the same order.
 */
#include "shell/MultiScreen.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "gfx/Raster.h"

namespace shell {

namespace {

class MultiScreen final : public Content {
 public:
  MultiScreen(const ContentFactory& inner, std::vector<gfx::Rect> monitors, ContentEnv env)
      : env_(env) {
    // The frame reaches from 0, 0 to the farthest right and bottom edges, so the rectangles must
    // be in window coordinates. {0, 0, 1280, 1024} and {1280, 0, 1920, 1080} give 3200 × 1080.
    gfx::Size whole{0, 0};
    for (const gfx::Rect& m : monitors) {
      whole.width = std::max(whole.width, m.Right());
      whole.height = std::max(whole.height, m.Bottom());
    }
    frame_.Resize(whole.width, whole.height);
    frame_.Fill(gfx::ColorRef());  // black where no monitor lies
    changed_.SetBounds(frame_.Bounds());
    // Read before any inner content exists, so numbers drawn while the first one is constructed
    // cannot shift the seeds of the others.
    const std::uint32_t seed = env.random.State();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
      // Held through a pointer so that the Screen and generator handed to the content keep their
      // address while screens_ grows.
      auto screen = std::make_unique<Screen>(*this, monitors[i]);
      Random* random = &env.random;
      if (i > 0) {
        screen->random.Seed(seed + std::uint32_t(i));
        random = &screen->random;
      }
      screen->content = inner(ContentEnv{*screen, *random, env.running, env.preview});
      screens_.push_back(std::move(screen));
    }
  }

  void LoadSettings() override {
    for (auto& s : screens_) s->content->LoadSettings();
  }
  void BuildScene() override {
    for (auto& s : screens_) s->content->BuildScene();
  }
  void RenderFrame() override {
    // Kept apart from changed_ so that a present with an empty region is still passed on.
    bool presented = false;
    changed_.Clear();
    for (auto& s : screens_) {
      s->presented = false;
      s->content->RenderFrame();
      presented = presented || s->presented;
    }
    if (presented) env_.services.Present(frame_, changed_);
  }
  std::uint32_t MsUntilNextFrame(std::uint32_t now) const override {
    std::uint32_t soonest = UINT32_MAX;
    for (const auto& s : screens_) soonest = std::min(soonest, s->content->MsUntilNextFrame(now));
    return screens_.empty() ? 0 : soonest;
  }

 private:
  // What one monitor's content sees of the program around it.
  struct Screen final : ContentServices {
    Screen(MultiScreen& whole, gfx::Rect where) : owner(whole), place(where) {}
    std::uint32_t TickCount() override { return owner.env_.services.TickCount(); }
    gfx::Size ScreenSize() override { return {place.width, place.height}; }
    platform::Registry& Store() override { return owner.env_.services.Store(); }
    void Present(const gfx::Bitmap& back_buffer, const gfx::Region& changed) override {
      // Limited by both the buffer and the monitor, so a content can neither be read past its
      // buffer nor paint over a neighbour. On a monitor at 1280, 0 the change {10, 20, 30, 40} is
      // recorded as {1290, 20, 30, 40}.
      const gfx::Rect inside{0, 0, std::min(back_buffer.Width(), place.width),
                             std::min(back_buffer.Height(), place.height)};
      for (const gfx::Rect& r : changed.Rects()) {
        const gfx::Rect part = gfx::Intersect(r, inside);
        if (part.Empty()) continue;
        gfx::Blit(owner.frame_, {place.x + part.x, place.y + part.y}, back_buffer, part,
                  gfx::RasterOp::Copy);
        owner.changed_.Add({place.x + part.x, place.y + part.y, part.width, part.height});
      }
      presented = true;
    }
    void MessageBox(const char* text, const char* caption) override {
      owner.env_.services.MessageBox(text, caption);
    }

    MultiScreen& owner;
    gfx::Rect place;
    Random random;
    // Declared after random, so it is destroyed first, while its generator still exists.
    std::unique_ptr<Content> content;
    bool presented = false;
  };

  ContentEnv env_;
  gfx::Bitmap frame_;
  gfx::Region changed_;  // what this step's presents changed in frame_
  std::vector<std::unique_ptr<Screen>> screens_;
};

}  // namespace

ContentFactory MultiScreenContent(ContentFactory inner, std::vector<gfx::Rect> monitors) {
  // With one monitor or none the rectangles go unused, and the content deals with the window's
  // services directly.
  if (monitors.size() <= 1) return inner;
  return [inner = std::move(inner), monitors = std::move(monitors)](ContentEnv env) {
    return std::make_unique<MultiScreen>(inner, monitors, env);
  };
}

}  // namespace shell
