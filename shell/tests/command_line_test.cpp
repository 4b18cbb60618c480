#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include "platform/MemoryRegistry.h"
#include "shell/OverrideStore.h"

#include <string>
#include <vector>

namespace {

using shell::SaverMode;

SaverMode Mode(std::vector<std::string> args) { return shell::SelectMode(args); }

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
    for (const auto& a : c.args) shown += "[" + a.substr(0, 20) + "]";
    EXPECT_EQ(Mode(c.args), c.mode) << shown;
  }
}

TEST(ParseHandle, DecimalHexAndRejects) {
  struct Case {
    const char* text;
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
    EXPECT_EQ(shell::ParseHandle(c.text), c.value) << c.text;
  }
}

TEST(HandleOrThrow, FailureCarriesTheText) {
  try {
    shell::HandleOrThrow("abc");
    FAIL() << "no throw";
  } catch (const shell::ConversionError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
}

// --- host options ---------------------------------------------------------------

using Target = shell::HostOptions::Target;
using Overrides = std::vector<std::pair<std::string, std::int32_t>>;

TEST(ParseHostOptions, FormsOfTheHostsAndTheSwitchesTheyLeaveAlone) {
  struct Case {
    std::vector<std::string> args;
    const char* env;  // XSCREENSAVER_WINDOW
    bool host;        // false: the switch rules decide
    Target target = Target::Screen;
    std::uint32_t window = 0;
    Overrides overrides = {};
    bool help = false, version = false;
  } cases[] = {
      // The switch forms keep their meaning, with or without a host's window.
      {{"/s"}, nullptr, false},
      {{"-s"}, "0x400007", false},
      {{"/c"}, "0x400007", false},
      {{"/p", "1234"}, "0x400007", false},
      {{"-r"}, nullptr, false},
      {{"--rootless"}, nullptr, false},  // no host option: show, as before
      {{"-help"}, nullptr, false},
      {{}, nullptr, false},  // no arguments and no host: the settings dialog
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
      {{"--root", "--member", "20", "--speed", "3", "--delay", "120"},
       "0x10",
       true,
       Target::Window,
       0x10,
       {{"Member", 20}, {"Speed", 3}, {"Delay", 120}}},
      {{"--delay=90", "--root"}, nullptr, true, Target::Root, 0, {{"Delay", 90}}},
      {{"--member", "-3"}, nullptr, true, Target::Screen, 0, {{"Member", -3}}},
      {{"--member", "7"}, "0x10", true, Target::Window, 0x10, {{"Member", 7}}},
      {{"--random-colour", "--single-color"}, nullptr, true, Target::Screen, 0,
       {{"SolidMode", 1}, {"SolidMode", 0}}},
      {{"--random-color"}, nullptr, true, Target::Screen, 0, {{"SolidMode", 1}}},
      {{"--scale", "2", "--root"}, nullptr, true, Target::Root},
      // Answered without a window.
      {{"--help"}, nullptr, true, Target::Screen, 0, {}, true},
      {{"--version"}, nullptr, true, Target::Screen, 0, {}, false, true},
  };
  for (const Case& c : cases) {
    std::string shown = c.env ? std::string("env=") + c.env + " " : "";
    for (const auto& a : c.args) shown += "[" + a + "]";
    const std::optional<shell::HostOptions> o = shell::ParseHostOptions(c.args, c.env);
    ASSERT_EQ(o.has_value(), c.host) << shown;
    if (!o) continue;
    EXPECT_EQ(o->target, c.target) << shown;
    EXPECT_EQ(o->window, c.window) << shown;
    EXPECT_EQ(o->overrides.values, c.overrides) << shown;
    EXPECT_EQ(o->help, c.help) << shown;
    EXPECT_EQ(o->version, c.version) << shown;
  }
  EXPECT_EQ(shell::ParseHostOptions(std::vector<std::string>{"--scale=3"}, nullptr)->scale, 3);
  EXPECT_FALSE(shell::ParseHostOptions(std::vector<std::string>{"--root"}, nullptr)->scale);
}

TEST(ParseHostOptions, MistakesAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* env;
    const char* message;
  } cases[] = {
      {{"--root", "--bogus"}, nullptr, "unknown option '--bogus'"},
      {{"--root", "/s"}, nullptr, "unknown option '/s'"},
      {{"--window-id"}, nullptr, "--window-id needs a value"},
      {{"--window-id", "0"}, nullptr, "--window-id '0' is not a window id"},
      {{"--window-id", "0x1g"}, nullptr, "--window-id '0x1g' is not a window id"},
      {{"--window-id", "--member"}, nullptr, "--window-id '--member' is not a window id"},
      {{"--member", "many"}, nullptr, "--member needs a whole number, not 'many'"},
      {{"--speed", "3x"}, nullptr, "--speed needs a whole number, not '3x'"},
      {{"--delay", "99999999999"}, nullptr, "--delay needs a whole number"},
      {{"--delay="}, nullptr, "--delay needs a whole number, not ''"},
      {{"--scale", "0"}, nullptr, "--scale takes 1 to 8, not 0"},
      {{"--scale", "9"}, nullptr, "--scale takes 1 to 8, not 9"},
      {{"--scale", "x"}, nullptr, "--scale needs a whole number"},
      {{"--help=yes"}, nullptr, nullptr},  // not a host option at all: the switch rules
      {{"--root"}, "zz", "XSCREENSAVER_WINDOW 'zz' is not a window id"},
      {{}, "0x", "XSCREENSAVER_WINDOW '0x' is not a window id"},
  };
  for (const Case& c : cases) {
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    if (!c.message) {
      EXPECT_FALSE(shell::ParseHostOptions(c.args, c.env).has_value()) << shown;
      continue;
    }
    try {
      shell::ParseHostOptions(c.args, c.env);
      ADD_FAILURE() << shown << ": no error";
    } catch (const shell::UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << shown << ": " << e.what();
    }
  }
}

