// The character savers' settings dialog as data and the texts of its three
// value labels. Loading and writing the settings go through the table in
// parade/Settings.h (shell/SettingsStore.h); the form's controls are
// kConfigForm below (shell/FormDesign.h), which the Qt and Win32 backends
// turn into native controls.
//
//   label1->setText(parade::WalkerCountText(trackBar1.value(), language));   // " 5人"
//
// Texts are UTF-8, in the dialog's language (Japanese, as designed, unless
// told otherwise).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "parade/Settings.h"
#include "shell/FormDesign.h"
#include "shell/Texts.h"

namespace parade {

// Label1: the walker count p (1..20) as two characters, a space standing in
// for a missing tens digit, then "人": " 5人", "20人" (in English " 5", "20").
std::string WalkerCountText(int p, shell::Language language = shell::Language::Japanese);
// Label2: the name of speed p (0..4); in Japanese right-aligned in twelve columns.
std::string_view SpeedName(int p, shell::Language language = shell::Language::Japanese);
// Label3: the seconds p (60..600) as three characters, spaces standing in for
// missing leading digits, then "秒": " 60秒", "105秒", "600秒" (" 60 s").
std::string SecondsText(int p, shell::Language language = shell::Language::Japanese);

namespace detail {
inline std::string SpeedText(int p, shell::Language language) {
  return std::string(SpeedName(p, language));
}
}  // namespace detail

// The form, 369 × 355 outer. The tab stops in their tab order: OK, Cancel,
// the three bars, then the colour group's button before its radio buttons.
// The about panel's second line is the saver's name (the profile's
// displayName); its four lines are each exactly as wide as their text,
// centred in the panel.
// clang-format off
inline constexpr std::array<shell::ControlDesign, 21> kConfigControls{{
    {.name = "Button1", .kind = shell::ControlKind::PushButton, .rect = {276, 15, 82, 25}, .text = shell::TextId::Ok, .tab = 0, .action = shell::Action::Ok},
    {.name = "Button2", .kind = shell::ControlKind::PushButton, .rect = {277, 51, 81, 25}, .text = shell::TextId::Cancel, .tab = 1, .action = shell::Action::Cancel},
    {.name = "GroupBox1", .kind = shell::ControlKind::GroupBox, .rect = {12, 14, 254, 46}, .text = shell::TextId::WalkersGroup},
    {.name = "TrackBar1", .kind = shell::ControlKind::TrackBar, .parent = "GroupBox1", .rect = {8, 16, 175, 22}, .tab = 2, .range = kMemberBar, .position = 1, .ticks = true, .valueLabel = "Label1", .valueText = &WalkerCountText, .setting = "Member", .binding = shell::Binding::Position},
    {.name = "Label1", .kind = shell::ControlKind::Label, .parent = "GroupBox1", .rect = {216, 20, 22, 12}, .text = shell::TextId::WalkersDesign, .growth = shell::Growth::Right},
    {.name = "GroupBox2", .kind = shell::ControlKind::GroupBox, .rect = {12, 66, 254, 46}, .text = shell::TextId::SpeedGroup},
    {.name = "TrackBar2", .kind = shell::ControlKind::TrackBar, .parent = "GroupBox2", .rect = {8, 16, 175, 22}, .tab = 3, .range = kSpeedBar, .position = 2, .ticks = true, .valueLabel = "Label2", .valueText = &detail::SpeedText, .setting = "Speed", .binding = shell::Binding::Position},
    {.name = "Label2", .kind = shell::ControlKind::Label, .parent = "GroupBox2", .rect = {186, 21, 55, 12}, .text = shell::TextId::SpeedDesign, .growth = shell::Growth::Right},
    {.name = "GroupBox3", .kind = shell::ControlKind::GroupBox, .rect = {12, 118, 339, 46}, .text = shell::TextId::BackgroundTimeGroup},
    {.name = "TrackBar3", .kind = shell::ControlKind::TrackBar, .parent = "GroupBox3", .rect = {8, 16, 281, 22}, .tab = 4, .range = kDelayBar, .position = 60, .ticks = false, .valueLabel = "Label3", .valueText = &SecondsText, .setting = "Delay", .binding = shell::Binding::Position},
    {.name = "Label3", .kind = shell::ControlKind::Label, .parent = "GroupBox3", .rect = {297, 19, 28, 12}, .text = shell::TextId::SecondsDesign, .growth = shell::Growth::Right},
    {.name = "GroupBox4", .kind = shell::ControlKind::GroupBox, .rect = {12, 174, 339, 46}, .text = shell::TextId::FillColourGroup},
    {.name = "Button3", .kind = shell::ControlKind::PushButton, .parent = "GroupBox4", .rect = {241, 16, 87, 22}, .text = shell::TextId::ChooseColour, .tab = 5, .action = shell::Action::ChooseColour},
    {.name = "RadioButton1", .kind = shell::ControlKind::RadioButton, .parent = "GroupBox4", .rect = {8, 19, 81, 17}, .text = shell::TextId::Random, .tab = 6, .growth = shell::Growth::Right, .setting = "SolidMode", .binding = shell::Binding::CheckedWhenOne, .checked = true},
    // A longer caption grows it to the left, away from the swatch.
    {.name = "RadioButton2", .kind = shell::ControlKind::RadioButton, .parent = "GroupBox4", .rect = {150, 18, 55, 17}, .text = shell::TextId::SingleColour, .tab = 7, .growth = shell::Growth::Left, .setting = "SolidMode", .binding = shell::Binding::CheckedOtherwise},
    {.name = "PaintBox1", .kind = shell::ControlKind::Swatch, .parent = "GroupBox4", .rect = {208, 16, 20, 20}, .action = shell::Action::ChooseColour, .setting = "Color", .binding = shell::Binding::Colour},
    {.name = "GroupBox5", .kind = shell::ControlKind::GroupBox, .rect = {12, 225, 339, 92}},
    {.name = "Label4", .kind = shell::ControlKind::Label, .parent = "GroupBox5", .rect = {0, 19, 339, 12}, .text = shell::TextId::ProductLine, .growth = shell::Growth::FitCentred},
    {.name = "Label5", .kind = shell::ControlKind::Label, .parent = "GroupBox5", .rect = {0, 37, 339, 12}, .saverName = true, .growth = shell::Growth::FitCentred},
    {.name = "Label6", .kind = shell::ControlKind::Label, .parent = "GroupBox5", .rect = {0, 56, 339, 12}, .text = shell::TextId::RightsNotice, .growth = shell::Growth::FitCentred},
    {.name = "Label7", .kind = shell::ControlKind::Label, .parent = "GroupBox5", .rect = {0, 72, 339, 12}, .text = shell::TextId::CreditLine, .growth = shell::Growth::FitCentred},
}};
// clang-format on

inline constexpr shell::FormDesign kConfigForm{
    .name = "ConfigForm", .width = 369, .height = 355, .controls = kConfigControls};
static_assert(shell::FirstViolation(kConfigForm).empty());
static_assert(shell::BindsValuesOf(kConfigForm, kSettingsTable));

}  // namespace parade
