/*
 * Tests the layers that stand between a saver's content and its window. Each layer takes a
 * ContentFactory and returns another, so they can be stacked: MultiScreenContent runs a content
 * for each monitor and joins their frames into one present, ScaledContent runs a smaller one and
 * enlarges it, ScreenContent does both, and SaverContent picks the layers by mode, options and
 * stored scale. The contents here fill their buffers with a colour drawn from their generator, so
 * a pixel tells which scene it came from. The fake services record what arrives at the window. A
 * scene has to be built before a frame is rendered, as its buffer gets its size there.
 */
#include "shell/MultiScreen.h"
#include "shell/ScaledContent.h"
#include "shell/ScreenContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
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
  // Unlike any monitor in these tests, so a scene built at this size shows that it asked the
  // window itself and not a layer in between.
  gfx::Size ScreenSize() override { return {999, 999}; }
  platform::Registry& Store() override { return store; }
  // Frame and rectangles are copied, since the caller goes on painting into the same bitmap for
  // later frames.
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
  // Carries references to the services, generator and flag it was given; the tests compare their
  // addresses to see which ones a layer hands on.
  ContentEnv env;
  gfx::Bitmap back;
  gfx::Size builtAt;
  // Kept so that a test can compare it with a generator of known seed and find the fill colour
  // again.
  std::uint32_t firstDraw = 0;
  std::vector<bool> presentOn;  // by frame
  int frame = 0;
  int presents = 0;
  std::uint32_t due = 0;
  explicit PaintingContent(ContentEnv e) : env(e) {}
  void LoadSettings() override { env.services.Store().OpenKey("k", true); }
  // Asks the services for the size at this point, so a layer has to answer with the monitor's or
  // the reduced size by the time it builds the scene.
  void BuildScene() override {
    builtAt = env.services.ScreenSize();
    back.Resize(builtAt.width, builtAt.height);
    firstDraw = env.random.Next();
    back.Fill(gfx::ColorRef::FromStored(firstDraw));
    env.running.value = 1;
  }
  void RenderFrame() override {
    // Frames past the end of the list do not present, so an empty list means a content that stays
    // silent.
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

// Holds everything the contents refer to, so a test declares the rig before the content it makes;
// the content then goes first at the end of the scope. The pointers in contents do not own
// anything and are good for as long as the content returned by Make is kept.
struct Rig {
  FakeServices services;
  Random random;
  RunningFlag running;
  PreviewHost preview;
  std::vector<PaintingContent*> contents;
  std::unique_ptr<Content> Make(std::vector<gfx::Rect> monitors,
                                std::vector<std::vector<bool>> presentOn) {
    // Has to come before the factory runs, because the seeds of the further monitors are worked
    // out from this one.
    random.Seed(1000);
    ContentFactory inner = [this, presentOn](ContentEnv env) {
      auto c = std::make_unique<PaintingContent>(env);
      // The size before the push is the index of the monitor being made. Monitors without a row in
      // presentOn do not present.
      if (contents.size() < presentOn.size()) c->presentOn = presentOn[contents.size()];
      contents.push_back(c.get());
      return c;
    };
    // Two calls in one: the first wraps the factory, the second makes the content with the rig's
    // environment.
    auto content = MultiScreenContent(
        inner, std::move(monitors))(ContentEnv{services, random, running, preview});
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
  // 1000, the window's seed, plus the index 1. The seed is used and not a value drawn from the
  // first generator, so the first monitor's scene gets the same numbers as it would alone.
  Random expected;
  expected.Seed(1001);
  EXPECT_EQ(rig.contents[1]->firstDraw, expected.Next()) << "seeded with the seed plus its index";
  // The flag is shared, so the window sees one running state however many scenes there are.
  EXPECT_EQ(&rig.contents[1]->env.running, &rig.running);
  EXPECT_EQ(rig.running.value, 1);
}

// Two inner presents in one step must reach the window as a single frame. The frame covers both
// monitors: 6 + 3 = 9 wide, and high enough for the second one's 1 + 5 = 6.
TEST(MultiScreen, OnePresentPerStepWithEveryMonitorInItsPlace) {
  Rig rig;
  auto content =
      rig.Make({{0, 0, 6, 4}, {6, 1, 3, 5}}, {{true, false, false}, {true, true, false}});
  content->RenderFrame();
  ASSERT_EQ(rig.services.presented.size(), 1u) << "both presented: one present of the whole";
  const gfx::Bitmap& frame = rig.services.presented[0];
  ASSERT_EQ(frame.GetSize(), (gfx::Size{9, 6}));
  const gfx::ColorRef left = gfx::ColorRef::FromStored(rig.contents[0]->firstDraw);
  const gfx::ColorRef right = gfx::ColorRef::FromStored(rig.contents[1]->firstDraw);
  EXPECT_EQ(frame.GetPixel(0, 0), left);
  // The last pixel of the first monitor; (8, 5) below is the last of the second, at 6 + 3 - 1 and
  // 1 + 5 - 1.
  EXPECT_EQ(frame.GetPixel(5, 3), left);
  EXPECT_EQ(frame.GetPixel(6, 1), right);
  EXPECT_EQ(frame.GetPixel(8, 5), right);
  EXPECT_EQ(frame.GetPixel(6, 0), gfx::ColorRef()) << "no monitor there: black";
  EXPECT_EQ(frame.GetPixel(0, 5), gfx::ColorRef());

  // Each scene reported its whole buffer, and these rectangles come out moved to the monitors'
  // places instead of as the whole frame.
  EXPECT_EQ(rig.services.regions[0], (std::vector<gfx::Rect>{{0, 0, 6, 4}, {6, 1, 3, 5}}));

  content->RenderFrame();  // only the second presents, its top-left pixel
  ASSERT_EQ(rig.services.presented.size(), 2u);
  // The scene's own rectangle {0, 0, 1, 1}, moved by the monitor's corner (6, 1).
  EXPECT_EQ(rig.services.regions[1], (std::vector<gfx::Rect>{{6, 1, 1, 1}}));
  content->RenderFrame();  // neither
  EXPECT_EQ(rig.services.presented.size(), 2u);
}

// Waiting for the shortest time keeps the faster scene on time: of 40 and 15 ms the window waits
// 15, and a scene that is due now makes the wait 0.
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
  // 250 blocks of 4 cover 1000 pixels, one more than the screen has, so the last block is 3 pixels
  // wide, from 996 to 998.
  EXPECT_EQ(inner->builtAt, (gfx::Size{250, 250})) << "999 / 4, rounded up: no strip left bare";
  // Painted after the scene is built, which would overwrite it, and before the first frame is
  // presented.
  inner->back.SetPixel(0, 0, gfx::ColorRef::FromRgb(1, 2, 3));
  inner->back.SetPixel(249, 249, gfx::ColorRef::FromRgb(9, 8, 7));
  inner->due = 33;
  EXPECT_EQ(content->MsUntilNextFrame(0), 33u);
  content->RenderFrame();
  ASSERT_EQ(services.presented.size(), 1u);
  // The scaled 1000 × 1000 is cut to the screen before it is reported.
  EXPECT_EQ(services.regions[0], (std::vector<gfx::Rect>{{0, 0, 999, 999}}));
  const gfx::Bitmap& frame = services.presented[0];
  ASSERT_EQ(frame.GetSize(), (gfx::Size{999, 999}));
  // (3, 3) is the last pixel of the first block and (4, 3) belongs to the next one, so the pair
  // pins the block's width.
  EXPECT_EQ(frame.GetPixel(3, 3), gfx::ColorRef::FromRgb(1, 2, 3));
  EXPECT_NE(frame.GetPixel(4, 3), gfx::ColorRef::FromRgb(1, 2, 3));
  EXPECT_EQ(frame.GetPixel(996, 996), gfx::ColorRef::FromRgb(9, 8, 7));
  EXPECT_EQ(frame.GetPixel(998, 998), gfx::ColorRef::FromRgb(9, 8, 7)) << "the last block, cut";
  EXPECT_EQ(&inner->env.random, &random);

  // Later presents change only the blocks of what changed.
  inner->presentOn = {true, true};
  // The content's frame counter stands at 1 by now, so the second entry of presentOn applies, and
  // this present reports just the top-left pixel.
  inner->back.SetPixel(0, 0, gfx::ColorRef::FromRgb(4, 5, 6));
  content->RenderFrame();
  ASSERT_EQ(services.presented.size(), 2u);
  // One inner pixel becomes one block: {0, 0, 1, 1} times 4.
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
  // The cast succeeds just on the bare content; a layer around it would give null.
  EXPECT_NE(dynamic_cast<PaintingContent*>(content.get()), nullptr);
  EXPECT_EQ(made, 1);
}

// An option wins over the stored value, and 1 is used when there is neither. Stored values are
// brought into range: 0 and -7 become 1, 1000 becomes kMaxPixelScale.
TEST(PixelScale, OptionThenStoredValueThenOne) {
  const std::string key = "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";
  struct Case {
    std::optional<int> option;
    std::optional<std::int32_t> stored;
    // The key the saver names. The value is stored under the full key in any case, so the row with
    // "" shows that no key means no lookup.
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
    // Written just when the row has a value, since a missing one and a stored 0 are different
    // cases.
    if (c.stored) store.OpenKey(key, true)->WriteInteger("Scale", *c.stored);
    HostOptions options;
    options.scale = c.option;
    EXPECT_EQ(PixelScale(options, store, c.key), c.scale)
        << c.option.value_or(-1) << " " << c.stored.value_or(-1);
  }
}

}  // namespace

