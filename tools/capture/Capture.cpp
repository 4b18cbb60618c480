/*
 * Runs a saver's content offscreen, one call at a time, and records the outcome as JSON trace
 * lines and PNG files. Main turns the arguments into options, has Capture::Create check them and
 * build the session, dumps the assets if asked, then calls Start once and Step for each further
 * call. Before handing control to the session, Start and Step set the host's tick and clear its
 * presented flag. Content reports frames back through SimulatedHost::Present, and the trace and
 * the PNG writer then read that flag, the kept image and the back buffer.
 */
#include "tools/capture/Capture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>

#include "shell/ViewForm.h"
#include "tools/capture/Image.h"

namespace capture {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// SimulatedHost

SimulatedHost::SimulatedHost(gfx::Size screen, const shell::PreviewHost& preview,
                             bool keep_presented)
    : screen_(screen), preview_(preview), keepPresented_(keep_presented) {}

void SimulatedHost::Present(const gfx::Bitmap& back_buffer, const gfx::Region& changed) {
  // Set for every presented frame, even when no image is kept, because the trace reports it in all
  // modes.
  presented_ = true;
  // The presented image is kept as a screen would be: only the pixels the
  // content says it changed are copied, so a frame left out shows up in it.
  if (preview_.preview) {
    // A null result leaves the kept image as it was. The region comes from the stretch, since
    // `changed` is in back buffer coordinates and the stretched image has its own size.
    if (const gfx::Bitmap* image = stretch_.Update(preview_, back_buffer, changed)) {
      gfx::CopyRegion(presentedImage_, *image, stretch_.Changed());
    }
  } else if (keepPresented_) {
    gfx::CopyRegion(presentedImage_, back_buffer, changed);
  }
}

void SimulatedHost::MessageBox(const char* text, const char* caption) {
  // Nobody can press OK offscreen; the box is reported and taken as answered.
  std::cerr << "saver-capture: message box \"" << caption << "\": " << text << '\n';
}

// ---------------------------------------------------------------------------
// Capture

Capture::Capture(const Options& options, const Deliverable& deliverable)
    : deliverable_(deliverable),
      startTick_(options.startTick),
      tickMs_(options.tickMs),
      seed_(options.seed),
      preview_(options.preview ? shell::PreviewHost{.preview = true,
                                                    .right = options.preview->width,
                                                    .bottom = options.preview->height}
                               : shell::PreviewHost{}),
      host_(options.screen, preview_, !options.pngDir.empty() && options.pngEvery == 0),
      tick_(options.startTick) {}

std::unique_ptr<Capture> Capture::Create(const Options& options, Failure& failure) {
  // Returns nullptr so that a single `return fail(...)` both fills in the failure and yields the
  // empty unique_ptr.
  auto fail = [&](int code, std::string message) {
    failure = {code, std::move(message)};
    return nullptr;
  };
  const Deliverable* deliverable = FindDeliverable(options.name);
  if (!deliverable) return fail(kExitUsage, "unknown deliverable '" + options.name + "'");
  if (!deliverable->make) {
    return fail(kExitUsage, std::string(deliverable->name) + " is not built yet");
  }
  const gfx::Size least = MinimumScreen(deliverable->kind);
  if (options.screen.width < least.width || options.screen.height < least.height) {
    return fail(kExitUsage, "--screen must be at least " + std::to_string(least.width) + "x" +
                                std::to_string(least.height) + " for " +
                                std::string(deliverable->name));
  }
  // All names are checked before anything is built. The write loop further down dereferences
  // CanonicalSettingName without a test and relies on this check.
  for (const SettingValue& s : options.settings) {
    if (!CanonicalSettingName(deliverable->kind, s.name)) {
      return fail(kExitUsage,
                  "unknown setting '" + s.name + "' for " + std::string(deliverable->name));
    }
  }

  // The object goes on the heap before the session is made, because the session's environment is
  // built from its members. It must not move afterwards: host_ keeps a reference to preview_.
  std::unique_ptr<Capture> capture(new Capture(options, *deliverable));
  std::string error;
  capture->session_ = deliverable->make(
      *deliverable,
      shell::ContentEnv{capture->host_, capture->random_, capture->running_, capture->preview_},
      error);
  if (!capture->session_) return fail(kExitFailed, error);

  // The settings sit in the store before LoadSettings looks, as if a
  // settings dialog had written them.
  if (!options.settings.empty()) {
    // The session has to exist by now, since it supplies the key. Values are stored under the name
    // CanonicalSettingName returns, which need not be the spelling given in the options.
    auto key = capture->host_.Memory().OpenKey(capture->session_->SettingsKey(), true);
    for (const SettingValue& s : options.settings) {
      key->WriteInteger(*CanonicalSettingName(deliverable->kind, s.name), s.value);
    }
  }
  return capture;
}

void Capture::Start() {
  call_ = 0;
  tick_ = startTick_;
  // Clock, flag and seed must all be set before Build, which may read the tick or draw random
  // numbers. Seeding later would make the scene depend on the generator's earlier state.
  host_.SetTick(tick_);
  host_.BeginCall();
  random_.Seed(seed_);
  session_->Build();
}

void Capture::Step() {
  ++call_;
  // For example, a tick of 4294967290 with tickMs 10 wraps to 4.
  tick_ += tickMs_;  // unsigned: start + k × tickMs modulo 2^32
  host_.SetTick(tick_);
  host_.BeginCall();
  session_->Call();
}

std::string Capture::TraceLine() const {
  std::string line =
      "{\"call\":" + std::to_string(call_) + ",\"tick\":" + std::to_string(tick_) + ',';
  // The text before this call already ends in a comma and "crc" follows directly, so whatever
  // fields the session appends must end in a comma too.
  session_->AppendTraceFields(line, host_.Presented());
  line += "\"crc\":\"" + CrcHex(BackBufferCrc()) + "\"}";
  return line;
}

std::uint32_t Capture::BackBufferCrc() const {
  const gfx::Bitmap& back = BackBuffer();
  // The cache is checked by comparing pixels, so nothing has to invalidate it when the session
  // draws. crcValid_ covers the first call, when crcSource_ holds no traced picture yet.
  if (!crcValid_ || !(back == crcSource_)) {
    crcSource_ = back;
    crc_ = RgbCrc32(back);
    crcValid_ = true;
  }
  return crc_;
}

// ---------------------------------------------------------------------------
// Asset dump

bool DumpAssets(const Capture& capture, const std::string& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return false;
  }
  // The index is gathered in memory and written last, so a picture that fails to write ends the
  // dump before index.json is touched. PNGs written earlier stay in the directory.
  std::string index =
      "{\"deliverable\":\"" + std::string(capture.GetDeliverable().name) + "\",\"files\":[\n";
  bool first = true;
  for (const DumpItem& item : capture.GetSession().Assets()) {
    const std::string file = item.component + ".png";
    const fs::path path = fs::path(dir) / file;
    std::string entry = "{\"file\":\"" + file + "\",\"component\":\"" + item.component + "\"";
    auto field = [&entry](const char* name, int value) {
      entry += ",\"" + std::string(name) + "\":" + std::to_string(value);
    };
    // An item without a sheet must carry a picture, as the other branch dereferences it untested.
    if (item.sheet) {
      if (!WriteSheetPng(path, *item.sheet, error)) return false;
      entry += ",\"kind\":\"sheet\"";
      field("width", item.sheet->colors.Width());
      field("height", item.sheet->colors.Height());
      field("slot", item.slot);
      field("boxWidth", item.boxWidth);
      field("boxHeight", item.boxHeight);
      field("frameWidth", item.sheet->frameWidth);
      field("frameHeight", item.sheet->frameHeight);
      field("imageCount", item.sheet->count);
    } else {
      if (!WriteRgbPng(path, *item.picture, error)) return false;
      entry += ",\"kind\":\"picture\"";
      field("width", item.picture->Width());
      field("height", item.picture->Height());
    }
    // The separator goes in front of every entry but the first, which keeps the array valid JSON
    // for no items, one or many.
    index += (first ? "" : ",\n") + entry + "}";
    first = false;
  }
  index += "\n]}\n";

