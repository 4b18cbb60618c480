#include "shell/MultiScreen.h"
#include "shell/ScaledContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/MemoryRegistry.h"

namespace {

using namespace shell;

// The window's side: counts presents and keeps the last frame.
struct FakeServices final : ContentServices {
  platform::MemoryRegistry store;
  std::vector<gfx::Bitmap> presented;
  std::vector<std::vector<gfx::Rect>> regions;
  std::uint32_t TickCount() override { return 7; }
  gfx::Size ScreenSize() override { return {999, 999}; }
  platform::Registry& Store() override { return store; }
  void Present(const gfx::Bitmap& frame, const gfx::Region& changed) override {
    presented.push_back(frame);
    regions.push_back(changed.Rects());
  }
  void MessageBox(const char*, const char*) override {}
};

// A content that fills its screen-sized back buffer with a colour drawn from
// its generator, and presents on the frames it is told to: the whole buffer
// the first time, its top-left pixel after that. Its next frame is due in
// `due` milliseconds.
struct PaintingContent final : Content {
  ContentEnv env;
  gfx::Bitmap back;
  gfx::Size builtAt;
  std::uint32_t firstDraw = 0;
  std::vector<bool> presentOn;  // by frame
  int frame = 0;
  int presents = 0;
  std::uint32_t due = 0;
  explicit PaintingContent(ContentEnv e) : env(e) {}
  void LoadSettings() override { env.services.Store().OpenKey("k", true); }
  void BuildScene() override {
    builtAt = env.services.ScreenSize();
    back.Resize(builtAt.width, builtAt.height);
    firstDraw = env.random.Next();
    back.Fill(gfx::ColorRef::FromStored(firstDraw));
    env.running.value = 1;
  }
  void RenderFrame() override {
    const bool present = frame < int(presentOn.size()) && presentOn[frame];
    ++frame;
    if (!present) return;
    gfx::Region changed(back.Bounds());
    if (presents++ == 0) {
      changed.AddWhole();
    } else {
      changed.Add({0, 0, 1, 1});
    }
    env.services.Present(back, changed);
  }
  std::uint32_t MsUntilNextFrame(std::uint32_t) const override { return due; }
};

struct Rig {
  FakeServices services;
  Random random;
  RunningFlag running;
  PreviewHost preview;
  std::vector<PaintingContent*> contents;
  std::unique_ptr<Content> Make(std::vector<gfx::Rect> monitors,
                                std::vector<std::vector<bool>> presentOn) {
    random.Seed(1000);
    ContentFactory inner = [this, presentOn](ContentEnv env) {
      auto c = std::make_unique<PaintingContent>(env);
      if (contents.size() < presentOn.size()) c->presentOn = presentOn[contents.size()];
      contents.push_back(c.get());
      return c;
    };
    auto content = MultiScreenContent(inner, std::move(monitors))(
        ContentEnv{services, random, running, preview});
    content->LoadSettings();
    content->BuildScene();
    return content;
  }
};

TEST(MultiScreen, EachMonitorHasItsOwnSceneSizeAndGenerator) {
  Rig rig;
  auto content = rig.Make({{0, 0, 6, 4}, {6, 1, 3, 5}}, {});
  ASSERT_EQ(rig.contents.size(), 2u);
  EXPECT_EQ(rig.contents[0]->builtAt, (gfx::Size{6, 4}));
  EXPECT_EQ(rig.contents[1]->builtAt, (gfx::Size{3, 5}));
  EXPECT_EQ(&rig.contents[0]->env.random, &rig.random) << "the first monitor: the window's own";
  EXPECT_NE(&rig.contents[1]->env.random, &rig.random);
  Random expected;
  expected.Seed(1001);
  EXPECT_EQ(rig.contents[1]->firstDraw, expected.Next()) << "seeded with the seed plus its index";
  EXPECT_EQ(&rig.contents[1]->env.running, &rig.running);
  EXPECT_EQ(rig.running.value, 1);
}

TEST(MultiScreen, OnePresentPerStepWithEveryMonitorInItsPlace) {
  Rig rig;
  auto content = rig.Make({{0, 0, 6, 4}, {6, 1, 3, 5}}, {{true, false, false}, {true, true, false}});
  content->RenderFrame();
  ASSERT_EQ(rig.services.presented.size(), 1u) << "both presented: one present of the whole";
  const gfx::Bitmap& frame = rig.services.presented[0];
  ASSERT_EQ(frame.GetSize(), (gfx::Size{9, 6}));
  const gfx::ColorRef left = gfx::ColorRef::FromStored(rig.contents[0]->firstDraw);
  const gfx::ColorRef right = gfx::ColorRef::FromStored(rig.contents[1]->firstDraw);
  EXPECT_EQ(frame.GetPixel(0, 0), left);
  EXPECT_EQ(frame.GetPixel(5, 3), left);
  EXPECT_EQ(frame.GetPixel(6, 1), right);
  EXPECT_EQ(frame.GetPixel(8, 5), right);
  EXPECT_EQ(frame.GetPixel(6, 0), gfx::ColorRef()) << "no monitor there: black";
  EXPECT_EQ(frame.GetPixel(0, 5), gfx::ColorRef());

  EXPECT_EQ(rig.services.regions[0], (std::vector<gfx::Rect>{{0, 0, 6, 4}, {6, 1, 3, 5}}));

  content->RenderFrame();  // only the second presents, its top-left pixel
  ASSERT_EQ(rig.services.presented.size(), 2u);
  EXPECT_EQ(rig.services.regions[1], (std::vector<gfx::Rect>{{6, 1, 1, 1}}));
  content->RenderFrame();  // neither
  EXPECT_EQ(rig.services.presented.size(), 2u);
}

TEST(MultiScreen, TheNextFrameIsTheSoonestMonitors) {
  Rig rig;
  auto content = rig.Make({{0, 0, 6, 4}, {6, 0, 6, 4}}, {});
  rig.contents[0]->due = 40;
  rig.contents[1]->due = 15;
  EXPECT_EQ(content->MsUntilNextFrame(0), 15u);
  rig.contents[0]->due = 0;
  EXPECT_EQ(content->MsUntilNextFrame(0), 0u);
}

TEST(MultiScreen, OneMonitorIsTheContentItself) {
  Rig rig;
  auto content = rig.Make({{0, 0, 6, 4}}, {{true}});
  ASSERT_EQ(rig.contents.size(), 1u);
  EXPECT_EQ(content.get(), rig.contents[0]) << "no wrapper at all";
  EXPECT_EQ(rig.contents[0]->builtAt, (gfx::Size{999, 999})) << "the window's own screen size";
}

// --- big pixels ---------------------------------------------------------------------

TEST(ScaledContent, RunsSmallAndPresentsInBlocksCutAtTheEdges) {
  FakeServices services;  // a 999 × 999 screen
  Random random;
  RunningFlag running;
  PreviewHost preview;
  PaintingContent* inner = nullptr;
  ContentFactory factory = [&](ContentEnv env) {
    auto c = std::make_unique<PaintingContent>(env);
    c->presentOn = {true};
    inner = c.get();
    return c;
  };
  auto content = ScaledContent(factory, 4)(ContentEnv{services, random, running, preview});
  content->BuildScene();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->builtAt, (gfx::Size{250, 250})) << "999 / 4, rounded up: no strip left bare";
  inner->back.SetPixel(0, 0, gfx::ColorRef::FromRgb(1, 2, 3));
  inner->back.SetPixel(249, 249, gfx::ColorRef::FromRgb(9, 8, 7));
  inner->due = 33;
  EXPECT_EQ(content->MsUntilNextFrame(0), 33u);
  content->RenderFrame();
  ASSERT_EQ(services.presented.size(), 1u);
  EXPECT_EQ(services.regions[0], (std::vector<gfx::Rect>{{0, 0, 999, 999}}));
  const gfx::Bitmap& frame = services.presented[0];
  ASSERT_EQ(frame.GetSize(), (gfx::Size{999, 999}));
  EXPECT_EQ(frame.GetPixel(3, 3), gfx::ColorRef::FromRgb(1, 2, 3));
  EXPECT_NE(frame.GetPixel(4, 3), gfx::ColorRef::FromRgb(1, 2, 3));
  EXPECT_EQ(frame.GetPixel(996, 996), gfx::ColorRef::FromRgb(9, 8, 7));
  EXPECT_EQ(frame.GetPixel(998, 998), gfx::ColorRef::FromRgb(9, 8, 7)) << "the last block, cut";
  EXPECT_EQ(&inner->env.random, &random);

