// The settings table and the load and write over it, with a small table of
// three values on an in-memory store.
#include "shell/SettingsStore.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "platform/MemoryRegistry.h"
#include "shell/FormDesign.h"
#include "shell/SettingsTable.h"

namespace {

using shell::Setting;
using shell::SettingsTable;

struct Record {
  std::int32_t alpha = 0;
  std::int32_t beta = 0;
  std::int32_t gamma = 0;
};

// clang-format off
constexpr std::array<Setting<Record>, 3> kValues{{
    {.name = "Alpha", .field = &Record::alpha, .valueDefault = 3, .keyDefault = 1, .limits = {.min = 1, .max = 9}, .dialog = {.min = 1, .max = 5}},
    {.name = "Beta", .field = &Record::beta, .valueDefault = -2, .keyDefault = -2, .limits = shell::kAnyValue, .dialog = shell::kAnyValue},
    {.name = "Gamma", .field = &Record::gamma, .valueDefault = 0, .keyDefault = 7, .limits = {.min = 0, .max = 100}, .dialog = {.min = 0, .max = 10}},
}};
// clang-format on
constexpr SettingsTable<Record> kTable{.values = kValues, .reopen = shell::Reopen::Existing};
// The unbroken table is checked while compiling, so the violation test starts from a table known
// to keep the rules; an empty answer means that no rule is broken.
static_assert(shell::FirstViolation(kTable).empty());
static_assert(shell::Entry(kTable, &Record::gamma).name == "Gamma");

constexpr std::string_view kKey = "Software\\Test";

// Compares field by field, so that a failure names the field that differs. A field added to Record
// needs a line here, or its mismatch passes unseen.
void ExpectRecord(const Record& r, const Record& e) {
  EXPECT_EQ(r.alpha, e.alpha);
  EXPECT_EQ(r.beta, e.beta);
  EXPECT_EQ(r.gamma, e.gamma);
}

// A table with one rule broken, and the rule FirstViolation names for it.
template <std::size_t N>
std::string_view Violation(const std::array<Setting<Record>, N>& values) {
  return shell::FirstViolation(
      SettingsTable<Record>{.values = values, .reopen = shell::Reopen::Existing});
}

// Every step starts again from kValues and breaks a single rule. Were two broken at once, the
// answer would also depend on the order in which the rules are checked.
TEST(SettingsTable, FirstViolationNamesEachBrokenRule) {
  auto broken = kValues;
  EXPECT_EQ(Violation(std::array{kValues[0], kValues[1]}), "not every field has a value");

  broken = kValues;
  broken[1].name = "";
  EXPECT_EQ(Violation(broken), "a value without a name");

  // The table still has three entries, so the count rule holds, but alpha is now filled twice and
  // gamma not at all.
  broken = kValues;
  broken[2].field = &Record::alpha;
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

  // Gamma's engine limits reach 100, so 11 would survive there; it is the dialog's range of 0 to
  // 10 that a key default has to lie in.
  broken = kValues;
  broken[2].keyDefault = 11;
  EXPECT_EQ(Violation(broken), "a default outside the dialog's range");
}

// The two default sets are separate columns: alpha is 3 in one and 1 in the other, gamma 0 and 7.
// Limited clamps to the engine's limits, not to the dialog's narrower range: alpha 10 becomes 9
// rather than 5, and gamma 50 stays although the dialog stops at 10. Beta takes any value, so
// INT_MIN and INT_MAX pass through.
TEST(SettingsTable, DefaultSetsLimitsAndNames) {
  ExpectRecord(shell::ValueDefaults(kTable), {.alpha = 3, .beta = -2, .gamma = 0});
  ExpectRecord(shell::KeyDefaults(kTable), {.alpha = 1, .beta = -2, .gamma = 7});
  ExpectRecord(shell::Limited(kTable, {.alpha = 0, .beta = INT_MIN, .gamma = 101}),
               {.alpha = 1, .beta = INT_MIN, .gamma = 100});
  ExpectRecord(shell::Limited(kTable, {.alpha = 10, .beta = INT_MAX, .gamma = -1}),
               {.alpha = 9, .beta = INT_MAX, .gamma = 0});
  ExpectRecord(shell::Limited(kTable, {.alpha = 5, .beta = 4, .gamma = 50}),
               {.alpha = 5, .beta = 4, .gamma = 50});
  constexpr auto names = shell::ValueNames(kValues);
  EXPECT_EQ(names, (std::array<std::string_view, 3>{"Alpha", "Beta", "Gamma"}));
}

TEST(SettingsStore, KeyPathBelowTheCommonParent) {
  EXPECT_EQ(shell::SettingsKeyPath("Torvane"),
            "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane");
}

// Each value is settled alone. Names ignore case, so alpha is found, and its 42 is returned
// although the limit is 9, as loading does not clamp. Beta is text and gamma is missing, so both
// get their valueDefault, which for gamma is 0 and not the keyDefault 7.
TEST(SettingsStore, LoadTakesEachMissingOrMistypedValueOnItsOwn) {
  platform::MemoryRegistry store;
  auto& values = store.Key(kKey);
  values["alpha"] = std::int32_t(42);  // unclamped
  values["beta"] = std::string("5");   // text: not an integer
  std::optional<Record> r = shell::LoadSettings(store, kKey, kTable);
  ASSERT_TRUE(r);
  ExpectRecord(*r, {.alpha = 42, .beta = -2, .gamma = 0});
  // The defaults used for beta and gamma are not written back to the store.
  EXPECT_EQ(store.writes, 0);
}

TEST(SettingsStore, LoadCreatesAMissingKeyAndFailsOnlyWhenItCannot) {
  platform::MemoryRegistry store;
  ASSERT_TRUE(shell::LoadSettings(store, kKey, kTable));
  // HasKey has to be asked first, because Key creates the key it is asked for, as the load test
  // above relies on.
  EXPECT_TRUE(store.HasKey(kKey));
  EXPECT_TRUE(store.Key(kKey).empty());
  store.failOpen = true;
  EXPECT_FALSE(shell::LoadSettings(store, kKey, kTable));
}

// The in-memory store, with a CreateKey that only reports success (so the key
// is still missing when the writer opens it), or a write that fails.
class ScriptedRegistry final : public platform::Registry {
 public:
  // CreateKey then returns true without touching the store, so a later open that does not create
  // finds no key.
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
    // An error set by a scripted write failure hides the real store's own message, and once set it
    // stays for the life of this object.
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
      // Logged before the failure is decided: the test of the first failure counts on seeing the
      // failed name last in the list.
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
      shell::WriteSettings(store, kKey, kTable, {.alpha = 4, .beta = -9, .gamma = 10});
  EXPECT_EQ(result.outcome, shell::WriteOutcome::Written);
  EXPECT_EQ(store.written, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(store.Real().Key(kKey).at("beta"), (std::variant<std::int32_t, std::string>(-9)));
}

// Beta's write fails, so Gamma is not tried, while Alpha has already gone through to the store.
// The report puts the message for the failed value first and the store's own error on the next
// line.
TEST(SettingsStore, WriteStopsAtTheFirstFailureAndSaysWhichValue) {
  ScriptedRegistry store;
  store.failWriteOf = "Beta";
  const shell::SettingsWrite result =
      shell::WriteSettings(store, kKey, kTable, {.alpha = 4, .beta = -9, .gamma = 10});
  EXPECT_EQ(result.outcome, shell::WriteOutcome::WriteFailed);
  EXPECT_EQ(result.failedValue, "Beta");
  EXPECT_EQ(shell::ErrorReport(result, shell::Language::English),
            "Failed to set data for 'Beta'\ndisk full");
  EXPECT_EQ(shell::ErrorReport(result, shell::Language::Japanese),
            "値 'Beta' を書き込めません。\ndisk full");
  EXPECT_EQ(store.written, (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST(SettingsStore, KeyThatCannotBeCreatedWritesNothing) {
  ScriptedRegistry store;
  store.Real().failOpen = true;
  const shell::SettingsWrite result = shell::WriteSettings(store, kKey, kTable, {});
  EXPECT_EQ(result.outcome, shell::WriteOutcome::KeyNotCreated);
  EXPECT_EQ(shell::ErrorReport(result, shell::Language::English),
            "Failed to create key Software\\Test\nthe store cannot be opened");
  EXPECT_EQ(shell::ErrorReport(result, shell::Language::Japanese),
            "キー Software\\Test を作成できません。\nthe store cannot be opened");
  EXPECT_TRUE(store.written.empty());
}

// CreateKey claims success but leaves no key. With Existing the following open finds nothing and
// the write ends as KeyNotOpened; with CreatingIfMissing the open makes the key and all three
// values are stored.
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
    // KeyNotOpened gives no text either, so a caller that shows only the report would not notice
    // that nothing was stored.
    EXPECT_TRUE(shell::ErrorReport(result, shell::Language::English).empty());
    EXPECT_EQ(store.written.size(), c.writes);
  }
}

TEST(SettingsStore, FormSettingsStoreNothingFromAListOfTheWrongLength) {
  // A dialog that never read its key has no values: what it hands over is
  // shorter than the table and must be neither read past nor stored.
  const shell::FormSettings settings(kTable, std::string(kKey));
  // None, too few and too many: the length has to match the table's three values exactly, as four
  // are refused as well.
  for (const std::vector<std::int32_t>& values :
       {std::vector<std::int32_t>{}, std::vector<std::int32_t>{5}, {5, 1, 2, 3}}) {
    platform::MemoryRegistry store;
    EXPECT_EQ(settings.Write(store, values).outcome, shell::WriteOutcome::KeyNotOpened);
    EXPECT_EQ(store.writes, 0);
    EXPECT_FALSE(store.HasKey(kKey));
  }
  platform::MemoryRegistry store;
  EXPECT_EQ(settings.Write(store, std::vector<std::int32_t>{5, 1, 2}).outcome,
            shell::WriteOutcome::Written);
  EXPECT_EQ(store.writes, 3);
}

}  // namespace
