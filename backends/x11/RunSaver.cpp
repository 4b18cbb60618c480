#include "backends/x11/RunSaver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "backends/posix/StandardStreams.h"
#include "backends/posix/TerminationSignal.h"
#include "backends/qt/ToolkitCall.h"
#include "backends/regfile/FileRegistry.h"
#include "backends/wayland/RunSaver.h"
#include "backends/x11/Connection.h"
#include "backends/x11/EventLoop.h"
#include "backends/x11/OwnWindow.h"
#include "backends/x11/SaverWindow.h"
#include "backends/x11/ToolkitModule.h"
#include "backends/x11/X11System.h"
#include "shell/ScreenContent.h"

namespace platform::x11 {

namespace {

std::string ProgramName(int argc, char** argv) {
  if (argc < 1 || !argv[0]) return "saver";
  const char* slash = std::strrchr(argv[0], '/');
  return slash ? slash + 1 : argv[0];
}

bool IsSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Whether the user asked for a toolkit platform other than X11 and Wayland
// by name (QT_QPA_PLATFORM=offscreen, ...): that program then runs on the
// toolkit as a whole.
bool ToolkitPlatformAsked() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform && *platform && std::strncmp(platform, "xcb", 3) != 0 &&
         std::strncmp(platform, "wayland", 7) != 0;
}

// Whether this is a Wayland session, where a full-screen saver is a window
// of the compositor's; not where the user asked for X11 (QT_QPA_PLATFORM=xcb).
bool WaylandSession() {
  if (!IsSet("WAYLAND_DISPLAY")) return false;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && std::strncmp(platform, "xcb", 3) == 0) return false;
  const char* session = std::getenv("XDG_SESSION_TYPE");
  return !IsSet("DISPLAY") || (session && std::strcmp(session, "wayland") == 0);
}

// The whole program on the toolkit: the settings dialog, and whatever runs
// where the user named another toolkit platform.
int RunOnToolkit(int argc, char** argv, const shell::Deliverable& deliverable,
                 const parade::CharacterProfile* dialogProfile, const std::string& program) {
  platform::qt::ToolkitCall call;
  call.what = platform::qt::ToolkitCall::What::RunProgram;
  call.argc = argc;
  call.argv = argv;
  call.deliverable = &deliverable;
  call.profile = dialogProfile;
  std::string why;
  const int code = CallToolkit(call, why);
  if (code != platform::qt::kToolkitRefused) return code;
  std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
  return 1;
}

class X11Application final : public shell::Application {
 public:
  X11Application(Connection& x, std::string program, std::uint32_t started, int argc, char** argv,
                 const parade::CharacterProfile* dialogProfile)
      : x_(x),
        program_(std::move(program)),
        started_(started),
        argc_(argc),
        argv_(argv),
        dialogProfile_(dialogProfile),
        system_(x, std::make_unique<platform::FileRegistry>(platform::DefaultRegistryPath()),
                [this](std::string_view caption, std::string_view text) {
                  return ShowMessage(caption, text);
                }) {}

  void SetTitle(std::string_view title) override { title_ = title; }

  shell::SystemServices& System() override { return system_; }

  void RunSaverWindow(const shell::PreviewHost& host, const shell::Deliverable& deliverable,
                      const shell::HostOptions& given) override {
    if (deliverable.prepare) deliverable.prepare();
    // In a host's window and over the root window nobody can answer a
    // message box: what would be one goes to standard error.
    noOneToAnswer_ = given.Hosted() && given.target != shell::HostOptions::Target::OwnWindow;
    shell::HostOptions options = given;
    if (!host.preview && (options.target == shell::HostOptions::Target::Screen ||
                          options.target == shell::HostOptions::Target::Root)) {
      const shell::ScreenLayout screens = shell::ScreensOf(system_);
      if (const int scale = shell::SmallestScreenScale(screens); scale > 1) {
        std::fprintf(stderr,
                     "%s: the screen of %d x %d pixels is drawn with pixels %d times as big\n",
                     program_.c_str(), screens.window.width, screens.window.height, scale);
      }
    }
    std::unique_ptr<OwnWindow> frame;
    if (options.target == shell::HostOptions::Target::OwnWindow) {
      frame = std::make_unique<OwnWindow>(x_, program_, title_);
      options.target = shell::HostOptions::Target::Window;
      options.window = frame->Id();
    }
    EventLoop loop;
    SaverWindow window(x_, loop, system_, host, deliverable, options);
    if (frame) {
      window.OnOtherEvent([&frame, &window](const xcb_generic_event_t& event) {
        if (frame->IsClose(event)) window.RequestClose();
      });
    }
    // The first frame is due its interval after the program started.
    window.Form().CountFirstIntervalFrom(started_);
    // A host stops its saver with SIGTERM: the window closes from the loop.
    platform::posix::TerminationSignal termination;
    if (termination.Fd() >= 0) {
      loop.Watch(termination.Fd(), [&termination, &window] {
        termination.Drain();
        window.RequestClose();
      });
    }
    if (!window.Start()) {
      // A preview whose parent is no window ends at once and quietly; a host
      // that names no window is told why, and so is a screen that cannot be
      // drawn on.
      if (!window.Why().empty()) {
        Fail(window.Why());
      } else if (options.Hosted()) {
        char id[16];
        std::snprintf(id, sizeof id, "0x%x", unsigned(window.HostWindow()));
        Fail(std::string("window ") + id + " does not exist");
      }
      return;
    }
    window.Run();
    if (window.Lost() && platform::posix::TerminatingSignal() == 0)
      Fail("the connection to the X server was lost");
  }

