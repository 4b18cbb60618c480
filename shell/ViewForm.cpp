#include "shell/ViewForm.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "gfx/Raster.h"

namespace shell {

namespace {
constexpr const char* kDesktopKey = "control panel\\desktop";
constexpr const char* kUsePasswordValue = "ScreenSaveUsePassword";
constexpr const char* kPasswordLibrary = "\\PASSWORD.CPL";
constexpr std::size_t kMaxPath = 260;
}  // namespace

const gfx::Bitmap* PreviewStretch::Update(const PreviewHost& host, const gfx::Bitmap& back,
                                          const gfx::Region& changed) {
  const int w = host.Width();
  const int h = host.Height();
  if (w <= 0 || h <= 0) return nullptr;
  const bool whole = !shown_ || image_.GetSize() != gfx::Size{w, h};
  if (!whole && changed.Empty()) return nullptr;
  image_.Resize(w, h);
  // The whole stretch: a preview is small, and its pixels are each read from
  // one source pixel.
  if (back.Width() <= 0 || back.Height() <= 0) {
    image_.Fill(gfx::ColorRef());  // black
  } else {
    gfx::StretchNearest(image_, image_.Bounds(), back);
  }
  changed_.SetBounds(image_.Bounds());
  if (whole) {
    changed_.AddWhole();
  } else {
    for (const gfx::Rect& r : changed.Rects()) {
      changed_.Add(gfx::StretchedArea(r, back.GetSize(), image_.Bounds()));
    }
  }
  shown_ = true;
  return &image_;
}

ViewForm::ViewForm(SystemServices& system, ViewWindow& window, const PreviewHost& host,
                   int first_interval_ms, ContentFactory make_content)
    : system_(system),
      window_(window),
      host_(host),
      firstIntervalMs_(first_interval_ms),
      makeContent_(std::move(make_content)) {}

ViewForm::~ViewForm() = default;

void ViewForm::SetHosted(gfx::Size size) {
  hosted_ = true;
  hostedSize_ = size;
}

void ViewForm::HostResized(gfx::Size size) {
  if (!hosted_ || size == hostedSize_) return;
  hostedSize_ = size;
  window_.Place(0, 0, size.width, size.height);
  Rebuild(size);
}

void ViewForm::ScreenChanged(ContentFactory make_content) {
  if (host_.preview || hosted_) return;
  makeContent_ = std::move(make_content);
  const gfx::Point origin = system_.ScreenOrigin();
  const gfx::Size screen = system_.ScreenSize();
  window_.Place(origin.x, origin.y, screen.width, screen.height);
  Rebuild(screen);
}

void ViewForm::Rebuild(gfx::Size size) {
  if (!content_) return;
  // The window repaints from the last frame presented, which the old content
  // owns: a black frame of the new size takes its place before it goes.
  blank_.Resize(size.width, size.height);
  blank_.Fill(gfx::ColorRef());
  gfx::Region whole(blank_.Bounds());
  whole.AddWhole();
  window_.Present(blank_, whole);
  content_.reset();
  content_ = makeContent_(ContentEnv{*this, random_, running_, host_});
  content_->LoadSettings();
  content_->BuildScene();
}

void ViewForm::OverrideSettings(const SettingOverrides& overrides) {
  overrideStore_.reset();
  if (!overrides.Empty())
    overrideStore_ = std::make_unique<OverrideStore>(system_.Store(), overrides);
}

void ViewForm::FormCreate() {
  if (host_.preview) {
    window_.Place(0, 0, host_.Width(), host_.Height());
  } else if (hosted_) {
    // The host keeps the cursor and decides about locking: nothing to hide or ask.
    window_.Place(0, 0, hostedSize_.width, hostedSize_.height);
  } else {
    // The whole screen: every monitor, from the corner of the area they span.
    const gfx::Point origin = system_.ScreenOrigin();
    const gfx::Size screen = system_.ScreenSize();
    window_.Place(origin.x, origin.y, screen.width, screen.height);
    system_.ShowCursor(false);
    const std::optional<std::uint32_t> id = system_.PlatformId();
    if (!id) {
      // Without the version the close query cannot decide; the saver gives up at once.
      window_.RequestClose();
      return;
    }
    platformId_ = *id;
  }
  random_.Seed(system_.CalendarSeconds());
  window_.DisableInputMethod();
  origin_ = system_.CursorPos();
  content_ = makeContent_(ContentEnv{*this, random_, running_, host_});
  content_->LoadSettings();
  content_->BuildScene();
  window_.StartTimer(FirstInterval());
  timerStarted_ = true;
}

int ViewForm::FirstInterval() {
  if (!firstIntervalFrom_) return firstIntervalMs_;
  const std::uint32_t spent = system_.TickCount() - *firstIntervalFrom_;  // wraps like the tick
  // At least a millisecond: the timer is a periodic one, and the window is
  // shown before it fires.
  return spent >= std::uint32_t(firstIntervalMs_) ? 1 : std::max(1, firstIntervalMs_ - int(spent));
}

void ViewForm::FormShow() { window_.HideTaskbarEntry(); }

void ViewForm::FormKeyDown() {
  if (host_.preview || hosted_) return;
  window_.RequestClose();
}

void ViewForm::FormMouseDown() {
  if (host_.preview || hosted_) return;
  window_.RequestClose();
}

void ViewForm::FormMouseMove(int x, int y) {
  if (host_.preview || hosted_) return;
  if (std::abs(x - origin_.x) > kDismissDistance || std::abs(y - origin_.y) > kDismissDistance) {
    window_.RequestClose();
  }
}

bool ViewForm::FormCloseQuery() {
  if (host_.preview || hosted_) return true;
  if (platformId_ == kPlatformNtFamily) return true;
  std::unique_ptr<platform::RegistryKey> key = system_.Store().OpenKey(kDesktopKey, false);
  if (!key) return true;
  // A flag that cannot be read counts as no password set.
  const std::optional<std::int32_t> use_password = key->ReadInteger(kUsePasswordValue);
  if (!use_password || *use_password == 0) return true;
  window_.SetCursorHidden(false);
  std::unique_ptr<PasswordLibrary> library =
      system_.LoadLibrary(system_.SystemDirectory(kMaxPath) + kPasswordLibrary);
  if (!library) return true;
  bool allow = true;
  if (PasswordLibrary::VerifyPasswordFn verify = library->FindVerifyScreenSavePwd()) {
    allow = verify(window_.Handle()) != 0;
  }
  library.reset();
  if (!allow) window_.SetCursorHidden(true);
  return allow;
}

void ViewForm::FormClose() { running_.value = 0; }

void ViewForm::Timer1Timer() {
  if (!content_) return;
  if (host_.preview) {
    content_->RenderFrame();
    window_.StartTimer(kPreviewIntervalMs);
    return;
  }
  window_.StopTimer();
  RunFullScreenLoop();
}

void ViewForm::RunFullScreenLoop() {
  if (loopByPlatform_) return;
  while (const std::optional<int> wait = FrameLoopStep()) window_.ProcessEvents(*wait);
}

std::optional<int> ViewForm::FrameLoopStep() {
  if (running_.value == 0) return std::nullopt;
  // Sleep until the content's next frame is due, or input arrives: the calls
  // before it would only pace themselves.
  const std::uint32_t wait = content_->MsUntilNextFrame(system_.TickCount());
  if (wait > 0) return int(std::min<std::uint32_t>(wait, kLongestIdleWaitMs));
  const std::uint64_t before = presents_;
  content_->RenderFrame();
  // A step that drew nothing although it was due was only pacing itself:
  // rather than spin, give the processor back for at most a millisecond
  // unless input arrives.
  return presents_ == before ? kIdleWaitMs : 0;
}

void ViewForm::FollowParent(int width, int height) {
  if (!host_.preview || (width == host_.Width() && height == host_.Height())) return;
  host_.right = host_.left + width;
  host_.bottom = host_.top + height;
  window_.Place(0, 0, host_.Width(), host_.Height());
  // The last frame at once in the new size: between frames a content may
  // present nothing for a long while (a slide that stands).
  if (lastPresented_ == nullptr) return;
  if (const gfx::Bitmap* image = previewStretch_.Update(host_, *lastPresented_, gfx::Region())) {
    window_.Present(*image, previewStretch_.Changed());
  }
}

bool ViewForm::Dispatch(std::uint32_t message, std::uintptr_t wparam) {
  return message == kWmSysCommand && wparam == kScScreenSave;
}

std::uint32_t ViewForm::TickCount() { return system_.TickCount(); }
gfx::Size ViewForm::ScreenSize() { return hosted_ ? hostedSize_ : system_.ScreenSize(); }
platform::Registry& ViewForm::Store() {
  return overrideStore_ ? static_cast<platform::Registry&>(*overrideStore_) : system_.Store();
}

void ViewForm::Present(const gfx::Bitmap& back_buffer, const gfx::Region& changed) {
  ++presents_;
  if (!host_.preview) {
    window_.Present(back_buffer, changed);
    return;
  }
  lastPresented_ = &back_buffer;
  if (const gfx::Bitmap* image = previewStretch_.Update(host_, back_buffer, changed)) {
    window_.Present(*image, previewStretch_.Changed());
  }
}

void ViewForm::MessageBox(const char* text, const char* caption) {
  system_.MessageBox(text, caption);
}

}  // namespace shell
