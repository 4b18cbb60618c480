/*
 * Exercises the settings dialog's model over a store whose page lives in memory: the JSON it
 * describes itself with, what Ok writes back, what a refused write reports, and how controls
 * widen. Each test builds the page, then the store over it, then the form over both, because the
 * store keeps a reference to the page.
 */
#include "backends/web/WebForm.h"

#include <gtest/gtest.h>

#include "FakePage.h"
#include "backends/web/WebStore.h"

namespace web {
namespace {

const SaverEntry& Torvane() { return *FindSaver("torvane"); }

TEST(WebForm, DescribesTheDialogWithTheStoredValues) {
  test::FakePage page;
  WebStore store(page);
  // Stored before the form is built, so that the 7 can appear both as the trackbar's position and,
  // padded to two places, as the label's text.
  store.OpenKey(Torvane().settingsKey, true)->WriteInteger("Member", 7);
  const WebForm form(Torvane(), store, shell::Language::English);
  EXPECT_TRUE(form.KeyOpened());
  const std::string json = form.Json();
  for (const char* part : {"\"caption\":\"Settings\"", "\"width\":369", "\"height\":355",
                           "\"name\":\"TrackBar1\",\"kind\":\"trackbar\",\"parent\":\"GroupBox1\","
                           "\"rect\":[8,16,175,22]",
                           "\"min\":1,\"max\":20,\"ticks\":true,\"position\":7",
                           "\"name\":\"Label1\",\"kind\":\"label\",\"parent\":\"GroupBox1\","
                           "\"rect\":[216,20,22,12],\"text\":\" 7\"",
                           "\"name\":\"RadioButton2\",\"kind\":\"radio\"",
                           "\"action\":\"colour\""}) {
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
  }
  // The store is the same and only the language differs: the 7 now carries its Japanese unit.
  const std::string japanese = WebForm(Torvane(), store, shell::Language::Japanese).Json();
  EXPECT_NE(japanese.find("\"caption\":\"設定\""), std::string::npos);
  EXPECT_NE(japanese.find("\"text\":\" 7人\""), std::string::npos);
}

TEST(WebForm, OkStoresWhatTheControlsHold) {
  test::FakePage page;
  WebStore store(page);
  WebForm form(Torvane(), store, shell::Language::English);
  form.SetPosition("TrackBar1", 99);  // clamps to the bar's range
  EXPECT_EQ(form.Position("TrackBar1"), 20);
  form.Check("RadioButton2");
  EXPECT_FALSE(form.Checked("RadioButton1")) << "one radio button of a group is checked";
  form.SetColour(*StoredColour("#123456"));
  const WebForm::Outcome after = form.Ok();
  EXPECT_TRUE(after.close);
  EXPECT_EQ(after.report, "");
  // Opened without creating: the store began empty, so the key can only be there because of the
  // form.
  auto key = store.OpenKey(Torvane().settingsKey, false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadInteger("Member"), 20);
  EXPECT_EQ(key->ReadInteger("SolidMode"), 0);
  // Red 0x12 sits in the lowest byte and blue 0x56 in the third, which reverses the order of
  // #123456.
  EXPECT_EQ(key->ReadInteger("Color"), 0x563412) << "stored as 0x00BBGGRR";
  EXPECT_EQ(HtmlColour(0x563412), "#123456");
  EXPECT_EQ(StoredColour("123456"), std::nullopt);
}

TEST(WebForm, ARefusedWriteIsReportedAndTheDialogStays) {
  test::FakePage page;
  WebStore store(page);
  WebForm form(Torvane(), store, shell::Language::English);
  // Set once the form exists, so that the refusal meets what Ok writes.
  page.refuseWrites = true;
  const WebForm::Outcome after = form.Ok();
  EXPECT_FALSE(after.close);
  EXPECT_FALSE(after.report.empty());
}

TEST(WebForm, LabelsGrowByTheirRule) {
  test::FakePage page;
  WebStore store(page);
  // Label1 is described as 22 wide at x 216; a text 30 wide keeps that x and changes only the
  // width.
  const WebForm form(Torvane(), store, shell::Language::English);
  // Label1 grows to the right, RadioButton2 to the left.
  EXPECT_EQ(form.Fit("Label1", 30, 12), (shell::DesignRect{216, 20, 30, 12}));
  EXPECT_EQ(form.Fit("RadioButton2", 75, 17), (shell::DesignRect{130, 18, 75, 17}));
  EXPECT_EQ(form.Fit("NoSuchControl", 1, 1), std::nullopt);
}

}  // namespace
}  // namespace web
