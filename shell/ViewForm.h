// The saver window's logic, the same in every deliverable: creation, the
// frame loop, dismissal, the close query and closing. The platform's window
// forwards its events here; the content plugs in through its three hooks.
//
//   ViewForm form(system, window, host, mode, first_interval_ms, make_content);
//   form.FormCreate();                 // from the window's construction
//   ...the platform calls Timer1Timer, FormKeyDown, FormMouseMove, FormCloseQuery...
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "gfx/Bitmap.h"
#include "shell/CommandLine.h"
#include "shell/Content.h"
#include "shell/OverrideStore.h"
#include "shell/Platform.h"
#include "shell/Random.h"

namespace shell {

// A mouse movement of more than this many pixels from the cursor origin, on
// either axis, ends the saver.
inline constexpr int kDismissDistance = 30;
// Every preview frame, and the frame loop's timer after its first tick.
inline constexpr int kPreviewIntervalMs = 55;
// First timer interval of the character savers and of the slide show.
inline constexpr int kParadeFirstIntervalMs = 55;
inline constexpr int kSlideShowFirstIntervalMs = 200;
// When a frame step presented nothing although the content said it was due,
// the full-screen loop waits this long for input before the next step
// instead of spinning.
inline constexpr int kIdleWaitMs = 1;
// The longest the full-screen loop sleeps at a time, however far off the
// content's next frame is.
inline constexpr int kLongestIdleWaitMs = 1000;
// The system command the window answers itself so no other saver starts.
inline constexpr std::uint32_t kWmSysCommand = 0x0112;
inline constexpr std::uint32_t kScScreenSave = 0xF140;

using ContentFactory = std::function<std::unique_ptr<Content>(ContentEnv)>;

// What a present shows in preview: the back buffer stretched by nearest
// neighbour to the preview's size, and the part of that image the present
// changed (the stretch of the changed rectangles; the whole image the first
// time and whenever the preview's size changes). The image's storage is
// reused from present to present.
//
//   if (const gfx::Bitmap* image = stretch.Update(host, back, changed)) {
//     window.Present(*image, stretch.Changed());
//   }
class PreviewStretch {
 public:
  // The stretched image, or nullptr when there is nothing to show: a 0 × 0
  // preview (its parent was no window), or nothing changed since the last.
  const gfx::Bitmap* Update(const PreviewHost& host, const gfx::Bitmap& back,
                            const gfx::Region& changed);
  const gfx::Region& Changed() const { return changed_; }

 private:
  gfx::Bitmap image_;
  gfx::Region changed_;
  bool shown_ = false;
};

class ViewForm final : private ContentServices {
 public:
  ViewForm(SystemServices& system, ViewWindow& window, const PreviewHost& host,
           int first_interval_ms, ContentFactory make_content);
  ~ViewForm() override;

  // Hosted mode, set before FormCreate: the window lies in a screen-saver
  // host's window (or is the root window's) and has the given size. The
  // content runs at that size with the full-screen frame loop; the cursor,
  // input and locking stay the host's, and every close is allowed.
  void SetHosted(gfx::Size size);
  // The host resized its window: the window follows, and the content's scene
  // is built anew at the new size.
  void HostResized(gfx::Size size);
  // Full screen: the screen changed its size or its monitors. The window
  // covers the new screen, and the content made anew (by the given factory,
  // laid out over the new monitors) builds its scene there.
  void ScreenChanged(ContentFactory make_content);
  bool Hosted() const { return hosted_; }
  // Settings that replace stored ones for this run; set before FormCreate.
  void OverrideSettings(const SettingOverrides& overrides);
  // The first timer interval counts from this tick (the program's start)
  // instead of from FormCreate, so that it overlaps the platform's own
  // start-up: the first frame is due that long after the program started.
  void CountFirstIntervalFrom(std::uint32_t tick) { firstIntervalFrom_ = tick; }
  // The platform runs the full-screen frame loop itself, a step at a time, as
  // a browser must (it cannot block in a loop of its own): the first tick of
  // Timer1 then only stops the timer, and the platform calls FrameLoopStep
  // until it answers nullopt, handling input between two calls and waiting
  // at most the milliseconds it answered. Set before FormCreate.
  void RunLoopByPlatform() { loopByPlatform_ = true; }
  // One round of the full-screen loop: nullopt once the running flag is
  // clear; otherwise the content's frame step (when one is due) and how long
  // to wait for input before the next round.
  std::optional<int> FrameLoopStep();

  void FormCreate();
  void FormShow();
  void FormKeyDown();
  void FormMouseDown();
  // x, y: the cursor in screen coordinates (those of the cursor origin).
  void FormMouseMove(int x, int y);
  // Whether a requested close goes ahead.
  bool FormCloseQuery();
  void FormClose();
  void Timer1Timer();
  // A preview's parent now has this size: the preview takes it, and shows
  // the same scene stretched into it.
  void FollowParent(int width, int height);
  // The window's message dispatch: true when the message was answered here
  // (result 1) and must not reach the platform's own handling.
  bool Dispatch(std::uint32_t message, std::uintptr_t wparam);

  bool Running() const { return running_.value != 0; }
  std::uint32_t PlatformId() const { return platformId_; }
  gfx::Point CursorOrigin() const { return origin_; }
  // Where the platform could not tell the cursor's position at creation, the
  // first movement gives the origin instead.
  void SetCursorOrigin(gfx::Point origin) { origin_ = origin; }
  Content* GetContent() { return content_.get(); }
  std::uint64_t PresentCount() const { return presents_; }

 private:
  // Presents a black frame of the new size, then makes the content anew and
  // builds its scene.
  void Rebuild(gfx::Size size);

  // ContentServices
  std::uint32_t TickCount() override;
  gfx::Size ScreenSize() override;
  platform::Registry& Store() override;
  void Present(const gfx::Bitmap& back_buffer, const gfx::Region& changed) override;
  void MessageBox(const char* text, const char* caption) override;

  void RunFullScreenLoop();
  int FirstInterval();

  SystemServices& system_;
  ViewWindow& window_;
  PreviewHost host_;  // a preview's rectangle follows its parent's size
  int firstIntervalMs_;
  std::optional<std::uint32_t> firstIntervalFrom_;
  ContentFactory makeContent_;
  Random random_;
  RunningFlag running_;
  std::unique_ptr<Content> content_;
  gfx::Point origin_;
  std::uint32_t platformId_ = 0;
  bool timerStarted_ = false;
  std::uint64_t presents_ = 0;
  PreviewStretch previewStretch_;
  const gfx::Bitmap* lastPresented_ = nullptr;  // the back buffer of the last present
  bool hosted_ = false;
  bool loopByPlatform_ = false;
  gfx::Size hostedSize_;
  std::unique_ptr<OverrideStore> overrideStore_;
  gfx::Bitmap blank_;  // shown while a resized host window waits for its new scene
};

}  // namespace shell
