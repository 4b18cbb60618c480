/*
 * Runs the saver's window form, the watch over its parent window and the command-line entry point
 * against fakes, without a real window, clock or registry. A Harness owns the fakes and the form;
 * its Create builds the form and calls FormCreate, which makes a FakeContent through the factory.
 * The tests then call the handlers as a window would and read the effects from what the fakes
 * recorded. The blocking frame loop goes on until the form is closed, so a test in which it runs
 * has to set FakeWindow::onEvents first.
 */
#include "shell/ViewForm.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/EntryPoint.h"
#include "shell/ParentWatch.h"

namespace {

using namespace shell;

// --- fakes ---------------------------------------------------------------

// A store holding one optional key with one optional integer value.
struct FakeStore final : platform::Registry {
  struct Key final : platform::RegistryKey {
    FakeStore& store;
    explicit Key(FakeStore& s) : store(s) {}
    ~Key() override { ++store.closes; }
    std::optional<std::int32_t> ReadInteger(std::string_view name) override {
      // This map compares names exactly, case included, so a test has to store a value under the
      // very spelling the form asks for.
      auto it = store.values.find(std::string(name));
      if (it == store.values.end()) return std::nullopt;
      return it->second;
    }
    std::optional<std::string> ReadString(std::string_view) override { return std::nullopt; }
    bool WriteInteger(std::string_view, std::int32_t) override { return false; }
    bool WriteString(std::string_view, std::string_view) override { return false; }
  };
  bool keyExists = false;
  std::map<std::string, std::int32_t> values;
  int opens = 0;
  int closes = 0;
  // Each open is counted, even one that finds no key, and each must ask for this one path without
  // creating it; a form that opened anything else fails here.
  std::unique_ptr<platform::RegistryKey> OpenKey(std::string_view path, bool create) override {
    ++opens;
    EXPECT_EQ(path, "control panel\\desktop");
    EXPECT_FALSE(create);
    if (!keyExists) return nullptr;
    return std::make_unique<Key>(*this);
  }
  bool CreateKey(std::string_view) override { return false; }
  std::string LastError() const override { return {}; }
};

struct FakeSystem final : SystemServices {
  struct Library final : PasswordLibrary {
    FakeSystem& sys;
    explicit Library(FakeSystem& s) : sys(s) {}
    ~Library() override { ++sys.unloads; }
    ChangePasswordFn FindPwdChangePasswordA() override {
      if (!sys.hasFunction) return {};
      // The returned function captures this library object, so the caller has to keep the library
      // loaded until the call is done.
      return [this](const char* provider, std::uint32_t parent, std::uint32_t a, std::uint32_t b) {
        sys.changeCalls.push_back(std::string(provider) + "," + std::to_string(parent) + "," +
                                  std::to_string(a) + "," + std::to_string(b));
        return 0;
      };
    }
    VerifyPasswordFn FindVerifyScreenSavePwd() override {
      if (!sys.hasFunction) return {};
      return [this](std::uint32_t window) {
        sys.verifiedWindow = window;
        return sys.verdict;
      };
    }
  };

  // An empty value makes the version query fail; 2 is the NT family, for which the close query
  // asks no password.
  std::optional<std::uint32_t> platformId = 1;
  gfx::Point cursor{100, 200};
  int showCursorFalse = 0;
  std::uint32_t ticks = 0;
  FakeStore store;
  bool libraryLoads = true;
  bool hasFunction = true;
  std::int32_t verdict = 1;
  std::uint32_t verifiedWindow = 0;
  int unloads = 0;
  std::vector<std::string> loadedPaths;
  std::vector<std::string> changeCalls;
  bool rectOk = true;

  gfx::Point origin{0, 0};

  gfx::Size ScreenSize() override { return {320, 200}; }
  gfx::Point ScreenOrigin() override { return origin; }
  gfx::Point CursorPos() override { return cursor; }
  void ShowCursor(bool show) override { showCursorFalse += show ? 0 : 1; }
  std::optional<std::uint32_t> PlatformId() override { return platformId; }
  std::uint32_t TickCount() override { return ticks; }
  std::uint32_t CalendarSeconds() override { return 12345; }
  platform::Registry& Store() override { return store; }
  std::string SystemDirectory(std::size_t) override { return "C:\\SYS"; }
  std::unique_ptr<PasswordLibrary> LoadLibrary(const std::string& path) override {
    loadedPaths.push_back(path);
    if (!libraryLoads) return nullptr;
    return std::make_unique<Library>(*this);
  }
  bool GetWindowRect(std::uint32_t, std::int32_t& l, std::int32_t& t, std::int32_t& r,
                     std::int32_t& b) override {
    if (!rectOk) return false;
    // Corners, not a size: the rectangle is 162 - 10 = 152 wide and 132 - 20 = 112 high, the size
    // MakePreview uses as well.
    l = 10, t = 20, r = 162, b = 132;
    return true;
  }
  void MessageBox(std::string_view, std::string_view) override {}
};

struct FakeWindow final : ViewWindow {
  // Starts at a place no test expects, so a form that forgets to place its window is caught.
  gfx::Rect placed{-1, -1, -1, -1};
  // Starts hidden, so a true afterwards means either that nothing touched it or that it was shown
  // and hidden again.
  bool cursorHidden = true;
  int imeOff = 0;
  int taskbarHidden = 0;
  int timerInterval = 0;  // 0: stopped
  std::vector<int> timerStarts;
  int closeRequests = 0;
  std::vector<int> waits;
  std::vector<gfx::Size> presented;
  std::vector<std::vector<gfx::Rect>> presentedRegions;
  std::function<void()> onEvents;  // what the next ProcessEvents does

