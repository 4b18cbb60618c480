// Command-line forms of saver-capture: number and size forms, and every kind
// of bad argument ending in one line on stderr and exit code 2.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/MemoryRegistry.h"
#include "tools/capture/Capture.h"
#include "tools/capture/Options.h"

namespace capture {
namespace {

// ParseDword accepts signed and unsigned decimal as well as hex, and returns the 32-bit pattern as
// a signed number. 4294967295 is 0xFFFFFFFF and so comes back as -1.
TEST(CaptureOptions, DwordForms) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // The accepted decimals run from -2147483648 to 4294967295, and the rejected rows include the
  // first value past either end. Hex takes no sign, and the whole text has to be consumed.
  const Case cases[] = {
      {"0", 0},
      {"90", 90},
      {"-1", -1},
      {"-2147483648", INT32_MIN},
      {"2147483648", INT32_MIN},  // the DWORD pattern 0x80000000
      {"4294967295", -1},
      {"0xFFFFFF", 0xFFFFFF},
      {"0x00ff8000", 0xFF8000},
      {"0XFFFFFFFF", -1},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+3", std::nullopt},
      {"1.5", std::nullopt},
      {"0x", std::nullopt},
      {"0x1g", std::nullopt},
      {"-0x10", std::nullopt},
      {"-2147483649", std::nullopt},
      {"4294967296", std::nullopt},
      {"0x100000000", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDword(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(CaptureOptions, SizeForms) {
  struct Case {
    const char* text;
    std::optional<gfx::Size> size;
  };
  // Both sides must lie in 1 to 16384. "0x10" is not hex here but a width of 0 by a height of 10,
  // and is refused for its zero width.
  const Case cases[] = {
      {"1024x768", gfx::Size{1024, 768}},
      {"1X1", gfx::Size{1, 1}},
      {"16384x16384", gfx::Size{16384, 16384}},
      {"16385x10", std::nullopt},
      {"0x10", std::nullopt},
      {"10x0", std::nullopt},
      {"-5x10", std::nullopt},
      {"10x", std::nullopt},
      {"x10", std::nullopt},
      {"10", std::nullopt},
      {"10x10x10", std::nullopt},
      {"0x10x20", std::nullopt},
      {" 10x10", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto size = ParseSize(c.text);
    EXPECT_EQ(size.has_value(), c.size.has_value()) << c.text;
    // A mismatch in presence has already failed above, so the values are compared only where both
    // exist.
    if (size && c.size) {
      EXPECT_EQ(*size, *c.size) << c.text;
    }
  }
}

TEST(CaptureOptions, DefaultsAndRepeatedSettings) {
  // The same setting twice, in different case and number form: the parser keeps both entries in
  // order and as spelt, without merging them. 0x78 is 7 x 16 + 8 = 120.
  const std::vector<std::string> args{"torvane", "--set", "Delay=90", "--set", "delay=0x78"};
  const ParseResult r = ParseArgs(args);
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_EQ(o.screen, (gfx::Size{1024, 768}));
  EXPECT_EQ(o.seed, 1u);
  EXPECT_EQ(o.startTick, 0u);
  EXPECT_EQ(o.tickMs, 1u);
  EXPECT_EQ(o.calls, 1000u);
  EXPECT_FALSE(o.preview);
  ASSERT_EQ(o.settings.size(), 2u);
  EXPECT_EQ(o.settings[1].name, "delay");
  EXPECT_EQ(o.settings[1].value, 120);
}

using Args = std::vector<std::string>;

// Covers the parser and the checks made after it, since both must end the same way.
TEST(CaptureOptions, BadArgumentsExitTwoWithOneLine) {
  const Args cases[] = {
      {},
      {"nosuch"},
      {"slideshow", "--set", "Member=3"},  // a setting the slide show does not read
      {"torvane", "extra"},
      {"torvane", "--bogus", "1"},
      {"torvane", "--bogus"},
      {"torvane", "--calls"},
      {"torvane", "--calls", "-1"},
      {"torvane", "--calls", "12a"},
      {"torvane", "--seed", "4294967296"},
      {"torvane", "--start-tick", ""},
      {"torvane", "--tick-ms", "1e3"},
      {"torvane", "--screen", "0x10"},
      {"torvane", "--screen", "abc"},
      {"torvane", "--screen", "20000x10"},
      {"torvane", "--screen", "63x480"},  // smaller than one walker cell
      {"torvane", "--preview", "10x"},
      {"torvane", "--set", "Bogus=1"},
      {"torvane", "--set", "Delay"},
      {"torvane", "--set", "=5"},
      {"torvane", "--set", "Delay=abc"},
      {"torvane", "--png-every", "3"},  // without --png
      {"torvane", "--png", "x", "--png-every", "0"},
      {"torvane", "--trace", ""},
  };
  for (const Args& args : cases) {
    std::ostringstream out, err;
    std::string joined;
    // The brackets make an empty argument visible in a failure message, as [].
    for (const auto& a : args) joined += "[" + a + "] ";
    EXPECT_EQ(Main(args, out, err), kExitUsage) << joined;
    // Nothing may reach stdout, which "--trace -" uses for the trace.
    EXPECT_TRUE(out.str().empty()) << joined;
    const std::string e = err.str();
    EXPECT_TRUE(e.starts_with("saver-capture: ")) << joined << e;
    // Exactly one line end, and by the check below it is the last character, so the message is a
    // single complete line.
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << joined << e;
    EXPECT_TRUE(e.ends_with("\n")) << joined << e;
  }
}

// Runs the built program through the shell, which also covers main passing on the result of Main;
// the other tests call Main directly.
TEST(CaptureOptions, ProgramExitStatusIsTwoOnBadArguments) {
  const std::string exe = SAVER_CAPTURE_EXE;
  const char* cases[] = {" nosuch", " torvane --screen 0x0", " torvane --set Member=x",
                         " slideshow --set Color=1"};
  for (const char* args : cases) {
    // system returns a wait status, not the exit code itself, so it has to be unpacked with the
    // macros below.
    const int status = std::system((exe + args + " 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(status)) << args;  // a signal would mean a crash
    EXPECT_EQ(WEXITSTATUS(status), kExitUsage) << args;
  }
}

TEST(CaptureOptions, HelpPrintsUsage) {
  // Help needs no deliverable, and it counts as success: the text goes to stdout and stderr stays
  // empty.
  const Args args{"--help"};
  std::ostringstream out, err;
  EXPECT_EQ(Main(args, out, err), kExitOk);
  EXPECT_NE(out.str().find("--dump-assets"), std::string::npos);
  EXPECT_TRUE(err.str().empty());
}

TEST(MemoryRegistry, NamesIgnoreCaseAndTypesAreKept) {
  platform::MemoryRegistry store;
  // With false a missing key is not created, so the result is null.
  EXPECT_EQ(store.OpenKey("Software\\A", false), nullptr);
  {
    // The handle goes out of scope before the key is opened again, so the values read later must
    // have been kept by the store itself.
    auto key = store.OpenKey("Software\\A", true);
    ASSERT_NE(key, nullptr);
    key->WriteInteger("Delay", 90);
    key->WriteString("Speed", "3");
  }
  // Key paths ignore case just as value names do: this opens the key written above.
  auto key = store.OpenKey("SOFTWARE\\a", false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("delay"), 90);
  EXPECT_EQ(key->ReadInteger("Speed"), std::nullopt);  // text is no DWORD
  EXPECT_EQ(key->ReadString("SPEED"), "3");
  // A name never written reads as nullopt, which lets a caller tell absent from 0.
  EXPECT_EQ(key->ReadInteger("Member"), std::nullopt);
}

}  // namespace
}  // namespace capture