// --- the composition of a saver window ---------------------------------------------

namespace composition {

using namespace shell;

// The window's corner is subtracted from each monitor: with the window at -1280, the primary at 0
// lands at 1280 and the left one at 0. The order of the list is kept, so the primary stays first
// wherever it lies. Cutting turns {900, 700, 400, 400} into 100 × 100 in a window of 1000 × 800,
// and a monitor that starts at x = 1000 has nothing left and is dropped.
TEST(ScreenLayout, MonitorsInTheWindowsCoordinates) {
  struct Case {
    const char* what;
    // The window first, then the monitors, both in the desktop's coordinates, where the primary
    // monitor's corner is (0, 0) and others may be negative.
    ScreenLayout layout;
    std::vector<gfx::Rect> inWindow;
  } cases[] = {
      {"one monitor", {{0, 0, 1920, 1080}, {{0, 0, 1920, 1080}}}, {{0, 0, 1920, 1080}}},
      {"a second monitor left of the primary, lower",
       {{-1280, 0, 3200, 1080}, {{0, 0, 1920, 1080}, {-1280, 56, 1280, 1024}}},
       {{1280, 0, 1920, 1080}, {0, 56, 1280, 1024}}},
      {"one above the primary",
       {{0, -768, 1920, 1848}, {{0, 0, 1920, 1080}, {448, -768, 1024, 768}}},
       {{0, 768, 1920, 1080}, {448, 0, 1024, 768}}},
      {"left of and above it",
       {{-1024, -768, 2944, 1848}, {{0, 0, 1920, 1080}, {-1024, -768, 1024, 768}}},
       {{1024, 768, 1920, 1080}, {0, 0, 1024, 768}}},
      {"a gap between two",
       {{0, 0, 2200, 1024}, {{0, 0, 1000, 700}, {1200, 0, 1000, 1024}}},
       {{0, 0, 1000, 700}, {1200, 0, 1000, 1024}}},
      {"cut to the window, one outside it left out",
       {{0, 0, 1000, 800}, {{0, 0, 1000, 800}, {900, 700, 400, 400}, {1000, 0, 50, 50}}},
       {{0, 0, 1000, 800}, {900, 700, 100, 100}}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.layout.MonitorsInWindow(), c.inWindow) << c.what;
}

// A content that fills its back buffer with a colour of its generator and
// marks its top-left pixel, presenting the whole of it on every frame.
struct MarkedContent final : Content {
  static constexpr gfx::ColorRef kMark = gfx::ColorRef::FromRgb(1, 2, 3);
  ContentEnv env;
  gfx::Bitmap back;
  gfx::ColorRef fill;
  explicit MarkedContent(ContentEnv e) : env(e) {}
  void LoadSettings() override {}
  void BuildScene() override {
    const gfx::Size size = env.services.ScreenSize();
    back.Resize(size.width, size.height);
    fill = gfx::ColorRef::FromStored(env.random.Next() + 0x100);  // never the mark, never black
    back.Fill(fill);
    // A single pixel of another colour shows both where a scene starts and how large its pixels
    // became.
    back.SetPixel(0, 0, kMark);
    env.running.value = 1;
  }
  void RenderFrame() override {
    gfx::Region whole(back.Bounds());
    whole.AddWhole();
    env.services.Present(back, whole);
  }
};

// The window's side at the whole window's size.
struct WindowServices final : ContentServices {
  gfx::Size size;
  platform::MemoryRegistry store;
  std::vector<gfx::Bitmap> presented;
  explicit WindowServices(gfx::Size s) : size(s) {}
  std::uint32_t TickCount() override { return 0; }
  gfx::Size ScreenSize() override { return size; }
  platform::Registry& Store() override { return store; }
  void Present(const gfx::Bitmap& frame, const gfx::Region&) override {
    presented.push_back(frame);
  }
  void MessageBox(const char*, const char*) override {}
};

// Each monitor's size is divided by the scale and rounded up: 40 × 30 at 3 gives 14 × 10, and 17 ×
// 12 at 2 gives 9 × 6. The overhang, 14 × 3 = 42 against 40, is cut at the monitor's edge and must
// not reach its neighbour or the gap, which is why each pixel is compared.
TEST(ScreenContent, ASceneOnEveryMonitorWithBigPixelsBlackBetween) {
  struct Case {
    const char* what;
    ScreenLayout layout;
    int scale;
    std::vector<gfx::Size> scenes;  // the size each monitor's scene is built at
  } cases[] = {
      {"one monitor", {{0, 0, 40, 30}, {{0, 0, 40, 30}}}, 1, {{40, 30}}},
      {"one monitor, big pixels", {{0, 0, 40, 30}, {{0, 0, 40, 30}}}, 3, {{14, 10}}},
      {"a second monitor left of the primary",
       {{-16, 0, 56, 30}, {{0, 0, 40, 30}, {-16, 4, 16, 12}}},
       1,
       {{40, 30}, {16, 12}}},
      {"one above, big pixels",
       {{0, -12, 40, 42}, {{0, 0, 40, 30}, {10, -12, 17, 12}}},
       2,
       {{20, 15}, {9, 6}}},
      {"a gap between two",
       {{0, 0, 60, 30}, {{0, 0, 20, 20}, {30, 5, 30, 25}}},
       1,
       {{20, 20}, {30, 25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowServices services({c.layout.window.width, c.layout.window.height});
    Random random;
    random.Seed(77);
    RunningFlag running;
    PreviewHost preview;
    std::vector<MarkedContent*> scenes;
    // Scenes are made in the order of the layout's monitors, so scenes[i] belongs to monitors[i]
    // in the checks below.
    ContentFactory inner = [&](ContentEnv env) {
      auto content = std::make_unique<MarkedContent>(env);
      scenes.push_back(content.get());
      return content;
    };
    auto content =
        ScreenContent(inner, c.layout, c.scale)(ContentEnv{services, random, running, preview});
    content->LoadSettings();
    content->BuildScene();
    ASSERT_EQ(scenes.size(), c.scenes.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      EXPECT_EQ(scenes[i]->back.GetSize(), c.scenes[i]) << "monitor " << i;
    }
    // With one monitor there is no second fill to compare.
    if (scenes.size() > 1) {
      EXPECT_NE(scenes[0]->fill, scenes[1]->fill) << "generators of their own";
    }
    content->RenderFrame();
    ASSERT_EQ(services.presented.size(), 1u);
    const gfx::Bitmap& frame = services.presented[0];
    ASSERT_EQ(frame.GetSize(), services.size);
    // Every pixel: its monitor's scene, its top-left pixel a scale × scale
    // block, black where no monitor lies.
    const std::vector<gfx::Rect> monitors = c.layout.MonitorsInWindow();
    int wrong = 0;
    for (int y = 0; y < frame.Height(); ++y) {
      for (int x = 0; x < frame.Width(); ++x) {
        // Black by default, and kept where no monitor covers the pixel.
        gfx::ColorRef expected;
        for (std::size_t i = 0; i < monitors.size(); ++i) {
          const gfx::Rect& m = monitors[i];
          if (x < m.x || x >= m.Right() || y < m.y || y >= m.Bottom()) continue;
          // Measured from the monitor's corner and not the window's, as the blocks of each scene
          // start there.
          const bool mark = x - m.x < c.scale && y - m.y < c.scale;
          expected = mark ? MarkedContent::kMark : scenes[i]->fill;
        }
        // Counts each wrong pixel but describes the first three, so that one misplaced scene does
        // not fill the log.
        if (frame.GetPixel(x, y) != expected && ++wrong <= 3) {
          ADD_FAILURE() << "pixel " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// The system's side for SaverContent: two monitors, the second left of the
// primary one.
struct TwoMonitorSystem final : SystemServices {
  platform::MemoryRegistry store;
  // 16 + 40 wide: both monitors and nothing else. Together with the origin at -16 this is the
  // window rectangle that the monitors below are placed in.
  gfx::Size ScreenSize() override { return {56, 30}; }
  gfx::Point ScreenOrigin() override { return {-16, 0}; }
  std::vector<gfx::Rect> Monitors() override { return {{0, 0, 40, 30}, {-16, 4, 16, 12}}; }
  gfx::Point CursorPos() override { return {}; }
  void ShowCursor(bool) override {}
  std::optional<std::uint32_t> PlatformId() override { return 2; }
  std::uint32_t TickCount() override { return 0; }
  std::uint32_t CalendarSeconds() override { return 0; }
  platform::Registry& Store() override { return store; }
  std::string SystemDirectory(std::size_t) override { return {}; }
  std::unique_ptr<PasswordLibrary> LoadLibrary(const std::string&) override { return nullptr; }
  bool GetWindowRect(std::uint32_t, std::int32_t&, std::int32_t&, std::int32_t&,
                     std::int32_t&) override {
    return false;
  }
  void MessageBox(std::string_view, std::string_view) override {}
};

// The stored scale is 2. On the full screen or the root window each monitor gets its scene, 40 ×
// 30 as 20 × 15 and 16 × 12 as 8 × 6; an option of 1 puts the full sizes back. In a host's window
// the monitors do not count, so one scene gets 56 / 2 by 30 / 2. A preview ignores both monitors
// and scale.
TEST(SaverContent, ByModeWithTheStoredScale) {
  using Target = HostOptions::Target;
  struct Case {
    const char* what;
    bool preview;
    Target target;
    std::optional<int> option;
    std::vector<gfx::Size> scenes;
  } cases[] = {
      {"full screen: a scene per monitor, the stored scale",
       false,
       Target::Screen,
       std::nullopt,
       {{20, 15}, {8, 6}}},
      {"--scale before the stored one", false, Target::Screen, 1, {{40, 30}, {16, 12}}},
      {"over the root window as full screen",
       false,
       Target::Root,
       std::nullopt,
       {{20, 15}, {8, 6}}},
      {"a host's window: one scene, scaled", false, Target::Window, std::nullopt, {{28, 15}}},
      {"a preview: the bare content", true, Target::Screen, std::nullopt, {{56, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TwoMonitorSystem system;
    const std::string key = "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";
    // Stored in the system's registry, under the key that the deliverable names as its
    // settingsKey.
    system.store.OpenKey(key, true)->WriteInteger("Scale", 2);
    std::vector<MarkedContent*> scenes;
    const Deliverable deliverable{
        .appTitle = "test",
        .firstIntervalMs = kParadeFirstIntervalMs,
        .makeContent =
            [&](ContentEnv env) {
              auto content = std::make_unique<MarkedContent>(env);
              scenes.push_back(content.get());
              return content;
            },
        .settingsKey = key,
    };
    PreviewHost host;
    // The same host goes to SaverContent, which chooses the layers by it, and into the content's
    // environment.
    host.preview = c.preview;
    HostOptions options;
    options.target = c.target;
    options.scale = c.option;
    WindowServices services(system.ScreenSize());  // the window: the whole screen
    Random random;
    RunningFlag running;
    auto content = SaverContent(deliverable, host, options,
                                system)(ContentEnv{services, random, running, host});
    content->BuildScene();
    std::vector<gfx::Size> built;
    for (MarkedContent* s : scenes) built.push_back(s->back.GetSize());
    // Comparing the lists whole checks the number of scenes, their order and their sizes at once.
    EXPECT_EQ(built, c.scenes);
  }
}

}  // namespace composition

// A scene's side may be up to 8192 pixels: 8192 still runs at 1 and 8193 needs 2. The longer need
// decides, so 32000 × 16384 gets 4, because 32000 / 8192 is just under 4 while the height would be
// content with 2. The window's total width does not matter, as each monitor has a scene of its
// own.
TEST(ScreenContent, MonitorsLongerThanASceneGetBigPixels) {
  const struct {
    ScreenLayout layout;
    int scale;
  } cases[] = {
      {{{0, 0, 1920, 1080}, {{0, 0, 1920, 1080}}}, 1},
      {{{0, 0, 8192, 4320}, {{0, 0, 8192, 4320}}}, 1},
      {{{0, 0, 8193, 100}, {{0, 0, 8193, 100}}}, 2},
      {{{0, 0, 32000, 16384}, {{0, 0, 32000, 16384}}}, 4},
      // Each monitor on its own: two of 7680 side by side fit.
      {{{0, 0, 15360, 4320}, {{0, 0, 7680, 4320}, {7680, 0, 7680, 4320}}}, 1},
      // Only what lies inside the window counts.
      {{{0, 0, 1920, 1080}, {{0, 0, 1920, 1080}, {-20000, 0, 20000, 1080}}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout.window.width);
    EXPECT_EQ(SmallestScreenScale(c.layout), c.scale);
  }
}
