// The settings table and the load and write over it, with a small table of
// three values on an in-memory store.
#include "shell/SettingsStore.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "platform/MemoryRegistry.h"
#include "shell/SettingsTable.h"

namespace {

using shell::Setting;
using shell::SettingsTable;

struct Record {
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::int32_t C = 0;
};

// clang-format off
constexpr std::array<Setting<Record>, 3> kValues{{
    {.name = "Alpha", .field = &Record::A, .valueDefault = 3, .keyDefault = 1, .limits = {.min = 1, .max = 9}, .dialog = {.min = 1, .max = 5}},
    {.name = "Beta", .field = &Record::B, .valueDefault = -2, .keyDefault = -2, .limits = shell::kAnyValue, .dialog = shell::kAnyValue},
    {.name = "Gamma", .field = &Record::C, .valueDefault = 0, .keyDefault = 7, .limits = {.min = 0, .max = 100}, .dialog = {.min = 0, .max = 10}},
}};
// clang-format on
constexpr SettingsTable<Record> kTable{.values = kValues, .reopen = shell::Reopen::Existing};
static_assert(shell::FirstViolation(kTable).empty());
static_assert(shell::Entry(kTable, &Record::C).name == "Gamma");

constexpr std::string_view kKey = "Software\\Test";

void ExpectRecord(const Record& r, const Record& e) {
  EXPECT_EQ(r.A, e.A);
  EXPECT_EQ(r.B, e.B);
  EXPECT_EQ(r.C, e.C);
}

// A table with one rule broken, and the rule FirstViolation names for it.
template <std::size_t N>
std::string_view Violation(const std::array<Setting<Record>, N>& values) {
  return shell::FirstViolation(
      SettingsTable<Record>{.values = values, .reopen = shell::Reopen::Existing});
}

TEST(SettingsTable, FirstViolationNamesEachBrokenRule) {
  auto broken = kValues;
  EXPECT_EQ(Violation(std::array{kValues[0], kValues[1]}), "not every field has a value");

  broken = kValues;
  broken[1].name = "";
  EXPECT_EQ(Violation(broken), "a value without a name");

  broken = kValues;
  broken[2].field = &Record::A;
  EXPECT_EQ(Violation(broken), "two values fill one field");

  broken = kValues;
  broken[2].name = "ALPHA";  // the store ignores case
  EXPECT_EQ(Violation(broken), "two values with one name");

  broken = kValues;
  broken[0].dialog = {.min = 5, .max = 1};
  EXPECT_EQ(Violation(broken), "an empty range");

  broken = kValues;
  broken[0].dialog = {.min = 0, .max = 5};  // the engine would make 0 a 1
  EXPECT_EQ(Violation(broken), "the dialog writes a value the engine changes");

  broken = kValues;
  broken[2].keyDefault = 11;
  EXPECT_EQ(Violation(broken), "a default outside the dialog's range");
}

TEST(SettingsTable, DefaultSetsLimitsAndNames) {
  ExpectRecord(shell::ValueDefaults(kTable), {.A = 3, .B = -2, .C = 0});
  ExpectRecord(shell::KeyDefaults(kTable), {.A = 1, .B = -2, .C = 7});
  ExpectRecord(shell::Limited(kTable, {.A = 0, .B = INT_MIN, .C = 101}),
               {.A = 1, .B = INT_MIN, .C = 100});
  ExpectRecord(shell::Limited(kTable, {.A = 10, .B = INT_MAX, .C = -1}),
               {.A = 9, .B = INT_MAX, .C = 0});
  ExpectRecord(shell::Limited(kTable, {.A = 5, .B = 4, .C = 50}), {.A = 5, .B = 4, .C = 50});
  constexpr auto names = shell::ValueNames(kValues);
  EXPECT_EQ(names, (std::array<std::string_view, 3>{"Alpha", "Beta", "Gamma"}));
}

TEST(SettingsStore, KeyPathBelowTheCommonParent) {
  EXPECT_EQ(shell::SettingsKeyPath("Torvane"),
            "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane");
}

TEST(SettingsStore, LoadTakesEachMissingOrMistypedValueOnItsOwn) {
  platform::MemoryRegistry store;
  auto& values = store.Key(kKey);
  values["alpha"] = std::int32_t(42);  // unclamped
  values["beta"] = std::string("5");   // text: not an integer
  std::optional<Record> r = shell::LoadSettings(store, kKey, kTable);
  ASSERT_TRUE(r);
  ExpectRecord(*r, {.A = 42, .B = -2, .C = 0});
  EXPECT_EQ(store.writes, 0);
}

TEST(SettingsStore, LoadCreatesAMissingKeyAndFailsOnlyWhenItCannot) {
  platform::MemoryRegistry store;
  ASSERT_TRUE(shell::LoadSettings(store, kKey, kTable));
  EXPECT_TRUE(store.HasKey(kKey));
  EXPECT_TRUE(store.Key(kKey).empty());
  store.failOpen = true;
  EXPECT_FALSE(shell::LoadSettings(store, kKey, kTable));
}

// The in-memory store, with a CreateKey that only reports success (so the key
// is still missing when the writer opens it), or a write that fails.
class ScriptedRegistry final : public platform::Registry {
 public:
  bool createOnlyReports = false;
  std::string failWriteOf;  // the value name whose write fails
  std::vector<std::string> written;

