/*
 * Checks the registry-text store over a fake page: keys and values, refused writes, and imports
 * that store either the whole text or nothing. The page's text is the only lasting state, so the
 * tests compare page.store and the count of writes before and after, and play another tab by
 * replacing that text directly. Imports are checked against two rules for one key.
 */
#include "backends/web/WebStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePage.h"

namespace web {
namespace {

using namespace std::string_literals;

// Relative to HKEY_CURRENT_USER; the stored text carries that root in front.
constexpr std::string_view kKey = R"(Software\Varnholt\Quillmere ScreenSaver\Torvane)";

TEST(WebStore, KeepsValuesInThePagesTextAndSeesItsChanges) {
  test::FakePage page;
  WebStore store(page);
  EXPECT_EQ(store.OpenKey(kKey, false), nullptr) << "an empty store has no keys";
  {
    auto key = store.OpenKey(kKey, true);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->WriteInteger("Member", 20));
    EXPECT_TRUE(key->WriteString("Name", "a \"b\""));
  }
  ASSERT_TRUE(page.store);
  // 20 is written as eight hexadecimal digits, 00000014.
  EXPECT_NE(page.store->find("[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere "
                             "ScreenSaver\\Torvane]\n\"Member\"=dword:00000014\n"),
            std::string::npos)
      << *page.store;
  // Another tab changed the text: the next read sees it.
  page.store = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" + std::string(kKey) +
               "]\n\"Member\"=dword:00000003\n";
  // The same store object notices the new text because it compares what the page holds with what
  // it parsed last.
  auto key = store.OpenKey(kKey, false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("member"), 3);
  // The name was in the replaced text only, so nothing of it may linger from the earlier parse.
  EXPECT_EQ(key->ReadInteger("Name"), std::nullopt);
}

TEST(WebStore, ARefusedWriteFailsAndChangesNothing) {
  test::FakePage page;
  WebStore store(page);
  auto key = store.OpenKey(kKey, true);
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(key->WriteInteger("Delay", 60));
  const std::optional<std::string> before = page.store;
  page.refuseWrites = true;
  EXPECT_FALSE(key->WriteInteger("Delay", 90));
  EXPECT_FALSE(store.LastError().empty());
  EXPECT_EQ(page.store, before);
  // The write worked on a copy of the document, so the refused 90 never reached the one that reads
  // use.
  EXPECT_EQ(key->ReadInteger("Delay"), 60);
  // The line break is found before the document is changed, so the page is not even asked.
  EXPECT_FALSE(key->WriteString("Line", "two\nlines")) << "a value is one line";
}

// What the savers read: Member 1..20 and Speed 0..5 in the Torvane key.
const std::vector<ImportRule> kRules = {
    {.keyPath = std::string(kKey), .name = "Member", .range = {.min = 1, .max = 20}},
    {.keyPath = std::string(kKey), .name = "Speed", .range = {.min = 0, .max = 5}},
};

// Puts a header and one key section, with CRLF line ends, before the given lines. The key goes in
// as given, so a test can pass an unusual spelling.
std::string Section(std::string_view key, std::string_view lines) {
  return "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\" + std::string(key) +
         "]\r\n" + std::string(lines);
}

TEST(WebStore, ImportsAnExportOfTheSaversValuesInOneWrite) {
  test::FakePage page;
  WebStore store(page);
  EXPECT_EQ(store.Export(), "Windows Registry Editor Version 5.00\r\n");
  // Key and names in another case, a value given twice: the last one counts.
  const std::string pasted =
      Section(R"(SOFTWARE\\Varnholt\Quillmere ScreenSaver\Torvane\)",
              "\"member\"=dword:00000003\r\n\"Speed\"=dword:00000004\r\n\"MEMBER\"=dword:14\r\n");
  // The doubled and the trailing backslash give empty path components, which are dropped, and case
  // is folded, so the key matches its rule. Member is first 3, then 0x14 = 20 under the same rule;
  // the second replaces the first, leaving two values to store.
  const ImportReport r = store.Import(pasted, kRules);
  EXPECT_EQ(r.outcome, ImportReport::Outcome::Stored);
  EXPECT_EQ(r.stored, 2);
  EXPECT_EQ(page.writes, 1) << "one write for the whole import";
  auto key = store.OpenKey(kKey, false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("Member"), 20);
  EXPECT_EQ(key->ReadInteger("Speed"), 4);
  EXPECT_EQ(store.Export(), *page.store);
  EXPECT_EQ(store.Import("no registry text", kRules).outcome, ImportReport::Outcome::NothingFound);
}

TEST(WebStore, AnImportWithAnyRefusedValueStoresNothing) {
  using Outcome = ImportReport::Outcome;
  struct Case {
    std::string what;
    std::string text;
    int foreign, wrongType, outOfRange;
    std::string first;
  };
  // The s suffix keeps the length of the literal; as a plain C string it would end at the NUL
  // inside the name.
  const std::string nul = "\"Speed\"=dword:1\r\n\"Mem\0ber\"=dword:2\r\n"s;
  // In the range case the first Member, 0x14 = 20, fits, but ffffffff is read as -1, below 1, and
  // Speed 6 is above 5: two refusals, the first named Member. The good line before them does not
  // rescue the import.
  const std::vector<Case> cases = {
      {"a string where a dword is read", Section(kKey, "\"Speed\"=dword:1\r\n\"Member\"=\"20\"\r\n"),
       0, 1, 0, std::string(kKey) + "\\Member"},
      {"a key the savers do not read",
       Section(kKey, "\"Speed\"=dword:1\r\n") + "\r\n[HKEY_CURRENT_USER\\Software\\Elsewhere]\r\n"
                                                "\"Member\"=dword:1\r\n",
       1, 0, 0, "Software\\Elsewhere\\Member"},
      {"a name the savers do not read", Section(kKey, "\"Walkers\"=dword:1\r\n"), 1, 0, 0,
       std::string(kKey) + "\\Walkers"},
      {"a value outside the range run with",
       Section(kKey, "\"Member\"=dword:14\r\n\"Member\"=dword:ffffffff\r\n\"Speed\"=dword:6\r\n"), 0,
       0, 2, std::string(kKey) + "\\Member"},
      {"a NUL inside a name", Section(kKey, nul), 1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    test::FakePage page;
    WebStore store(page);
    // A value stored beforehand makes a partly applied import visible as a changed text.
    ASSERT_TRUE(store.OpenKey(kKey, true)->WriteInteger("Member", 7));
    const std::optional<std::string> before = page.store;
    // Counted as well, since rewriting an identical text would not show in the comparison of the
    // text.
    const int writes = page.writes;
    const ImportReport r = store.Import(c.text, kRules);
    EXPECT_EQ(r.outcome, Outcome::Refused) << c.what;
    EXPECT_EQ(r.foreign, c.foreign) << c.what;
    EXPECT_EQ(r.wrongType, c.wrongType) << c.what;
    EXPECT_EQ(r.outOfRange, c.outOfRange) << c.what;
    // An empty expectation means that the reported name is not compared.
    if (!c.first.empty()) {
      EXPECT_EQ(r.first, c.first) << c.what;
    }
    EXPECT_EQ(page.writes, writes) << c.what;
    EXPECT_EQ(page.store, before) << c.what;
  }
}

TEST(WebStore, AnImportOverTheLimitOrRefusedByThePageChangesNothing) {
  test::FakePage page;
  WebStore store(page);
  // Grown by valid lines until just past the limit, so that size alone is the reason for turning
  // it down.
  std::string big = Section(kKey, "");
  while (big.size() <= kImportLimit) big += "\"Member\"=dword:1\r\n";
  EXPECT_EQ(store.Import(big, kRules).outcome, ImportReport::Outcome::TooLarge);
  EXPECT_EQ(page.writes, 0);
  page.refuseWrites = true;
  // 7 lies within 1 to 20, so the import passes the rules and fails only when it saves.
  EXPECT_EQ(store.Import(Section(kKey, "\"Member\"=dword:7\r\n"), kRules).outcome,
            ImportReport::Outcome::StoreFailed);
  EXPECT_FALSE(page.store);
}

}  // namespace
}  // namespace web
