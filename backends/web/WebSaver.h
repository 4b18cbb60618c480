// One saver running in a browser page: its pictures, handed over by the page
// and decoded a file at a time so that the page stays responsive; then the
// shell's saver window (ViewForm) over a canvas, whose full-screen frame loop
// the page runs a step at a time.
//
//   web::WebSaver saver(id, *catalogue entry, page, store);
//   saver.AddFile("torvane/Image1.png", bytes);   // every file of the entry
//   while (saver.Decode() == web::Decoding::More) { /* the page's own work */ }
//   saver.Start(web::Mode::Show, {1920, 1080}, {}, 40);
//   ...the page calls Timer(), LoopStep(), Key(), MouseMove(x, y)...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Embedded.h"
#include "backends/web/Catalogue.h"
#include "backends/web/Page.h"
#include "gfx/Bitmap.h"
#include "parade/ParadeArt.h"
#include "platform/Registry.h"
#include "shell/EntryPoint.h"
#include "shell/Platform.h"
#include "shell/Texts.h"
#include "shell/ViewForm.h"
#include "slideshow/SlideArt.h"

namespace web {

enum class Mode { Show, Preview };
enum class Decoding { More, Done, Failed };

class WebSaver final : private shell::SystemServices, private shell::ViewWindow {
 public:
  WebSaver(int id, const SaverEntry& entry, Page& page, platform::Registry& store);
  ~WebSaver() override;
  WebSaver(const WebSaver&) = delete;
  WebSaver& operator=(const WebSaver&) = delete;

  const SaverEntry& Entry() const { return entry_; }

  // A picture file, by its path below the site's art folder.
  void AddFile(std::string_view path, std::vector<std::uint8_t> bytes);
  // Decodes the next picture.
  Decoding Decode();
  // The content over the decoded pictures, for a run of the window or a
  // deterministic one; null before Decode() answered Done.
  shell::ContentFactory MakeContent() const;
  // The decoded pictures of a character saver or of the slide show; null
  // before then, and for the other kind.
  const parade::ParadeArt* ParadeArt() const { return paradeArt_ ? &*paradeArt_ : nullptr; }
  const slideshow::SlideArt* SlideArt() const { return slideArt_ ? &*slideArt_ : nullptr; }

  // Creates the saver window: the scene at `screen`, shown full screen or
  // stretched into `preview`. The first timer interval counts from
  // `sinceStartMs` before now. Full screen, the scene is drawn with pixels
  // `defaultScale` times as big unless a "Scale" is stored. False when the
  // pictures are not decoded.
  bool Start(Mode mode, gfx::Size screen, gfx::Size preview, int sinceStartMs,
             int defaultScale = 1);
  // The pixel scale of a full-screen run (1 in a preview).
  int Scale() const { return scale_; }
  // The full-screen window has a new size: the scene is built anew at it, as
  // a host's resized window makes it, and the run goes on without waiting
  // its first interval again. False when nothing was running.
  bool ResizeScreen(gfx::Size screen);
  // Runs a started preview `ms` further on a clock of its own, a timer tick
  // at a time, showing only where it arrives: a gallery's preview then starts
  // from a scene that has been going for a while. The ticks are as many as
  // the real ones would be, so the scene is one the saver could show.
  void Advance(int ms);
  // The language of the messages the saver shows (its content hands them
  // over in Japanese).
  void SetLanguage(shell::Language language) { language_ = language; }
  void Timer();
  // One round of the full-screen loop: how long to wait, or -1 once it ended.
  int LoopStep();
  void Key();
  void MouseDown();
  void MouseMove(int x, int y);
  void ResizePreview(gfx::Size preview);
  bool Closed() const { return closed_; }

 private:
  // shell::SystemServices
  gfx::Size ScreenSize() override { return screen_; }
  gfx::Point CursorPos() override { return {}; }
  void ShowCursor(bool show) override { page_.Cursor(id_, !show); }
  std::optional<std::uint32_t> PlatformId() override;
  std::uint32_t TickCount() override { return page_.TickCount() + advancedMs_; }
  // The calendar's seconds, a second later for each saver the page made
  // before: savers started together on one page (the gallery's previews)
  // would otherwise draw the same random numbers, fill colours and all.
  std::uint32_t CalendarSeconds() override {
    return page_.CalendarSeconds() + std::uint32_t(id_);
  }
  platform::Registry& Store() override { return store_; }
  std::string SystemDirectory(std::size_t) override { return {}; }
  std::unique_ptr<shell::PasswordLibrary> LoadLibrary(const std::string&) override {
    return nullptr;
  }
  bool GetWindowRect(std::uint32_t, std::int32_t&, std::int32_t&, std::int32_t&,
                     std::int32_t&) override {
    return false;
  }
  void MessageBox(std::string_view text, std::string_view caption) override;

  // shell::ViewWindow
  std::uint32_t Handle() override { return std::uint32_t(id_); }
  void Place(int, int, int, int) override {}
  void SetCursorHidden(bool hidden) override { page_.Cursor(id_, hidden); }
  void DisableInputMethod() override {}
  void HideTaskbarEntry() override {}
  void StartTimer(int interval_ms) override { page_.Timer(id_, interval_ms); }
  void StopTimer() override { page_.Timer(id_, kStopTimer); }
  void RequestClose() override;
  void ProcessEvents(int) override {}
  void Present(const gfx::Bitmap& frame, const gfx::Region& changed) override;

  int id_;
  const SaverEntry& entry_;
  Page& page_;
  platform::Registry& store_;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files_;
  std::vector<assets::EmbeddedFile> table_;
  std::unique_ptr<parade::ParadeArtDecoder> paradeDecoder_;
  std::unique_ptr<slideshow::SlideArtDecoder> slideDecoder_;
  std::optional<parade::ParadeArt> paradeArt_;
  std::optional<slideshow::SlideArt> slideArt_;
  bool failed_ = false;

  shell::Language language_ = shell::Language::Japanese;
  gfx::Size screen_;
  int defaultScale_ = 1;
  int scale_ = 1;
  shell::PreviewHost host_;
  std::unique_ptr<shell::ViewForm> form_;
  bool originKnown_ = false;
  bool closed_ = false;
  std::vector<std::uint8_t> rgba_;  // the frame shown, as the canvas takes it
  gfx::Size rgbaSize_;
  std::vector<std::int32_t> rects_;
  std::uint32_t advancedMs_ = 0;        // how far Advance() has put the clock ahead
  bool quiet_ = false;                  // frames are not shown (inside Advance)
  const gfx::Bitmap* lastFrame_ = nullptr;  // the window's last frame, shown or not
};

}  // namespace web
