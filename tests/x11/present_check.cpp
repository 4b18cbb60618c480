// Runs a saver's content in the real saver window and checks, frame after
// frame, that what the window shows is exactly the content's back buffer (in
// preview: its stretch), although each present copies only what changed.
//
//   present_check parade | slideshow | preview      (under an X server)
//
// The parade runs twenty walkers with a new picture every few seconds; the
// slide show is steered through every transition kind, shown and hidden. A
// window covers part of the saver for a moment on the way.
// Prints what it checked; exits 0 when every check held, 1 otherwise.
#include <xcb/xcb.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "assets/CharacterFiles.h"
#include "assets_slideshow.h"
#include "backends/qt/QtSystem.h"
#include "backends/qt/SaverWindow.h"
#include "gfx/Raster.h"
#include "parade/Parade.h"
#include "parade/profiles/Profiles.h"
#include "platform/MemoryRegistry.h"
#include "slideshow/SlideShow.h"
#include "slideshow/tests/Harness.h"

namespace {

// The window's pixels, read on the toolkit's own connection: the reply comes
// after every drawing request sent before it.
bool ReadWindow(std::uint32_t window, gfx::Bitmap& out) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return false;
  xcb_connection_t* c = x11->connection();
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, std::uint16_t(out.Width()),
                    std::uint16_t(out.Height()), ~0u),
      nullptr);
  if (image == nullptr) return false;
  const std::size_t bytes = std::size_t(out.Width()) * std::size_t(out.Height()) * 4;
  const bool ok = image->depth == 24 && std::size_t(xcb_get_image_data_length(image)) == bytes;
  if (ok) {
    std::memcpy(out.Data(), xcb_get_image_data(image), bytes);
    for (int y = 0; y < out.Height(); ++y) {
      for (int x = 0; x < out.Width(); ++x) out.Row(y)[x] &= 0x00FFFFFFu;
    }
  }
  std::free(image);
  return ok;
}

// Whether the window draws through Qt's own painting instead of shared memory.
bool QtPainting() { return qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"); }

struct Checker {
  QWidget* window = nullptr;
  bool preview = false;
  int checks = 0;
  int failures = 0;
  int unreadable = 0;
  bool covered = false;  // another window lies over the saver, or has just gone

  void Check(const gfx::Bitmap& back, const char* what) {
    if (covered) return;
    gfx::Bitmap expected;
    if (preview) {
      expected = gfx::Bitmap(window->width(), window->height());
      gfx::StretchNearest(expected, expected.Bounds(), back);
    } else {
      expected = back;
    }
    gfx::Bitmap shown(expected.Width(), expected.Height());
    // Qt's own painting flushes a window only once it has been exposed; until
    // then the server holds whatever the window was mapped with.
    if (QtPainting() && !(window->windowHandle() && window->windowHandle()->isExposed())) {
      ++unreadable;
      return;
    }
    if (!ReadWindow(std::uint32_t(window->winId()), shown)) {
      ++unreadable;  // not mapped yet
      return;
    }
    ++checks;
    if (shown == expected) return;
    if (++failures <= 5) {
      int differing = 0;
      for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) differing += shown.Row(y)[x] != expected.Row(y)[x];
      }
      std::printf("MISMATCH at %s: %d pixels differ\n", what, differing);
    }
  }
};

// Counts the presents of the content it serves and forwards them.
class CountingServices final : public shell::ContentServices {
 public:
  explicit CountingServices(shell::ContentServices& to) : to_(to) {}
  std::uint32_t TickCount() override { return to_.TickCount(); }
  gfx::Size ScreenSize() override { return to_.ScreenSize(); }
  platform::Registry& Store() override { return to_.Store(); }
  void Present(const gfx::Bitmap& back, const gfx::Region& changed) override {
    ++presents;
    to_.Present(back, changed);
  }
  void MessageBox(const char* text, const char* caption) override { to_.MessageBox(text, caption); }
  int presents = 0;

 private:
  shell::ContentServices& to_;
};

// The parade with a check after every few presents.
class CheckedParade final : public shell::Content {
 public:
  CheckedParade(const parade::ParadeArt& art, shell::ContentEnv env, Checker& checker)
      : services_(env.services),
        inner_(parade::profiles::Torvane(), art,
               shell::ContentEnv{services_, env.random, env.running, env.preview}),
        checker_(checker) {}
  void LoadSettings() override { inner_.LoadSettings(); }
  void BuildScene() override { inner_.BuildScene(); }
  std::uint32_t MsUntilNextFrame(std::uint32_t now) const override {
    return inner_.MsUntilNextFrame(now);
  }
  void RenderFrame() override {
    const int before = services_.presents;
    const int picture = inner_.State().PictureIndex;
    inner_.RenderFrame();
    if (services_.presents == before) return;
    const bool switched = inner_.State().PictureIndex != picture;
    if (switched) ++switches;
    // The first frame reaches the window another way than the rest.
    const bool first = services_.presents == 1;
    if (first || switched || services_.presents % 5 == 0) {
      checker_.Check(inner_.State().BackBuffer,
                     first ? "the first frame" : switched ? "a switch" : "a frame");
    }
  }
  int switches = 0;

 private:
  CountingServices services_;
  parade::ParadeContent inner_;
  Checker& checker_;
};

