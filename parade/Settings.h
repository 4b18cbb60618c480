// The five stored settings of a character saver, one table for the saver's
// reader (ParadeContent::LoadSettings), the settings dialog and the capture
// tool. The key is shell::SettingsKeyPath(profile.registryName).
//
//   std::optional<SaverSettings> s =
//       shell::LoadSettings(store, SettingsKeyPath(profile), kSettingsTable);
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "parade/Scene.h"
#include "shell/SettingsTable.h"

namespace parade {

inline constexpr std::int32_t kMsPerSecond = 1000;

// What the engine runs with. Member is kept to the walker slots; Speed 5
// already makes every frame a move frame (and a negative Speed would make the
// move threshold enormous); Delay is kept at least 1 (0 would switch the
// background every other move frame) and small enough that Delay × 1000 fits
// 32 bits. Color and SolidMode pass unchanged.
inline constexpr shell::SettingRange kMemberLimits{.min = 1, .max = kWalkerSlots};
inline constexpr shell::SettingRange kSpeedLimits{.min = 0, .max = 5};
inline constexpr shell::SettingRange kDelayLimits{
    .min = 1, .max = std::numeric_limits<std::int32_t>::max() / kMsPerSecond};

// Read and written in this order. The two default sets differ only in
// Member: 5 when a value is missing, 1 when the key cannot be opened. The
// dialog's ranges are those of its track bars (TrackBar1 Member, TrackBar2
// Speed, TrackBar3 Delay) and of its radio buttons (SolidMode 1 random, 0 one
// colour); Color is written back as read until a colour is picked.
// clang-format off
inline constexpr std::array<shell::Setting<SaverSettings>, 5> kSettingValues{{
    {.name = "Color", .field = &SaverSettings::Color, .valueDefault = 0, .keyDefault = 0, .limits = shell::kAnyValue, .dialog = shell::kAnyValue},
    {.name = "Delay", .field = &SaverSettings::Delay, .valueDefault = 60, .keyDefault = 60, .limits = kDelayLimits, .dialog = {.min = 60, .max = 600}},
    {.name = "Member", .field = &SaverSettings::Member, .valueDefault = 5, .keyDefault = 1, .limits = kMemberLimits, .dialog = {.min = 1, .max = 20}},
    {.name = "Speed", .field = &SaverSettings::Speed, .valueDefault = 2, .keyDefault = 2, .limits = kSpeedLimits, .dialog = {.min = 0, .max = 4}},
    {.name = "SolidMode", .field = &SaverSettings::SolidMode, .valueDefault = 1, .keyDefault = 1, .limits = shell::kAnyValue, .dialog = {.min = 0, .max = 1}},
}};
// clang-format on

// The dialog opens the key it has just created without creating it again.
inline constexpr shell::SettingsTable<SaverSettings> kSettingsTable{
    .values = kSettingValues, .reopen = shell::Reopen::Existing};
static_assert(shell::FirstViolation(kSettingsTable).empty());

// The ranges of the dialog's three track bars.
inline constexpr shell::SettingRange kMemberBar =
    shell::Entry(kSettingsTable, &SaverSettings::Member).dialog;
inline constexpr shell::SettingRange kSpeedBar =
    shell::Entry(kSettingsTable, &SaverSettings::Speed).dialog;
inline constexpr shell::SettingRange kDelayBar =
    shell::Entry(kSettingsTable, &SaverSettings::Delay).dialog;

}  // namespace parade