  std::unique_ptr<platform::RegistryKey> OpenKey(std::string_view path, bool create) override {
    std::unique_ptr<platform::RegistryKey> key = real_.OpenKey(path, create);
    if (!key) return nullptr;
    return std::make_unique<Key>(*this, std::move(key));
  }
  bool CreateKey(std::string_view path) override {
    return createOnlyReports || real_.CreateKey(path);
  }
  std::string LastError() const override {
    return lastError_.empty() ? real_.LastError() : lastError_;
  }

  platform::MemoryRegistry& Real() { return real_; }

 private:
  class Key final : public platform::RegistryKey {
   public:
    Key(ScriptedRegistry& owner, std::unique_ptr<platform::RegistryKey> real)
        : owner_(owner), real_(std::move(real)) {}
    std::optional<std::int32_t> ReadInteger(std::string_view name) override {
      return real_->ReadInteger(name);
    }
    std::optional<std::string> ReadString(std::string_view name) override {
      return real_->ReadString(name);
    }
    bool WriteInteger(std::string_view name, std::int32_t value) override {
      owner_.written.emplace_back(name);
      if (name == owner_.failWriteOf) {
        owner_.lastError_ = "disk full";
        return false;
      }
      return real_->WriteInteger(name, value);
    }
    bool WriteString(std::string_view name, std::string_view value) override {
      return real_->WriteString(name, value);
    }

   private:
    ScriptedRegistry& owner_;
    std::unique_ptr<platform::RegistryKey> real_;
  };

  platform::MemoryRegistry real_;
  std::string lastError_;
};

TEST(SettingsStore, WriteStoresEveryValueInTheTablesOrder) {
  ScriptedRegistry store;
  const shell::SettingsWrite result =
      shell::WriteSettings(store, kKey, kTable, {.A = 4, .B = -9, .C = 10});
  EXPECT_EQ(result.outcome, shell::WriteOutcome::Written);
  EXPECT_EQ(store.written, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(store.Real().Key(kKey).at("beta"), (std::variant<std::int32_t, std::string>(-9)));
}

TEST(SettingsStore, WriteStopsAtTheFirstFailureAndSaysWhichValue) {
  ScriptedRegistry store;
  store.failWriteOf = "Beta";
  const shell::SettingsWrite result =
      shell::WriteSettings(store, kKey, kTable, {.A = 4, .B = -9, .C = 10});
  EXPECT_EQ(result.outcome, shell::WriteOutcome::WriteFailed);
  EXPECT_EQ(result.failedValue, "Beta");
  EXPECT_EQ(result.error, "Failed to set data for 'Beta'\ndisk full");
  EXPECT_EQ(store.written, (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST(SettingsStore, KeyThatCannotBeCreatedWritesNothing) {
  ScriptedRegistry store;
  store.Real().failOpen = true;
  const shell::SettingsWrite result = shell::WriteSettings(store, kKey, kTable, {});
  EXPECT_EQ(result.outcome, shell::WriteOutcome::KeyNotCreated);
  EXPECT_EQ(result.error, "Failed to create key Software\\Test\nthe store cannot be opened");
  EXPECT_TRUE(store.written.empty());
}

TEST(SettingsStore, KeyGoneAfterCreationIsReopenedOnlyWhenTheTableSaysSo) {
  const struct {
    shell::Reopen reopen;
    shell::WriteOutcome outcome;
    std::size_t writes;
  } cases[] = {
      {shell::Reopen::Existing, shell::WriteOutcome::KeyNotOpened, 0},
      {shell::Reopen::CreatingIfMissing, shell::WriteOutcome::Written, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reopen));
    ScriptedRegistry store;
    store.createOnlyReports = true;
    const SettingsTable<Record> table{.values = kValues, .reopen = c.reopen};
    const shell::SettingsWrite result = shell::WriteSettings(store, kKey, table, {});
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(store.written.size(), c.writes);
  }
}

}  // namespace
