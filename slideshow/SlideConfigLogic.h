// What the slide show's settings dialog does that needs no widget: loading
// the one setting, "Delay", for the slider, the text of its label, and the
// write on OK with its failure handling. The Qt dialog
// (backends/qt/SlideConfigForm.h) is a thin shell around these.
//
//   std::optional<std::int32_t> delay = slideshow::LoadDialogDelay(store);
//   if (!delay) { /* the key can be neither opened nor created: the dialog closes */ }
//   ... the slider clamps it into 5..60 ...
//   slideshow::DelayWrite result = slideshow::WriteDialogDelay(store, position);
//
// Header only, so that the dialog does not depend on how the slide show's
// engine is built. Texts are UTF-8.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace slideshow {

inline constexpr std::string_view kSlideKeyPath = "Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow";
inline constexpr std::string_view kDelayValue = "Delay";
// Seconds a slide stays on screen when nothing usable is stored.
inline constexpr std::int32_t kDefaultDelay = 5;
// The range of the dialog's slider, TrackBar1; the dialog writes nothing outside it.
inline constexpr int kMinDialogDelay = 5;
inline constexpr int kMaxDialogDelay = 60;

// "Delay" as stored (unclamped), or 5 when it is missing or not a 32-bit
// integer. Creates the key when it is missing. nullopt when the key can be
// neither opened nor created.
inline std::optional<std::int32_t> LoadDialogDelay(platform::Registry& store) {
  std::unique_ptr<platform::RegistryKey> key = store.OpenKey(kSlideKeyPath, /*create=*/true);
  if (!key) return std::nullopt;
  return key->ReadInteger(kDelayValue).value_or(kDefaultDelay);
}

// Label1: the slider position p (5..60) as two half-width characters, a space
// standing in for a missing tens digit, then "秒": " 5秒", "10秒", "60秒".
inline std::string DelayLabelText(int p) {
  p = std::clamp(p, kMinDialogDelay, kMaxDialogDelay);
  std::string text;
  text += p < 10 ? ' ' : static_cast<char>('0' + p / 10);
  text += static_cast<char>('0' + p % 10);
  text += "秒";
  return text;
}

enum class DelayWriteOutcome {
  Written,        // stored: close the dialog
  KeyNotCreated,  // nothing stored: report the error, keep the dialog open
  KeyNotOpened,   // the key exists but cannot be opened: nothing stored, close
  WriteFailed,    // nothing stored: report the error, keep the dialog open
};

struct DelayWrite {
  DelayWriteOutcome outcome = DelayWriteOutcome::Written;
  std::string error;  // the text of the error report, when there is one
};

// Creates the key, opens it and writes "Delay" as a 32-bit integer.
inline DelayWrite WriteDialogDelay(platform::Registry& store, std::int32_t delay) {
  auto detail = [&store] {
    const std::string text = store.LastError();
    return text.empty() ? std::string() : "\n" + text;
  };
  if (!store.CreateKey(kSlideKeyPath)) {
    return {DelayWriteOutcome::KeyNotCreated,
            "Failed to create key " + std::string(kSlideKeyPath) + detail()};
  }
  std::unique_ptr<platform::RegistryKey> key = store.OpenKey(kSlideKeyPath, /*create=*/true);
  if (!key) return {DelayWriteOutcome::KeyNotOpened, {}};
  if (!key->WriteInteger(kDelayValue, delay)) {
    return {DelayWriteOutcome::WriteFailed,
            "Failed to set data for '" + std::string(kDelayValue) + "'" + detail()};
  }
  return {};
}

}  // namespace slideshow
