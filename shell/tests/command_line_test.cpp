#include "shell/CommandLine.h"

#include <gtest/gtest.h>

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

}  // namespace
