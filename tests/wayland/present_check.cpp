// Runs a saver's content in the real Wayland saver window and checks, at
// several frames, that what each output shows (a screenshot by grim) is
// exactly that output's part of the frame the content presented, although
// each present commits only what changed.
//
//   present_check torvane | esmerod | ... | slideshow     (in a session with grim)
//   present_check --colours FILE.png    how many colours the picture has (up to 100)
//
// Prints what it checked; exits 0 when every check held, 1 otherwise.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/CharacterFiles.h"
#include "assets/Decode.h"
#include "assets_slideshow.h"
#include "backends/wayland/Display.h"
#include "backends/wayland/SaverWindow.h"
#include "backends/wayland/WaylandSystem.h"
#include "parade/Parade.h"
#include "parade/profiles/Profiles.h"
#include "platform/MemoryRegistry.h"
#include "slideshow/SlideShow.h"

namespace {

using platform::wayland::SaverWindow;

// The presents after which the outputs are compared.
constexpr int kCheckedPresents[] = {1, 12, 30, 60, 100};

// A file that cannot be opened is not caught here: it gives an empty byte vector, and the
// decoder's answer to that is what the caller gets.
std::optional<gfx::Bitmap> ReadPicture(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
  return assets::DecodePicture(png);
}

// grim's screenshot of one output, decoded; nullopt when it failed.
std::optional<gfx::Bitmap> Screenshot(const std::string& output, const std::string& file) {
  const pid_t pid = fork();
  if (pid == 0) {
    // execlp returns only when grim could not be started. The child then leaves through _exit, so
    // it neither flushes the stdio buffers it copied from the parent nor runs the parent's exit
    // handlers; the 127 reaches the parent as a failed screenshot.
    execlp("grim", "grim", "-o", output.c_str(), file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  // The failed fork is tested first, because waitpid with -1 would wait for any child.
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return ReadPicture(file);
}

// Distinct colours of the picture's rectangle, counted up to 100.
std::size_t Colours(const gfx::Bitmap& picture, gfx::Rect r) {
  std::set<std::uint32_t> seen;
  // Both loops test the limit, so a rich picture costs only the pixels up to its hundredth colour.
  // The rectangle is not clipped and must lie inside the picture.
  for (int y = r.y; y < r.Bottom() && seen.size() < 100; ++y) {
    for (int x = r.x; x < r.Right() && seen.size() < 100; ++x) {
      seen.insert(picture.Row(y)[x] & 0xffffffu);
    }
  }
  return seen.size();
}

// Totals gathered over all calls of Check. The two pointers are borrowed and, like the folder,
// must be set before the window presents its first frame.
struct Checker {
  platform::wayland::Display* display = nullptr;
  SaverWindow* window = nullptr;
  std::string folder;
  int checks = 0;
  int failures = 0;
  std::set<std::string> outputs;
  // The most colours each output showed: a scene, not a blank.
  std::map<std::string, std::size_t> colours;

  void Check() {
    // Everything presented reaches the compositor first: a commit may wait
    // for the compositor's next frame.
    const std::uint32_t since = platform::posix::MonotonicMs();
    // The unsigned difference stays right when the millisecond counter wraps around.
    while (!window->Settled() && platform::posix::MonotonicMs() - since < 2000) {
      wl_display_flush(display->Get());
      if (wl_display_dispatch(display->Get()) < 0) break;
    }
    // The round trip returns once the compositor has handled every request sent before it, so
    // grim, which is another client, does not overtake them.
    wl_display_roundtrip(display->Get());
    if (!window->Settled()) std::printf("the outputs did not take the frame within 2 s\n");
    // Taken only after the dispatching above, which can run the window's handlers.
    const gfx::Bitmap* frame = window->Frame();
    for (const SaverWindow::ScenePlace& p : window->Places()) {
      const std::optional<gfx::Bitmap> shown = Screenshot(p.output, folder + "/shot.png");
      ++checks;
      outputs.insert(p.output);
      // Equal sizes also keep the reads of the shown rows below in range.
      if (!shown || shown->Width() != p.place.width || shown->Height() != p.place.height) {
        ++failures;
        std::printf("MISMATCH on %s: no screenshot of %d x %d\n", p.output.c_str(), p.place.width,
                    p.place.height);
        continue;
      }
      int differing = 0;
      // The bounds start inside out, at the far corner and at 0, so the first differing pixel sets
      // all four. Right and bottom are exclusive: differences at 3,4 and 10,6 print as 3,4-11,7.
      gfx::Rect where{p.place.width, p.place.height, 0, 0};
      int right = 0, bottom = 0;
      for (int y = 0; y < p.place.height; ++y) {
        for (int x = 0; x < p.place.width; ++x) {
          // The frame spans all outputs, and an output's place is its offset in it: with place.x
          // at 1920, column 5 of the screenshot is compared with column 1925 of the frame.
          const std::uint32_t want = frame->Row(p.place.y + y)[p.place.x + x] & 0xffffffu;
          if ((shown->Row(y)[x] & 0xffffffu) != want) {
            ++differing;
            where.x = std::min(where.x, x);
            where.y = std::min(where.y, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
          }
        }
      }
      // Counted in the frame, not in the screenshot; the two agree whenever no pixel differs.
      // Keeping the maximum lets an output pass with a plain early frame if a later one is rich
      // enough.
      colours[p.output] = std::max(colours[p.output], Colours(*frame, p.place));
      if (differing > 0) {
        // One failure for each output and check, however many pixels differ.
        ++failures;
        std::printf("MISMATCH at check %d on %s: %d pixels differ, within %d,%d-%d,%d\n", checks,
                    p.output.c_str(), differing, where.x, where.y, right, bottom);
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--colours") {
    const std::optional<gfx::Bitmap> picture = ReadPicture(argv[2]);
    if (!picture) return 2;
    std::printf("%zu\n", Colours(*picture, picture->Bounds()));
    return 0;
  }
  const std::string mode = argc == 2 ? argv[1] : "";
  const parade::CharacterProfile* profile = nullptr;
  for (const parade::CharacterProfile* p : parade::profiles::AllProfiles()) {
    if (p->assetDir == mode) profile = p;
  }
  if (!profile && mode != "slideshow") {
    std::fprintf(stderr, "usage: present_check CHARACTER-SAVER|slideshow\n");
    return 2;
  }
  std::string why;
  std::unique_ptr<platform::wayland::Display> display = platform::wayland::Display::Connect(why);
  if (!display) {
    std::fprintf(stderr, "present_check: %s\n", why.c_str());
    return 2;
  }
  // The settings live in memory and must be written before the store is moved into the system
  // below.
  auto store = std::make_unique<platform::MemoryRegistry>();
  if (profile) {
    if (auto key = store->OpenKey(parade::SettingsKeyPath(*profile), true)) {
      key->WriteInteger("Member", 20);
      key->WriteInteger("Speed", 4);
    }
  } else if (auto key = store->OpenKey(slideshow::SettingsKeyPath(), true)) {
    key->WriteInteger("Delay", 0);
  }
  platform::wayland::WaylandSystem system(std::move(store));

  // Both outlive the window, since the contents are built from references to them. The lambdas
  // dereference them only when a content is made, which is after the check that they were decoded.
  std::optional<parade::ParadeArt> paradeArt;
  std::optional<slideshow::SlideArt> slideArt;
  shell::Deliverable deliverable{.appTitle = "check", .firstIntervalMs = 55, .makeContent = {}};
  if (profile) {
    paradeArt = parade::LoadParadeArt(*profile, assets::CharacterFilesOf(profile->assetDir));
    deliverable.makeContent = [&](shell::ContentEnv env) -> std::unique_ptr<shell::Content> {
      return std::make_unique<parade::ParadeContent>(*profile, *paradeArt, env);
    };
  } else {
    slideArt = slideshow::LoadSlideArt(assets::slideshow::Files(), nullptr);
    deliverable.makeContent = [&](shell::ContentEnv env) -> std::unique_ptr<shell::Content> {
      return std::make_unique<slideshow::SlideShowContent>(*slideArt, env);
    };
  }
  if ((profile && !paradeArt) || (!profile && !slideArt)) {
    std::fprintf(stderr, "present_check: cannot decode the pictures\n");
    return 2;
  }

  // A writable array, because mkdtemp puts the real name in place of the X's.
  char folder[] = "/tmp/present-check-XXXXXX";
  if (!mkdtemp(folder)) return 2;
  platform::posix::EventLoop loop;
  const shell::PreviewHost host{};
  SaverWindow window(*display, loop, system, host, deliverable, shell::HostOptions{}, "check",
                     "check");
  Checker checker;
  checker.display = display.get();
  checker.window = &window;
  checker.folder = folder;
  int presents = 0;
  // Set before Start so that the very first present is counted.
  window.OnPresented([&] {
    ++presents;
    for (int at : kCheckedPresents) {
      if (presents == at) checker.Check();
    }
    // Relies on the last entry of the list being the largest. The close is requested after the
    // check of that same present.
    if (presents >= kCheckedPresents[std::size(kCheckedPresents) - 1]) window.RequestClose();
  });
  if (!window.Start()) {
    std::fprintf(stderr, "present_check: %s\n", window.Why().c_str());
    return 2;
  }
  window.Run();
  // rmdir removes only an empty folder, so the screenshot goes first.
  std::remove((std::string(folder) + "/shot.png").c_str());
  rmdir(folder);
  std::printf("%s: %d checks on %zu outputs, %d mismatches\n", mode.c_str(), checker.checks,
              checker.outputs.size(), checker.failures);
  bool drawn = true;
  for (const auto& [output, colours] : checker.colours) {
    // A blank output has one colour and fails; the limit of 20 lies well below the 100 at which
    // counting stops.
    if (colours >= 20) continue;
    std::printf("FAIL: %s showed no scene (%zu colours)\n", output.c_str(), colours);
    drawn = false;
  }
  // Each output must have been compared at every listed present: two outputs need 5 * 2 = 10
  // checks. A run that ends early, or an output that joins at the second check (5 + 4 = 9), falls
  // short.
  const bool all = checker.checks == int(std::size(kCheckedPresents) * checker.outputs.size());
  // With no outputs at all the product is 0 and equals the 0 checks, hence the separate test that
  // something was checked.
  return checker.failures == 0 && drawn && all && checker.checks > 0 ? 0 : 1;
}
