// The character savers' settings as the dialog loads and writes them, over
// their table and against the settings store file itself: loading with
// per-value defaults, the label texts, and the write on OK with each of its
// failures.
#include "parade/ConfigLogic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "backends/regfile/FileRegistry.h"
#include "parade/Settings.h"
#include "shell/SettingsStore.h"

namespace parade {
namespace {

namespace fs = std::filesystem;
using shell::WriteOutcome;

// Checks how a character saver's settings travel between the store file and a SaverSettings value.
// The two wrappers bind the shared settings code to kSettingsTable, so the tests need to name only
// a store and a key. The fixture gives a test its own folder and a real file store, and results
// are judged by the returned outcome and by the exact bytes left in the file. FailingRegistry sits
// in front of that store to fail at a chosen point. The label tests need no store.
std::optional<SaverSettings> LoadDialogSettings(platform::Registry& store, std::string_view key) {
  return shell::LoadSettings(store, key, kSettingsTable);
}

shell::SettingsWrite WriteDialogSettings(platform::Registry& store, std::string_view key,
                                         const SaverSettings& values) {
  return shell::WriteSettings(store, key, kSettingsTable, values);
}

constexpr std::string_view kKey = "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";
// The whole file when the key exists but holds no values. Tests append value lines to it, so a
// changed header or line ending in the store's output fails them all together.
constexpr std::string_view kHeader =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n";

// The error report of a failed write, as an English system shows it.
std::string Report(const shell::SettingsWrite& result) {
  // The language is fixed so that the searches for value names and details don't depend on the
  // machine's locale.
  return shell::ErrorReport(result, shell::Language::English);
}

// Binary mode keeps line endings as stored. A file that cannot be opened reads as an empty string,
// which differs from kHeader and so fails the comparison.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A store whose key creation, key opening without creation, or n-th value
// write can be made to fail; everything else goes to the real store file.
class FailingRegistry final : public platform::Registry {
 public:
  // Holds only a reference: the real store must outlive this wrapper.
  explicit FailingRegistry(platform::Registry& real) : real_(real) {}

  bool failOpenWithoutCreate = false;
  // With -1 no write is made to fail, since the counter starts at 0 and counts up.
  int failWriteNumber = -1;  // 0 is the first write
  int writes = 0;

  std::unique_ptr<platform::RegistryKey> OpenKey(std::string_view path, bool create) override {
    // Only an open without creation is refused; CreateKey and a creating open still reach the real
    // store.
    if (!create && failOpenWithoutCreate) return nullptr;
    std::unique_ptr<platform::RegistryKey> key = real_.OpenKey(path, create);
    if (!key) return nullptr;
    // The wrapped key refers back to this registry for its counter, so it must be released before
    // the registry goes.
    return std::make_unique<Key>(*this, std::move(key));
  }
  bool CreateKey(std::string_view path) override { return real_.CreateKey(path); }
  std::string LastError() const override { return real_.LastError(); }

 private:
  class Key final : public platform::RegistryKey {
   public:
    Key(FailingRegistry& owner, std::unique_ptr<platform::RegistryKey> real)
        : owner_(owner), real_(std::move(real)) {}
    std::optional<std::int32_t> ReadInteger(std::string_view name) override {
      return real_->ReadInteger(name);
    }
    std::optional<std::string> ReadString(std::string_view name) override {
      return real_->ReadString(name);
    }
    bool WriteInteger(std::string_view name, std::int32_t value) override {
      // The count rises even when the write fails. With failWriteNumber 2, the calls numbered 0
      // and 1 pass through, and the third returns false without touching the file and leaves
      // writes at 3.
      if (owner_.writes++ == owner_.failWriteNumber) return false;
      return real_->WriteInteger(name, value);
    }
    bool WriteString(std::string_view name, std::string_view value) override {
      return real_->WriteString(name, value);
    }

   private:
    FailingRegistry& owner_;
    std::unique_ptr<platform::RegistryKey> real_;
  };

