// The slide show's one setting and where it is stored.
//
//   auto key = store.OpenKey(slideshow::kSettingsKeyPath, /*create=*/true);
//   std::int32_t delay = key ? slideshow::ReadDelay(*key) : slideshow::kDefaultDelay;
//
// The saver reads Delay once at start and uses it as stored, whatever its
// value; the settings dialog offers kMinDialogDelay to kMaxDialogDelay and
// writes the slider's position back as a DWORD.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Registry.h"
#include "slideshow/SlideConfigLogic.h"

namespace slideshow {

// Caption of the application, its message box and its error reports.
inline constexpr char kAppTitle[] = "Orlindeスライドショー";

// The settings key, relative to the current user, its one value "Delay",
// the default and the dialog's range: shared with the settings dialog.
inline constexpr std::string_view kSettingsKeyPath = kSlideKeyPath;

// Shown (one OK button, captioned kAppTitle) when the saver can neither open
// nor create its settings key.
inline constexpr char kKeyFailedMessage[] = "キーが開けません。";

struct SlideSettings {
  std::int32_t Delay = kDefaultDelay;  // seconds; any value, used as read
};

// Delay from an open key: the stored DWORD unchanged, or kDefaultDelay when
// the value is missing or of another type.
std::int32_t ReadDelay(platform::RegistryKey& key);

}  // namespace slideshow
