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

#include "shell/SettingsTable.h"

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

// ---- The options of a Linux desktop ------------------------------------------
//
// XScreenSaver, mate-screensaver and xsecurelock start a saver with "--root"
// (or "-root") and name the window to draw into in the environment variable
// XSCREENSAVER_WINDOW; other hosts pass "--window-id ID". People start it
// with the options every hack knows: -h/--help, -window, -display DPY, -fps.
// Where these options count (CommandLineRules::SwitchesAndOptions), an
// argument 1 that is an option (OptionForm) makes the whole command line
// options; every other argument 1 is a switch, so that the one-letter
// switch forms keep their meaning:
//
//   torvane --root --member 20 --speed 3    the host's window (or the root window)
//   torvane -window-id 0x1e00007            that window
//   torvane -window -fps                    a window of its own, with the frame rate
//   torvane                                 with XSCREENSAVER_WINDOW set: that window
//   torvane -h | --help | --version         text on standard output, no window
//   torvane --bogus, torvane -geometry 1x1  a usage error, no window
//   torvane /s, -S, /saver, -s:1, /x        the switch rules
//
// Each option is taken with one dash or two; a setting takes only the values
// its settings dialog offers.

// Whether the command line may carry these options at all: on Windows only
// the switch rules count.
enum class CommandLineRules { SwitchesOnly, SwitchesAndOptions };

// Whether an argument is written as an option rather than as a switch:
// "-h", or "--" and a name, or "-" and a name of at least two letters.
bool OptionForm(std::string_view arg);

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
// The stored value of the pixel scale, which the shell rather than the
// content reads: its option sets HostOptions::scale.
inline constexpr std::string_view kScaleValueName = "Scale";

struct HostOptions {
  enum class Target {
    Screen,     // no window given: full screen, as the show switch
    Root,       // the root window of the default screen
    Window,     // the window `window`
    OwnWindow,  // -window: an ordinary window of its own, which input does not end
  };
  Target target = Target::Screen;
  std::uint32_t window = 0;
  bool help = false;
  bool version = false;
  bool fps = false;     // -fps: the frame rate in a corner of what is shown
  std::string display;  // -display: the X display, "" for $DISPLAY
  SettingOverrides overrides;
  std::optional<int> scale;  // --scale: the pixel scale of this run

  // Drawn into a window the saver does not cover the screen with: the host
  // keeps input, cursor and locking.
  bool Hosted() const { return target != Target::Screen; }
};

// A command line that cannot be understood; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RunOption;

// The options of the command line, or nullopt when it is one of the switch
// forms (SelectMode decides then). xscreensaverWindow is the value of
// XSCREENSAVER_WINDOW, null when it is not set; settings are the program's
// own settings for one run. Throws UsageError for an unknown option, a
// missing or bad value, a value out of its range, or a bad XSCREENSAVER_WINDOW.
std::optional<HostOptions> ParseHostOptions(std::span<const std::string> args,
                                            const char* xscreensaverWindow,
                                            std::span<const RunOption> settings);

// ---- Settings for one run, described once -------------------------------------
//
// Each kind of saver lists the settings a host may give it for one run
// (savers/hosts/RunOptions.h), with the ranges and defaults of its settings
// table. --help is written from that list by the program itself; the manual
// page and XScreenSaver's settings page are written from it at build time
// (tools/hostfiles). In every text "{min}", "{max}" and "{default}" stand for
// the option's range and default.

// How XScreenSaver's settings page offers an option.
struct HostControl {
  enum class Kind {
    Slider,      // <number type="slider">: label, and words at both ends
    SpinButton,  // <number type="spinbutton">: label only
    Choice,      // an <option> of the <select> `choice`, with the label
  };
  Kind kind = Kind::Slider;
  std::string_view label = {};
  std::string_view lowLabel = {};   // Slider
  std::string_view highLabel = {};  // Slider
  std::string_view choice = {};     // Choice: the id of its <select>
  std::string_view keepLabel = {};  // Choice, first of its <select>: the choice that adds no option
};

// One setting a host may give for one run.
struct RunOption {
  std::string_view name = {};             // "--member"
  std::string_view alias = {};            // another spelling the parser takes, "" when none
  std::string_view valueName = {};        // the stored value it replaces ("Member")
  std::optional<std::int32_t> sets = {};  // a switch: the value it stores; else it takes N
  SettingRange range{};                   // N: the range the settings dialog offers
  std::int32_t defaultValue = 0;          // N: what the saver takes when nothing is stored
  std::string_view help = {};             // --help's description; "\n" continues it
  std::string_view manual = {};           // the manual page's paragraph, in roff
  HostControl control = {};               // XScreenSaver's settings page
};

// The end of the group of options that starts at `first`: the switches that
// follow one another and set the same stored value form one group (one
// "[--random-colour | --single-colour]", one <select>); an option that takes N
// is a group of its own.
std::size_t GroupEnd(std::span<const RunOption> options, std::size_t first);

// text with "{min}", "{max}" and "{default}" replaced by the option's numbers.
std::string FillNumbers(std::string_view text, const RunOption& option);

// The text of --help for the program of that name, whose settings for one
// run are `options`.
std::string UsageText(std::string_view program, std::span<const RunOption> options);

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
                                               std::string_view program, std::string_view version,
                                               std::span<const RunOption> options);

}  // namespace shell