  platform::Registry& real_;
};

class ConfigLogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "config-logic-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, so pattern holds the real folder name
    // afterwards and root_ must be taken from it only then.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    file_ = root_ / "varnholt" / "registry.reg";
    store_ = std::make_unique<platform::FileRegistry>(file_);
  }
  void TearDown() override {
    // The error_code overload reports a failed removal without throwing, so cleanup cannot end the
    // test run.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // The store's folder is a plain file: nothing can be read or created.
  void BreakStore() { std::ofstream(root_ / "varnholt") << "not a folder"; }

  fs::path root_, file_;
  std::unique_ptr<platform::FileRegistry> store_;
};

void ExpectSettings(const SaverSettings& s, const SaverSettings& e) {
  EXPECT_EQ(s.Color, e.Color);
  EXPECT_EQ(s.Delay, e.Delay);
  EXPECT_EQ(s.Member, e.Member);
  EXPECT_EQ(s.Speed, e.Speed);
  EXPECT_EQ(s.SolidMode, e.SolidMode);
}

TEST_F(ConfigLogicTest, FirstStartCreatesTheEmptyKeyAndShowsEveryDefault) {
  std::optional<SaverSettings> s = LoadDialogSettings(*store_, kKey);
  ASSERT_TRUE(s);
  // With no stored values, these numbers can come only from the defaults in the table.
  ExpectSettings(*s, {.Color = 0, .Delay = 60, .Member = 5, .Speed = 2, .SolidMode = 1});
  EXPECT_EQ(ReadBytes(file_), kHeader);
}

TEST_F(ConfigLogicTest, StoredValuesComeUnclampedAndAMistypedOneTakesItsDefault) {
  {
    // The inner scope releases the key before the settings are loaded through a second one.
    auto key = store_->OpenKey(kKey, true);
    ASSERT_TRUE(key);
    key->WriteInteger("Color", 0x12345678);
    // Text where a number is expected: the load below gives 60, not 90, while the other four
    // values come through as stored.
    key->WriteString("Delay", "90");
    key->WriteInteger("Member", 25);
    key->WriteInteger("Speed", 7);
    key->WriteInteger("SolidMode", 2);
  }
  std::optional<SaverSettings> s = LoadDialogSettings(*store_, kKey);
  ASSERT_TRUE(s);
  ExpectSettings(*s, {.Color = 0x12345678, .Delay = 60, .Member = 25, .Speed = 7, .SolidMode = 2});
}

TEST_F(ConfigLogicTest, StoreThatCannotBeOpenedGivesNothingToShow) {
  BreakStore();
  EXPECT_FALSE(LoadDialogSettings(*store_, kKey));
}

TEST(ConfigLabels, WalkerCount) {
  const struct {
    int p;
    const char* text;
  } cases[] = {{1, " 1人"}, {5, " 5人"}, {9, " 9人"}, {10, "10人"}, {15, "15人"}, {20, "20人"}};
  for (const auto& c : cases) EXPECT_EQ(WalkerCountText(c.p), c.text) << c.p;
}

TEST(ConfigLabels, SpeedNamesAreTwelveColumnsWide) {
  const char* names[] = {"    かめさん", "少しゆっくり", "      ふつう", "  少し急ぎ足",
                         "  うさぎさん"};
  for (int p = 0; p <= 4; ++p) {
    EXPECT_EQ(SpeedName(p), names[p]) << p;
    // Shift-JIS width: an ASCII space is one column, each Japanese character two.
    const std::string_view name = SpeedName(p);
    // For four spaces and four Japanese characters the name has 16 bytes: (16 - 4) / 3 = 4
    // characters, and 4 + 2 * 4 = 12 columns.
    const auto spaces = name.find_first_not_of(' ');
    const auto japanese = (name.size() - spaces) / 3;  // three UTF-8 bytes each
    EXPECT_EQ(spaces + 2 * japanese, 12u) << p;
  }
}

TEST(ConfigLabels, Seconds) {
  const struct {
    int p;
    const char* text;
  } cases[] = {{60, " 60秒"},  {61, " 61秒"},  {99, " 99秒"},  {100, "100秒"}, {105, "105秒"},
               {110, "110秒"}, {309, "309秒"}, {599, "599秒"}, {600, "600秒"}};
  for (const auto& c : cases) EXPECT_EQ(SecondsText(c.p), c.text) << c.p;
}

TEST_F(ConfigLogicTest, OkWritesTheFiveValuesInOrder) {
  // The key does not exist yet: OK creates it.
  const shell::SettingsWrite result = WriteDialogSettings(
      *store_, kKey, {.Color = 0x00563412, .Delay = 105, .Member = 20, .Speed = 4, .SolidMode = 0});
  EXPECT_EQ(result.outcome, WriteOutcome::Written);
  // Numbers are stored as eight lower-case hex digits: 105 becomes 00000069 and 20 becomes
  // 00000014.
  EXPECT_EQ(ReadBytes(file_), std::string(kHeader) +
                                  "\"Color\"=dword:00563412\n"
                                  "\"Delay\"=dword:00000069\n"
                                  "\"Member\"=dword:00000014\n"
                                  "\"Speed\"=dword:00000004\n"
                                  "\"SolidMode\"=dword:00000000\n");
}

TEST_F(ConfigLogicTest, AFailedWriteStopsTheRest) {
  const char* names[] = {"Color", "Delay", "Member", "Speed", "SolidMode"};
  const char* lines[] = {"\"Color\"=dword:000000ff\n", "\"Delay\"=dword:0000003c\n",
                         "\"Member\"=dword:00000003\n", "\"Speed\"=dword:00000001\n",
                         "\"SolidMode\"=dword:00000001\n"};
  for (int failing = 0; failing < 5; ++failing) {
    SCOPED_TRACE(names[failing]);
    std::error_code ec;
    // Clears what the previous pass stored; recreating the key then brings the file back to the
    // bare header.
    fs::remove(file_, ec);
    ASSERT_TRUE(store_->CreateKey(kKey));
    FailingRegistry store(*store_);
    store.failWriteNumber = failing;
    const shell::SettingsWrite result = WriteDialogSettings(
        store, kKey, {.Color = 0xFF, .Delay = 60, .Member = 3, .Speed = 1, .SolidMode = 1});
    EXPECT_EQ(result.outcome, WriteOutcome::WriteFailed);
    EXPECT_EQ(result.failedValue, names[failing]);
    EXPECT_NE(Report(result).find(names[failing]), std::string::npos) << Report(result);
    EXPECT_EQ(store.writes, failing + 1) << "no write after the failed one";
    std::string expected(kHeader);
    // Values written before the failure stay, with no rollback: when Member fails (failing = 2),
    // the Color and Delay lines remain.
    for (int i = 0; i < failing; ++i) expected += lines[i];
    EXPECT_EQ(ReadBytes(file_), expected);
  }
}

TEST_F(ConfigLogicTest, AStoreThatCannotBeWrittenStoresNothing) {
  // The key is made while the lock still works, so the failure comes at the first value, Color,
  // and not at key creation.
  ASSERT_TRUE(store_->CreateKey(kKey));
  // The lock beside the store cannot be opened, so every write fails.
  const fs::path lock = file_.string() + ".lock";
  fs::remove(lock);
  fs::create_directory(lock);
  const shell::SettingsWrite result = WriteDialogSettings(
      *store_, kKey, {.Color = 0, .Delay = 60, .Member = 5, .Speed = 2, .SolidMode = 1});
  EXPECT_EQ(result.outcome, WriteOutcome::WriteFailed);
  EXPECT_EQ(result.failedValue, "Color");
  EXPECT_NE(Report(result).find(".lock"), std::string::npos)
      << "the store's own detail: " << Report(result);
  EXPECT_EQ(ReadBytes(file_), kHeader);
}

TEST_F(ConfigLogicTest, KeyThatCannotBeCreatedStoresNothing) {
  // The folder's name is now taken by a plain file, so the path to the store file cannot exist.
  BreakStore();
  const shell::SettingsWrite result = WriteDialogSettings(
      *store_, kKey, {.Color = 0, .Delay = 60, .Member = 5, .Speed = 2, .SolidMode = 1});
  EXPECT_EQ(result.outcome, WriteOutcome::KeyNotCreated);
  EXPECT_NE(Report(result).find(std::string(kKey)), std::string::npos) << Report(result);
  EXPECT_NE(Report(result).find('\n'), std::string::npos)
      << "with the store's detail: " << Report(result);
  // The failed attempt must leave the blocking file as it was.
  EXPECT_EQ(ReadBytes(root_ / "varnholt"), "not a folder");
}

TEST_F(ConfigLogicTest, KeyThatCannotBeOpenedAfterCreationStoresNothing) {
  FailingRegistry store(*store_);
  // Creation still succeeds, so this reaches the separate step of opening the new key, before any
  // value is written.
  store.failOpenWithoutCreate = true;
  const shell::SettingsWrite result = WriteDialogSettings(
      store, kKey, {.Color = 0, .Delay = 60, .Member = 5, .Speed = 2, .SolidMode = 1});
  EXPECT_EQ(result.outcome, WriteOutcome::KeyNotOpened);
  EXPECT_EQ(store.writes, 0);
  EXPECT_EQ(ReadBytes(file_), kHeader) << "the key was created, nothing else";
}

}  // namespace
}  // namespace parade
