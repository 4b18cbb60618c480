// The platform-free half of the settings dialogs: the growth rule of labels,
// the bindings between stored values and controls, what OK's outcome does,
// the rules a form description keeps, and the texts in both languages.
#include "shell/FormDesign.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "shell/Texts.h"

namespace shell {
namespace {

// The size needed is compared with the design box, and y stays at 20 in each row. None ignores the
// text; Right, Left and Evenly widen the box but do not shrink it. FitCentred also shrinks: for a
// width of 21 the left edge moves by (40 - 21) / 2, truncated to 9, to 109, and for 60 it moves by
// -10 to 90.
TEST(FormDesign, TextsGrowAroundTheirAnchor) {
  const DesignRect design{100, 20, 40, 12};
  const struct {
    Growth growth;
    int neededWidth, neededHeight;
    DesignRect fitted;
  } cases[] = {
      {Growth::None, 90, 20, design},
      {Growth::Right, 30, 10, design},  // a short text keeps the design box
      {Growth::Right, 61, 14, {100, 20, 61, 14}},
      {Growth::Left, 61, 12, {79, 20, 61, 12}},    // the right edge stays at 140
      {Growth::Evenly, 61, 12, {90, 20, 61, 12}},  // 21 more: 10 to the left, 11 to the right
      {Growth::Evenly, 20, 12, design},
      {Growth::FitCentred, 21, 12, {109, 20, 21, 12}},  // exactly the text, centred on 120
      {Growth::FitCentred, 60, 13, {90, 20, 60, 13}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.growth));
    EXPECT_EQ(FitText(design, c.growth, c.neededWidth, c.neededHeight), c.fitted);
  }
}

// A two-control form for the bindings: a bar over "Speed", a radio pair over
// "Mode" and a swatch over "Colour"; "Kept" has no control.
// clang-format off
constexpr std::array<ControlDesign, 5> kControls{{
    {.name = "Bar", .kind = ControlKind::TrackBar, .rect = {0, 0, 50, 20}, .range = {.min = 0, .max = 4}, .position = 2, .setting = "Speed", .binding = Binding::Position},
    {.name = "Box", .kind = ControlKind::GroupBox, .rect = {0, 30, 100, 40}},
    {.name = "One", .kind = ControlKind::RadioButton, .parent = "Box", .rect = {5, 10, 40, 17}, .setting = "Mode", .binding = Binding::CheckedWhenOne},
    {.name = "Other", .kind = ControlKind::RadioButton, .parent = "Box", .rect = {50, 10, 40, 17}, .setting = "Mode", .binding = Binding::CheckedOtherwise},
    {.name = "Swatch", .kind = ControlKind::Swatch, .rect = {60, 0, 20, 20}, .action = Action::ChooseColour, .setting = "Colour", .binding = Binding::Colour},
}};
// clang-format on
constexpr FormDesign kForm{.name = "Test", .width = 120, .height = 90, .controls = kControls};
// An empty text means no rule is broken. Checking at compile time stops the build on a faulty
// fixture, before a binding test could fail for the wrong reason.
static_assert(FirstViolation(kForm).empty());

// Stands in for a settings table. Its order differs from that of the controls in kForm, so values
// reach the right control just by name.
struct Names {
  std::vector<std::string_view> names{"Colour", "Speed", "Mode", "Kept"};
  std::size_t IndexOf(std::string_view n) const {
    // For an unknown name find returns the end, and the index is then names.size(), one past the
    // last value.
    return std::size_t(std::find(names.begin(), names.end(), n) - names.begin());
  }
};

// Holds what a dialog's controls would hold. Reading uses at(), which throws for a control that
// was not set before, so a wrong or forgotten name fails the test instead of reading as 0.
struct FakeControls final : FormControls {
  std::map<std::string, int> positions;
  std::map<std::string, bool> checks;
  std::int32_t colour = 0;
  int Position(std::string_view n) const override { return positions.at(std::string(n)); }
  void SetPosition(std::string_view n, int p) override { positions[std::string(n)] = p; }
  bool Checked(std::string_view n) const override { return checks.at(std::string(n)); }
  void SetChecked(std::string_view n, bool c) override { checks[std::string(n)] = c; }
  std::int32_t ChosenColour() const override { return colour; }
  void SetChosenColour(std::int32_t c) override { colour = c; }
};

TEST(FormDesign, StoredValuesAreShownAndOkStoresWhatTheControlsHold) {
  // Just 1 checks "One"; any other value checks "Other". The pair can express no more than 1 and
  // 0, so a stored 2 or -1 becomes 0 when OK is pressed without a change.
  const struct {
    std::int32_t mode;
    bool oneChecked;
    std::int32_t stored;  // OK untouched
  } cases[] = {{1, true, 1}, {0, false, 0}, {2, false, 0}, {-1, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    FakeControls controls;
    // In the order of Names: Colour, Speed, Mode, Kept.
    const std::vector<std::int32_t> read{0x123456, 3, c.mode, 77};
    ShowValues(kForm, Names{}, read, controls);
    EXPECT_EQ(controls.positions.at("Bar"), 3);
    EXPECT_EQ(controls.checks.at("One"), c.oneChecked);
    EXPECT_EQ(controls.checks.at("Other"), !c.oneChecked);
    EXPECT_EQ(controls.colour, 0x123456);
    EXPECT_EQ(ValuesToStore(kForm, Names{}, read, controls),
              (std::vector<std::int32_t>{0x123456, 3, c.stored, 77}))
        << "a value without a control is stored as read";
  }
  FakeControls controls;
  ShowValues(kForm, Names{}, std::vector<std::int32_t>{0, 0, 1, 5}, controls);
  controls.positions["Bar"] = 4;
  // "Other" is still unchecked from ShowValues, so the 0 stored for Mode follows from "One" alone.
  controls.checks["One"] = false;
  controls.colour = 0xFF;
  EXPECT_EQ(ValuesToStore(kForm, Names{}, {0, 0, 1, 5}, controls),
            (std::vector<std::int32_t>{0xFF, 4, 0, 5}));
}

// A key that cannot be opened closes the dialog without a word, while one that cannot be created,
// or a write that fails, keeps it open and reports. In each row exactly one of close and report is
// true.
TEST(FormDesign, OnlyAWriteOrAKeyThatCannotBeOpenedCloses) {
  const struct {
    WriteOutcome outcome;
    bool close, report;
  } cases[] = {{WriteOutcome::Written, true, false},
               {WriteOutcome::KeyNotOpened, true, false},
               {WriteOutcome::KeyNotCreated, false, true},
               {WriteOutcome::WriteFailed, false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(AfterWrite(c.outcome).close, c.close) << int(c.outcome);
    EXPECT_EQ(AfterWrite(c.outcome).errorReport, c.report) << int(c.outcome);
  }
  EXPECT_TRUE(ClicksFocusedButton(DialogKey::Enter));
  EXPECT_FALSE(ClicksFocusedButton(DialogKey::Escape));
}

// Each rule of a description, broken once.
TEST(FormDesign, BrokenDescriptionsAreNamed) {
  // Valid on its own, as the first check below proves, so each later message is due to the one
  // thing changed.
  const ControlDesign ok{
      .name = "A", .kind = ControlKind::PushButton, .rect = {0, 0, 10, 10}, .tab = 0};
  const ControlDesign box{.name = "Box", .kind = ControlKind::GroupBox, .rect = {0, 0, 50, 50}};
  // Copies the message into a string for the comparison; the form refers to the lambda's own copy
  // of the controls, which lives until the check is done.
  auto violation = [](std::vector<ControlDesign> controls) {
    return std::string(FirstViolation(FormDesign{.name = "F", .controls = controls}));
  };
  EXPECT_EQ(violation({ok}), "");
  EXPECT_EQ(violation({ok, ok}), "two controls with one name");
  ControlDesign late = ok;
  // A new name, or the rule about equal names would answer first.
  late.name = "B";
  // Leaves out 1 after A's 0: tab stops have to follow each other without a gap, rising is not
  // enough.
  late.tab = 2;
  EXPECT_EQ(violation({ok, late}), "tab stops out of their tab order");
  // A child's rectangle is relative to its box: 45 + 10 = 55 passes the width of 50.
  ControlDesign outside{
      .name = "L", .kind = ControlKind::Label, .parent = "Box", .rect = {45, 0, 10, 10}};
  EXPECT_EQ(violation({box, outside}), "a control outside its group box");
  ControlDesign orphan = outside;
  // "A" exists but is a push button, so it is the parent's kind that is refused here and not a
  // missing name.
  orphan.parent = "A";
  EXPECT_EQ(violation({ok, orphan}), "a parent that is no group box");
  ControlDesign bar{.name = "T",
                    .kind = ControlKind::TrackBar,
                    .rect = {0, 0, 10, 10},
                    .range = {.min = 1, .max = 3},
                    .position = 5};
  EXPECT_EQ(violation({bar}), "a track bar's position outside its range");
  ControlDesign clickable{
      .name = "L", .kind = ControlKind::Label, .rect = {0, 0, 10, 10}, .action = Action::Ok};
  EXPECT_EQ(violation({clickable}), "an action on a control that cannot be clicked");
}

struct Record {
  std::int32_t Speed;
  std::int32_t Mode;
  std::int32_t Colour;
};
// clang-format off
constexpr std::array<Setting<Record>, 3> kValues{{
    {.name = "Speed", .field = &Record::Speed, .valueDefault = 0, .keyDefault = 0, .limits = kAnyValue, .dialog = {.min = 0, .max = 4}},
    {.name = "Mode", .field = &Record::Mode, .valueDefault = 0, .keyDefault = 0, .limits = kAnyValue, .dialog = {.min = 0, .max = 1}},
    {.name = "Colour", .field = &Record::Colour, .valueDefault = 0, .keyDefault = 0, .limits = kAnyValue, .dialog = kAnyValue},
}};
// Differs from kValues in one number, Speed's dialog maximum of 5 where the bar ends at 4.
constexpr std::array<Setting<Record>, 3> kWiderSpeed{{
    {.name = "Speed", .field = &Record::Speed, .valueDefault = 0, .keyDefault = 0, .limits = kAnyValue, .dialog = {.min = 0, .max = 5}},
    kValues[1], kValues[2],
}};
// clang-format on
static_assert(BindsValuesOf(kForm,
                            SettingsTable<Record>{.values = kValues, .reopen = Reopen::Existing}));
static_assert(!BindsValuesOf(kForm, SettingsTable<Record>{.values = kWiderSpeed,
                                                          .reopen = Reopen::Existing}),
              "a bar whose range is not the dialog's");
// The first two rows are Speed and Mode, so Colour, which the swatch is bound to, is missing.
static_assert(!BindsValuesOf(kForm, SettingsTable<Record>{.values = std::span(kValues).first(2),
                                                          .reopen = Reopen::Existing}),
              "a swatch bound to a value the table lacks");

// InLanguage looks a message up by its Japanese text, so a content can hand it over without
// knowing the language. A text the table lacks comes back unchanged rather than empty.
TEST(Texts, BothLanguagesFromOneRow) {
  EXPECT_EQ(Text(TextId::FormCaption, Language::Japanese), "設定");
  EXPECT_EQ(Text(TextId::FormCaption, Language::English), "Settings");
  // The number brings its own leading space along, and the unit's row decides whether a space
  // follows it.
  EXPECT_EQ(Format(TextId::SecondsUnit, Language::Japanese, " 60"), " 60秒");
  EXPECT_EQ(Format(TextId::SecondsUnit, Language::English, " 60"), " 60 s");
  // A content's message, handed over in Japanese.
  EXPECT_EQ(InLanguage("キーが開けません。", Language::English),
            "The settings key cannot be opened.");
  EXPECT_EQ(InLanguage("キーが開けません。", Language::Japanese), "キーが開けません。");
  EXPECT_EQ(InLanguage("not in the table", Language::English), "not in the table");
}

}  // namespace
}  // namespace shell
