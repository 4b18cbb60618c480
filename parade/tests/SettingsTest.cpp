// Reading the five settings: defaults value by value, the key that cannot be
// opened, and the limits that keep stored values the engine cannot run with
// off the table.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "parade/Parade.h"
#include "parade/profiles/Profiles.h"
#include "parade/tests/Fakes.h"

namespace parade {
namespace {

using testing::Harness;

const std::string kKey = "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";

void ExpectSettings(const SaverSettings& s, SaverSettings e) {
  EXPECT_EQ(s.Color, e.Color);
  EXPECT_EQ(s.Delay, e.Delay);
  EXPECT_EQ(s.Member, e.Member);
  EXPECT_EQ(s.Speed, e.Speed);
  EXPECT_EQ(s.SolidMode, e.SolidMode);
}

TEST(LoadSettings, FirstStartCreatesTheKeyAndTakesEveryDefault) {
  Harness h({640, 480}, 1);
  h.content.LoadSettings();
  ExpectSettings(h.content.Settings(),
                 {.Color = 0, .Delay = 60, .Member = 5, .Speed = 2, .SolidMode = 1});
  // HasKey has to come before the Key call on the next line: Key creates a missing entry, which
  // would make this check pass by itself.
  EXPECT_TRUE(h.services.store.HasKey(kKey));
  EXPECT_TRUE(h.services.store.Key(kKey).empty()) << "the reader writes nothing";
  EXPECT_EQ(h.services.store.writes, 0);
}

TEST(LoadSettings, KeyThatCannotBeOpenedGivesOneWalker) {
  Harness h({640, 480}, 1);
  h.services.store.failOpen = true;
  h.content.LoadSettings();
  ExpectSettings(h.content.Settings(),
                 {.Color = 0, .Delay = 60, .Member = 1, .Speed = 2, .SolidMode = 1});
}

TEST(LoadSettings, EachValueFailsOnItsOwn) {
  Harness h({640, 480}, 1);
  // Key hands out the map behind the store, so these names must already be in lower case; a lookup
  // folds the name it is asked for, not the stored one.
  auto& values = h.services.store.Key(kKey);
  values["color"] = std::int32_t(0x123456);
  // Held as text, so the integer read finds nothing and Delay alone falls back to 60, though 90
  // would be within its limits.
  values["delay"] = std::string("90");  // text, not an integer
  values["member"] = std::int32_t(12);
  values["speed"] = std::int32_t(4);
  values["solidmode"] = std::int32_t(0);
  h.content.LoadSettings();
  ExpectSettings(h.content.Settings(),
                 {.Color = 0x123456, .Delay = 60, .Member = 12, .Speed = 4, .SolidMode = 0});
}

TEST(LoadSettings, ValueNamesIgnoreCase) {
  Harness h({640, 480}, 1);
  h.services.store.OpenKey(kKey, true)->WriteInteger("MEMBER", 3);
  h.content.LoadSettings();
  EXPECT_EQ(h.content.Settings().Member, 3);
}

// Stored value → value the engine runs with. Whatever the dialog can write
// passes unchanged.
struct LimitCase {
  const char* name;
  std::int32_t stored;
  std::int32_t used;
};

// Checks each case along both ways in: loaded from the store and handed to SetSettings. The
// pointer to member must name the same setting as value, since the text picks what is stored and
// the pointer what is compared. A new Harness per case keeps an earlier value from leaking into
// the next.
void CheckLimits(const char* value, std::int32_t SaverSettings::*field,
                 std::initializer_list<LimitCase> cases) {
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::string(value) + ": " + c.name);
    Harness h({640, 480}, 1);
    h.services.store.OpenKey(kKey, true)->WriteInteger(value, c.stored);
    h.content.LoadSettings();
    EXPECT_EQ(h.content.Settings().*field, c.used) << "read from the store";
    SaverSettings given{.Color = 0, .Delay = 60, .Member = 5, .Speed = 2, .SolidMode = 1};
    given.*field = c.stored;
    h.content.SetSettings(given);
    EXPECT_EQ(h.content.Settings().*field, c.used) << "given to SetSettings";
  }
}

TEST(SettingsLimits, Member) {
  CheckLimits("Member", &SaverSettings::Member,
              {{"one", 1, 1},
               {"twenty", 20, 20},
               {"25", 25, 20},
               {"zero", 0, 1},
               {"negative", -4, 1},
               {"INT_MAX", INT_MAX, 20},
               {"INT_MIN", INT_MIN, 1}});
}

// The range is 0 to 5, one above the case named fastest: 5 is kept, 9 becomes 5 and −1 becomes 0.
TEST(SettingsLimits, Speed) {
  CheckLimits("Speed", &SaverSettings::Speed,
              {{"slowest", 0, 0},
               {"fastest", 4, 4},
               {"five", 5, 5},
               {"nine", 9, 5},
               {"negative", -1, 0},
               {"INT_MIN", INT_MIN, 0}});
}

// The upper limit is the largest number of whole seconds whose milliseconds fit a signed 32-bit
// integer: 2,147,483 s is 2,147,483,000 ms, and one second more would exceed 2,147,483,647.
TEST(SettingsLimits, Delay) {
  CheckLimits("Delay", &SaverSettings::Delay,
              {{"60", 60, 60},
               {"600", 600, 600},
               {"below the dialog", 5, 5},
               {"zero", 0, 1},
               {"negative", -60, 1},
               {"largest", 2147483, 2147483},
               {"INT_MAX", INT_MAX, 2147483}});
}

TEST(SettingsLimits, ColorAndSolidModePassUnchanged) {
  CheckLimits(
      "Color", &SaverSettings::Color,
      {{"white", 0xFFFFFF, 0xFFFFFF}, {"high bits", 0x7F00FF00, 0x7F00FF00}, {"negative", -1, -1}});
  CheckLimits("SolidMode", &SaverSettings::SolidMode,
              {{"single", 0, 0}, {"random", 1, 1}, {"two", 2, 2}, {"negative", -7, -7}});
}

}  // namespace
}  // namespace parade
