/*
 * Runs one saver for a browser page, standing between the page and the shell's ViewForm. Files are
 * added first, then decoded one step per call, and only then can the window start. From there the
 * page's timer, loop and input calls go to the form, which reaches back through the system and
 * window interfaces this class implements. Frames come back the same way, are converted to the
 * canvas's byte order and passed on with the changed rectangles. Once closed, the saver ignores
 * further timer, loop and input calls.
 */
#include "backends/web/WebSaver.h"

#include <algorithm>
#include <utility>

#include "parade/Parade.h"
#include "shell/CommandLine.h"
#include "shell/ScaledContent.h"
#include "shell/ScreenContent.h"
#include "slideshow/SlideShow.h"

namespace web {

// The entry, page and store are held by reference and must outlive the saver.
WebSaver::WebSaver(int id, const SaverEntry& entry, Page& page, platform::Registry& store)
    : id_(id), entry_(entry), page_(page), store_(store) {}

WebSaver::~WebSaver() = default;

void WebSaver::AddFile(std::string_view path, std::vector<std::uint8_t> bytes) {
  if (paradeDecoder_ || slideDecoder_) return;  // the table is fixed once decoding began
  files_.emplace_back(std::string(path), std::move(bytes));
}

// Does one decoder step per call. The call whose step reports nothing further also takes the
// finished art, so Done or Failed comes from that same call. Both answers are final: later calls
// repeat them without any work.
Decoding WebSaver::Decode() {
  if (failed_) return Decoding::Failed;
  if (paradeArt_ || slideArt_) return Decoding::Done;
  // The decoder is made on the first call, when the files are expected to be complete; AddFile
  // ignores additions while it exists.
  if (!paradeDecoder_ && !slideDecoder_) {
    table_.clear();
    for (const auto& [path, bytes] : files_) table_.push_back({path, bytes});
    if (entry_.kind == Kind::Parade) {
      paradeDecoder_ = std::make_unique<parade::ParadeArtDecoder>(*entry_.profile, table_);
    } else {
      slideDecoder_ = std::make_unique<slideshow::SlideArtDecoder>(table_);
    }
  }
  if (paradeDecoder_) {
    if (paradeDecoder_->Step()) return Decoding::More;
    paradeArt_ = paradeDecoder_->Take();
    paradeDecoder_.reset();
    failed_ = !paradeArt_;
  } else {
    if (slideDecoder_->Step()) return Decoding::More;
    slideArt_ = slideDecoder_->Take();
    slideDecoder_.reset();
    failed_ = !slideArt_;
  }
  if (failed_) return Decoding::Failed;
  // The pictures are in the art now: the files' bytes are no longer needed.
  files_.clear();
  table_.clear();
  return Decoding::Done;
}

// The factories capture this object and refer to its art, so the saver must outlive each factory
// and the content made by it. Before decoding succeeds the result is null, which Start checks.
shell::ContentFactory WebSaver::MakeContent() const {
  if (paradeArt_) {
    return [this](shell::ContentEnv env) -> std::unique_ptr<shell::Content> {
      return std::make_unique<parade::ParadeContent>(*entry_.profile, *paradeArt_, env);
    };
  }
  if (slideArt_) {
    return [this](shell::ContentEnv env) -> std::unique_ptr<shell::Content> {
      return std::make_unique<slideshow::SlideShowContent>(*slideArt_, env);
    };
  }
  return nullptr;
}

std::optional<std::uint32_t> WebSaver::PlatformId() {
  // A browser asks for no screen-saver password: the close goes ahead at
  // once, as on the NT family.
  return shell::kPlatformNtFamily;
}

bool WebSaver::Start(Mode mode, gfx::Size screen, gfx::Size preview, int sinceStartMs,
                     int defaultScale) {
  shell::ContentFactory content = MakeContent();
  // A window that exists is never replaced here; ResizeScreen therefore drops the old one before
  // it calls Start.
  if (!content || form_) return false;
  screen_ = screen;
  host_ = {};
  shell::HostOptions options;
  if (mode == Mode::Preview) {
    host_.preview = true;
    host_.right = preview.width;
    host_.bottom = preview.height;
  } else {
    // A stored scale wins; else the page's, which keeps the characters at
    // their design size on a screen of several device pixels per CSS pixel.
    defaultScale_ = std::clamp(defaultScale, 1, shell::kMaxPixelScale);
    std::unique_ptr<platform::RegistryKey> key = store_.OpenKey(entry_.settingsKey, false);
    // options.scale is filled in only when no scale is stored, leaving PixelScale to find a stored
    // one.
    if (!key || !key->ReadInteger(shell::kScaleValueName)) options.scale = defaultScale_;
  }
  scale_ = host_.preview ? 1 : shell::PixelScale(options, store_, entry_.settingsKey);
  const shell::Deliverable deliverable{
      .appTitle = entry_.titleJa,
      .firstIntervalMs = entry_.kind == Kind::Parade ? shell::kParadeFirstIntervalMs
                                                     : shell::kSlideShowFirstIntervalMs,
      .makeContent = std::move(content),
      .settingsKey = entry_.settingsKey,
  };
  // The two references select which of the private base interfaces the form receives; the
  // conversion is allowed only inside this class.
  shell::SystemServices& system = *this;
  shell::ViewWindow& window = *this;
  form_ = std::make_unique<shell::ViewForm>(
      system, window, host_, deliverable.firstIntervalMs,
      shell::SaverContent(deliverable, host_, options, system));
  form_->RunLoopByPlatform();
  // The subtraction is unsigned and may wrap: at tick 1000 with 40 ms gone the count starts at
  // 960, at tick 10 it starts at 4294967266, and differences modulo 2^32 still come out right. It
  // is set before FormCreate and FormShow run.
  form_->CountFirstIntervalFrom(page_.TickCount() - std::uint32_t(std::max(0, sinceStartMs)));
  form_->FormCreate();
  form_->FormShow();
  return true;
}

bool WebSaver::ResizeScreen(gfx::Size screen) {
  if (!form_ || closed_ || host_.preview) return false;
  if (screen == screen_) return true;
  // The origin belongs to the old form, so it is read before the reset and given to the new form
  // below. If the pointer has not moved yet, there is none to carry over and the first MouseMove
  // sets it.
  const gfx::Point origin = form_->CursorOrigin();
  form_.reset();
  lastFrame_ = nullptr;
  // Long past its first interval: the new scene's first frame is due at once.
  if (!Start(Mode::Show, screen, {}, shell::kParadeFirstIntervalMs + shell::kSlideShowFirstIntervalMs,
             defaultScale_))
    return false;
  if (originKnown_) form_->SetCursorOrigin(origin);
  return true;
}

void WebSaver::Advance(int ms) {
  if (!form_ || closed_ || !host_.preview || ms <= 0) return;
  quiet_ = true;
  // Rounds up to whole ticks: with an interval of 50, a request for 120 makes three ticks and
  // moves the clock by 150. The clock moves before each tick so that the tick sees the new time,
  // and it keeps the lead afterwards, so time never jumps back.
  for (int done = 0; done < ms && !closed_; done += shell::kPreviewIntervalMs) {
    advancedMs_ += std::uint32_t(shell::kPreviewIntervalMs);
    form_->Timer1Timer();
  }
  quiet_ = false;
  // Where it arrived, whole.
  if (lastFrame_) {
    // Forgetting the buffer's size makes Present convert the whole frame, although the region
    // passed is empty.
    rgbaSize_ = {};
    Present(*lastFrame_, gfx::Region());
  }
}

// Only a caption equal to the Japanese title is exchanged for the English one; other captions pass
// unchanged.
void WebSaver::MessageBox(std::string_view text, std::string_view caption) {
  const bool english = language_ == shell::Language::English;
  page_.Message(shell::InLanguage(text, language_),
                english && caption == entry_.titleJa ? std::string_view(entry_.titleEn) : caption);
}

void WebSaver::Timer() {
  if (!form_ || closed_) return;
  form_->Timer1Timer();
  // In full screen the tick has switched the timer off: the loop is the page's now.
  if (!host_.preview && form_->Running()) page_.Timer(id_, kPageRunsLoop);
}

int WebSaver::LoopStep() {
  if (!form_ || closed_) return -1;
  const std::optional<int> wait = form_->FrameLoopStep();
  // A wait of 0 is passed on as 0; only an empty result becomes -1.
  return wait ? *wait : -1;
}

void WebSaver::Key() {
  if (form_ && !closed_) form_->FormKeyDown();
}

void WebSaver::MouseDown() {
  if (form_ && !closed_) form_->FormMouseDown();
}

// On the first call the origin and the position are the same, so the distance is zero. With a
// first position of 400, 300, a move to 410, 300 counts as 10 pixels.
void WebSaver::MouseMove(int x, int y) {
  if (!form_ || closed_) return;
  if (!originKnown_) {
    // A page cannot tell where the pointer is before it moves: the 30 pixels
    // count from its first position.
    originKnown_ = true;
    form_->SetCursorOrigin({x, y});
  }
  form_->FormMouseMove(x, y);
}

void WebSaver::ResizePreview(gfx::Size preview) {
  if (form_ && !closed_) form_->FollowParent(preview.width, preview.height);
}

void WebSaver::RequestClose() {
  // The form may refuse, and then everything runs on.
  if (closed_ || !form_ || !form_->FormCloseQuery()) return;
  form_->FormClose();
  // Set before the page is told, so a call it makes in response finds the saver closed. The form
  // is not destroyed here, because the request can come from one of its own methods.
  closed_ = true;
  page_.Timer(id_, kStopTimer);
  page_.Closed(id_);
}

// rgba_ keeps the last shown frame, so only changed rectangles need converting. A new size refills
// the buffer and converts everything, whatever the region says.
void WebSaver::Present(const gfx::Bitmap& frame, const gfx::Region& changed) {
  // Only the address is kept, so the bitmap must stay alive while Advance may show it again;
  // ResizeScreen clears it along with the form.
  lastFrame_ = &frame;
  if (quiet_) return;
  const gfx::Size size = frame.GetSize();
  rects_.clear();
  const bool whole = size != rgbaSize_;
  if (whole) {
    rgba_.assign(std::size_t(size.width) * std::size_t(size.height) * 4, 0xFF);
    rgbaSize_ = size;
  }
  // The canvas takes R, G, B, A bytes; the frame holds 0x00RRGGBB words.
  auto convert = [&](const gfx::Rect& r) {
    for (int y = r.y; y < r.y + r.height; ++y) {
      const std::uint32_t* src = frame.Row(y) + r.x;
      // Four bytes per pixel, rows without padding: at width 800, pixel 10 of row 2 starts at byte
      // (2 × 800 + 10) × 4 = 6440. A word 0x00112233 becomes 11, 22, 33, FF.
      std::uint8_t* out = rgba_.data() + (std::size_t(y) * std::size_t(size.width) + r.x) * 4;
      for (int x = 0; x < r.width; ++x, out += 4) {
        const std::uint32_t p = src[x];
        out[0] = std::uint8_t(p >> 16);
        out[1] = std::uint8_t(p >> 8);
        out[2] = std::uint8_t(p);
        out[3] = 0xFF;
      }
    }
    rects_.insert(rects_.end(), {r.x, r.y, r.width, r.height});
  };
  if (whole) {
    convert(frame.Bounds());
  } else {
    for (const gfx::Rect& r : changed.Rects()) {
      // Cutting each rectangle to the frame keeps the conversion inside both the bitmap and the
      // buffer.
      const gfx::Rect part = gfx::Intersect(r, frame.Bounds());
      if (!part.Empty()) convert(part);
    }
  }
  if (rects_.empty()) return;
  page_.Present(id_, rgba_.data(), size.width, size.height, rects_);
}

}  // namespace web
