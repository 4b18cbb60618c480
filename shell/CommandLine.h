// Turning the command line into a run mode.
//
// Only the second character of argument 1 counts, lower-cased: "s" shows the
// saver, "c" (or no argument at all) opens the settings dialog, "p" previews
// inside the window whose handle is argument 2, "a" changes the password;
// anything else shows the saver.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

enum class SaverMode { Show, Configure, Preview, ChangePassword };

// args are the arguments after the program name.
SaverMode SelectMode(std::span<const std::string> args);

// The failure of an unguarded text-to-integer conversion; its message is what
// the error report shows.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A window handle from the command line: decimal (an optional sign; negative
// values wrap to 32 bits as the integer conversion does), or hexadecimal after
// "0x"/"0X" or "$", as X11 tools print ids. nullopt when the text is no
// integer of 32 bits.
std::optional<std::uint32_t> ParseHandle(std::string_view text);

// As ParseHandle, but a failure throws ConversionError with the text
// "'<text>' is not a valid integer value".
std::uint32_t HandleOrThrow(std::string_view text);

// ---- The options of the Linux screen-saver hosts ------------------------------
//
// XScreenSaver, mate-screensaver and xsecurelock start a saver with "--root"
// (or "-root") and name the window to draw into in the environment variable
// XSCREENSAVER_WINDOW; other hosts pass "--window-id ID". These options, and
// the settings a host may give for one run, are recognised before the
// switch rules above, and only when argument 1 is one of them, so that every
// switch form keeps its meaning:
//
//   torvane --root --member 20 --speed 3    the host's window (or the root window)
//   torvane -window-id 0x1e00007            that window
//   torvane                                 with XSCREENSAVER_WINDOW set: that window
//   torvane --help | --version              text on standard output, no window

// Stored settings replaced for one run, by their names in the store; never
// written back. A name given twice keeps its last value.
struct SettingOverrides {
  std::vector<std::pair<std::string, std::int32_t>> values;

  bool Empty() const { return values.empty(); }
  // The value given for the name (compared without regard to ASCII case).
  std::optional<std::int32_t> Find(std::string_view name) const;
};

// The largest pixel scale (--scale, or the stored value "Scale").
inline constexpr int kMaxPixelScale = 8;

struct HostOptions {
  enum class Target {
    Screen,  // no window given: full screen, as the show switch
    Root,    // the root window of the default screen
    Window,  // the window `window`
  };
  Target target = Target::Screen;
  std::uint32_t window = 0;
  bool help = false;
  bool version = false;
  SettingOverrides overrides;
  std::optional<int> scale;  // --scale: the pixel scale of this run

  bool Hosted() const { return target != Target::Screen; }
};

// A host command line that cannot be understood; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The host options of the command line, or nullopt when it is one of the
// switch forms (SelectMode decides then). xscreensaverWindow is the value of
// XSCREENSAVER_WINDOW, null when it is not set. Throws UsageError for an
// unknown option, a missing or bad value, or a bad XSCREENSAVER_WINDOW.
std::optional<HostOptions> ParseHostOptions(std::span<const std::string> args,
                                            const char* xscreensaverWindow);

// The text of --help for the program of that name.
std::string UsageText(std::string_view program);

// What the program answers without opening a window: the usage for --help,
// the version for --version, a usage error. nullopt when it goes on to the
// entry point.
struct EarlyAnswer {
  int exitCode = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
};
std::optional<EarlyAnswer> AnswerWithoutWindow(std::span<const std::string> args,
                                               const char* xscreensaverWindow,
                                               std::string_view program, std::string_view version);

}  // namespace shell