  // Later presents change only the blocks of what changed.
  inner->presentOn = {true, true};
  inner->back.SetPixel(0, 0, gfx::ColorRef::FromRgb(4, 5, 6));
  content->RenderFrame();
  ASSERT_EQ(services.presented.size(), 2u);
  EXPECT_EQ(services.regions[1], (std::vector<gfx::Rect>{{0, 0, 4, 4}}));
  EXPECT_EQ(services.presented[1].GetPixel(3, 3), gfx::ColorRef::FromRgb(4, 5, 6));
}

TEST(ScaledContent, ScaleOneIsTheContentItself) {
  int made = 0;
  ContentFactory factory = [&](ContentEnv env) {
    ++made;
    return std::make_unique<PaintingContent>(env);
  };
  FakeServices services;
  Random random;
  RunningFlag running;
  PreviewHost preview;
  auto content = ScaledContent(factory, 1)(ContentEnv{services, random, running, preview});
  EXPECT_NE(dynamic_cast<PaintingContent*>(content.get()), nullptr);
  EXPECT_EQ(made, 1);
}

TEST(PixelScale, OptionThenStoredValueThenOne) {
  const std::string key = "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";
  struct Case {
    std::optional<int> option;
    std::optional<std::int32_t> stored;
    std::string_view key;
    int scale;
  } cases[] = {
      {std::nullopt, std::nullopt, key, 1},
      {std::nullopt, 3, key, 3},
      {2, 3, key, 2},
      {std::nullopt, 3, "", 1},  // a saver that names no key
      {std::nullopt, 0, key, 1},
      {std::nullopt, -7, key, 1},
      {std::nullopt, 1000, key, kMaxPixelScale},
  };
  for (const Case& c : cases) {
    platform::MemoryRegistry store;
    if (c.stored) store.OpenKey(key, true)->WriteInteger("Scale", *c.stored);
    HostOptions options;
    options.scale = c.option;
    EXPECT_EQ(PixelScale(options, store, c.key), c.scale)
        << c.option.value_or(-1) << " " << c.stored.value_or(-1);
  }
}

}  // namespace
