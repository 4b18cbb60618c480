// Runs a saver's content in the real saver window and checks, frame after
// frame, that what the window shows is exactly the content's back buffer (in
// preview: its stretch), although each present copies only what changed.
//
//   present_check parade | slideshow | preview      (under an X server)
//
// The parade runs twenty walkers with a new picture every few seconds; the
// slide show is steered through every transition kind, shown and hidden. A
// window covers part of the saver for a moment on the way. On a 16-bit
// screen the window's pixels are the frame's, each channel scaled to its bits.
// Prints what it checked; exits 0 when every check held, 1 otherwise.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "assets/CharacterFiles.h"
#include "assets_slideshow.h"
#include "backends/x11/Connection.h"
#include "backends/x11/EventLoop.h"
#include "backends/x11/SaverWindow.h"
#include "backends/x11/X11System.h"
#include "gfx/Raster.h"
#include "parade/Parade.h"
#include "parade/profiles/Profiles.h"
#include "platform/MemoryRegistry.h"
#include "slideshow/SlideShow.h"
#include "slideshow/tests/Harness.h"

namespace {

using platform::x11::Connection;
using platform::x11::Visual;

// A frame pixel as a pixel of the visual: each channel's 8 bits scaled to
// the bits of its mask, rounded.
std::uint32_t AsVisualPixel(std::uint32_t p, const Visual& v) {
  auto channel = [](std::uint32_t value, std::uint32_t mask) {
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const std::uint32_t max = mask >> shift;
    return ((value * max + 127) / 255) << shift;
  };
  return channel((p >> 16) & 0xff, v.redMask) | channel((p >> 8) & 0xff, v.greenMask) |
         channel(p & 0xff, v.blueMask);
}

// The window's pixels, read on the saver's own connection: the reply comes
// after every drawing request sent before it. Each pixel as the visual's
// value, in a word.
bool ReadWindow(Connection& x, std::uint32_t window, gfx::Bitmap& out) {
  xcb_connection_t* c = x.Get();
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, std::uint16_t(out.Width()),
                    std::uint16_t(out.Height()), ~0u),
      nullptr);
  if (image == nullptr) return false;
  const Visual& v = x.DrawingVisual();
  const int bytes = v.bitsPerPixel / 8;
  const std::size_t stride =
      (std::size_t(out.Width()) * std::size_t(bytes) + v.scanlinePad / 8 - 1) /
      (v.scanlinePad / 8) * (v.scanlinePad / 8);
  const bool ok = std::size_t(xcb_get_image_data_length(image)) == stride * std::size_t(out.Height());
  if (ok) {
    const std::uint8_t* data = xcb_get_image_data(image);
    const std::uint32_t mask = v.redMask | v.greenMask | v.blueMask;
    for (int y = 0; y < out.Height(); ++y) {
      for (int px = 0; px < out.Width(); ++px) {
        std::uint32_t value = 0;
        std::memcpy(&value, data + std::size_t(y) * stride + std::size_t(px) * std::size_t(bytes),
                    std::size_t(bytes));
        out.Row(y)[px] = value & mask;
      }
    }
  }
  std::free(image);
  return ok;
}

struct Checker {
  Connection* x = nullptr;
  platform::x11::SaverWindow* window = nullptr;
  bool preview = false;
  int checks = 0;
  int failures = 0;
  int unreadable = 0;
  bool covered = false;  // another window lies over the saver, or has just gone

