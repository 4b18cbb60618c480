#include "backends/wayland/RunSaver.h"

#include <cstdio>
#include <memory>
#include <new>

#include "backends/posix/EventLoop.h"
#include "backends/posix/TerminationSignal.h"
#include "backends/regfile/FileRegistry.h"
#include "backends/wayland/Display.h"
#include "backends/wayland/SaverWindow.h"
#include "backends/wayland/WaylandSystem.h"

namespace platform::wayland {

namespace {

class WaylandApplication final : public shell::Application {
 public:
  WaylandApplication(Display& display, std::string program, std::uint32_t started)
      : display_(display),
        program_(std::move(program)),
        started_(started),
        system_(std::make_unique<platform::FileRegistry>(platform::DefaultRegistryPath())) {}

  void SetTitle(std::string_view title) override { title_ = title; }
  shell::SystemServices& System() override { return system_; }

  void RunSaverWindow(const shell::PreviewHost& host, const shell::Deliverable& deliverable,
                      const shell::HostOptions& options) override {
    if (deliverable.prepare) deliverable.prepare();
    EventLoop loop;
    SaverWindow window(display_, loop, system_, host, deliverable, options, program_, title_);
    window.CountFirstIntervalFrom(started_);
    // An idle tool stops its saver with SIGTERM: the window closes from the loop.
    platform::posix::TerminationSignal termination;
    termination.CloseFrom(loop, [&window] { window.RequestClose(); });
    if (!window.Start()) {
      Fail(window.Why());
      return;
    }
    window.Run();
    if (window.Lost() && platform::posix::TerminatingSignal() == 0) {
      Fail("the connection to the Wayland compositor was lost");
    }
  }

  // The command line sends the configure mode to the toolkit before this.
  void RunConfigDialog(const shell::Deliverable&) override {
    Fail("the settings dialog is not shown here");
  }

  void ShowException(std::string_view message) override { Fail(message); }

  int ExitCode() const { return failed_ || system_.Reports() > 0 ? 1 : 0; }

 private:
  void Fail(std::string_view message) {
    failed_ = true;
    std::fprintf(stderr, "%s: %.*s\n", title_.empty() ? program_.c_str() : title_.c_str(),
                 int(message.size()), message.data());
  }

  Display& display_;
  std::string program_;
  std::uint32_t started_;
  WaylandSystem system_;
  std::string title_;
  bool failed_ = false;
};

}  // namespace

std::optional<int> RunSaver(std::span<const std::string> args, const shell::Deliverable& deliverable,
                            const std::string& program, std::uint32_t started, std::string& why) {
  std::unique_ptr<Display> display = Display::Connect(why);
  if (!display) return std::nullopt;
  int code = 0;
  try {
    WaylandApplication application(*display, program, started);
    code = shell::EntryPoint(args, application, deliverable,
                             shell::CommandLineRules::SwitchesAndOptions);
    if (code == 0) code = application.ExitCode();
  } catch (const std::bad_alloc&) {
    // The scenes of very large outputs, or a machine out of memory: said,
    // and the surfaces go with the connection.
    std::fprintf(stderr, "%s: not enough memory for the outputs' scenes\n", program.c_str());
    code = 1;
  }
  display.reset();
  // Cleaned up after a signal: end by it, as the idle tool expects.
  platform::posix::EndByTerminationSignal();
  return code;
}

}  // namespace platform::wayland
