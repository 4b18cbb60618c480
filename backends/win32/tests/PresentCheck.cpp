// Runs a character saver's content in the real Win32 saver window over every
// monitor and checks, frame after frame, that what each monitor shows on the
// screen is exactly the back buffer of its own scene, although each present
// copies only what changed: a scene in the wrong place, a flipped row or a
// rectangle copied short shows as a mismatch.
//
//   present_check.exe        (on Windows, or under Wine on a virtual X server)
//
// Twenty walkers with a new picture every second on each monitor; a window
// covers part of both monitors for a moment on the way, and what it uncovers
// must show the scenes again. Prints what it checked; exits 0 when every
// check held, 1 otherwise.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "assets/CharacterFiles.h"
#include "backends/win32/SaverWindow.h"
#include "backends/win32/Win32System.h"
#include "backends/win32/WinApi.h"
#include "gfx/Bitmap.h"
#include "parade/Parade.h"
#include "parade/ParadeArt.h"
#include "parade/profiles/Profiles.h"
#include "platform/MemoryRegistry.h"

namespace {

// The monitors in screen coordinates, the primary one first: the order in
// which the saver gives them their scenes. Asked here, not through the
// saver's own code, so that a scene put in the wrong place shows.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
  auto& all = *reinterpret_cast<std::vector<RECT>*>(list);
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    all.insert(all.begin(), info.rcMonitor);
  } else {
    all.push_back(info.rcMonitor);
  }
  return TRUE;
}

std::vector<RECT> Monitors() {
  std::vector<RECT> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

// What the screen shows in the rectangle at x, y of out's size.
bool ReadScreen(int x, int y, gfx::Bitmap& out) {
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = out.Width();
  info.bmiHeader.biHeight = -out.Height();  // top down, as the bitmap
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = bitmap != nullptr;
  if (ok) {
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ok = ::BitBlt(memory, 0, 0, out.Width(), out.Height(), screen, x, y, SRCCOPY) != 0;
    ::GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int row = 0; row < out.Height(); ++row) {
      std::uint32_t* to = out.Row(row);
      for (int col = 0; col < out.Width(); ++col) {
        to[col] =
            pixels[std::size_t(row) * std::size_t(out.Width()) + std::size_t(col)] & 0x00FFFFFFu;
      }
    }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
  }
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return ok;
}

struct Checker {
  std::vector<RECT> monitors;
  int checks = 0;
  int failures = 0;
  int late = 0;          // checks that matched only after waiting for the screen
  bool covered = false;  // another window lies over the saver, or has just gone

  // Whether monitor `index` shows `expected` now. The screen may take a
  // moment to show what was drawn (Wine copies a window's pixels to the X
  // server on its own schedule): a mismatch is looked at again for a while
  // before it counts.
  void Check(std::size_t index, const gfx::Bitmap& expected, const char* what) {
    if (covered || index >= monitors.size()) return;
    const RECT& m = monitors[index];
    gfx::Bitmap shown(expected.Width(), expected.Height());
    ++checks;
    for (int attempt = 0; attempt < 25; ++attempt) {
      if (ReadScreen(int(m.left), int(m.top), shown) && shown == expected) {
        if (attempt > 0) ++late;
        return;
      }
      ::MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, 0);
    }
    if (++failures <= 5) {
      int differing = 0;
      for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) differing += shown.Row(y)[x] != expected.Row(y)[x];
      }
      std::printf("MISMATCH on monitor %zu at %s: %d pixels differ\n", index, what, differing);
    }
  }
};

// The services of one scene: its settings in memory (twenty walkers, a new
// picture every second), presents counted.
class TestServices final : public shell::ContentServices {
 public:
  TestServices(shell::ContentServices& to, platform::Registry& store) : to_(to), store_(store) {}
  std::uint32_t TickCount() override { return to_.TickCount(); }
  gfx::Size ScreenSize() override { return to_.ScreenSize(); }
  platform::Registry& Store() override { return store_; }
  void Present(const gfx::Bitmap& back, const gfx::Region& changed) override {
    ++presents;
    to_.Present(back, changed);
  }
  void MessageBox(const char* text, const char* caption) override { to_.MessageBox(text, caption); }
  int presents = 0;

 private:
  shell::ContentServices& to_;
  platform::Registry& store_;
};

// The parade of one monitor. After every few presents it keeps a copy of
// its back buffer, which the window shows once the whole frame of every
// monitor has been presented: it checks the screen against it at its next
// step.
class CheckedParade final : public shell::Content {
 public:
  CheckedParade(const parade::ParadeArt& art, shell::ContentEnv env, platform::Registry& store,
                Checker& checker, std::size_t index)
      : services_(env.services, store),
        inner_(parade::profiles::Torvane(), art,
               shell::ContentEnv{services_, env.random, env.running, env.preview}),
        checker_(checker),
        index_(index) {}
  void LoadSettings() override { inner_.LoadSettings(); }
  void BuildScene() override { inner_.BuildScene(); }
  std::uint32_t MsUntilNextFrame(std::uint32_t now) const override {
    return inner_.MsUntilNextFrame(now);
  }
  void RenderFrame() override {
    if (pending_) {
      checker_.Check(index_, expected_, pending_);
      pending_ = nullptr;
    }
    const int before = services_.presents;
    const int picture = inner_.State().PictureIndex;
    inner_.RenderFrame();
    if (services_.presents == before) return;
    const bool switched = inner_.State().PictureIndex != picture;
    if (switched) ++switches;
    const bool first = services_.presents == 1;
    if (first || switched || services_.presents % 5 == 0) {
      expected_ = inner_.State().BackBuffer;
      pending_ = first ? "the first frame" : switched ? "a switch" : "a frame";
    }
  }
  int switches = 0;

