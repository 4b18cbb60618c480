/*
 * Checks how a saver's arguments become a mode, a handle, host options or a usage text, mostly
 * with tables of cases whose loops name the failing row. The first argument, or a host's window
 * when there is none, settles who reads the list: ParseHostOptions returns nothing for the switch
 * forms, which SelectMode answers, and throws UsageError for a mistake. AnswerWithoutWindow takes
 * the same arguments and turns help, version and mistakes into an exit code with text. The
 * settings listed in kFixtureOptions come out as overrides, and OverrideStore lays such values
 * over a stored key without writing them.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include "platform/MemoryRegistry.h"
#include "shell/OverrideStore.h"

#include <string>
#include <vector>

namespace {

using shell::SaverMode;

SaverMode Mode(std::vector<std::string> args) { return shell::SelectMode(args); }

// The second character of the first argument decides, in either case: "/s:1" and "-s" show, "xc"
// configures because of its c. A lone "s" has no second character and shows, as does an unknown
// letter. An empty list is the one input without a first argument, and it configures.
TEST(SelectMode, WorkedExamples) {
  struct Case {
    std::vector<std::string> args;
    SaverMode mode;
  } cases[] = {
      {{}, SaverMode::Configure},
      {{"/s"}, SaverMode::Show},
      {{"/S"}, SaverMode::Show},
      {{"-s"}, SaverMode::Show},
      {{"/s:1"}, SaverMode::Show},
      {{"/saver"}, SaverMode::Show},
      {{"/c"}, SaverMode::Configure},
      {{"-C"}, SaverMode::Configure},
      {{"/c:1234"}, SaverMode::Configure},
      {{"/p", "1234"}, SaverMode::Preview},
      {{"/p:1234"}, SaverMode::Preview},
      {{"/P"}, SaverMode::Preview},
      {{"/a", "1234"}, SaverMode::ChangePassword},
      {{"/a"}, SaverMode::ChangePassword},
      {{"/a", "word"}, SaverMode::ChangePassword},
      {{"s"}, SaverMode::Show},
      {{"c"}, SaverMode::Show},
      {{"p"}, SaverMode::Show},
      {{"a"}, SaverMode::Show},
      {{"/"}, SaverMode::Show},
      {{"/x"}, SaverMode::Show},
      {{""}, SaverMode::Show},
      {{"xc"}, SaverMode::Configure},        // the first character is skipped whatever it is
      {{"/c", "/s"}, SaverMode::Configure},  // further arguments are ignored
      {{std::string(100000, 'q')}, SaverMode::Show},
      {{"/\xC3\xA9"}, SaverMode::Show},  // a multibyte second character
  };
  for (const Case& c : cases) {
    std::string shown;
    // Twenty characters of each argument are enough to find the row, and keep the one of 100000
    // characters out of the failure text.
    for (const auto& a : c.args) shown += "[" + a.substr(0, 20) + "]";
    EXPECT_EQ(Mode(c.args), c.mode) << shown;
  }
}

// The value has to fit in 32 bits: 4294967295 is the last number accepted and 4294967296 is
// rejected rather than wrapped. A minus sign does wrap, so -1 becomes 0xFFFFFFFF. Both 0x and $
// mark hexadecimal, spaces around the number are skipped, and anything left over after the digits,
// as in "12ab", rejects the whole text.
TEST(ParseHandle, DecimalHexAndRejects) {
  struct Case {
    const char* text;
    // nullopt where the text is no handle at all.
    std::optional<std::uint32_t> value;
  } cases[] = {
      {"1234", 1234u},
      {"0", 0u},
      {"4294967295", 4294967295u},
      {"0x1e00007", 0x1e00007u},
      {"0X1E00007", 0x1e00007u},
      {"$FF", 255u},
      {"-1", 0xFFFFFFFFu},
      {" 42 ", 42u},
      {"0755", 755u},  // a leading zero is decimal, not octal
      {"4294967296", std::nullopt},
      {"0x100000000", std::nullopt},
      {"", std::nullopt},
      {"0x", std::nullopt},
      {"12ab", std::nullopt},
      {"word", std::nullopt},
      {"--1", std::nullopt},
      {"99999999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    // Comparing the optionals themselves keeps a rejected text apart from a parsed 0.
    EXPECT_EQ(shell::ParseHandle(c.text), c.value) << c.text;
  }
}

TEST(HandleOrThrow, FailureCarriesTheText) {
  try {
    shell::HandleOrThrow("abc");
    // FAIL returns from the test, so a call that does not throw cannot pass. An exception of
    // another type is not caught below and gtest reports it as a failure.
    FAIL() << "no throw";
  } catch (const shell::ConversionError& e) {
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
}

// --- host options ---------------------------------------------------------------

// Settings for one run as a kind of saver might list them: a number, two
// switches of one value, a name too long for the description's column.
// clang-format off
constexpr shell::RunOption kFixtureOptions[] = {
    {.name = "--member", .valueName = "Member", .range = {.min = 1, .max = 20}, .defaultValue = 5, .help = "walkers, {min} to {max}, else {default}"},
    {.name = "--scale", .valueName = "Scale", .range = {.min = 1, .max = 8}, .defaultValue = 1, .help = "pixel size"},
    {.name = "--random-colour", .alias = "--random-color", .valueName = "SolidMode", .sets = 1, .help = "random"},
    {.name = "--single-colour", .alias = "--single-color", .valueName = "SolidMode", .sets = 0, .help = "one colour,\nalways"},
    {.name = "--lonely", .valueName = "Other", .sets = 0, .help = "a switch of its own"},
    {.name = "--a-rather-long-option", .valueName = "Long", .range = {.min = -3, .max = 3}, .help = "long"},
};
// clang-format on

using Target = shell::HostOptions::Target;
using Overrides = std::vector<std::pair<std::string, std::int32_t>>;

// The target is settled by rank and not by position: --window beats --root and the host's window,
// --window-id beats the environment, and the environment turns --root into that window. Without
// any of them the target stays Screen. One dash or two make no difference to the long names.
TEST(ParseHostOptions, FormsOfTheHostsAndTheSwitchesTheyLeaveAlone) {
  struct Case {
    std::vector<std::string> args;
    const char* env;  // XSCREENSAVER_WINDOW
    bool host;        // false: the switch rules decide
    // From here on the members have defaults, so a row stops at the last thing it cares about. The
    // rows are positional: a new member belongs at the end, or the values of existing rows shift.
    Target target = Target::Screen;
    std::uint32_t window = 0;
    // In the order given, with repeats kept: --member 20 and a later --member 4 are two entries.
    // Which of them counts is decided when the value is read, by OverrideStore.
    Overrides overrides = {};
    bool help = false, version = false, fps = false;
    std::string display = {};
  } cases[] = {
      // The switch forms keep their meaning, with or without a host's window.
      {{"/s"}, nullptr, false},
      {{"-s"}, "0x400007", false},
      {{"/c"}, "0x400007", false},
      {{"/p", "1234"}, "0x400007", false},
      {{"-r"}, nullptr, false},
      {{"-s:1"}, nullptr, false},
      {{"-c1234"}, nullptr, false},
      {{"/saver"}, nullptr, false},
      {{"/help"}, nullptr, false},
      {{"--"}, nullptr, false},
      {{"-"}, nullptr, false},
      {{"s", "--root"}, nullptr, false},  // only argument 1 decides
      {{}, nullptr, false},               // no arguments and no host: the settings dialog
      {{}, "", false},
      // The hosts' own forms.
      {{"--root"}, nullptr, true, Target::Root},
      {{"-root"}, nullptr, true, Target::Root},
      {{"--root"}, "0x400007", true, Target::Window, 0x400007},
      {{"-root"}, "4194311", true, Target::Window, 4194311},
      {{}, "0x400007", true, Target::Window, 0x400007},
      {{"--window-id", "0x1e00007"}, nullptr, true, Target::Window, 0x1e00007},
      {{"-window-id", "31457287"}, nullptr, true, Target::Window, 31457287},
      {{"--window-id=0X1E"}, nullptr, true, Target::Window, 0x1e},
      {{"--window-id", "0x77", "--root"}, "0x400007", true, Target::Window, 0x77},
      // Settings for one run, in any order around the target.
      {{"--root", "--member", "20", "--a-rather-long-option", "-3", "--member", "4"},
       "0x10",
       true,
       Target::Window,
       0x10,
       {{"Member", 20}, {"Long", -3}, {"Member", 4}}},
      {{"--member=9", "--root"}, nullptr, true, Target::Root, 0, {{"Member", 9}}},
      {{"--member", "1"}, nullptr, true, Target::Screen, 0, {{"Member", 1}}},
      {{"--member", "7"}, "0x10", true, Target::Window, 0x10, {{"Member", 7}}},
      {{"-member", "20", "-root"}, nullptr, true, Target::Root, 0, {{"Member", 20}}},
      {{"--random-colour", "--single-color"},
       nullptr,
       true,
       Target::Screen,
       0,
       {{"SolidMode", 1}, {"SolidMode", 0}}},
      {{"--random-color"}, nullptr, true, Target::Screen, 0, {{"SolidMode", 1}}},
      {{"--scale", "2", "--root"}, nullptr, true, Target::Root},
      // A desktop's own options: a window of its own, a display, the frame rate.
      {{"-window"}, nullptr, true, Target::OwnWindow},
      {{"--window", "--root"}, "0x10", true, Target::OwnWindow},
      {{"-display", ":1", "-fps"}, nullptr, true, Target::Screen, 0, {}, false, false, true, ":1"},
      {{"--root", "--display=:2.0"},
       nullptr,
       true,
       Target::Root,
       0,
       {},
       false,
       false,
       false,
       ":2.0"},
      // Answered without a window.
      {{"--help"}, nullptr, true, Target::Screen, 0, {}, true},
      {{"-help"}, nullptr, true, Target::Screen, 0, {}, true},
      {{"-h"}, nullptr, true, Target::Screen, 0, {}, true},
      {{"--version"}, nullptr, true, Target::Screen, 0, {}, false, true},
  };
  for (const Case& c : cases) {
    // A null env means the variable is not set. It has to be tested first, since building a
    // std::string from a null pointer is undefined.
    std::string shown = c.env ? std::string("env=") + c.env + " " : "";
    for (const auto& a : c.args) shown += "[" + a + "]";
    const std::optional<shell::HostOptions> o =
        shell::ParseHostOptions(c.args, c.env, kFixtureOptions);
    // ASSERT leaves the test on a mismatch, so the checks below do not read the fields of an empty
    // result.
    ASSERT_EQ(o.has_value(), c.host) << shown;
    // Reached with an empty result just where the row expects one; there are no fields to compare.
    if (!o) continue;
    EXPECT_EQ(o->target, c.target) << shown;
    EXPECT_EQ(o->window, c.window) << shown;
    EXPECT_EQ(o->overrides.values, c.overrides) << shown;
    EXPECT_EQ(o->help, c.help) << shown;
    EXPECT_EQ(o->version, c.version) << shown;
    EXPECT_EQ(o->fps, c.fps) << shown;
    EXPECT_EQ(o->display, c.display) << shown;
  }
  // Parses without a host's window, for the checks on scale that have no column in the table.
  const auto parse = [](std::vector<std::string> args) {
    return shell::ParseHostOptions(args, nullptr, kFixtureOptions);
  };
  // The returned optional lives until the end of the full expression, so its members can be read
  // through -> here. An unset scale would compare unequal to 3.
  EXPECT_EQ(parse({"--scale=3"})->scale, 3);
  EXPECT_TRUE(parse({"--scale=3"})->overrides.Empty());  // the shell's, not the content's
  // Unset and not 1: PixelScale falls back to the stored value when no option was given, and a
  // default of 1 would hide that value.
  EXPECT_FALSE(parse({"--root"})->scale);
}

// The ends of a range are tested from outside: 0 and 21 for 1 to 20, -4 for -3 to 3. An option
// that takes a value takes the next argument whatever it looks like, so "--window-id --member"
// complains about the value '--member' and not about a missing one. The range message names the
// setting as it is listed, even for "-member 21".
TEST(ParseHostOptions, MistakesAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* env;
    // Searched for inside the error's text, so a row may give just the part that matters to it.
    const char* message;
  } cases[] = {
      {{"--root", "--bogus"}, nullptr, "unknown option '--bogus'"},
      {{"--bogus"}, nullptr, "unknown option '--bogus'"},
      {{"-geometry", "640x480"}, nullptr, "unknown option '-geometry'"},
      {{"-sa"}, nullptr, "unknown option '-sa'"},
      {{"--rootless"}, nullptr, "unknown option '--rootless'"},
      {{"--root", "/s"}, nullptr, "unknown option '/s'"},
      {{"--help=yes"}, nullptr, "unknown option '--help=yes'"},
      {{"--speed", "3"}, nullptr, "unknown option '--speed'"},  // not this program's
      {{"--window-id"}, nullptr, "--window-id needs a value"},
      {{"--window-id", "0"}, nullptr, "--window-id '0' is not a window id"},
      {{"--window-id", "0x1g"}, nullptr, "--window-id '0x1g' is not a window id"},
      {{"--window-id", "--member"}, nullptr, "--window-id '--member' is not a window id"},
      {{"-display"}, nullptr, "-display needs a value"},
      {{"--display="}, nullptr, "--display needs a display name"},
      // Every value a setting does not take gets the same answer.
      {{"--member", "many"}, nullptr, "--member takes a whole number from 1 to 20, not 'many'"},
      {{"--member", "3x"}, nullptr, "--member takes a whole number from 1 to 20, not '3x'"},
      {{"--member", "0"}, nullptr, "--member takes a whole number from 1 to 20, not '0'"},
      {{"-member", "21"}, nullptr, "--member takes a whole number from 1 to 20, not '21'"},
      {{"--member", "99999999999"}, nullptr, "--member takes a whole number from 1 to 20"},
      {{"--member="}, nullptr, "--member takes a whole number from 1 to 20, not ''"},
      {{"--a-rather-long-option", "-4"}, nullptr, "from -3 to 3, not '-4'"},
      {{"--scale", "0"}, nullptr, "--scale takes a whole number from 1 to 8, not '0'"},
      {{"--scale", "9"}, nullptr, "--scale takes a whole number from 1 to 8, not '9'"},
      {{"--random-colour=1"}, nullptr, "unknown option '--random-colour=1'"},
      {{"--root"}, "zz", "XSCREENSAVER_WINDOW 'zz' is not a window id"},
      {{}, "0x", "XSCREENSAVER_WINDOW '0x' is not a window id"},
  };
  for (const Case& c : cases) {
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    try {
      // The result is dropped on purpose; the row is about the exception.
      shell::ParseHostOptions(c.args, c.env, kFixtureOptions);
      // ADD_FAILURE records the failure and goes on to the next row, where FAIL would end the
      // test.
      ADD_FAILURE() << shown << ": no error";
    } catch (const shell::UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << shown << ": " << e.what();
    }
  }
}

// Descriptions start at column 21: "  --member N" takes 12 characters and is padded with 9 spaces,
// and the second line of a description is indented by 21. "  --a-rather-long-option N" is already
// 26 wide, so a single space follows it. Switches that set the same value share one pair of
// brackets, while --lonely, alone with its value, gets its own. {min}, {max} and {default} are
// filled from the option's range and default.
TEST(UsageText, ListsTheGivenSettingsWithTheirNumbers) {
  const std::string text = shell::UsageText("torvane", kFixtureOptions);
  const char* pieces[] = {
      "       torvane [--root | --window-id ID | --window] [--display DPY] [--fps]\n"
      "              [--member N] [--scale N] [--random-colour | --single-colour]\n"
      "              [--lonely] [--a-rather-long-option N]\n",
      "  --member N         walkers, 1 to 20, else 5\n",
      "  --single-colour    one colour,\n                     always\n",
      "  --lonely           a switch of its own\n",
      "  --a-rather-long-option N long\n",
  };
  for (const char* piece : pieces) {
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\nin\n" << text;
  }
  // The same name with an empty list shows that --member came from the given options and is not
  // part of the fixed text.
  EXPECT_EQ(shell::UsageText("torvane", {}).find("--member"), std::string::npos);
}

// Help and version answer with code 0 on standard output, a mistake with code 2 on standard error.
// Everything that needs a window or a dialog, the switch forms included, gets no answer here.
TEST(AnswerWithoutWindow, HelpVersionAndMistakes) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> code;  // nullopt: goes on to the entry point
    const char* out;          // a piece of standard output
    const char* err;          // a piece of standard error
  } cases[] = {
      {{"--help"}, 0, "Usage: torvane [/s | /c | /p HANDLE | /a HANDLE]", ""},
      {{"--root", "--help"}, 0, "--window-id ID", ""},
      {{"--help"}, 0, "  --member N         walkers, 1 to 20", ""},
      {{"--version"}, 0, "torvane 1.2.3\n", ""},
      {{"--root", "--frobnicate"},
       2,
       "",
       "torvane: unknown option '--frobnicate'\nTry 'torvane --help'"},
      {{"--root"}, std::nullopt, "", ""},
      {{"/s"}, std::nullopt, "", ""},
      {{"-h"}, 0, "Usage: torvane", ""},
      {{"-help"}, 0, "Usage: torvane", ""},
      {{"--bogus"}, 2, "", "torvane: unknown option '--bogus'\n"},
      {{"--member", "21"}, 2, "", "--member takes a whole number from 1 to 20, not '21'"},
      {{"-window"}, std::nullopt, "", ""},
      {{"-H"}, std::nullopt, "", ""},  // a switch form: show
      {{}, std::nullopt, "", ""},
  };
  for (const Case& c : cases) {
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    // The null pointer says that no host gave a window, which is why the row without arguments
    // gets no answer.
    const auto answer =
        shell::AnswerWithoutWindow(c.args, nullptr, "torvane", "1.2.3", kFixtureOptions);
    ASSERT_EQ(answer.has_value(), c.code.has_value()) << shown;
    if (!answer) continue;
    // The code can be read because the ASSERT above has matched its presence with the answer's.
    EXPECT_EQ(answer->exitCode, *c.code) << shown;
    EXPECT_NE(answer->out.find(c.out), std::string::npos) << shown << ": " << answer->out;
    EXPECT_NE(answer->err.find(c.err), std::string::npos) << shown << ": " << answer->err;
    // Finding an empty text succeeds at position 0 in any output, so the check above says nothing
    // for a row with "". This one makes "" mean that nothing was written.
    if (!*c.out) {
      EXPECT_TRUE(answer->out.empty()) << shown;
    }
    if (!*c.err) {
      EXPECT_TRUE(answer->err.empty()) << shown;
    }
  }
}

// --- settings for one run ----------------------------------------------------------

TEST(OverrideStore, AnswersOverridesFirstAndNeverStoresThem) {
  platform::MemoryRegistry base;
  const std::string path = "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";
  base.OpenKey(path, true)->WriteInteger("Member", 5);
  base.OpenKey(path, true)->WriteInteger("Speed", 2);
  // Taken after the two writes of the set-up, so that a later difference can come from the
  // override store alone.
  const int writesBefore = base.writes;
  shell::SettingOverrides overrides;
  // "Member" and "member" name the same value, since names are compared without regard to case.
  // The later entry wins, so reading "MEMBER" gives 12, not 20 and not the stored 5.
  overrides.values = {{"Member", 20}, {"Delay", 120}, {"member", 12}};
  shell::OverrideStore store(base, overrides);
  auto key = store.OpenKey(path, true);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("MEMBER"), 12) << "the last one given counts";
  EXPECT_EQ(key->ReadInteger("Delay"), 120) << "given though not stored";
  EXPECT_EQ(key->ReadInteger("Speed"), 2) << "not given: as stored";
  EXPECT_EQ(key->ReadInteger("Color"), std::nullopt);
  EXPECT_EQ(base.writes, writesBefore);
  // Read from the base directly, past the overrides: the stored 5 is still there, and Delay has
  // not been created.
  EXPECT_EQ(base.OpenKey(path, false)->ReadInteger("Member"), 5);
  EXPECT_FALSE(base.OpenKey(path, false)->ReadInteger("Delay").has_value());
}

TEST(OverrideStore, AKeyThatCannotBeOpenedStillAnswersTheOverrides) {
  platform::MemoryRegistry base;
  // Makes the base refuse to open a key, so whatever is answered below comes from the overrides.
  base.failOpen = true;
  shell::SettingOverrides overrides;
  overrides.values = {{"Speed", 4}};
  shell::OverrideStore store(base, overrides);
  auto key = store.OpenKey("Software\\X", true);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("Speed"), 4);
  EXPECT_EQ(key->ReadInteger("Member"), std::nullopt);
  // There is no key underneath to take the value, so the write has to report failure instead of
  // seeming to succeed.
  EXPECT_FALSE(key->WriteInteger("Member", 1));

  // With nothing to override there is nothing to answer, and the null key is passed on so that the
  // caller still sees that opening failed.
  shell::OverrideStore none(base, {});
  EXPECT_EQ(none.OpenKey("Software\\X", true), nullptr) << "no overrides: as the store says";
}

}  // namespace