  // Not reached from the command line, whose configure mode goes to the
  // toolkit before a display is opened; the whole program there then.
  void RunConfigDialog(const shell::Deliverable& deliverable) override {
    dialogCode_ = RunOnToolkit(argc_, argv_, deliverable, dialogProfile_, program_);
  }

  void ShowException(std::string_view message) override {
    if (!ShowMessage(title_, message)) Fail(message);
  }

  // The exit code: 1 when a failure was reported on standard error.
  int ExitCode() const {
    if (failed_ || system_.StandardErrorReports() > 0) return 1;
    return dialogCode_ > 0 ? dialogCode_ : 0;
  }

 private:
  // A message box through the toolkit module; false when none could be shown
  // or nobody is there to answer it. The box waits in the toolkit's own
  // loop: meanwhile a host's signal ends the program at once, and the saver
  // lets go of the keyboard and pointer, so that the box can be answered.
  bool ShowMessage(std::string_view caption, std::string_view text) {
    if (noOneToAnswer_) return false;
    platform::posix::EndAtOnceWhileWaiting waiting;
    if (!x_.Broken()) {
      xcb_ungrab_keyboard(x_.Get(), XCB_CURRENT_TIME);
      xcb_ungrab_pointer(x_.Get(), XCB_CURRENT_TIME);
      xcb_flush(x_.Get());
    }
    const std::string c(caption), t(text);
    platform::qt::ToolkitCall call;
    call.what = platform::qt::ToolkitCall::What::MessageBox;
    call.caption = c.c_str();
    call.text = t.c_str();
    call.program = program_.c_str();
    std::string why;
    return CallToolkit(call, why) == 0;
  }

  void Fail(std::string_view message) {
    failed_ = true;
    std::fprintf(stderr, "%s: %.*s\n", title_.c_str(), int(message.size()), message.data());
  }

  Connection& x_;
  std::string program_;
  std::uint32_t started_;
  int argc_;
  char** argv_;
  const parade::CharacterProfile* dialogProfile_;
  X11System system_;
  std::string title_;
  bool failed_ = false;
  bool noOneToAnswer_ = false;
  int dialogCode_ = 0;
};

}  // namespace

int RunSaver(int argc, char** argv, const shell::Deliverable& deliverable,
             const parade::CharacterProfile* dialogProfile) {
  platform::posix::GuardStandardStreams();
  const std::uint32_t started = MonotonicTick();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const std::string program = ProgramName(argc, argv);
  // --help, --version and a host command line that cannot be understood need no display.
  if (std::optional<shell::EarlyAnswer> answer =
          shell::AnswerWithoutWindow(args, std::getenv(shell::kHostWindowVariable), program,
                                     SAVER_VERSION, deliverable.runOptions)) {
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    return answer->exitCode;
  }
  std::optional<shell::HostOptions> options;
  try {
    options = shell::ParseHostOptions(args, std::getenv(shell::kHostWindowVariable),
                                      deliverable.runOptions);
  } catch (const shell::UsageError&) {
    // answered above
  }
  if (options && !options->display.empty()) ::setenv("DISPLAY", options->display.c_str(), 1);
  const shell::SaverMode mode = options ? shell::SaverMode::Show : shell::SelectMode(args);
  const bool foreign = options ? options->Hosted() : mode == shell::SaverMode::Preview;
  // The settings dialog is the toolkit's; so is everything where the user
  // named another toolkit platform.
  if (mode == shell::SaverMode::Configure || ToolkitPlatformAsked()) {
    return RunOnToolkit(argc, argv, deliverable, dialogProfile, program);
  }
  // The pictures are decoded on a worker thread from here on, while the
  // connection and the window are made; the window's first call finds the
  // work started.
  shell::Deliverable run = deliverable;
  if (deliverable.prepare && mode != shell::SaverMode::ChangePassword) {
    deliverable.prepare();
    run.prepare = {};
  }
  std::string why;
  // Full screen and -window in a Wayland session are the compositor's own
  // surfaces: an X11 window would cover neither the panels nor every output.
  // Without a compositor to use, XWayland's display where there is one.
  const bool ownWindow = options && options->target == shell::HostOptions::Target::OwnWindow;
  if ((!foreign || ownWindow) && WaylandSession() && mode == shell::SaverMode::Show) {
    if (std::optional<int> code = platform::wayland::RunSaver(args, run, program, started, why)) {
      return *code;
    }
    if (!IsSet("DISPLAY")) {
      std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
      return 1;
    }
    why.clear();
  }
  if (foreign && WaylandSession() && !IsSet("DISPLAY")) {
    why =
        "a preview or a screen-saver host's window is an X11 window, and Wayland has no such "
        "windows: run it with XWayland (DISPLAY is not set)";
  }
  std::unique_ptr<Connection> x = why.empty() ? Connection::Open(nullptr, why) : nullptr;
  if (!x) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
    return 1;
  }
  int code = 0;
  try {
    X11Application application(*x, program, started, argc, argv, dialogProfile);
    code = shell::EntryPoint(args, application, run, shell::CommandLineRules::SwitchesAndOptions);
    if (code == 0) code = application.ExitCode();
  } catch (const std::bad_alloc&) {
    // The scene of a very large screen, or a machine out of memory: said,
    // and the window and the grabs go with the connection.
    const gfx::Size screen = x->WindowSize(x->Root()).value_or(gfx::Size{});
    std::fprintf(stderr, "%s: not enough memory for a screen of %d x %d pixels\n", program.c_str(),
                 screen.width, screen.height);
    code = 1;
  }
  x.reset();
  // Cleaned up after a signal: end by it, as every program that a signal
  // stops does (the host logs "killed by SIGTERM", not an exit status).
  platform::posix::EndByTerminationSignal();
  return code;
}

}  // namespace platform::x11
