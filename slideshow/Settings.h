// The slide show's one setting, "Delay", and where it is stored: one table
// for the saver's reader (SlideShowContent::LoadSlideSettings), the settings
// dialog and the capture tool.
//
//   std::optional<SlideSettings> s = shell::LoadSettings(store, SettingsKeyPath(), kSettingsTable);
//
// The saver reads Delay once at start and uses it as stored, whatever its
// value; the settings dialog offers 5 to 60 seconds and writes the slider's
// position back as a DWORD. Header only, so that the dialog does not depend
// on how the slide show's engine is built.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/SettingsStore.h"
#include "shell/SettingsTable.h"
#include "shell/Texts.h"

namespace slideshow {

// Caption of the application, its message box and its error reports.
inline constexpr char kAppTitle[] = "Orlindeスライドショー";

// Shown (one OK button, captioned kAppTitle) when the saver can neither open
// nor create its settings key; in Japanese, as the content hands it to the
// platform, which shows it in the user's language (shell::InLanguage).
inline constexpr std::string_view kKeyFailedMessage =
    shell::Text(shell::TextId::KeyNotOpened, shell::Language::Japanese);

// The name of the slide show's key below the savers' common parent.
inline constexpr std::string_view kRegistryName = "SlideShow";

// Seconds a slide stays on screen when nothing usable is stored.
inline constexpr std::int32_t kDefaultDelay = 5;

struct SlideSettings {
  std::int32_t Delay = kDefaultDelay;  // seconds; any value, used as read
};

// The dialog's range is that of its slider, TrackBar1.
// clang-format off
inline constexpr std::array<shell::Setting<SlideSettings>, 1> kSettingValues{{
    {.name = "Delay", .field = &SlideSettings::Delay, .valueDefault = kDefaultDelay, .keyDefault = kDefaultDelay, .limits = shell::kAnyValue, .dialog = {.min = 5, .max = 60}},
}};
// clang-format on

// The dialog opens the key it has just created, creating it again should it
// have gone meanwhile.
inline constexpr shell::SettingsTable<SlideSettings> kSettingsTable{
    .values = kSettingValues, .reopen = shell::Reopen::CreatingIfMissing};
static_assert(shell::FirstViolation(kSettingsTable).empty());

// The range of the dialog's slider.
inline constexpr shell::SettingRange kDelayBar =
    shell::Entry(kSettingsTable, &SlideSettings::Delay).dialog;

// The settings key, relative to the current user.
inline std::string SettingsKeyPath() { return shell::SettingsKeyPath(kRegistryName); }

}  // namespace slideshow
