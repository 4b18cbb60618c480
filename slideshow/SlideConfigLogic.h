// The slide show's settings dialog as data and the text of its delay label.
// Loading and writing the setting go through the table in
// slideshow/Settings.h (shell/SettingsStore.h); the form's controls are
// kConfigForm below (shell/FormDesign.h), which the Qt and Win32 backends
// turn into native controls.
//
//   label1->setText(slideshow::DelayLabelText(trackBar1.value(), language));   // " 5秒"
//
// Header only, so that the dialog does not depend on how the slide show's
// engine is built. Texts are UTF-8.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "shell/FormDesign.h"
#include "shell/Texts.h"
#include "slideshow/Settings.h"

namespace slideshow {

// Label1: the slider position p (5..60) as two half-width characters, a space
// standing in for a missing tens digit, then "秒": " 5秒", "10秒", "60秒"
// (in English " 5 s").
inline std::string DelayLabelText(int p, shell::Language language = shell::Language::Japanese) {
  p = std::clamp(p, kDelayBar.min, kDelayBar.max);
  std::string number;
  number += p < 10 ? ' ' : static_cast<char>('0' + p / 10);
  number += static_cast<char>('0' + p % 10);
  return shell::Format(shell::TextId::SecondsUnit, language, number);
}

// The form, 369 × 252 outer. The about panel's lines are centred in their
// design boxes, which a longer text grows evenly on both sides.
// clang-format off
inline constexpr std::array<shell::ControlDesign, 10> kConfigControls{{
    {.name = "Button1", .kind = shell::ControlKind::PushButton, .rect = {68, 183, 82, 25}, .text = shell::TextId::Ok, .tab = 0, .action = shell::Action::Ok},
    {.name = "Button2", .kind = shell::ControlKind::PushButton, .rect = {221, 183, 81, 25}, .text = shell::TextId::Cancel, .tab = 1, .action = shell::Action::Cancel},
    {.name = "GroupBox1", .kind = shell::ControlKind::GroupBox, .rect = {12, 12, 333, 46}, .text = shell::TextId::DisplayTimeGroup},
    {.name = "TrackBar1", .kind = shell::ControlKind::TrackBar, .parent = "GroupBox1", .rect = {8, 16, 257, 22}, .tab = 2, .range = kDelayBar, .position = kDelayBar.min, .ticks = false, .valueLabel = "Label1", .valueText = &DelayLabelText, .setting = "Delay", .binding = shell::Binding::Position},
    {.name = "Label1", .kind = shell::ControlKind::Label, .parent = "GroupBox1", .rect = {286, 20, 20, 12}, .text = shell::TextId::DelayDesign, .growth = shell::Growth::Right},
    {.name = "GroupBox5", .kind = shell::ControlKind::GroupBox, .rect = {12, 64, 339, 97}},
    {.name = "Label4", .kind = shell::ControlKind::Label, .parent = "GroupBox5", .rect = {51, 19, 236, 12}, .text = shell::TextId::ProductLine, .growth = shell::Growth::Evenly},
    {.name = "Label5", .kind = shell::ControlKind::Label, .parent = "GroupBox5", .rect = {136, 38, 70, 12}, .text = shell::TextId::SlideShowName, .growth = shell::Growth::Evenly},
    {.name = "Label6", .kind = shell::ControlKind::Label, .parent = "GroupBox5", .rect = {6, 56, 328, 12}, .text = shell::TextId::RightsNotice, .growth = shell::Growth::Evenly},
    {.name = "Label7", .kind = shell::ControlKind::Label, .parent = "GroupBox5", .rect = {71, 72, 197, 12}, .text = shell::TextId::CreditLine, .growth = shell::Growth::Evenly},
}};
// clang-format on

inline constexpr shell::FormDesign kConfigForm{
    .name = "ConfigForm", .width = 369, .height = 252, .controls = kConfigControls};
static_assert(shell::FirstViolation(kConfigForm).empty());
static_assert(shell::BindsValuesOf(kConfigForm, kSettingsTable));

}  // namespace slideshow
