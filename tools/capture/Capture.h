// saver-capture: runs a deliverable's content offscreen with a simulated
// clock, a given seed and settings held in memory, and records what it did.
//
//   capture::Failure failure;
//   auto run = capture::Capture::Create(options, failure);   // options from ParseArgs
//   run->Start();                 // call 0: LoadSettings + BuildScene at the start tick
//   while (run->CallNumber() < options.calls) run->Step();   // call k reads start + k × tickMs
//   run->TraceLine();             // the JSON object of the last call
//
// Clock: every tick reading inside call k returns start + k × tickMs modulo
// 2^32 (call 0, the scene setup, reads the start tick). Nothing is global:
// two Captures in one process are independent and, given the same options,
// produce the same pixels.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>

#include "gfx/Bitmap.h"
#include "platform/MemoryRegistry.h"
#include "shell/Content.h"
#include "shell/Random.h"
#include "shell/ViewForm.h"
#include "tools/capture/Deliverables.h"
#include "tools/capture/Options.h"
#include "tools/capture/Session.h"

namespace capture {

// Exit codes of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a file could not be written, a picture not decoded
inline constexpr int kExitUsage = 2;   // bad arguments

struct Failure {
  int exitCode = kExitOk;
  std::string message;  // one line
};

// The environment a content sees: simulated clock, screen and store; frames
// it presents are counted and, when asked, kept.
class SimulatedHost final : public shell::ContentServices {
 public:
  SimulatedHost(gfx::Size screen, const shell::PreviewHost& preview, bool keep_presented);

  void SetTick(std::uint32_t tick) { tick_ = tick; }
  // Forgets whether the previous call presented.
  void BeginCall() { presented_ = false; }
  bool Presented() const { return presented_; }
  // The last presented image: the back buffer itself in full screen, its
  // stretch into the preview size in preview mode. Kept only when asked for
  // (or in preview mode, where it is made anyway).
  const gfx::Bitmap& PresentedImage() const { return presentedImage_; }
  platform::MemoryRegistry& Memory() { return store_; }

  std::uint32_t TickCount() override { return tick_; }
  gfx::Size ScreenSize() override { return screen_; }
  platform::Registry& Store() override { return store_; }
  void Present(const gfx::Bitmap& back_buffer, const gfx::Region& changed) override;
  void MessageBox(const char* text, const char* caption) override;

 private:
  gfx::Size screen_;
  const shell::PreviewHost& preview_;
  bool keepPresented_;
  std::uint32_t tick_ = 0;
  bool presented_ = false;
  gfx::Bitmap presentedImage_;
  shell::PreviewStretch stretch_;
  platform::MemoryRegistry store_;
};

class Capture {
 public:
  // Makes the content named by options.name over a fresh simulated host and
  // stores options.settings under its key. nullptr with a failure when the
  // name, a setting or the screen size is not acceptable or the content
  // cannot be made.
  static std::unique_ptr<Capture> Create(const Options& options, Failure& failure);

  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  // Call 0: seeds the generator, then LoadSettings and BuildScene read the start tick.
  void Start();
  // The next frame-loop call.
  void Step();

  std::uint32_t CallNumber() const { return call_; }
  std::uint32_t Tick() const { return tick_; }
  bool Presented() const { return host_.Presented(); }
  const gfx::Bitmap& PresentedImage() const { return host_.PresentedImage(); }
  const gfx::Bitmap& BackBuffer() const { return session_->BackBuffer(); }
  const Session& GetSession() const { return *session_; }
  const Deliverable& GetDeliverable() const { return deliverable_; }

  // The trace object of the last call (or of call 0), without a line break.
  std::string TraceLine() const;
  // The checksum the trace reports: RgbCrc32 of the back buffer.
  std::uint32_t BackBufferCrc() const;

 private:
  Capture(const Options& options, const Deliverable& deliverable);

  const Deliverable& deliverable_;
  std::uint32_t startTick_;
  std::uint32_t tickMs_;
  std::uint32_t seed_;
  shell::PreviewHost preview_;
  SimulatedHost host_;
  shell::Random random_;
  shell::RunningFlag running_;
  std::unique_ptr<Session> session_;
  std::uint32_t call_ = 0;
  std::uint32_t tick_ = 0;
  // Most calls change nothing (an idle call inside 10 ms draws nothing), so
  // the checksum of the last traced back buffer is kept with a copy of it.
  mutable gfx::Bitmap crcSource_;
  mutable std::uint32_t crc_ = 0;
  mutable bool crcValid_ = false;
};

// Writes every built-in picture and sheet of the session into dir, plus
// index.json. False with a one-line error when a file cannot be written.
bool DumpAssets(const Capture& capture, const std::string& dir, std::string& error);

// The whole tool: parses args (without the program name), runs, writes the
// trace to out when it goes to "-", reports errors on err. Returns the exit code.
int Main(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace capture
