// The settings a screen-saver host may give each kind of saver for one run
// (`torvane --root --member 20`), described once: the option, the stored
// value it replaces, and the texts of --help, the manual page and
// XScreenSaver's settings page. Ranges and defaults are not written here:
// they are taken from the content's settings table (the range its settings
// dialog offers, the default of a missing value), so that none of the three
// can tell another story than the dialog.
//
//   shell::Deliverable{..., .runOptions = savers::kParadeRunOptions};
//   shell::UsageText("torvane", savers::kParadeRunOptions);
//
// The options themselves are parsed by shell::ParseHostOptions, the same for
// every saver; a test holds each entry here against it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "parade/Settings.h"
#include "shell/CommandLine.h"
#include "shell/SettingsTable.h"
#include "slideshow/Settings.h"

namespace savers {

// The entry of `table` that fills `field` (shell::Entry, for a table that is
// a parameter here).
template <class Record>
constexpr const shell::Setting<Record>& TableEntry(const shell::SettingsTable<Record>& table,
                                                   std::int32_t Record::*field) {
  for (const shell::Setting<Record>& s : table.values) {
    if (s.field == field) return s;
  }
  throw "no setting fills this field";
}

// An option that takes a number for the value `field` of `table`: `texts`
// with the value's name, the dialog's range and the default of a missing value.
template <class Record>
consteval shell::RunOption NumberOption(const shell::SettingsTable<Record>& table,
                                        std::int32_t Record::*field, shell::RunOption texts) {
  const shell::Setting<Record>& setting = TableEntry(table, field);
  texts.valueName = setting.name;
  texts.range = setting.dialog;
  texts.defaultValue = setting.valueDefault;
  return texts;
}

// A switch that stores `value` into `field` of `table`, a value the dialog
// itself may write.
template <class Record>
consteval shell::RunOption SwitchOption(const shell::SettingsTable<Record>& table,
                                        std::int32_t Record::*field, std::int32_t value,
                                        shell::RunOption texts) {
  const shell::Setting<Record>& setting = TableEntry(table, field);
  if (!setting.dialog.Contains(value)) throw "a switch stores a value the dialog never writes";
  texts.valueName = setting.name;
  texts.sets = value;
  return texts;
}

using Control = shell::HostControl;

// The pixel scale, the same for every saver: kept beside each content's
// settings ("Scale"), read by the shell rather than by the content.
inline constexpr shell::RunOption kScaleOption{
    .name = "--scale",
    .valueName = shell::kScaleValueName,
    .range = {.min = 1, .max = shell::kMaxPixelScale},
    .defaultValue = 1,
    .help =
        "draw with pixels N times as big, {min} to {max} (for high-resolution\n"
        "screens; the stored value \"Scale\" when not given, else {default})",
    .manual =
        "Draw with pixels\n"
        ".I N\n"
        "times as big in each direction, {min} to {max}, so that the figures keep a readable\n"
        "size on high-resolution screens. Without it, the value\n"
        ".B Scale\n"
        "of the saver's settings key is used when it is there, else {default}. On a screen\n"
        "that Qt scales (a device pixel ratio above 1) the saver draws at the screen's\n"
        "real pixels.",
    .control = {.kind = Control::Kind::SpinButton,
                .label = "Pixel size (for high-resolution screens)"},
};

// A switch of every saver that replaces no setting, offered on each
// XScreenSaver settings page as a check box: the frame rate in a corner.
struct HostSwitch {
  std::string_view name;   // "--fps", as the shell's parser takes it
  std::string_view id;     // the control's id on the page
  std::string_view label;  // the check box's text
};
inline constexpr HostSwitch kFrameRateSwitch{
    .name = "--fps", .id = "showfps", .label = "Show frame rate"};

// The character savers: parade::kSettingsTable.
inline constexpr std::array<shell::RunOption, 6> kParadeRunOptions{{
    NumberOption(parade::kSettingsTable, &parade::SaverSettings::Member,
                 {.name = "--member",
                  .help = "number of walkers, {min} to {max}",
                  .manual = "The number of walkers, {min} to {max}.",
                  .control = {.label = "Walkers", .lowLabel = "One", .highLabel = "Twenty"}}),
    NumberOption(parade::kSettingsTable, &parade::SaverSettings::Speed,
                 {.name = "--speed",
                  .help = "walking speed, {min} to {max}",
                  .manual = "The walking speed, {min} (slow) to {max} (fast).",
                  .control = {.label = "Walking speed", .lowLabel = "Slow", .highLabel = "Fast"}}),
    NumberOption(parade::kSettingsTable, &parade::SaverSettings::Delay,
                 {.name = "--delay",
                  .help = "seconds per picture phase, {min} to {max}",
                  .manual = "Seconds for each phase of a picture (uncovering, then painting "
                            "over), {min} to {max}\nin the settings dialog.",
                  .control = {.label = "Seconds for each picture",
                              .lowLabel = "{min}",
                              .highLabel = "{max}"}}),
    SwitchOption(parade::kSettingsTable, &parade::SaverSettings::SolidMode, 1,
                 {.name = "--random-colour",
                  .alias = "--random-color",
                  .help = "a new random fill colour for every picture",
                  .manual = "A new random fill colour for every picture.",
                  .control = {.kind = Control::Kind::Choice,
                              .label = "A random fill colour for each picture",
                              .choice = "fill",
                              .keepLabel = "Fill colour as in the settings dialog"}}),
    SwitchOption(parade::kSettingsTable, &parade::SaverSettings::SolidMode, 0,
                 {.name = "--single-colour",
                  .alias = "--single-color",
                  .help = "always the stored fill colour",
                  .manual = "Always the fill colour chosen in the settings dialog.",
                  .control = {.kind = Control::Kind::Choice,
                              .label = "Always the chosen fill colour",
                              .choice = "fill"}}),
    kScaleOption,
}};

// The slide show: slideshow::kSettingsTable.
inline constexpr std::array<shell::RunOption, 2> kSlideRunOptions{{
    NumberOption(slideshow::kSettingsTable, &slideshow::SlideSettings::Delay,
                 {.name = "--delay",
                  .help = "seconds per slide, {min} to {max}",
                  .manual = "Seconds each slide stays, {min} to {max} in the settings dialog.",
                  .control = {.label = "Seconds for each slide",
                              .lowLabel = "{min}",
                              .highLabel = "{max}"}}),
    kScaleOption,
}};

}  // namespace savers
