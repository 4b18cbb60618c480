/*
 * Runs a content on a reduced screen and enlarges what it presents. Scaled stands on both sides of
 * the inner content: it forwards the Content calls inward, and serves as the inner content's
 * services, reporting the smaller size and expanding each present into frame_ before passing it
 * on. PixelScale picks the factor and ScaledContent builds the wrapper.
 */
#include "shell/ScaledContent.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "gfx/Raster.h"

namespace shell {

namespace {

constexpr const char* kScaleValue = "Scale";

class Scaled final : public Content, private ContentServices {
 public:
  Scaled(const ContentFactory& inner, int scale, ContentEnv env) : env_(env), scale_(scale) {
    // Created in the body, once scale_ and the frame members are ready, because the inner content
    // may already call back into this object.
    inner_ = inner(ContentEnv{*this, env.random, env.running, env.preview});
  }

  void LoadSettings() override { inner_->LoadSettings(); }
  void BuildScene() override { inner_->BuildScene(); }
  void RenderFrame() override { inner_->RenderFrame(); }
  std::uint32_t MsUntilNextFrame(std::uint32_t now) const override {
    return inner_->MsUntilNextFrame(now);
  }

 private:
  std::uint32_t TickCount() override { return env_.services.TickCount(); }
  gfx::Size ScreenSize() override {
    const gfx::Size whole = env_.services.ScreenSize();
    // Rounded up so that the blocks cover the whole screen: 1921 pixels at scale 2 give 961, whose
    // blocks span 1922, and the spare column is cut in Present. Rounding down would leave the last
    // column uncovered.
    return {(whole.width + scale_ - 1) / scale_, (whole.height + scale_ - 1) / scale_};
  }
  platform::Registry& Store() override { return env_.services.Store(); }
  void Present(const gfx::Bitmap& back_buffer, const gfx::Region& changed) override {
    const gfx::Size whole = env_.services.ScreenSize();
    // The full-size frame is allocated at the first present and again whenever the screen's size
    // differs.
    if (frame_.Width() != whole.width || frame_.Height() != whole.height) {
      frame_.Resize(whole.width, whole.height);
      frame_.Fill(gfx::ColorRef());
    }
    scaled_.SetBounds(frame_.Bounds());
    // Each changed pixel becomes a block; blocks past the screen's edge are cut.
    for (const gfx::Rect& r : changed.Rects()) {
      const gfx::Rect part = gfx::Intersect(r, back_buffer.Bounds());
      // At scale 3 the change {2, 1, 4, 2} becomes {6, 3, 12, 6}, then is cut to the frame.
      const gfx::Rect block =
          gfx::Intersect({part.x * scale_, part.y * scale_, part.width * scale_,
                          part.height * scale_},
                         frame_.Bounds());
      if (block.Empty()) continue;
      for (int y = block.y; y < block.Bottom(); ++y) {
        // Division undoes the scaling: at scale 3, rows 3 to 5 all read source row 1.
        const std::uint32_t* from = back_buffer.Row(y / scale_);
        std::uint32_t* to = frame_.Row(y);
        for (int x = block.x; x < block.Right(); ++x) to[x] = from[x / scale_];
      }
      scaled_.Add(block);
    }
    env_.services.Present(frame_, scaled_);
  }
  void MessageBox(const char* text, const char* caption) override {
    env_.services.MessageBox(text, caption);
  }

  ContentEnv env_;
  int scale_;
  std::unique_ptr<Content> inner_;
  gfx::Bitmap frame_;
  gfx::Region scaled_;  // what a present changed in frame_
};

}  // namespace

int PixelScale(const HostOptions& options, platform::Registry& store, std::string_view key) {
  int scale = 1;
  if (options.scale) {
    scale = *options.scale;
  } else if (!key.empty()) {
    // Opened without asking for creation; a missing key or value leaves the scale at 1, and the
    // clamp below lifts a stored 0 or negative number to 1.
    if (std::unique_ptr<platform::RegistryKey> k = store.OpenKey(key, false)) {
      scale = k->ReadInteger(kScaleValue).value_or(1);
    }
  }
  return std::clamp(scale, 1, kMaxPixelScale);
}

ContentFactory ScaledContent(ContentFactory inner, int scale) {
  if (scale <= 1) return inner;
  return [inner = std::move(inner), scale](ContentEnv env) {
    return std::make_unique<Scaled>(inner, scale, env);
  };
}

}  // namespace shell
