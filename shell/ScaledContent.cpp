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
    inner_ = inner(ContentEnv{*this, env.random, env.running, env.preview});
  }

  void LoadSettings() override { inner_->LoadSettings(); }
  void BuildScene() override { inner_->BuildScene(); }
  void RenderFrame() override { inner_->RenderFrame(); }

 private:
  std::uint32_t TickCount() override { return env_.services.TickCount(); }
  gfx::Size ScreenSize() override {
    const gfx::Size whole = env_.services.ScreenSize();
    return {(whole.width + scale_ - 1) / scale_, (whole.height + scale_ - 1) / scale_};
  }
  platform::Registry& Store() override { return env_.services.Store(); }
  void Present(const gfx::Bitmap& back_buffer) override {
    const gfx::Size whole = env_.services.ScreenSize();
    frame_.Resize(whole.width, whole.height);
    // The whole back buffer blown up; what lies past the screen's edge is cut.
    gfx::StretchNearest(frame_, {0, 0, back_buffer.Width() * scale_, back_buffer.Height() * scale_},
                        back_buffer);
    env_.services.Present(frame_);
  }
  void MessageBox(const char* text, const char* caption) override {
    env_.services.MessageBox(text, caption);
  }

  ContentEnv env_;
  int scale_;
  std::unique_ptr<Content> inner_;
  gfx::Bitmap frame_;
};

}  // namespace

int PixelScale(const HostOptions& options, platform::Registry& store, std::string_view key) {
  int scale = 1;
  if (options.scale) {
    scale = *options.scale;
  } else if (!key.empty()) {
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
