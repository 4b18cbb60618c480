// The names table of the saver programs against the programs themselves:
// a row for every character and the slide show, none besides, and each
// Japanese name the program's own application title.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "parade/profiles/Profiles.h"
#include "savers/SaverNames.h"
#include "slideshow/Settings.h"

namespace savers {
namespace {

TEST(SaverNames, EveryProgramOnceWithItsTitle) {
  std::set<std::string> programs;
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles()) {
    const SaverName* name = FindSaverName(profile->assetDir);
    ASSERT_NE(name, nullptr) << profile->assetDir;
    EXPECT_EQ(name->japanese, profile->appTitle) << profile->assetDir;
    programs.insert(std::string(profile->assetDir));
  }
  const SaverName* slides = FindSaverName("slideshow");
  ASSERT_NE(slides, nullptr);
  EXPECT_EQ(slides->japanese, std::string_view(slideshow::kAppTitle));
  programs.insert("slideshow");
  EXPECT_EQ(programs.size(), kSaverNames.size()) << "a row for a program that is not built";
}

TEST(SaverNames, EnglishNamesArePlainAndDistinct) {
  std::set<std::string_view> seen;
  for (const SaverName& name : kSaverNames) {
    EXPECT_TRUE(seen.insert(name.english).second) << name.english;
    for (char c : name.english) EXPECT_TRUE(c >= ' ' && c <= '~') << name.english;
  }
}

}  // namespace
}  // namespace savers
