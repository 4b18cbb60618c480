// Reading Delay: the default, values used as stored, a value of another type,
// and the key that can be neither opened nor created.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "backends/regfile/FileRegistry.h"
#include "slideshow/tests/Harness.h"

namespace slideshow {
namespace {

using testing::Harness;

// Relative to the current user's root: WriteStore spells the same path out again behind
// HKEY_CURRENT_USER, so a change here has to be made there too.
constexpr std::string_view kKey = "Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow";

TEST(LoadSlideSettings, FirstStartCreatesTheEmptyKeyAndTakesFiveSilently) {
  Harness h({800, 600}, 1);
  // 77 is not the default, so the 5 below can only come from the load itself.
  h.content.SetSettings({.Delay = 77});
  h.content.LoadSettings();
  EXPECT_EQ(h.content.Settings().Delay, 5);
  EXPECT_TRUE(h.services.memory.HasKey(kKey));
  EXPECT_EQ(h.services.memory.writes, 0) << "the saver never writes its setting";
  EXPECT_TRUE(h.services.messages.empty());
}

TEST(LoadSlideSettings, StoredValuesAreUsedUnchanged) {
  // Zero, negatives and both ends of the 32-bit range come back as stored: loading does not clamp.
  // Large delays are limited later, in DisplayTimeMs.
  for (const std::int32_t stored : {0, -3, 5, 60, 100, INT32_MAX, INT32_MIN}) {
    Harness h({800, 600}, 1);
    h.services.memory.OpenKey(kKey, true)->WriteInteger("Delay", stored);
    h.content.LoadSettings();
    EXPECT_EQ(h.content.Settings().Delay, stored);
    EXPECT_TRUE(h.services.messages.empty());
  }
}

TEST(LoadSlideSettings, AStringIsTakenAsMissing) {
  Harness h({800, 600}, 1);
  // The text would parse as 30, so getting 5 shows that a string is not converted.
  h.services.memory.OpenKey(kKey, true)->WriteString("Delay", "30");
  h.content.LoadSettings();
  EXPECT_EQ(h.content.Settings().Delay, 5);
  EXPECT_TRUE(h.services.messages.empty());
}

TEST(LoadSlideSettings, KeyThatCannotBeOpenedShowsTheMessageAndTakesFive) {
  Harness h({800, 600}, 1);
  h.services.memory.failOpen = true;
  h.content.SetSettings({.Delay = 42});
  h.content.LoadSettings();
  EXPECT_EQ(h.content.Settings().Delay, 5);
  // Fatal on purpose: with no message, the indexing below would read past the end.
  ASSERT_EQ(h.services.messages.size(), 1u);
  EXPECT_EQ(h.services.messages[0].text, "キーが開けません。");
  EXPECT_EQ(h.services.messages[0].caption, "Orlindeスライドショー");
}

// The same through the file-backed store a real run uses.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep test processes running side by side out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("slideshow-settings-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run can leave its folder behind, and process ids are reused.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void WriteStore(const std::string& valueLine) {
    // Opening truncates the file, so each case sees only its own value. The temporary stream
    // closes at the end of the statement, which puts the text on disk before a store reads it.
    std::ofstream(dir_ / "registry.reg")
        << "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow]\n"
        << valueLine << "\n";
  }

  std::filesystem::path dir_;
};

TEST_F(FileStoreTest, ReadsADwordAndTakesAStringAsMissing) {
  struct Case {
    const char* line;
    std::int32_t delay;
  };
  // The digits are hexadecimal and read as signed: 00000064 is 6 × 16 + 4 = 100, and ffffffff is
  // −1.
  const Case cases[] = {
      {.line = "\"Delay\"=dword:00000064", .delay = 100},
      {.line = "\"Delay\"=dword:00000000", .delay = 0},
      {.line = "\"Delay\"=dword:ffffffff", .delay = -1},
      {.line = "\"Delay\"=\"30\"", .delay = 5},
      {.line = "\"Other\"=dword:00000009", .delay = 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WriteStore(c.line);
    // Declared before the harness, so it is destroyed after it.
    platform::FileRegistry store(dir_ / "registry.reg");
    Harness h({800, 600}, 1);
    h.services.UseStore(store);
    h.content.LoadSettings();
    EXPECT_EQ(h.content.Settings().Delay, c.delay);
    EXPECT_TRUE(h.services.messages.empty());
  }
}

TEST_F(FileStoreTest, AStoreThatCannotBeWrittenShowsTheMessage) {
  // The store's folder would have to be made below a plain file.
  std::ofstream(dir_ / "plain") << "x";
  // A plain file as parent stops even root, which a read-only folder would not.
  platform::FileRegistry store(dir_ / "plain" / "registry.reg");
  Harness h({800, 600}, 1);
  h.services.UseStore(store);
  h.content.LoadSettings();
  EXPECT_EQ(h.content.Settings().Delay, 5);
  ASSERT_EQ(h.services.messages.size(), 1u);
  EXPECT_EQ(h.services.messages[0].text, "キーが開けません。");
}

}  // namespace
}  // namespace slideshow
