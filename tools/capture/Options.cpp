/*
 * Turns the command line into an Options value or a one-line error. ParseArgs walks the arguments
 * once and leaves number and size forms to small parsers that return nullopt for malformed or
 * out-of-range text; the first bad argument ends the parse. Rules that span several options are
 * checked after the loop, so their order on the command line does not matter. Repeating an option
 * overwrites its earlier value, except that --set accumulates and a second name is refused.
 */
#include "tools/capture/Options.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace capture {

namespace {

constexpr std::uint64_t kU32Max = std::numeric_limits<std::uint32_t>::max();
// Call counts stay within a signed 32-bit range so that call numbers print
// and count the same everywhere.
constexpr std::uint64_t kMaxCalls = std::numeric_limits<std::int32_t>::max();

// The defaults quoted here repeat the initialisers in Options, and the two must be changed
// together.
constexpr std::string_view kUsage =
    "usage: saver-capture NAME [options]\n"
    "  NAME                 a deliverable's registry name, any case (torvane, ..., slideshow)\n"
    "  --screen WxH         simulated primary screen (default 1024x768)\n"
    "  --seed N             random generator state right after seeding (default 1)\n"
    "  --start-tick N       tick count read by BuildScene (default 0)\n"
    "  --tick-ms N          clock advance between frame-loop calls (default 1)\n"
    "  --calls N            number of frame-loop calls (default 1000)\n"
    "  --set NAME=VALUE     a stored setting (decimal or 0x-hex); repeatable\n"
    "  --preview WxH        present as in preview mode into a WxH rectangle\n"
    "  --trace FILE         JSON Lines trace, one object per call; - for standard output\n"
    "  --png DIR            write DIR/NNNNNN.png after every call that presented\n"
    "  --png-every K        with --png: write the back buffer after every K-th call instead\n"
    "  --dump-assets DIR    write the built-in pictures and sprite sheets plus index.json\n"
    "exit codes: 0 done, 1 a file could not be written or a picture not decoded, 2 bad arguments\n";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string_view UsageText() { return kUsage; }

// The limit is tested after every digit, so value never exceeds max before the next
// multiplication, and the 32-bit limits used in this file cannot overflow 64 bits. With a max of
// 255, "300" goes 3, 30, 300 and is refused at the last digit.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max) {
  std::uint64_t value = 0;
  // A bare "0x" is too short for this branch and fails in the decimal loop at the x. A leading
  // zero alone does not change the base: "010" is ten.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    for (char c : text.substr(2)) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      value = value * 16 + std::uint64_t(d);
      if (value > max) return std::nullopt;
    }
    return value;
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + std::uint64_t(c - '0');
    if (value > max) return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> ParseDword(std::string_view text) {
  if (!text.empty() && text[0] == '-') {
    // The magnitude may reach 2147483648, one more than the largest positive value, so that
    // -2147483648 is accepted. A second minus sign fails because ParseUnsigned takes no sign.
    const auto magnitude = ParseUnsigned(text.substr(1), std::uint64_t(1) << 31);
    // "-0x10" is no number form the store knows.
    if (!magnitude || text.substr(1).starts_with("0x") || text.substr(1).starts_with("0X")) {
      return std::nullopt;
    }
    // Subtracting in unsigned arithmetic avoids signed overflow at the lower end: 2147483648 maps
    // to the pattern 0x80000000, and "-1" to 0xFFFFFFFF.
    return std::int32_t(std::uint32_t(0) - std::uint32_t(*magnitude));
  }
  const auto value = ParseUnsigned(text, kU32Max);
  if (!value) return std::nullopt;
  // Values above 2147483647 keep their bits and turn negative, so "4294967295", "0xFFFFFFFF" and
  // "-1" are all stored as -1.
  return std::int32_t(std::uint32_t(*value));
}

// Splits at the first x, so "1024x768" gives 1024 and 768. In "10x20x30" the second side is
// "20x30" and fails the digit check, and "0x10" is read as a width of zero and refused.
std::optional<gfx::Size> ParseSize(std::string_view text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const std::string_view w = text.substr(0, x);
  const std::string_view h = text.substr(x + 1);
  // Plain decimal only: "0x10x20" would be ambiguous.
  for (std::string_view side : {w, h}) {
    if (side.empty()) return std::nullopt;
    for (char c : side) {
      if (!IsDigit(c)) return std::nullopt;
    }
  }
  const auto width = ParseUnsigned(w, kMaxSide);
  const auto height = ParseUnsigned(h, kMaxSide);
  if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
  return gfx::Size{int(*width), int(*height)};
}

