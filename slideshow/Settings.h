// The slide show's one setting and where it is stored.
//
//   auto key = store.OpenKey(slideshow::kSettingsKeyPath, /*create=*/true);
//   std::int32_t delay = key ? slideshow::ReadDelay(*key) : slideshow::kDefaultDelay;
//
// The saver reads Delay once at start and uses it as stored, whatever its
// value; the settings dialog offers kDialogMinDelay to kDialogMaxDelay and
// writes the slider's position back as a DWORD.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Registry.h"

namespace slideshow {

// Caption of the application, its message box and its error reports.
inline constexpr char kAppTitle[] = "Orlindeスライドショー";

// The settings key, relative to the current user, and its one value.
inline constexpr std::string_view kSettingsKeyPath =
    "Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow";
inline constexpr std::string_view kDelayValue = "Delay";

// Shown (one OK button, captioned kAppTitle) when the saver can neither open
// nor create its settings key.
inline constexpr char kKeyFailedMessage[] = "キーが開けません。";

// Seconds each slide stays on screen when nothing (usable) is stored.
inline constexpr std::int32_t kDefaultDelay = 5;
// The range the settings dialog's slider offers and writes.
inline constexpr std::int32_t kDialogMinDelay = 5;
inline constexpr std::int32_t kDialogMaxDelay = 60;

struct SlideSettings {
  std::int32_t Delay = kDefaultDelay;  // seconds; any value, used as read
};

// Delay from an open key: the stored DWORD unchanged, or kDefaultDelay when
// the value is missing or of another type.
std::int32_t ReadDelay(platform::RegistryKey& key);

}  // namespace slideshow
