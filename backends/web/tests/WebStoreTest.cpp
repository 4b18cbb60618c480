#include "backends/web/WebStore.h"

#include <gtest/gtest.h>

#include "FakePage.h"

namespace web {
namespace {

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
  EXPECT_NE(page.store->find("[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere "
                             "ScreenSaver\\Torvane]\n\"Member\"=dword:00000014\n"),
            std::string::npos)
      << *page.store;
  // Another tab changed the text: the next read sees it.
  page.store = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" + std::string(kKey) +
               "]\n\"Member\"=dword:00000003\n";
  auto key = store.OpenKey(kKey, false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("member"), 3);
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
  EXPECT_EQ(key->ReadInteger("Delay"), 60);
  EXPECT_FALSE(key->WriteString("Line", "two\nlines")) << "a value is one line";
}

TEST(WebStore, ImportsTypedValuesOfAnExportAndExportsItsText) {
  test::FakePage page;
  WebStore store(page);
  EXPECT_EQ(store.Export(), "Windows Registry Editor Version 5.00\r\n");
  const std::string pasted =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\r\n"
      "\"Member\"=dword:00000014\r\n\"Speed\"=dword:00000004\r\n\"Blob\"=hex:01\r\n\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Elsewhere]\r\n\"Member\"=dword:00000001\r\n";
  EXPECT_EQ(store.Import(pasted), 2);
  EXPECT_EQ(page.writes, 1) << "one write for the whole import";
  auto key = store.OpenKey(kKey, false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("Member"), 20);
  EXPECT_EQ(key->ReadInteger("Speed"), 4);
  EXPECT_EQ(store.Export(), *page.store);
  EXPECT_EQ(store.Import("no registry text"), 0);
  page.refuseWrites = true;
  EXPECT_EQ(store.Import("[HKEY_CURRENT_USER\\" + std::string(kKey) + "]\n\"Member\"=dword:7\n"),
            -1);
  EXPECT_EQ(key->ReadInteger("Member"), 20);
}

}  // namespace
}  // namespace web