  std::uint32_t Handle() override { return 0x4242; }
  void Place(int x, int y, int w, int h) override { placed = {x, y, w, h}; }
  void SetCursorHidden(bool hidden) override { cursorHidden = hidden; }
  void DisableInputMethod() override { ++imeOff; }
  void HideTaskbarEntry() override { ++taskbarHidden; }
  void StartTimer(int ms) override {
    timerInterval = ms;
    timerStarts.push_back(ms);
  }
  void StopTimer() override { timerInterval = 0; }
  void RequestClose() override { ++closeRequests; }
  void ProcessEvents(int wait_ms) override {
    waits.push_back(wait_ms);
    // Runs inside the form's frame loop, which makes this the place where a test can close the
    // form and so end the loop.
    if (onEvents) onEvents();
  }
  void Present(const gfx::Bitmap& frame, const gfx::Region& changed) override {
    presented.push_back(frame.GetSize());
    presentedRegions.push_back(changed.Rects());
  }
};

// A content that presents on every other frame.
struct FakeContent final : Content {
  ContentEnv env;
  bool setsRunning = true;
  int loads = 0, builds = 0, frames = 0;
  gfx::Bitmap back{64, 40};
  gfx::Region changed{back.Bounds()};
  // What MsUntilNextFrame answers, one value per question; 0 once they run out.
  std::vector<std::uint32_t> waits;
  std::vector<std::uint32_t> askedAt;
  // The first present covers the whole buffer; a test narrows the region afterwards by clearing it
  // and adding rectangles.
  explicit FakeContent(ContentEnv e) : env(e) { changed.AddWhole(); }
  void LoadSettings() override { ++loads; }
  void BuildScene() override {
    ++builds;
    // This flag is the one the form reports as Running; a content that leaves it at 0 gets no
    // frames from the full-screen loop.
    if (setsRunning) env.running.value = 1;
  }
  void RenderFrame() override {
    ++frames;
    // Frames 1, 3, 5 and so on present and the even ones do not, which lets the loop tests see the
    // wait after both kinds.
    if (frames % 2 == 1) env.services.Present(back, changed);
  }
  std::uint32_t MsUntilNextFrame(std::uint32_t now) const override {
    // The interface declares the question const, but an answer that was used has to leave the
    // list. The language allows the cast because the contents are made as non-const objects.
    auto& self = const_cast<FakeContent&>(*this);
    self.askedAt.push_back(now);
    if (waits.empty()) return 0;
    const std::uint32_t wait = waits.front();
    self.waits.erase(self.waits.begin());
    return wait;
  }
};

// The fakes are declared before the form, so they are destroyed after it and the references it
// holds stay valid to the end. The content pointer does not own: the form does, and the factory
// sets the pointer anew whenever a content is made.
struct Harness {
  FakeSystem sys;
  FakeWindow win;
  PreviewHost host;
  FakeContent* content = nullptr;
  bool contentSetsRunning = true;
  bool loopByPlatform = false;
  std::unique_ptr<ViewForm> form;

