/*
 * Turns a program's arguments into a run mode, a set of host options or a text to print.
 * AnswerWithoutWindow calls ParseHostOptions and makes usage errors, help and version into an exit
 * code with its output. ParseHostOptions looks up each argument with FindOption, checks values
 * with SettingValue or WindowValue, and settles the target window only after the last argument.
 * When it returns nullopt the arguments are switches, which SelectMode reads. The same list of
 * RunOption serves the parser and the help text, and nothing is kept between calls.
 */
#include "shell/CommandLine.h"

#include <array>
#include <charconv>
#include <limits>

#include "platform/AsciiCase.h"

namespace shell {

// The first character is not looked at, so "/s", "-S" and "/saver" all give 's'.
SaverMode SelectMode(std::span<const std::string> args) {
  char sw = 0;
  // The length check keeps args[0][1] in range. An empty or one-character argument leaves sw at 0
  // and ends at the final Show.
  if (!args.empty() && args[0].size() >= 2) {
    sw = platform::LowerAscii(args[0][1]);
  }
  if (sw == 's') return SaverMode::Show;
  // No arguments also leave sw at 0, so that case must be caught here, before the fallback to
  // Show.
  if (sw == 'c' || args.empty()) return SaverMode::Configure;
  if (sw == 'p') return SaverMode::Preview;
  if (sw == 'a') return SaverMode::ChangePassword;
  return SaverMode::Show;
}

// Strips blanks, then one sign, then a base prefix, and reads digits until the end; a character
// that is no digit of the base fails the whole text. "0x1e00007" gives 31457287, and "-1" gives
// 4294967295.
std::optional<std::uint32_t> ParseHandle(std::string_view text) {
  // Surrounding blanks are tolerated, as the integer conversion does.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  unsigned base = 10;
  // More than two characters are needed, so a bare "0x" stays decimal and fails at the 'x'. A bare
  // "$" fails the same way.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.size() > 1 && text[0] == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  // Nothing is left after blanks only, or after a sign on its own; without this test they would
  // read as 0.
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char ch : text) {
    unsigned digit;
    if (ch >= '0' && ch <= '9') {
      digit = unsigned(ch - '0');
    } else if (base == 16 && ch >= 'a' && ch <= 'f') {
      digit = unsigned(ch - 'a' + 10);
    } else if (base == 16 && ch >= 'A' && ch <= 'F') {
      digit = unsigned(ch - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * base + digit;
    // Tested after each digit, so value is below 2^32 before the next multiplication and the
    // 64-bit sum cannot overflow, however long the text is.
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  if (negative) {
    // Negative values reach down to the smallest signed 32-bit number: "-2147483648" becomes
    // 2147483648, while "-2147483649" is refused. Without a sign the limit is 4294967295.
    if (value > std::uint64_t(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
    return static_cast<std::uint32_t>(-static_cast<std::int64_t>(value));
  }
  return static_cast<std::uint32_t>(value);
}

std::uint32_t HandleOrThrow(std::string_view text) {
  if (auto h = ParseHandle(text)) return *h;
  throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

namespace {

enum class Option { Root, WindowId, Help, Version, Display, OwnWindow, Fps };

// One option of every program: its name without dashes, and whether it takes a value.
struct KnownOption {
  // Written without dashes because FindOption strips them from the argument before comparing.
  std::string_view name;
  Option option;
  bool takesValue = false;
};

// clang-format off
constexpr std::array<KnownOption, 8> kOptions{{
    {.name = "root", .option = Option::Root},
    {.name = "window-id", .option = Option::WindowId, .takesValue = true},
    {.name = "help", .option = Option::Help},
    {.name = "h", .option = Option::Help},
    {.name = "version", .option = Option::Version},
    {.name = "display", .option = Option::Display, .takesValue = true},
    {.name = "window", .option = Option::OwnWindow},
    {.name = "fps", .option = Option::Fps},
}};
// clang-format on

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The option an argument names: one of kOptions or a setting of `settings`,
// and the value after "=" when there is one.
struct Named {
  // FindOption returns a Named only when known or setting is set, and TakesValue relies on that:
  // with known null it reads setting. The pointers lead into kOptions or the caller's settings,
  // and inlineValue into the argument, so these must outlive the Named.
  const KnownOption* known = nullptr;
  const RunOption* setting = nullptr;
  std::optional<std::string_view> inlineValue;
  bool TakesValue() const { return known ? known->takesValue : !setting->sets; }
};

// Without its dashes ("--member=3" -> "member", value "3").
std::optional<Named> FindOption(std::string_view arg, std::span<const RunOption> settings) {
  // Must come first: it makes sure that there is a leading dash for the next line to remove.
  if (!OptionForm(arg)) return std::nullopt;
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  Named named;
  // Splits at the first '=', so the value may contain more of them: "--display=a=b" gives the
  // value "a=b".
  if (const std::size_t eq = arg.find('='); eq != std::string_view::npos) {
    named.inlineValue = arg.substr(eq + 1);
    arg = arg.substr(0, eq);
  }
  // Settings are listed with their dashes, so these are removed as well; that is how "-member" and
  // "--member" both find "--member".
  const auto bare = [](std::string_view name) {
    while (name.starts_with("-")) name.remove_prefix(1);
    return name;
  };
  for (const KnownOption& known : kOptions) {
    if (arg == known.name) named.known = &known;
  }
  for (const RunOption& setting : settings) {
    // The test for an empty alias matters for an argument such as "--=3": its name is empty and
    // would otherwise match a setting that has no alias.
    if (arg == bare(setting.name) || (!setting.alias.empty() && arg == bare(setting.alias))) {
      named.setting = &setting;
    }
  }
  if (!named.known && !named.setting) return std::nullopt;
  // A value given to an option that takes none, as in "--fps=1", makes the argument unknown to the
  // caller.
  if (named.inlineValue && !named.TakesValue()) return std::nullopt;
  return named;
}

// The whole text has to be the number. std::from_chars accepts a minus but no plus and no leading
// blanks, reports overflow through ec, and leaves ptr before end for text such as "3x".
std::int32_t SettingValue(const RunOption& option, std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !option.range.Contains(value)) {
    throw UsageError(std::string(option.name) + " takes a whole number from " +
                     std::to_string(option.range.min) + " to " + std::to_string(option.range.max) +
                     ", not '" + std::string(text) + "'");
  }
  return value;
}

// Zero parses as a handle but names no window, so it is refused too. The text in what opens the
// message: the option as typed, or the name of the environment variable.
std::uint32_t WindowValue(std::string_view what, std::string_view text) {
  if (auto id = ParseHandle(text); id && *id != 0) return *id;
  throw UsageError(std::string(what) + " '" + std::string(text) +
                   "' is not a window id (decimal, or hexadecimal after 0x)");
}

}  // namespace

std::optional<std::int32_t> SettingOverrides::Find(std::string_view name) const {
  // Searched from the back because ParseHostOptions appends in the order given: after "--speed 3
  // --speed 5" the 5 is found first.
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    if (platform::EqualIgnoringCase(it->first, name)) return it->second;
  }
  return std::nullopt;
}

bool OptionForm(std::string_view arg) {
  if (arg == "-h") return true;
  if (arg.starts_with("--")) return arg.size() > 2;
  // Two letters after the dash set options apart from one-letter switches: "-root" passes, "-S" is
  // too short, and "-s:1" fails at the colon.
  return arg.size() >= 3 && arg[0] == '-' && IsLetter(arg[1]) && IsLetter(arg[2]);
}

std::optional<HostOptions> ParseHostOptions(std::span<const std::string> args,
                                            const char* xscreensaverWindow,
                                            std::span<const RunOption> settings) {
  // A variable that is set but empty counts as not set.
  const bool hostWindowSet = xscreensaverWindow != nullptr && *xscreensaverWindow != '\0';
  if (args.empty()) {
    // No switch at all: the settings dialog, unless a host started us in its window.
    if (!hostWindowSet) return std::nullopt;
  } else if (!OptionForm(args[0])) {
    // Only the first argument decides between switches and options. Once it is an option, the
    // later ones must be options or their values, so "--root /s" is a usage error.
    return std::nullopt;  // a switch form
  }
  HostOptions options;
  bool root = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::optional<Named> named = FindOption(arg, settings);
    if (!named) throw UsageError("unknown option '" + arg + "'");
    // Used in messages: a host option appears as it was typed, without its "=value" part, and a
    // setting under its listed name.
    const std::string_view name =
        named->known ? std::string_view(arg).substr(0, arg.find('=')) : named->setting->name;
    std::string_view value;
    if (named->TakesValue()) {
      // An empty value after '=' still counts as the value, so "--member=" is refused by
      // SettingValue instead of taking the next argument.
      if (named->inlineValue) {
        value = *named->inlineValue;
      } else if (i + 1 < args.size()) {
        // Takes the next argument as it stands, even with a leading dash, so that "-5" can be a
        // value; the increment keeps the loop from reading it again as an option.
        value = args[++i];
      } else {
        throw UsageError(std::string(name) + " needs a value");
      }
    }
    if (named->setting) {
      const RunOption& setting = *named->setting;
      const std::int32_t v = setting.sets ? *setting.sets : SettingValue(setting, value);
      if (setting.valueName == kScaleValueName) {
        options.scale = v;
      } else {
        options.overrides.values.emplace_back(setting.valueName, v);
      }
      continue;
    }
    switch (named->known->option) {
      case Option::Root:
        // Only noted here, because a window option further on may still override it; the choice is
        // made after the loop.
        root = true;
        break;
      case Option::WindowId:
        options.target = HostOptions::Target::Window;
        options.window = WindowValue(name, value);
        break;
      case Option::Help:
        options.help = true;
        break;
      case Option::Version:
        options.version = true;
        break;
      case Option::Display:
        // An empty display in HostOptions means $DISPLAY, so an empty value could not be told from
        // a missing option.
        if (value.empty()) throw UsageError(std::string(name) + " needs a display name");
        options.display = value;
        break;
      case Option::OwnWindow:
        // Makes the order irrelevant: "--window-id 5 --window" keeps window 5, and in "--window
        // --window-id 5" the id replaces the target set before.
        if (options.target == HostOptions::Target::Screen) {
          options.target = HostOptions::Target::OwnWindow;
        }
        break;
      case Option::Fps:
        options.fps = true;
        break;
    }
  }
  // An explicit window wins; otherwise the host's window when it named one.
  const bool explicitWindow = options.target == HostOptions::Target::Window ||
                              options.target == HostOptions::Target::OwnWindow;
  // A host's window is used even without --root: "--speed 3" alone draws into it when the variable
  // is set. Without the variable, --root selects the root window, and other options leave the
  // target at Screen.
  if (!explicitWindow && (root || args.empty() || hostWindowSet)) {
    if (hostWindowSet) {
      options.target = HostOptions::Target::Window;
      options.window = WindowValue("XSCREENSAVER_WINDOW", xscreensaverWindow);
    } else if (root) {
      options.target = HostOptions::Target::Root;
    }
  }
  return options;
}

// Requires first to be a valid index. The result is greater than first, so loops that step by it
// move forward. Two switches for one stored value followed by an option taking N give 2 for first
// = 0, and 3 for first = 2. Switches for the same value that do not stand together form separate
// groups, so their order in the list matters.
std::size_t GroupEnd(std::span<const RunOption> options, std::size_t first) {
  std::size_t end = first + 1;
  if (!options[first].sets) return end;
  while (end < options.size() && options[end].sets &&
         options[end].valueName == options[first].valueName) {
    ++end;
  }
  return end;
}

// Reads the text once from the left and does not look again at numbers it has put in. With a range
// of 1 to 5, "{min}-{max}" becomes "1-5"; braces around other words are copied as they are.
std::string FillNumbers(std::string_view text, const RunOption& option) {
  const std::pair<std::string_view, std::int32_t> numbers[] = {
      {"{min}", option.range.min}, {"{max}", option.range.max}, {"{default}", option.defaultValue}};
  std::string out;
  while (!text.empty()) {
    bool replaced = false;
    for (const auto& [token, value] : numbers) {
      if (text.starts_with(token)) {
        out += std::to_string(value);
        text.remove_prefix(token.size());
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      out += text.front();
      text.remove_prefix(1);
    }
  }
  return out;
}

namespace {

// Where the descriptions of --help's options start, and how wide its lines
// may grow.
constexpr std::size_t kHelpColumn = 21;
constexpr std::size_t kUsageIndent = 14;
// The longest line, without its newline.
constexpr std::size_t kUsageWidth = 79;

// The usage line of the host options: the window options, then one piece per
// group of settings, wrapped.
std::string HostUsageLine(const std::string& program, std::span<const RunOption> options) {
  std::vector<std::string> pieces{"[--root | --window-id ID | --window]", "[--display DPY]",
                                  "[--fps]"};
  // One step per group: the first name opens the piece, and the inner loop adds the group's other
  // switches after " | ".
  for (std::size_t i = 0; i < options.size(); i = GroupEnd(options, i)) {
    std::string piece = "[" + std::string(options[i].name);
    if (!options[i].sets) piece += " N";
    for (std::size_t j = i + 1; j < GroupEnd(options, i); ++j) {
      piece += " | " + std::string(options[j].name);
    }
    pieces.push_back(piece + "]");
  }
  std::string text;
  // Seven spaces, the width of "Usage: ", put the program name under the one in the line above.
  std::string line = "       " + program;
  for (const std::string& piece : pieces) {
    // The 1 is the space before the piece. A piece too long for a line of its own is not broken.
    if (line.size() + 1 + piece.size() > kUsageWidth) {
      text += line + "\n";
      line = std::string(kUsageIndent, ' ') + piece;
    } else {
      line += " " + piece;
    }
  }
  return text + line + "\n";
}

// One option of --help: its name, and its description from kHelpColumn on.
std::string HelpEntry(const RunOption& option) {
  std::string line = "  " + std::string(option.name);
  if (!option.sets) line += " N";
  // Pads up to the help column: "  --member N" has 12 characters and gets 9 spaces. A name that
  // reaches the column gets a single space, so its description starts further right.
  line += line.size() < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : " ";
  for (const char c : FillNumbers(option.help, option)) {
    line += c;
    // Continuation lines are indented by the full column, since they have no name in front.
    if (c == '\n') line += std::string(kHelpColumn, ' ');
  }
  return line + "\n";
}

}  // namespace

// Only the settings and the usage line's groups come from the list. Switches and host options are
// written out by hand, so a new entry in kOptions needs its own lines here and in HostUsageLine.
// The handwritten descriptions also start at kHelpColumn and must be moved along with it.
std::string UsageText(std::string_view program, std::span<const RunOption> options) {
  const std::string p(program);
  std::string settings;
  for (const RunOption& option : options) settings += HelpEntry(option);
  return "Usage: " + p + " [/s | /c | /p HANDLE | /a HANDLE]\n" + HostUsageLine(p, options) +
         "\n"
         "Switches (only the letter after the first character counts):\n"
         "  /s                 show the saver full screen (also any other switch)\n"
         "  /c, or nothing     open the settings dialog\n"
         "  /p HANDLE          run a preview inside the window HANDLE\n"
         "  /a HANDLE          change the screen-saver password (nothing to change here)\n"
         "\n"
         "What /s shows on each desktop:\n"
         "  X11: one window over every monitor, holding the keyboard and the pointer.\n"
         "  Wayland with the layer shell (sway, Hyprland, labwc, river, Wayfire, KDE\n"
         "  Plasma): a surface over every output, above windows and panels, with the\n"
         "  keyboard to itself; the desktop's idle tool starts it, e.g. swayidle:\n"
         "  timeout 300 '" + p + " /s'.\n"
         "  Other Wayland desktops (GNOME): a full-screen window on one output.\n"
         "  Previews and the hosts' windows are X11 windows (XWayland on Wayland).\n"
         "\n"
         "Options (the screen-saver hosts: XScreenSaver, mate-screensaver, xsecurelock):\n"
         "  --root, -root      draw into the window named by XSCREENSAVER_WINDOW, or into\n"
         "                     the root window when that variable is not set\n"
         "  --window-id ID     draw into the window ID (decimal, or hexadecimal after 0x)\n"
         "  With no argument at all and XSCREENSAVER_WINDOW set, the saver draws into that\n"
         "  window. In a host's window the saver leaves input, the cursor and locking to\n"
         "  the host, and ends on SIGTERM or when the window goes away.\n"
         "  --window           run in an ordinary window of its own, which input does not\n"
         "                     end; closing it does\n"
         "  --display DPY      the X display to use\n"
         "  --fps              show the frame rate in a corner\n"
         "  Every option may be written with one dash or two. An argument 1 that is no\n"
         "  option is a switch.\n"
         "\n"
         "Settings for this run only (the stored settings stay as they are):\n" +
         settings +
         "\n"
         "  -h, --help         show this text;  --version  show the version\n"
         "\n"
         "Settings are stored in ~/.config/varnholt/registry.reg (or in varnholt/ under\n"
         "$XDG_CONFIG_HOME); the settings dialog (/c) writes them.\n";
}

std::optional<EarlyAnswer> AnswerWithoutWindow(std::span<const std::string> args,
                                               const char* xscreensaverWindow,
                                               std::string_view program, std::string_view version,
                                               std::span<const RunOption> options) {
  std::optional<HostOptions> host;
  try {
    host = ParseHostOptions(args, xscreensaverWindow, options);
  } catch (const UsageError& e) {
    // A usage error goes to standard error with exit code 2, while help and version go to standard
    // output with 0.
    return EarlyAnswer{.exitCode = 2,
                       .out = {},
                       .err = std::string(program) + ": " + e.what() + "\nTry '" +
                              std::string(program) + " --help' for more information.\n"};
  }
  // Switch forms leave here. The caller cannot tell them from the valid options that reach the
  // last return, and the parsed options are dropped, so it has to parse again to get them.
  if (!host) return std::nullopt;
  // Help comes before version, so a command line with both prints the usage text only.
  if (host->help) return EarlyAnswer{.exitCode = 0, .out = UsageText(program, options), .err = {}};
  if (host->version) {
    return EarlyAnswer{
        .exitCode = 0, .out = std::string(program) + " " + std::string(version) + "\n", .err = {}};
  }
  return std::nullopt;
}

}  // namespace shell
