#include "backends/web/SimulatedRun.h"

#include <memory>

#include "gfx/Checksum.h"
#include "parade/Parade.h"
#include "platform/MemoryRegistry.h"
#include "shell/Content.h"
#include "shell/OverrideStore.h"
#include "shell/Random.h"
#include "slideshow/SlideShow.h"
#include "tools/capture/Options.h"

namespace web {

namespace {

// Where the content's clock, screen and store come from; presents are only
// counted by the content itself.
class SimulatedServices final : public shell::ContentServices {
 public:
  SimulatedServices(gfx::Size screen, platform::Registry& store) : screen_(screen), store_(store) {}
  void SetTick(std::uint32_t tick) { tick_ = tick; }

  std::uint32_t TickCount() override { return tick_; }
  gfx::Size ScreenSize() override { return screen_; }
  platform::Registry& Store() override { return store_; }
  void Present(const gfx::Bitmap&, const gfx::Region&) override {}
  void MessageBox(const char*, const char*) override {}

 private:
  gfx::Size screen_;
  platform::Registry& store_;
  std::uint32_t tick_ = 0;
};

}  // namespace

std::optional<std::vector<std::pair<std::string, std::int32_t>>> ParseSettings(
    std::string_view text) {
  std::vector<std::pair<std::string, std::int32_t>> out;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t eq = item.find('=');
    if (eq == 0 || eq == std::string_view::npos) return std::nullopt;
    const std::optional<std::int32_t> value = capture::ParseDword(item.substr(eq + 1));
    if (!value) return std::nullopt;
    out.emplace_back(std::string(item.substr(0, eq)), *value);
  }
  return out;
}

std::optional<std::uint32_t> RunSimulated(const WebSaver& saver, const RunPlan& plan,
                                          platform::Registry* store) {
  // A character saver places 64 × 64 walker cells wholly on the screen.
  const gfx::Size least = saver.Entry().kind == Kind::Parade ? gfx::Size{64, 64} : gfx::Size{1, 1};
  if (plan.screen.width < least.width || plan.screen.height < least.height ||
      plan.screen.width > capture::kMaxSide || plan.screen.height > capture::kMaxSide)
    return std::nullopt;
  // The settings go into a fresh store, as the capture tool puts them there;
  // over the page's own store they only stand in for its values during the
  // run, which writes nothing to it.
  platform::MemoryRegistry fresh;
  std::optional<shell::OverrideStore> over;
  if (store) over.emplace(*store, shell::SettingOverrides{plan.settings});
  platform::Registry& used = over ? static_cast<platform::Registry&>(*over) : fresh;
  SimulatedServices services(plan.screen, used);
  shell::Random random;
  shell::RunningFlag running;
  const shell::PreviewHost host;
  const shell::ContentEnv env{services, random, running, host};

  std::unique_ptr<parade::ParadeContent> paradeContent;
  std::unique_ptr<slideshow::SlideShowContent> slideContent;
  shell::Content* content = nullptr;
  if (const parade::ParadeArt* art = saver.ParadeArt()) {
    paradeContent = std::make_unique<parade::ParadeContent>(*saver.Entry().profile, *art, env);
    content = paradeContent.get();
  } else if (const slideshow::SlideArt* slides = saver.SlideArt()) {
    slideContent = std::make_unique<slideshow::SlideShowContent>(*slides, env);
    content = slideContent.get();
  } else {
    return std::nullopt;
  }
  // The settings sit in the store before LoadSettings looks, as if the
  // settings dialog had written them.
  if (!over && !plan.settings.empty()) {
    auto key = fresh.OpenKey(saver.Entry().settingsKey, true);
    if (!key) return std::nullopt;
    for (const auto& [name, value] : plan.settings) key->WriteInteger(name, value);
  }

  std::uint32_t tick = plan.startTick;
  services.SetTick(tick);
  random.Seed(plan.seed);
  content->LoadSettings();
  content->BuildScene();
  for (std::uint32_t k = 1; k <= plan.calls; ++k) {
    tick += plan.tickMs;  // unsigned: start + k × tickMs modulo 2^32
    services.SetTick(tick);
    content->RenderFrame();
  }
  return gfx::RgbCrc32(paradeContent ? paradeContent->State().BackBuffer
                                     : slideContent->State().BackBuffer);
}

}  // namespace web