  const fs::path index_path = fs::path(dir) / "index.json";
  std::ofstream out(index_path, std::ios::binary);
  out << index;
  // Closing first pushes out buffered data, so the test below catches a failed flush as well as a
  // failed open or write.
  out.close();
  if (!out) {
    error = "cannot write " + index_path.string();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// The tool

namespace {

std::string PngName(std::uint32_t call) {
  // Zero padding makes names sort in call order up to 999999: call 42 gives 000042.png. Even a
  // ten-digit call number fits the buffer.
  char name[32];
  std::snprintf(name, sizeof name, "%06u.png", unsigned(call));
  return name;
}

}  // namespace

int Main(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  auto report = [&err](int code, const std::string& message) {
    err << "saver-capture: " << message << '\n';
    return code;
  };

  ParseResult parsed = ParseArgs(args);
  if (!parsed.options) return report(kExitUsage, parsed.error);
  const Options& options = *parsed.options;
  if (options.help) {
    out << UsageText();
    return kExitOk;
  }

  Failure failure;
  std::unique_ptr<Capture> capture = Capture::Create(options, failure);
  if (!capture) return report(failure.exitCode, failure.message);

  std::string error;
  // Dumping happens before Start, so it needs only the made session, not a built scene.
  if (!options.dumpDir.empty() && !DumpAssets(*capture, options.dumpDir, error)) {
    return report(kExitFailed, error);
  }

  std::ofstream trace_file;
  std::ostream* trace = nullptr;
  if (options.trace == "-") {
    trace = &out;
  } else if (!options.trace.empty()) {
    // Opened before the run, so an unwritable path is reported before any call is made.
    trace_file.open(options.trace, std::ios::binary | std::ios::trunc);
    if (!trace_file) return report(kExitFailed, "cannot write " + options.trace);
    trace = &trace_file;
  }
  if (!options.pngDir.empty()) {
    std::error_code ec;
    fs::create_directories(options.pngDir, ec);
    if (ec) return report(kExitFailed, "cannot create " + options.pngDir + ": " + ec.message());
  }

  capture->Start();
  // Call 0 gets a trace line but no PNG; the image code sits inside the loop, which begins at call
  // 1.
  if (trace) *trace << capture->TraceLine() << '\n';
  for (std::uint32_t k = 1; k <= options.calls; ++k) {
    capture->Step();
    if (trace) *trace << capture->TraceLine() << '\n';
    if (options.pngDir.empty()) continue;
    const fs::path path = fs::path(options.pngDir) / PngName(k);
    bool ok = true;
    if (options.pngEvery != 0) {
      // With pngEvery 3, calls 3, 6 and 9 are written from the back buffer, whether or not they
      // presented.
      if (k % options.pngEvery == 0) ok = WriteRgbPng(path, capture->BackBuffer(), error);
    } else if (capture->Presented()) {
      // With pngEvery 0, only calls that presented give a file, so the numbering can have gaps.
      // The constructor tells the host to keep images under this same condition.
      ok = WriteRgbPng(path, capture->PresentedImage(), error);
    }
    if (!ok) return report(kExitFailed, error);
  }
  if (trace) {
    // A stream stays failed once a write fails, so one test after the flush covers every trace
    // line.
    trace->flush();
    if (!*trace) return report(kExitFailed, "cannot write the trace to " + options.trace);
  }
  return kExitOk;
}

}  // namespace capture