ParseResult ParseArgs(std::span<const std::string> args) {
  Options options;
  bool png_every_given = false;
  auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Parsing goes on after the help flag, so a later malformed argument is still reported as an
    // error.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    // An empty argument and a lone "-" do not count as options and land here as names; the empty
    // one is then refused.
    if (!arg.starts_with("-") || arg == "-") {
      if (!options.name.empty()) return fail("more than one deliverable name: '" + arg + "'");
      if (arg.empty()) return fail("empty deliverable name");
      options.name = arg;
      continue;
    }
    // Each entry needs a matching branch below, or the option and its value would be accepted and
    // silently dropped.
    static constexpr std::string_view kValued[] = {
        "--screen",  "--seed",  "--start-tick", "--tick-ms",   "--calls",      "--set",
        "--preview", "--trace", "--png",        "--png-every", "--dump-assets"};
    if (std::find(std::begin(kValued), std::end(kValued), arg) == std::end(kValued)) {
      return fail("unknown option " + arg);
    }
    if (i + 1 >= args.size()) return fail(arg + " needs a value");
    // The next argument is taken as the value whatever it looks like, which lets "--trace -" work
    // but also makes "--trace --png" name a file called "--png".
    const std::string& value = args[++i];
    auto bad = [&](std::string_view what) {
      return fail("bad value for " + arg + ": '" + value + "' (" + std::string(what) + ")");
    };
    auto number = [&](std::uint64_t max) { return ParseUnsigned(value, max); };

    if (arg == "--screen") {
      const auto size = ParseSize(value);
      if (!size) return bad("expected WxH, each side 1 to 16384");
      options.screen = *size;
    } else if (arg == "--preview") {
      const auto size = ParseSize(value);
      if (!size) return bad("expected WxH, each side 1 to 16384");
      options.preview = *size;
    } else if (arg == "--seed" || arg == "--start-tick" || arg == "--tick-ms") {
      const auto n = number(kU32Max);
      if (!n) return bad("expected 0 to 4294967295");
      std::uint32_t& field = arg == "--seed"         ? options.seed
                             : arg == "--start-tick" ? options.startTick
                                                     : options.tickMs;
      field = std::uint32_t(*n);
    } else if (arg == "--calls") {
      const auto n = number(kMaxCalls);
      if (!n) return bad("expected 0 to 2147483647");
      options.calls = std::uint32_t(*n);
    } else if (arg == "--png-every") {
      const auto n = number(kMaxCalls);
      if (!n || *n == 0) return bad("expected 1 to 2147483647");
      options.pngEvery = std::uint32_t(*n);
      png_every_given = true;
    } else if (arg == "--set") {
      // The first equals sign separates name and number: "Delay=90" splits at index 5. In "A=B=1"
      // the number part is "B=1", which ParseDword refuses.
      const auto eq = value.find('=');
      if (eq == std::string::npos || eq == 0) return bad("expected NAME=VALUE");
      const auto v = ParseDword(std::string_view(value).substr(eq + 1));
      if (!v) return bad("the value must be a 32-bit decimal or 0x-hex number");
      options.settings.push_back({value.substr(0, eq), *v});
    } else if (arg == "--trace" || arg == "--png" || arg == "--dump-assets") {
      if (value.empty()) return bad("expected a path");
      std::string& field = arg == "--trace" ? options.trace
                           : arg == "--png" ? options.pngDir
                                            : options.dumpDir;
      field = value;
    }
  }

  // Help is tested before the missing name, so --help alone succeeds with an empty name.
  if (options.help) return {std::move(options), {}};
  if (options.name.empty()) return fail("no deliverable name given (try --help)");
  // Checked only now so that --png-every may come before --png.
  if (png_every_given && options.pngDir.empty()) return fail("--png-every needs --png DIR");
  return {std::move(options), {}};
}

}  // namespace capture