  // The flags, the fakes and the preview have to be set before this call, since FormCreate uses
  // them at once and builds the scene.
  void Create(int interval = kParadeFirstIntervalMs) {
    form = std::make_unique<ViewForm>(sys, win, host, interval, [this](ContentEnv env) {
      auto c = std::make_unique<FakeContent>(env);
      c->setsRunning = contentSetsRunning;
      content = c.get();
      return c;
    });
    if (loopByPlatform) form->RunLoopByPlatform();
    form->FormCreate();
  }
  void MakePreview() {
    host.preview = true;
    host.parent = 77;
    // The rectangle does not start at 0, 0, so a form that took right and bottom for the size
    // would show 157 x 118.
    host.left = 5, host.top = 6, host.right = 5 + 152, host.bottom = 6 + 112;
  }
};

// --- creation --------------------------------------------------------------

TEST(ViewForm, ShowCreationOrder) {
  Harness h;
  h.Create();
  EXPECT_EQ(h.win.placed, (gfx::Rect{0, 0, 320, 200}));
  EXPECT_EQ(h.sys.showCursorFalse, 1);
  EXPECT_EQ(h.form->PlatformId(), 1u);
  EXPECT_EQ(h.win.imeOff, 1);
  EXPECT_EQ(h.form->CursorOrigin(), (gfx::Point{100, 200}));
  ASSERT_NE(h.content, nullptr);
  EXPECT_EQ(h.content->loads, 1);
  EXPECT_EQ(h.content->builds, 1);
  EXPECT_EQ(h.content->env.random.State(), 12345u);  // seeded with the calendar time
  EXPECT_TRUE(h.form->Running());
  EXPECT_EQ(h.win.timerStarts, std::vector<int>{55});
}

TEST(ViewForm, FirstIntervalCountsFromTheProgramsStartWhenGiven) {
  struct Case {
    std::uint32_t start, now;
    int interval, expected;
  };
  const Case cases[] = {
      {1000, 1000, 55, 55},          // created at once
      {1000, 1030, 55, 25},          // the rest of the interval
      {1000, 1055, 55, 1},           // already due: as soon as the window is shown
      {1000, 1400, 200, 1},          // long past
      {0xFFFFFFF0u, 0x10u, 55, 23},  // 32 ms spent across the tick's wrap
  };
  // The wait is what remains of the interval after the time since the start, with 1 as the
  // smallest value: 55 - 30 leaves 25, while 55 - 55 and 200 - 400 both end at 1. The unsigned
  // difference 0x10 - 0xFFFFFFF0 is 32, so the row with the wrap leaves 23.
  for (const Case& c : cases) {
    Harness h;
    h.sys.ticks = c.now;
    // Built by hand rather than by Create, because the start has to be given between construction
    // and FormCreate, which starts the timer.
    h.form = std::make_unique<ViewForm>(h.sys, h.win, h.host, c.interval, [&h](ContentEnv env) {
      auto content = std::make_unique<FakeContent>(env);
      h.content = content.get();
      return content;
    });
    h.form->CountFirstIntervalFrom(c.start);
    h.form->FormCreate();
    EXPECT_EQ(h.win.timerStarts, std::vector<int>{c.expected}) << c.start << " " << c.now;
  }
}

TEST(ViewForm, FullScreenCoversTheScreenFromItsCorner) {
  // A monitor left of and above the primary one: the screen starts there.
  Harness h;
  h.sys.origin = {-1024, -200};
  h.Create();
  EXPECT_EQ(h.win.placed, (gfx::Rect{-1024, -200, 320, 200}));
  // Moves count in screen coordinates from the origin, wherever the window lies.
  h.form->FormMouseMove(70, 230);
  EXPECT_EQ(h.win.closeRequests, 0);
  // 70, 230 was 30 away from the origin 100, 200 on both axes and still allowed; 69 is 31 away.
  h.form->FormMouseMove(69, 200);
  EXPECT_EQ(h.win.closeRequests, 1);
}

TEST(ViewForm, FailedVersionQueryClosesAtOnceWithoutScene) {
  Harness h;
  h.sys.platformId.reset();
  h.Create();
  // Creation stops at the failed query: it asks for the close and returns before a content is
  // made, so the running flag and the timer are never set.
  EXPECT_EQ(h.win.closeRequests, 1);
  EXPECT_EQ(h.content, nullptr);
  EXPECT_FALSE(h.form->Running());
  EXPECT_TRUE(h.win.timerStarts.empty());
  h.form->Timer1Timer();  // a stray tick renders nothing
  EXPECT_TRUE(h.win.presented.empty());
}

TEST(ViewForm, PreviewCreationSkipsCursorAndVersion) {
  Harness h;
  h.MakePreview();
  h.sys.platformId.reset();  // not asked in preview
  h.Create(kSlideShowFirstIntervalMs);
  // A preview lies at 0, 0 inside its parent; the parent's rectangle, with its corner at 5, 6,
  // gives only the size.
  EXPECT_EQ(h.win.placed, (gfx::Rect{0, 0, 152, 112}));
  EXPECT_EQ(h.sys.showCursorFalse, 0);
  EXPECT_EQ(h.form->PlatformId(), 0u);
  EXPECT_EQ(h.win.closeRequests, 0);
  EXPECT_TRUE(h.form->Running());
  EXPECT_EQ(h.win.timerStarts, std::vector<int>{200});
  h.form->FormShow();
  EXPECT_EQ(h.win.taskbarHidden, 1);
}

// --- hosted mode -------------------------------------------------------------

TEST(ViewForm, HostedRunsAtTheHostsSizeAndLeavesCursorAndInputAlone) {
  Harness h;
  h.sys.store.keyExists = true;
  // The password flag is set, on a platform that would ask, so the count of zero opens below shows
  // that a hosted form skips the query.
  h.sys.store.values["ScreenSaveUsePassword"] = 1;
  h.form = nullptr;
  h.form = std::make_unique<ViewForm>(h.sys, h.win, h.host, kParadeFirstIntervalMs,
                                      [&h](ContentEnv env) {
                                        auto c = std::make_unique<FakeContent>(env);
                                        h.content = c.get();
                                        return c;
                                      });
  // Has to come before FormCreate, which places the window and makes the content at the host's
  // size instead of the screen's.
  h.form->SetHosted({1024, 768});
  h.form->FormCreate();
  EXPECT_TRUE(h.form->Hosted());
  EXPECT_EQ(h.win.placed, (gfx::Rect{0, 0, 1024, 768}));
  EXPECT_EQ(h.sys.showCursorFalse, 0) << "the host owns the cursor";
  ASSERT_NE(h.content, nullptr);
  EXPECT_EQ(h.content->env.services.ScreenSize(), (gfx::Size{1024, 768}));
  EXPECT_FALSE(h.content->env.preview.preview);
  EXPECT_EQ(h.win.timerStarts, std::vector<int>{55});

  h.form->FormKeyDown();
  h.form->FormMouseDown();
  h.form->FormMouseMove(5000, 5000);
  EXPECT_EQ(h.win.closeRequests, 0) << "input is the host's";
  EXPECT_TRUE(h.form->FormCloseQuery());
  EXPECT_EQ(h.sys.store.opens, 0) << "locking is the host's: no password";

  // Full-screen pacing: the loop, not a preview tick.
  int events = 0;
  h.win.onEvents = [&] {
    // The third round closes the form; without this the blocking loop would never return to the
    // test.
    if (++events == 3) h.form->FormClose();
  };
  h.form->Timer1Timer();
  EXPECT_EQ(h.win.timerInterval, 0);
  EXPECT_EQ(h.content->frames, 3);
  ASSERT_FALSE(h.win.presented.empty());
  EXPECT_EQ(h.win.presented[0], (gfx::Size{64, 40})) << "presented unstretched";
}

TEST(ViewForm, HostResizeRebuildsTheSceneAtTheNewSize) {
  Harness h;
  std::vector<gfx::Size> builtAt;
  h.form =
      std::make_unique<ViewForm>(h.sys, h.win, h.host, kParadeFirstIntervalMs, [&](ContentEnv env) {
        auto c = std::make_unique<FakeContent>(env);
        // Reads the size at the moment the content is made, which shows that the form takes over
        // the new size before it calls the factory.
        builtAt.push_back(env.services.ScreenSize());
        h.content = c.get();
        return c;
      });
  h.form->SetHosted({640, 480});
  h.form->FormCreate();
  const std::uint32_t stateAfterFirst = h.content->env.random.State();
  h.form->HostResized({640, 480});  // unchanged: nothing happens
  const std::size_t presentsBefore = h.win.presented.size();
  h.form->HostResized({1280, 1024});
  EXPECT_EQ(h.win.placed, (gfx::Rect{0, 0, 1280, 1024}));
  // The window no longer shows from the old scene's buffer: black, at the new size.
  ASSERT_EQ(h.win.presented.size(), presentsBefore + 1);
  EXPECT_EQ(h.win.presented.back(), (gfx::Size{1280, 1024}));
  EXPECT_EQ(h.win.presentedRegions.back(), (std::vector<gfx::Rect>{{0, 0, 1280, 1024}}));
  EXPECT_EQ(builtAt, (std::vector<gfx::Size>{{640, 480}, {1280, 1024}}));
  // The pointer now leads to the second content, so one load and one build mean that the new scene
  // was set up in full, not that nothing happened.
  EXPECT_EQ(h.content->loads, 1);
  EXPECT_EQ(h.content->builds, 1);
  EXPECT_EQ(h.content->env.random.State(), stateAfterFirst) << "the generator goes on, unseeded";
  EXPECT_TRUE(h.form->Running());
}

TEST(ViewForm, FullScreenIgnoresHostResize) {
  Harness h;
  h.Create();
  h.form->HostResized({1280, 1024});
  EXPECT_EQ(h.win.placed, (gfx::Rect{0, 0, 320, 200}));
  EXPECT_EQ(h.content->builds, 1);
}

TEST(ViewForm, OverriddenSettingsReachTheContentOnly) {
  Harness h;
  h.sys.store.keyExists = true;
  h.sys.store.values["Member"] = 5;
  h.sys.store.values["Speed"] = 2;
  h.form = std::make_unique<ViewForm>(h.sys, h.win, h.host, kParadeFirstIntervalMs,
                                      [&h](ContentEnv env) {
                                        auto c = std::make_unique<FakeContent>(env);
                                        h.content = c.get();
                                        return c;
                                      });
  SettingOverrides overrides;
  overrides.values = {{"Member", 20}};
  h.form->OverrideSettings(overrides);
  h.form->FormCreate();
  auto key = h.content->env.services.Store().OpenKey("control panel\\desktop", false);
  ASSERT_NE(key, nullptr);
  // The override is found whatever the case of the name, though the stored map compares exactly.
  // Speed is not overridden and falls through to the store.
  EXPECT_EQ(key->ReadInteger("member"), 20);
  EXPECT_EQ(key->ReadInteger("Speed"), 2);
  auto own = h.sys.Store().OpenKey("control panel\\desktop", false);
  EXPECT_EQ(own->ReadInteger("Member"), 5) << "the stored value is untouched";
}

// --- dismissal ---------------------------------------------------------------

TEST(ViewForm, MouseMoveThresholdOnSeparateAxes) {
  struct Case {
    int dx, dy;
    bool closes;
  } cases[] = {
      {0, 0, false},  {30, 30, false}, {-30, -30, false}, {30, -30, false},
      {31, 0, true},  {0, 31, true},   {-31, 0, true},    {0, -31, true},
      {31, 31, true}, {-30, 31, true}, {1000, 0, true},
  };
  // Each axis is judged alone and has to pass 30: a move of 30, 30 is ignored although it is about
  // 42 long, while 31 on one axis closes, in either direction.
  for (const Case& c : cases) {
    Harness h;
    h.Create();
    h.form->FormMouseMove(100 + c.dx, 200 + c.dy);
    EXPECT_EQ(h.win.closeRequests, c.closes ? 1 : 0) << c.dx << "," << c.dy;
  }
}

TEST(ViewForm, SmallMovesDoNotShiftTheOrigin) {
  Harness h;
  h.Create();
  for (int x = 100; x <= 130; ++x) h.form->FormMouseMove(x, 200);
  EXPECT_EQ(h.win.closeRequests, 0);
  EXPECT_EQ(h.form->CursorOrigin(), (gfx::Point{100, 200}));
  // 131 is one step from the last position but 31 from the origin. Were the origin moved along, a
  // slow drift could never close the saver.
  h.form->FormMouseMove(131, 200);
  EXPECT_EQ(h.win.closeRequests, 1);
}

TEST(ViewForm, KeysAndClicksClose) {
  Harness h;
  h.Create();
  h.form->FormKeyDown();
  h.form->FormMouseDown();
  EXPECT_EQ(h.win.closeRequests, 2);
}

TEST(ViewForm, PreviewIgnoresInputAndAllowsCloseWithoutStore) {
  Harness h;
  h.MakePreview();
  h.sys.store.keyExists = true;
  // With this flag a full-screen saver on platform 1 would look for the password library; a
  // preview has to close without even opening the store.
  h.sys.store.values["ScreenSaveUsePassword"] = 1;
  h.Create();
  h.form->FormKeyDown();
  h.form->FormMouseDown();
  h.form->FormMouseMove(5000, 5000);
  EXPECT_EQ(h.win.closeRequests, 0);
  EXPECT_TRUE(h.form->FormCloseQuery());
  EXPECT_EQ(h.sys.store.opens, 0);
  EXPECT_TRUE(h.sys.loadedPaths.empty());
}

// --- close query ---------------------------------------------------------------

TEST(ViewForm, CloseQueryBranches) {
  // The rows leave the chain of checks at successive points: platform, key, flag, library,
  // function, verdict. In the rows that leave early the verdict is 0, a refusal, so their
  // permission cannot come from the password check. opens and libraryLoads are expected counts,
  // and an empty flag means that the value is absent from the key.
  struct Case {
    const char* name;
    std::uint32_t platformId;
    bool key;
    std::optional<std::int32_t> flag;
    bool loads, hasFunction;
    std::int32_t verdict;
    bool allow;
    int opens, libraryLoads;
    // Once the flag asks for a password the cursor is shown, and it stays visible even if the
    // library is missing; after a refusal it is hidden again, as the saver goes on.
    bool cursorHiddenAfter;
  } cases[] = {
      {"nt family", 2, true, 1, true, true, 0, true, 0, 0, true},
      {"no desktop key", 1, false, 1, true, true, 0, true, 1, 0, true},
      {"flag unreadable", 1, true, std::nullopt, true, true, 0, true, 1, 0, true},
      {"flag zero", 1, true, 0, true, true, 0, true, 1, 0, true},
      {"library missing", 1, true, 1, false, true, 0, true, 1, 1, false},
      {"function missing", 1, true, 1, true, false, 0, true, 1, 1, false},
      {"right password", 1, true, 1, true, true, 7, true, 1, 1, false},
      {"wrong password", 1, true, 1, true, true, 0, false, 1, 1, true},
      {"any non-zero flag", 1, true, -5, true, true, 0, false, 1, 1, true},
  };
  for (const Case& c : cases) {
    Harness h;
    h.sys.platformId = c.platformId;
    h.sys.store.keyExists = c.key;
    if (c.flag) h.sys.store.values["ScreenSaveUsePassword"] = *c.flag;
    h.sys.libraryLoads = c.loads;
    h.sys.hasFunction = c.hasFunction;
    h.sys.verdict = c.verdict;
    h.Create();
    EXPECT_EQ(h.form->FormCloseQuery(), c.allow) << c.name;
    EXPECT_EQ(h.sys.store.opens, c.opens) << c.name;
    EXPECT_EQ(h.sys.store.closes, c.key ? c.opens : 0) << c.name << ": key released";
    EXPECT_EQ(int(h.sys.loadedPaths.size()), c.libraryLoads) << c.name;
    if (c.libraryLoads) {
      EXPECT_EQ(h.sys.loadedPaths[0], "C:\\SYS\\PASSWORD.CPL") << c.name;
      // A library that was loaded is unloaded on each way out, also when it lacks the function.
      EXPECT_EQ(h.sys.unloads, c.loads ? 1 : 0) << c.name << ": library unloaded";
    }
    if (c.loads && c.hasFunction && c.libraryLoads) {
      EXPECT_EQ(h.sys.verifiedWindow, 0x4242u) << c.name;
    }
    EXPECT_EQ(h.win.cursorHidden, c.cursorHiddenAfter) << c.name;
    EXPECT_TRUE(h.form->Running()) << c.name << ": the query alone never stops the loop";
  }
}

TEST(ViewForm, RefusedPasswordAsksAgainOnTheNextInput) {
  Harness h;
  h.sys.store.keyExists = true;
  h.sys.store.values["ScreenSaveUsePassword"] = 1;
  h.sys.verdict = 0;
  h.Create();
  // A refusal leaves nothing behind: the next key asks for a close again, and the query runs the
  // password check afresh. It is FormClose, not the query, that clears the running flag.
  EXPECT_FALSE(h.form->FormCloseQuery());
  h.form->FormKeyDown();
  EXPECT_EQ(h.win.closeRequests, 1);
  h.sys.verdict = 1;
  EXPECT_TRUE(h.form->FormCloseQuery());
  h.form->FormClose();
  EXPECT_FALSE(h.form->Running());
}

// --- frame loop ---------------------------------------------------------------

TEST(ViewForm, FullScreenLoopRunsUntilClosedAndWaitsOnlyWhenIdle) {
  Harness h;
  h.Create();
  int events = 0;
  h.win.onEvents = [&] {
    if (++events == 5) h.form->FormClose();
  };
  h.form->Timer1Timer();
  EXPECT_EQ(h.win.timerInterval, 0) << "the timer is switched off for the loop";
  EXPECT_EQ(h.content->frames, 5);
  // Frames 1, 3 and 5 present and are followed by a wait of 0; frames 2 and 4 present nothing, and
  // the wait of 1 ms keeps the idle loop from spinning.
  EXPECT_EQ(h.win.waits, (std::vector<int>{0, 1, 0, 1, 0}));
  EXPECT_EQ(h.win.presented.size(), 3u);
  EXPECT_EQ(h.win.presented[0], (gfx::Size{64, 40}));
}

TEST(ViewForm, FullScreenLoopSleepsUntilTheContentsNextFrame) {
  Harness h;
  h.Create();
  // One answer is used per round, and a non-zero one is slept without drawing a frame. 7 and 3
  // give two sleeps, 0 gives frame 1, 5000 is cut to kLongestIdleWaitMs, and the empty list then
  // answers 0 for frame 2, which presents nothing and so waits 1.
  h.content->waits = {7, 3, 0, 5000};
  int events = 0;
  h.win.onEvents = [&] {
    if (++events == 5) h.form->FormClose();
  };
  h.form->Timer1Timer();
  // Two sleeps, a frame that presents, a sleep cut to the longest wait, a frame.
  EXPECT_EQ(h.win.waits, (std::vector<int>{7, 3, 0, kLongestIdleWaitMs, 1}));
  EXPECT_EQ(h.content->frames, 2);
  EXPECT_EQ(h.content->askedAt.front(), h.sys.ticks) << "asked with the current tick";
}

TEST(ViewForm, APlatformRunsTheSameLoopOneStepAtATime) {
  // The same answers as the blocking loop above, one round per call; the
  // timer's tick returns at once and nothing waits inside the form.
  Harness h;
  h.loopByPlatform = true;
  h.Create();
  h.content->waits = {7, 3, 0, 5000};
  h.form->Timer1Timer();
  EXPECT_EQ(h.win.timerInterval, 0) << "the timer is switched off for the loop";
  EXPECT_TRUE(h.win.waits.empty()) << "the tick returns without running the loop";
  std::vector<int> waits;
  // Each step returns the wait that the blocking loop would have passed to ProcessEvents, and the
  // caller has to do the waiting. An empty result means that the loop is over; -1 marks it here
  // because no real wait is negative.
  for (int round = 0; round < 5; ++round) waits.push_back(h.form->FrameLoopStep().value_or(-1));
  EXPECT_EQ(waits, (std::vector<int>{7, 3, 0, kLongestIdleWaitMs, 1}));
  EXPECT_EQ(h.content->frames, 2);
  h.form->FormClose();
  EXPECT_EQ(h.form->FrameLoopStep(), std::nullopt) << "the loop ends with the running flag";
  EXPECT_EQ(h.content->frames, 2);
}

TEST(ViewForm, PreviewPresentsTheStretchOfWhatChanged) {
  Harness h;
  h.MakePreview();  // 152 x 112, from a 64 x 40 buffer
  h.Create();
  h.form->Timer1Timer();  // the first present shows the whole preview
  ASSERT_EQ(h.win.presentedRegions.size(), 1u);
  EXPECT_EQ(h.win.presentedRegions[0], (std::vector<gfx::Rect>{{0, 0, 152, 112}}));

  // Columns 8..15 and rows 10..19 of the buffer: preview columns i with
  // floor(i * 64 / 152) in 8..15 are 19..37, rows j with floor(j * 40 / 112)
  // in 10..19 are 28..55.
  h.content->changed.Clear();
  h.content->changed.Add({8, 10, 8, 10});
  // Two ticks are needed, since frame 2 presents nothing and frame 3 does.
  h.form->Timer1Timer();
  h.form->Timer1Timer();
  ASSERT_EQ(h.win.presentedRegions.size(), 2u);
  // 19..37 is 19 columns and 28..55 is 28 rows, so the width and height happen to equal the left
  // and top.
  EXPECT_EQ(h.win.presentedRegions[1], (std::vector<gfx::Rect>{{19, 28, 19, 28}}));

  h.content->changed.Clear();  // nothing changed: nothing to show
  // Frame 5 presents with an empty region, and the form does not pass it on to the window.
  h.form->Timer1Timer();
  h.form->Timer1Timer();
  EXPECT_EQ(h.win.presentedRegions.size(), 2u);
}

TEST(ViewForm, PreviewFollowsItsParentsSize) {
  Harness h;
  h.MakePreview();  // 152 x 112
  h.Create();
  h.form->FollowParent(152, 112);  // unchanged: nothing to do
  EXPECT_TRUE(h.win.presented.empty());
  // A frame has to exist before the resize, as it is the one shown again in the new size.
  h.form->Timer1Timer();
  h.form->FollowParent(200, 150);
  // Placed anew, and the last frame shown at once in the new size, whole.
  EXPECT_EQ(h.win.placed, (gfx::Rect{0, 0, 200, 150}));
  ASSERT_EQ(h.win.presented.size(), 2u);
  EXPECT_EQ(h.win.presented[1], (gfx::Size{200, 150}));
  EXPECT_EQ(h.win.presentedRegions[1], (std::vector<gfx::Rect>{{0, 0, 200, 150}}));
  h.form->Timer1Timer();  // the next frame: the content keeps its scene
  h.form->Timer1Timer();
  // Unlike a host's resize, this one only changes the stretch: the scene is not built again.
  EXPECT_EQ(h.content->builds, 1);
  EXPECT_EQ(h.win.presented.back(), (gfx::Size{200, 150}));
}

TEST(ViewForm, LoopWithoutRunningFlagRendersNothing) {
  Harness h;
  h.contentSetsRunning = false;
  h.Create();
  h.form->Timer1Timer();
  EXPECT_EQ(h.content->frames, 0);
  EXPECT_EQ(h.win.closeRequests, 0) << "the window stays up until input closes it";
}

TEST(ViewForm, PreviewRendersOncePerTickAndStretches) {
  Harness h;
  h.MakePreview();
  h.Create(kSlideShowFirstIntervalMs);
  h.form->Timer1Timer();
  h.form->Timer1Timer();
  EXPECT_EQ(h.content->frames, 2);
  // 200 is the first interval; each tick then starts the timer again with 55. Of the two frames
  // only the first presents.
  EXPECT_EQ(h.win.timerStarts, (std::vector<int>{200, 55, 55}));
  ASSERT_EQ(h.win.presented.size(), 1u);
  EXPECT_EQ(h.win.presented[0], (gfx::Size{152, 112}));
}

TEST(ViewForm, ZeroSizedPreviewPresentsNothing) {
  Harness h;
  h.host.preview = true;  // rectangle left all zero: the parent was no window
  h.Create();
  h.form->Timer1Timer();
  EXPECT_EQ(h.content->frames, 1);
  EXPECT_TRUE(h.win.presented.empty());
}

TEST(ViewForm, ScreenSaveCommandIsSwallowed) {
  Harness h;
  h.Create();
  // True means that the message was taken and goes no further. Both numbers have to match in full:
  // 0xF141 differs in the last bit and is left to the platform.
  EXPECT_TRUE(h.form->Dispatch(0x0112, 0xF140));
  EXPECT_FALSE(h.form->Dispatch(0x0112, 0xF141));
  EXPECT_FALSE(h.form->Dispatch(0x0112, 0xF060));  // close: to the platform
  EXPECT_FALSE(h.form->Dispatch(0x0010, 0xF140));
}

// --- the watch over the window a saver lives in ---------------------------------

// The watched window's answers, one per look; the last one repeats.
struct FakeWatched final : WatchedWindow {
  std::vector<std::optional<gfx::Size>> answers;
  std::size_t looks = 0;
  std::optional<gfx::Size> Size() override {
    // Past the end the last answer repeats. The list must not be empty: size() - 1 would wrap to
    // the largest value and the index would lie outside.
    const std::optional<gfx::Size> a = answers[std::min(looks, answers.size() - 1)];
    ++looks;
    return a;
  }
};

TEST(ParentWatch, APreviewEndsWithItsParentAndFollowsItsSize) {
  const std::optional<gfx::Size> gone;
  struct Case {
    const char* what;
    std::vector<std::optional<gfx::Size>> answers;
    gfx::Rect placed;  // where the preview lies after the looks
    int closeRequests;
  } cases[] = {
      {"the same size: nothing to do",
       {gfx::Size{152, 112}, gfx::Size{152, 112}},
       {0, 0, 152, 112},
       0},
      {"resized: followed", {gfx::Size{152, 112}, gfx::Size{200, 150}}, {0, 0, 200, 150}, 0},
      {"resized twice", {gfx::Size{90, 60}, gfx::Size{300, 225}}, {0, 0, 300, 225}, 0},
      {"gone: the close asked for once", {gone, gone, gone}, {0, 0, 152, 112}, 1},
      {"gone, then a window of that handle again: still closing",
       {gone, gfx::Size{200, 150}},
       {0, 0, 152, 112},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.MakePreview();  // 152 x 112
    h.Create();
    h.form->Timer1Timer();  // a frame, shown at once in a new size
    FakeWatched watched;
    watched.answers = c.answers;
    ParentWatch watch(watched, *h.form, h.win);
    // One look per answer, so the row with three gone answers shows that the close is requested
    // once and not on each look. After that the watch no longer follows: the 200 x 150 of the last
    // row is not taken over.
    for (std::size_t i = 0; i < c.answers.size(); ++i) watch.Check();
    EXPECT_EQ(h.win.placed, c.placed);
    EXPECT_EQ(h.win.closeRequests, c.closeRequests);
    // In the rows without a resize this is the frame of the first tick; that tick also keeps
    // back() from reading an empty list.
    EXPECT_EQ(h.win.presented.back(), (gfx::Size{c.placed.width, c.placed.height}));
    EXPECT_EQ(h.content->builds, 1) << "the same scene, stretched";
  }
}

TEST(ParentWatch, AHostsWindowGetsANewSceneAtItsNewSize) {
  Harness h;
  int made = 0;
  h.form =
      std::make_unique<ViewForm>(h.sys, h.win, h.host, kParadeFirstIntervalMs, [&](ContentEnv env) {
        auto c = std::make_unique<FakeContent>(env);
        h.content = c.get();
        ++made;
        return c;
      });
  h.form->SetHosted({640, 480});
  h.form->FormCreate();
  FakeWatched watched;
  watched.answers = {gfx::Size{640, 480}, gfx::Size{1280, 1024}, std::nullopt};
  ParentWatch watch(watched, *h.form, h.win);
  watch.Check();
  EXPECT_EQ(h.win.placed, (gfx::Rect{0, 0, 640, 480}));
  EXPECT_EQ(made, 1);
  watch.Check();
  EXPECT_EQ(h.win.placed, (gfx::Rect{0, 0, 1280, 1024}));
  EXPECT_EQ(made, 2) << "built anew";
  EXPECT_EQ(h.content->env.services.ScreenSize(), (gfx::Size{1280, 1024}));
  EXPECT_EQ(h.win.closeRequests, 0);
  watch.Check();
  watch.Check();
  EXPECT_EQ(h.win.closeRequests, 1);
}

TEST(ParentWatch, AParentAskedForItsWindowRectangle) {
  FakeSystem sys;  // the parent: 10, 20 to 162, 132
  WindowRectProbe probe(sys, 77);
  EXPECT_EQ(probe.Size(), (gfx::Size{152, 112}));
  sys.rectOk = false;
  EXPECT_EQ(probe.Size(), std::nullopt);
}

// --- entry point ---------------------------------------------------------------

struct FakeApp final : Application {
  FakeSystem sys;
  std::string title;
  // One entry for each thing the entry point started or reported, in order; an empty list means it
  // ended without a window or a dialog.
  std::vector<std::string> events;
  PreviewHost lastHost;
  HostOptions lastOptions;
  const char* hostWindow = nullptr;  // XSCREENSAVER_WINDOW
  void SetTitle(std::string_view t) override { title = t; }
  SystemServices& System() override { return sys; }
  void RunSaverWindow(const PreviewHost& host, const Deliverable&,
                      const HostOptions& options) override {
    lastHost = host;
    lastOptions = options;
    // The target decides first; host.preview counts only if none of these targets was chosen.
    if (options.target == HostOptions::Target::Window) {
      events.push_back("hosted:" + std::to_string(options.window));
    } else if (options.target == HostOptions::Target::OwnWindow) {
      events.push_back("own window");
    } else if (options.target == HostOptions::Target::Root) {
      events.push_back("root");
    } else {
      events.push_back(host.preview ? "preview" : "show");
    }
  }
  const char* GetEnv(const char* name) override {
    return std::string_view(name) == kHostWindowVariable ? hostWindow : nullptr;
  }
  void RunConfigDialog(const Deliverable&) override { events.push_back("config"); }
  void ShowException(std::string_view m) override { events.push_back("error:" + std::string(m)); }
};

// Settings for one run as a deliverable lists them.
// clang-format off
constexpr RunOption kEntryRunOptions[] = {
    {.name = "--member", .valueName = "Member", .range = {.min = 1, .max = 20}},
    {.name = "--speed", .valueName = "Speed", .range = {.min = 1, .max = 5}},
    {.name = "--random-colour", .valueName = "SolidMode", .sets = 1},
};
// clang-format on

TEST(EntryPoint, ModesAndTheirWindows) {
  using Events = std::vector<std::string>;
  // For switches the first letter after the slash or dash selects the mode, so /saver shows; a
  // bare c is no switch and shows too. A joined value is not read for /p, which therefore reports
  // an empty number, while /a takes a missing or wrong number as 0. The window 0x400007 is 4194304
  // + 7 = 4194311.
  struct Case {
    std::vector<std::string> args;
    Events events;                        // with the options of a Linux desktop
    // Left unset, the events are the same under both rules; an empty list set here would instead
    // mean that nothing is started.
    std::optional<Events> switches = {};  // with the switch rules alone, where that differs
    std::vector<std::string> changeCalls = {};
  } cases[] = {
      {{}, {"config"}},
      {{"/S"}, {"show"}},
      {{"/c:1234"}, {"config"}},
      {{"c"}, {"show"}},
      {{"/p", "1234"}, {"preview"}},
      {{"/p:1234"}, {"error:'' is not a valid integer value"}},
      {{"/p", "zz"}, {"error:'zz' is not a valid integer value"}},
      {{"/a", "1234"}, {}, {}, {"SCRSAVE,1234,0,0"}},
      {{"/a"}, {}, {}, {"SCRSAVE,0,0,0"}},
      {{"-A", "word"}, {}, {}, {"SCRSAVE,0,0,0"}},
      {{"-s:1"}, {"show"}},
      {{"/saver"}, {"show"}},
      // The options: on Windows every one of them is a switch that shows.
      {{"--root"}, {"root"}, Events{"show"}},
      {{"-window-id", "0x400007"}, {"hosted:4194311"}, Events{"show"}},
      {{"-window"}, {"own window"}, Events{"show"}},
      {{"--member", "3"}, {"show"}, Events{"show"}},
      {{"--help"}, {}, Events{"show"}},  // answered before, without a window
      {{"-h"}, {}, Events{"show"}},
      {{"--root", "--bogus"}, {"error:unknown option '--bogus'"}, Events{"show"}},
      {{"-geometry", "640x480"}, {"error:unknown option '-geometry'"}, Events{"show"}},
      {{"--member", "99"},
       {"error:--member takes a whole number from 1 to 20, not '99'"},
       Events{"show"}},
  };
  for (const Case& c : cases) {
    for (const CommandLineRules rules :
         {CommandLineRules::SwitchesAndOptions, CommandLineRules::SwitchesOnly}) {
      FakeApp app;
      Deliverable d{"Titleスクリーンセーバー", 55, nullptr, {}, kEntryRunOptions};
      const std::string shown = (c.args.empty() ? "(none)" : c.args[0]) +
                                (rules == CommandLineRules::SwitchesOnly ? " (switches)" : "");
      EXPECT_EQ(EntryPoint(c.args, app, d, rules), 0);
      EXPECT_EQ(app.title, "Titleスクリーンセーバー");
      const Events& want =
          rules == CommandLineRules::SwitchesOnly && c.switches ? *c.switches : c.events;
      EXPECT_EQ(app.events, want) << shown;
      // The expected calls belong to the row's own events, so they are left out where the switch
      // rules expect other ones.
      if (want == c.events) {
        EXPECT_EQ(app.sys.changeCalls, c.changeCalls) << shown;
      }
    }
  }
}

TEST(EntryPoint, TheHostsWindowVariable) {
  Deliverable d{"t", 55, nullptr, {}, kEntryRunOptions};
  constexpr auto kLinux = CommandLineRules::SwitchesAndOptions;
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> events;
  } cases[] = {
      {{}, {"hosted:4194311"}},
      {{"--root"}, {"hosted:4194311"}},
      {{"--root", "--speed", "4"}, {"hosted:4194311"}},
      {{"-window"}, {"own window"}},
      {{"/s"}, {"show"}},
      {{"/c"}, {"config"}},
  };
  // The variable takes effect with no arguments and with --root; an explicit request for a window,
  // the show or the dialog wins over it.
  for (const Case& c : cases) {
    FakeApp app;
    app.hostWindow = "0x400007";
    EXPECT_EQ(EntryPoint(c.args, app, d, kLinux), 0);
    EXPECT_EQ(app.events, c.events) << (c.args.empty() ? "(none)" : c.args[0]);
  }
  FakeApp app;
  app.hostWindow = "0x400007";
  std::vector<std::string> args{"--root", "--speed", "4", "--random-colour"};
  EntryPoint(args, app, d, kLinux);
  // --speed 4 is kept under its value name Speed. --random-colour takes no argument and puts its
  // fixed 1 under SolidMode.
  EXPECT_EQ(app.lastOptions.overrides.Find("Speed"), 4);
  EXPECT_EQ(app.lastOptions.overrides.Find("SolidMode"), 1);
  EXPECT_FALSE(app.lastHost.preview);
  // On Windows the variable means nothing: no arguments open the dialog.
  FakeApp windows;
  windows.hostWindow = "0x400007";
  // No rules argument is given here, so the default decides, under which the variable is not used.
  EntryPoint(std::vector<std::string>{}, windows, d);
  EXPECT_EQ(windows.events, std::vector<std::string>{"config"});
}

TEST(EntryPoint, PreviewRecordsTheParentRectangle) {
  FakeApp app;
  Deliverable d{"t", 55, nullptr};
  // 0x4d is 77: the handle may be given in hexadecimal.
  std::vector<std::string> args{"/p", "0x4d"};
  EntryPoint(args, app, d);
  EXPECT_TRUE(app.lastHost.preview);
  EXPECT_EQ(app.lastHost.parent, 0x4du);
  EXPECT_EQ(app.lastHost.Width(), 152);
  EXPECT_EQ(app.lastHost.Height(), 112);

  FakeApp gone;
  gone.sys.rectOk = false;
  EntryPoint(args, gone, d);
  // A parent whose rectangle cannot be read still gives a preview, with a size of zero, for which
  // the form presents nothing.
  EXPECT_TRUE(gone.lastHost.preview);
  EXPECT_EQ(gone.lastHost.Width(), 0);
  EXPECT_EQ(gone.lastHost.Height(), 0);
}

TEST(EntryPoint, ChangePasswordWithoutProviderEndsQuietly) {
  FakeApp app;
  app.sys.libraryLoads = false;
  Deliverable d{"t", 55, nullptr};
  std::vector<std::string> args{"/a", "5"};
  // A library that does not load is no error to the caller: the path was tried, nothing is shown
  // and 0 is returned.
  EXPECT_EQ(EntryPoint(args, app, d), 0);
  EXPECT_TRUE(app.events.empty());
  EXPECT_EQ(app.sys.loadedPaths, std::vector<std::string>{"C:\\SYS\\MPR.DLL"});

  FakeApp nofn;
  nofn.sys.hasFunction = false;
  EntryPoint(args, nofn, d);
  EXPECT_TRUE(nofn.sys.changeCalls.empty());
  // The library did load, so it has to be unloaded although it lacked the function.
  EXPECT_EQ(nofn.sys.unloads, 1);
}

}  // namespace