// The slide show, each new slide shown with the next kind and hidden with
// the one after it; the pause cut short. Checks every few presents and at
// the end of every transition.
class CheckedSlideShow final : public shell::Content {
 public:
  CheckedSlideShow(const slideshow::SlideArt& art, shell::ContentEnv env, Checker& checker)
      : services_(env.services),
        inner_(art, shell::ContentEnv{services_, env.random, env.running, env.preview}),
        checker_(checker) {}
  void LoadSettings() override { inner_.LoadSettings(); }
  void BuildScene() override {
    inner_.BuildScene();
    Steer();
  }
  std::uint32_t MsUntilNextFrame(std::uint32_t now) const override {
    return inner_.MsUntilNextFrame(now);
  }
  void RenderFrame() override {
    slideshow::SlideScene& s = slideshow::SlideShowContentTestAccess::Scene(inner_);
    const slideshow::SlidePhase phase = s.Phase;
    const int before = services_.presents;
    inner_.RenderFrame();
    if (phase == slideshow::SlidePhase::PausePhase && s.Phase == slideshow::SlidePhase::ShowPhase) {
      Steer();  // a new slide: its first step was drawn with the drawn kind, the rest with ours
    }
    if (s.Phase == slideshow::SlidePhase::PausePhase) {
      s.PhaseElapsedMs = std::max(s.PhaseElapsedMs, slideshow::kPauseMs - 20);
    }
    if (services_.presents == before) return;
    const bool ended = s.Phase != phase;
    const bool first = services_.presents == 1;
    if (first || ended || services_.presents % 6 == 0) {
      checker_.Check(s.BackBuffer, first     ? "the first frame"
                                   : ended ? "the end of a transition"
                                           : "a step");
    }
  }
  bool Done() const { return kind_ > slideshow::kTransitionKinds; }

 private:
  void Steer() {
    slideshow::SlideScene& s = slideshow::SlideShowContentTestAccess::Scene(inner_);
    s.ActiveKind = std::int16_t(kind_ % slideshow::kTransitionKinds);
    s.HideKind = std::int16_t((kind_ + 1) % slideshow::kTransitionKinds);
    ++kind_;
  }

  CountingServices services_;
  slideshow::SlideShowContent inner_;
  Checker& checker_;
  int kind_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode != "parade" && mode != "slideshow" && mode != "preview") {
    std::fprintf(stderr, "usage: present_check parade|slideshow|preview\n");
    return 2;
  }
  QApplication app(argc, argv);

  // Settings in memory: twenty walkers and a new picture every second; the
  // slide show without a display time.
  auto store = std::make_unique<platform::MemoryRegistry>();
  const parade::CharacterProfile& profile = parade::profiles::Torvane();
  if (auto key = store->OpenKey(parade::SettingsKeyPath(profile), true)) {
    key->WriteInteger("Member", 20);
    key->WriteInteger("Speed", 4);
    key->WriteInteger("Delay", 1);
  }
  if (auto key = store->OpenKey(slideshow::SettingsKeyPath(), true)) {
    key->WriteInteger("Delay", 0);
  }
  platform::qt::QtSystem system(std::move(store));

  const std::optional<parade::ParadeArt> paradeArt =
      parade::LoadParadeArt(profile, assets::CharacterFilesOf(profile.assetDir));
  const std::optional<slideshow::SlideArt> slideArt =
      slideshow::LoadSlideArt(assets::slideshow::Files(), nullptr);
  if (!paradeArt || !slideArt) {
    std::fprintf(stderr, "present_check: cannot decode the pictures\n");
    return 2;
  }

  Checker checker;
  checker.preview = mode == "preview";
  CheckedParade* parade = nullptr;
  CheckedSlideShow* slides = nullptr;
  const shell::Deliverable deliverable{
      .appTitle = "present_check",
      .firstIntervalMs = shell::kParadeFirstIntervalMs,
      .makeContent = [&](shell::ContentEnv env) -> std::unique_ptr<shell::Content> {
        if (mode == "slideshow") {
          auto c = std::make_unique<CheckedSlideShow>(*slideArt, env, checker);
          slides = c.get();
          return c;
        }
        auto c = std::make_unique<CheckedParade>(*paradeArt, env, checker);
        parade = c.get();
        return c;
      },
  };

  // A preview needs a foreign parent: a plain window of this program.
  QWidget host;
  shell::PreviewHost previewHost;
  if (checker.preview) {
    host.resize(200, 150);
    host.show();
    previewHost = {
        .preview = true, .parent = std::uint32_t(host.winId()), .right = 200, .bottom = 150};
  }
  platform::qt::SaverWindow window(system, previewHost, deliverable);
  checker.window = &window;
  if (!window.Start()) {
    std::fprintf(stderr, "present_check: the window did not start\n");
    return 2;
  }
  // The parade runs long enough for several pictures; the slide show until
  // every kind has been shown and hidden.
  QTimer done;
  int elapsed = 0;
  // Another window over the saver for a moment: what it uncovers must be
  // repainted from the last frame.
  QWidget cover;
  cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
  cover.setGeometry(120, 90, 300, 200);
  QObject::connect(&done, &QTimer::timeout, [&] {
    elapsed += 100;
    if (elapsed == 1500) {
      checker.covered = true;
      cover.show();
    }
    if (elapsed == 2000) cover.hide();
    // By now the uncovered part has been repainted.
    if (elapsed == 2300) checker.covered = false;
    const bool finished = slides ? slides->Done() : elapsed >= 9000;
    if (finished || elapsed >= 120000) window.close();
  });
  done.start(100);
  app.exec();

  std::printf("%s: %d checks, %d mismatches, %d before the window showed", mode.c_str(),
              checker.checks, checker.failures, checker.unreadable);
  if (parade) std::printf(", %d switches", parade->switches);
  std::printf("\n");
  const bool covered = slides ? slides->Done() : (parade != nullptr && parade->switches >= 2);
  if (!covered) std::printf("FAIL: the run ended before it covered what it should\n");
  return checker.failures == 0 && checker.checks >= 20 && covered ? 0 : 1;
}
