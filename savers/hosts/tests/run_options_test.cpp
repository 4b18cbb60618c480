// The run options that --help, the manual pages and XScreenSaver's pages
// describe are the ones the parser takes, and each replaces the stored value
// it names.
#include "savers/hosts/RunOptions.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

TEST(RunOptions, EachSpellingIsParsedIntoTheValueItNames) {
  const std::span<const shell::RunOption> kinds[] = {savers::kParadeRunOptions,
                                                     savers::kSlideRunOptions};
  for (const std::span<const shell::RunOption> options : kinds) {
    for (const shell::RunOption& option : options) {
      // A spelling and its alias must give the same result: --random-colour and --random-color
      // both store 1.
      std::vector<std::string_view> spellings{option.name};
      if (!option.alias.empty()) spellings.push_back(option.alias);
      for (const std::string_view spelling : spellings) {
        // A number other than the default, so that a dropped value shows.
        const std::int32_t want = option.sets ? *option.sets : option.range.max;
        std::vector<std::string> args{"--root", std::string(spelling)};
        // A switch carries its value itself and stands alone on the command line; a number option
        // needs its value as the next argument, as in --root --member 20.
        if (!option.sets) args.push_back(std::to_string(want));
        const std::optional<shell::HostOptions> parsed =
            shell::ParseHostOptions(args, nullptr, options);
        // Ends the test here on failure, since the lines below dereference the optional.
        ASSERT_TRUE(parsed.has_value()) << spelling;
        // The scale is read by the shell, not by the content, so it arrives in its own field and
        // must leave no override behind.
        if (option.valueName == savers::kScaleOption.valueName) {
          EXPECT_EQ(parsed->scale, want) << spelling;
          EXPECT_TRUE(parsed->overrides.Empty()) << spelling;
        } else {
          // Both colour switches name the same stored value, so it is the number, 1 or 0, that
          // tells them apart here.
          EXPECT_EQ(parsed->overrides.Find(option.valueName), want) << spelling;
          // Exactly one override: an option must not touch a setting it does not name.
          EXPECT_EQ(parsed->overrides.values.size(), 1u) << spelling;
        }
      }
    }
  }
}

// Each kind takes only its own options, and only the values its settings
// dialog offers: one answer for every value outside them.
TEST(RunOptions, EachKindRefusesOtherOptionsAndValuesOutOfRange) {
  const std::span<const shell::RunOption> kinds[] = {savers::kParadeRunOptions,
                                                     savers::kSlideRunOptions};
  // Gives the parser's message when it refuses the arguments, or an empty string when it accepts
  // them. An exception of another type is not caught and fails the test.
  const auto refusal = [](std::span<const shell::RunOption> options,
                          std::vector<std::string> args) -> std::string {
    try {
      shell::ParseHostOptions(args, nullptr, options);
    } catch (const shell::UsageError& e) {
      return e.what();
    }
    return "";
  };
  for (const std::span<const shell::RunOption> options : kinds) {
    for (const shell::RunOption& option : options) {
      // A switch takes no number, so it has no range to step outside of.
      if (option.sets) continue;
      const std::string name(option.name);
      // The answer up to the opening quote; each check adds the refused text and the closing
      // quote. For --member it ends as 1 to 20, not '0' or not '21'.
      const std::string answer = name + " takes a whole number from " +
                                 std::to_string(option.range.min) + " to " +
                                 std::to_string(option.range.max) + ", not '";
      // The nearest values on either side of the range. For --speed, 0 to 4, these are -1 and 5,
      // so a value with a leading minus must be refused as a number out of range, not as an
      // unknown option.
      for (const std::int32_t bad : {option.range.min - 1, option.range.max + 1}) {
        EXPECT_EQ(refusal(options, {"--root", name, std::to_string(bad)}),
                  answer + std::to_string(bad) + "'");
      }
      EXPECT_EQ(refusal(options, {"--root", name, "x"}), answer + "x'");
      // The lower bound itself is accepted; the upper one is what the test above passes for each
      // number option.
      EXPECT_EQ(refusal(options, {"--root", name, std::to_string(option.range.min)}), "");
    }
  }
  // Both options are valid for the character savers, so this shows that the parser goes by the
  // list it is given. The value 5 is within the walkers' range and cannot be the reason for the
  // refusal.
  EXPECT_EQ(refusal(savers::kSlideRunOptions, {"--root", "--member", "5"}),
            "unknown option '--member'");
  EXPECT_EQ(refusal(savers::kSlideRunOptions, {"--root", "--random-colour"}),
            "unknown option '--random-colour'");
}

// What each kind's --help says of its settings: only its own options, with
// its own table's ranges.
TEST(RunOptions, HelpListsEachKindsOwnOptions) {
  // One program's help text: the pieces it must contain and those it must not. The ranges are
  // written out as numbers, so changing a settings table's dialog range means changing them here
  // too.
  struct Case {
    const char* program;
    std::span<const shell::RunOption> options;
    std::vector<std::string> has;
    std::vector<std::string> lacks;
  } cases[] = {
      {"torvane",
       savers::kParadeRunOptions,
       {"  --member N         number of walkers, 1 to 20\n",
        "  --speed N          walking speed, 0 to 4\n",
        "  --delay N          seconds per picture phase, 60 to 600\n",
        "  --random-colour    a new random fill colour for every picture\n",
        "[--random-colour | --single-colour] [--scale N]\n",
        "  --scale N          draw with pixels N times as big, 1 to 8 (for high-resolution\n"
        "                     screens; the stored value \"Scale\" when not given, else 1)\n"},
       {}},
      {"slideshow",
       savers::kSlideRunOptions,
       {"       slideshow [--root | --window-id ID | --window] [--display DPY] [--fps]\n"
        "              [--delay N] [--scale N]\n",
        "  --delay N          seconds per slide, 5 to 60\n", "  --scale N"},
       {"--member", "--speed", "colour"}},
  };
  for (const Case& c : cases) {
    const std::string text = shell::UsageText(c.program, c.options);
    for (const std::string& piece : c.has) {
      // Pieces are matched exactly, with column spacing and line breaks, so a change of layout
      // fails as well as a change of wording. On failure the whole text is printed.
      EXPECT_NE(text.find(piece), std::string::npos) << piece << "\nin\n" << text;
    }
    // The bare word colour covers both colour switches at once. The list is empty for the
    // character saver, where this loop checks nothing.
    for (const std::string& piece : c.lacks) {
      EXPECT_EQ(text.find(piece), std::string::npos) << piece << "\nin\n" << text;
    }
  }
}

}  // namespace