// Settings for one run as a kind of saver might list them: a number, two
// switches of one value, a name too long for the description's column.
// clang-format off
constexpr shell::RunOption kFixtureOptions[] = {
    {.name = "--member", .valueName = "Member", .range = {.min = 1, .max = 20}, .defaultValue = 5, .help = "walkers, {min} to {max}, else {default}"},
    {.name = "--random-colour", .valueName = "SolidMode", .sets = 1, .help = "random"},
    {.name = "--single-colour", .valueName = "SolidMode", .sets = 0, .help = "one colour,\nalways"},
    {.name = "--lonely", .valueName = "Other", .sets = 0, .help = "a switch of its own"},
    {.name = "--a-rather-long-option", .valueName = "Long", .range = {.min = -3, .max = 3}, .help = "long"},
};
// clang-format on

TEST(UsageText, ListsTheGivenSettingsWithTheirNumbers) {
  const std::string text = shell::UsageText("torvane", kFixtureOptions);
  const char* pieces[] = {
      "       torvane [--root | --window-id ID] [--member N]\n"
      "              [--random-colour | --single-colour] [--lonely]\n"
      "              [--a-rather-long-option N]\n",
      "  --member N         walkers, 1 to 20, else 5\n",
      "  --single-colour    one colour,\n                     always\n",
      "  --lonely           a switch of its own\n",
      "  --a-rather-long-option N long\n",
  };
  for (const char* piece : pieces) {
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\nin\n" << text;
  }
  EXPECT_EQ(shell::UsageText("torvane", {}).find("--member"), std::string::npos);
}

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
      {{"-h"}, std::nullopt, "", ""},  // a switch form: show
      {{}, std::nullopt, "", ""},
  };
  for (const Case& c : cases) {
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    const auto answer =
        shell::AnswerWithoutWindow(c.args, nullptr, "torvane", "1.2.3", kFixtureOptions);
    ASSERT_EQ(answer.has_value(), c.code.has_value()) << shown;
    if (!answer) continue;
    EXPECT_EQ(answer->exitCode, *c.code) << shown;
    EXPECT_NE(answer->out.find(c.out), std::string::npos) << shown << ": " << answer->out;
    EXPECT_NE(answer->err.find(c.err), std::string::npos) << shown << ": " << answer->err;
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
  const int writesBefore = base.writes;
  shell::SettingOverrides overrides;
  overrides.values = {{"Member", 20}, {"Delay", 120}, {"member", 12}};
  shell::OverrideStore store(base, overrides);
  auto key = store.OpenKey(path, true);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("MEMBER"), 12) << "the last one given counts";
  EXPECT_EQ(key->ReadInteger("Delay"), 120) << "given though not stored";
  EXPECT_EQ(key->ReadInteger("Speed"), 2) << "not given: as stored";
  EXPECT_EQ(key->ReadInteger("Color"), std::nullopt);
  EXPECT_EQ(base.writes, writesBefore);
  EXPECT_EQ(base.OpenKey(path, false)->ReadInteger("Member"), 5);
  EXPECT_FALSE(base.OpenKey(path, false)->ReadInteger("Delay").has_value());
}

TEST(OverrideStore, AKeyThatCannotBeOpenedStillAnswersTheOverrides) {
  platform::MemoryRegistry base;
  base.failOpen = true;
  shell::SettingOverrides overrides;
  overrides.values = {{"Speed", 4}};
  shell::OverrideStore store(base, overrides);
  auto key = store.OpenKey("Software\\X", true);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("Speed"), 4);
  EXPECT_EQ(key->ReadInteger("Member"), std::nullopt);
  EXPECT_FALSE(key->WriteInteger("Member", 1));

  shell::OverrideStore none(base, {});
  EXPECT_EQ(none.OpenKey("Software\\X", true), nullptr) << "no overrides: as the store says";
}

}  // namespace