  void Check(const gfx::Bitmap& back, const char* what) {
    if (covered) return;
    const std::optional<gfx::Size> size = x->WindowSize(window->Handle());
    if (!size) return;
    gfx::Bitmap expected;
    if (preview) {
      expected = gfx::Bitmap(size->width, size->height);
      gfx::StretchNearest(expected, expected.Bounds(), back);
    } else {
      expected = back;
    }
    const Visual& v = x->DrawingVisual();
    for (int y = 0; y < expected.Height(); ++y) {
      for (int px = 0; px < expected.Width(); ++px) {
        expected.Row(y)[px] = AsVisualPixel(expected.Row(y)[px], v);
      }
    }
    gfx::Bitmap shown(expected.Width(), expected.Height());
    if (!ReadWindow(*x, window->Handle(), shown)) {
      ++unreadable;  // not mapped yet
      return;
    }
    ++checks;
    if (shown == expected) return;
    if (++failures <= 5) {
      int differing = 0;
      for (int y = 0; y < shown.Height(); ++y) {
        for (int px = 0; px < shown.Width(); ++px) {
          differing += shown.Row(y)[px] != expected.Row(y)[px];
        }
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

// A plain window of this program: a preview's parent, or one that covers the saver.
xcb_window_t MakeWindow(Connection& x, xcb_window_t parent, gfx::Rect r, bool overrideRedirect) {
  xcb_connection_t* c = x.Get();
  const xcb_window_t w = xcb_generate_id(c);
  const std::uint32_t values[] = {x.Screen().white_pixel, overrideRedirect ? 1u : 0u};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, parent, std::int16_t(r.x), std::int16_t(r.y),
                    std::uint16_t(r.width), std::uint16_t(r.height), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode != "parade" && mode != "slideshow" && mode != "preview") {
    std::fprintf(stderr, "usage: present_check parade|slideshow|preview\n");
    return 2;
  }
  std::string why;
  std::unique_ptr<Connection> x = Connection::Open(nullptr, why);
  if (!x) {
    std::fprintf(stderr, "present_check: %s\n", why.c_str());
    return 2;
  }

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
  platform::x11::X11System system(*x, std::move(store));

  const std::optional<parade::ParadeArt> paradeArt =
      parade::LoadParadeArt(profile, assets::CharacterFilesOf(profile.assetDir));
  const std::optional<slideshow::SlideArt> slideArt =
      slideshow::LoadSlideArt(assets::slideshow::Files(), nullptr);
  if (!paradeArt || !slideArt) {
    std::fprintf(stderr, "present_check: cannot decode the pictures\n");
    return 2;
  }

  Checker checker;
  checker.x = x.get();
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
  shell::PreviewHost previewHost;
  if (checker.preview) {
    const xcb_window_t host = MakeWindow(*x, x->Root(), {0, 0, 200, 150}, false);
    xcb_map_window(x->Get(), host);
    xcb_flush(x->Get());
    previewHost = {.preview = true, .parent = host, .right = 200, .bottom = 150};
  }
  platform::x11::EventLoop loop;
  platform::x11::SaverWindow window(*x, loop, system, previewHost, deliverable);
  checker.window = &window;
  if (!window.Start()) {
    std::fprintf(stderr, "present_check: the window did not start\n");
    return 2;
  }
  // The parade runs long enough for several pictures; the slide show until
  // every kind has been shown and hidden. Another window over the saver for
  // a moment: what it uncovers must be repainted from the last frame.
  const xcb_window_t cover = MakeWindow(*x, x->Root(), {120, 90, 300, 200}, true);
  int elapsed = 0;
  const platform::x11::EventLoop::TimerId done = loop.AddTimer([&] {
    elapsed += 100;
    if (elapsed == 1500) {
      checker.covered = true;
      const std::uint32_t above = XCB_STACK_MODE_ABOVE;
      xcb_map_window(x->Get(), cover);
      xcb_configure_window(x->Get(), cover, XCB_CONFIG_WINDOW_STACK_MODE, &above);
      xcb_flush(x->Get());
    }
    if (elapsed == 2000) {
      xcb_unmap_window(x->Get(), cover);
      xcb_flush(x->Get());
    }
    // By now the uncovered part has been repainted.
    if (elapsed == 2300) checker.covered = false;
    const bool finished = slides ? slides->Done() : elapsed >= 9000;
    if (finished || elapsed >= 120000) window.RequestClose();
  });
  loop.StartTimer(done, 100);
  window.Run();

  std::printf("%s: %d checks, %d mismatches, %d before the window showed", mode.c_str(),
              checker.checks, checker.failures, checker.unreadable);
  if (parade) std::printf(", %d switches", parade->switches);
  std::printf("\n");
  const bool covered = slides ? slides->Done() : (parade != nullptr && parade->switches >= 2);
  if (!covered) std::printf("FAIL: the run ended before it covered what it should\n");
  return checker.failures == 0 && checker.checks >= 20 && covered ? 0 : 1;
}