 private:
  TestServices services_;
  parade::ParadeContent inner_;
  Checker& checker_;
  std::size_t index_;
  gfx::Bitmap expected_;
  const char* pending_ = nullptr;
};

constexpr int kEnoughChecks = 20;

// The run's schedule, on a thread timer of 100 ms.
struct Schedule {
  win32::SaverWindow* saver = nullptr;
  Checker* checker = nullptr;
  std::vector<CheckedParade*>* scenes = nullptr;
  HWND cover = nullptr;
  int elapsed = 0;
  bool done = false;
};
Schedule schedule;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  Schedule& s = schedule;
  s.elapsed += 100;
  if (s.elapsed == 1500) {
    s.checker->covered = true;
    ::ShowWindow(s.cover, SW_SHOWNOACTIVATE);
    ::UpdateWindow(s.cover);
  }
  if (s.elapsed == 2000) ::ShowWindow(s.cover, SW_HIDE);
  // By now the uncovered parts have been repainted.
  if (s.elapsed == 2300) s.checker->covered = false;
  // Until every monitor has switched pictures twice and enough has been
  // checked, however slowly the frames come.
  bool enough = s.elapsed > 2300 && s.checker->checks >= kEnoughChecks;
  for (const CheckedParade* p : *s.scenes) enough = enough && p->switches >= 2;
  if (!s.done && (enough || s.elapsed >= 60000)) {
    s.done = true;
    s.saver->RequestClose();
  }
}

}  // namespace

int main() {
  auto store = std::make_unique<platform::MemoryRegistry>();
  const parade::CharacterProfile& profile = parade::profiles::Torvane();
  if (auto key = store->OpenKey(parade::SettingsKeyPath(profile), true)) {
    key->WriteInteger("Member", 20);
    key->WriteInteger("Speed", 4);
    key->WriteInteger("Delay", 1);
  }
  const std::optional<parade::ParadeArt> art =
      parade::LoadParadeArt(profile, assets::CharacterFilesOf(profile.assetDir));
  if (!art) {
    std::fprintf(stderr, "present_check: cannot decode the pictures\n");
    return 2;
  }

  Checker checker;
  checker.monitors = Monitors();
  std::printf("monitors:");
  for (const RECT& m : checker.monitors) {
    std::printf(" %ld,%ld,%ld,%ld", m.left, m.top, m.right - m.left, m.bottom - m.top);
  }
  std::printf("\n");
  std::vector<CheckedParade*> scenes;
  const shell::Deliverable deliverable{
      .appTitle = "present_check",
      .firstIntervalMs = shell::kParadeFirstIntervalMs,
      .makeContent = [&](shell::ContentEnv env) -> std::unique_ptr<shell::Content> {
        auto c = std::make_unique<CheckedParade>(*art, env, *store, checker, scenes.size());
        scenes.push_back(c.get());
        return c;
      },
  };

  // Another window, over both monitors where they meet, for a moment.
  // (Two side by side: where the right one starts.)
  const int seam = checker.monitors.size() > 1
                       ? int(std::max(checker.monitors[0].left, checker.monitors[1].left))
                       : 400;
  HWND cover =
      ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, seam - 150, 100,
                        300, 200, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);

  win32::Win32System system;
  const shell::PreviewHost fullScreen;
  win32::SaverWindow window(system, fullScreen, deliverable);
  schedule = {&window, &checker, &scenes, cover};
  if (!window.Start()) {
    std::fprintf(stderr, "present_check: the window did not start\n");
    return 2;
  }
  ::SetTimer(nullptr, 0, 100, &Tick);
  win32::RunMessageLoop();
  if (cover != nullptr) ::DestroyWindow(cover);

  std::printf("%d checks, %d mismatches, %d matched only after a wait; switches:", checker.checks,
              checker.failures, checker.late);
  bool switched = !scenes.empty();
  for (const CheckedParade* p : scenes) {
    std::printf(" %d", p->switches);
    switched = switched && p->switches >= 2;
  }
  std::printf("\n");
  bool ok = checker.failures == 0 && checker.checks >= kEnoughChecks && switched;
  if (!switched) std::printf("FAIL: the run ended before every monitor switched pictures twice\n");
  if (scenes.size() != checker.monitors.size()) {
    std::printf("FAIL: %zu scenes for %zu monitors\n", scenes.size(), checker.monitors.size());
    ok = false;
  }
  return ok ? 0 : 1;
}
