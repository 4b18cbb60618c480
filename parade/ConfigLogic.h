// What the character savers' settings dialog does that needs no widget:
// loading the five settings for the controls, the texts of its three value
// labels, and the write on OK with its failure handling. The Qt dialog
// (backends/qt/ParadeConfigForm.h) is a thin shell around these.
//
//   std::optional<SaverSettings> shown = parade::LoadDialogSettings(store, keyPath);
//   if (!shown) { /* the key can be neither opened nor created: the dialog closes */ }
//   ... the track bars clamp Member, Speed and Delay into their ranges ...
//   parade::DialogWrite result = parade::WriteDialogSettings(store, keyPath, values);
//   switch (result.outcome) { ... }   // see DialogWriteOutcome
//
// Texts are UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "parade/Scene.h"
#include "platform/Registry.h"

namespace parade {

// The ranges of the dialog's three track bars; the dialog writes nothing
// outside them.
struct BarRange {
  int min;
  int max;
};
inline constexpr BarRange kMemberBar{.min = 1, .max = 20};   // TrackBar1
inline constexpr BarRange kSpeedBar{.min = 0, .max = 4};     // TrackBar2
inline constexpr BarRange kDelayBar{.min = 60, .max = 600};  // TrackBar3

// The five settings as the dialog shows them at first: each value that is
// missing or not a 32-bit integer takes its own default (Color 0, Delay 60,
// Member 5, Speed 2, SolidMode 1); the others are returned as stored,
// unclamped. Creates the key when it is missing. nullopt when the key can be
// neither opened nor created.
std::optional<SaverSettings> LoadDialogSettings(platform::Registry& store, std::string_view keyPath);

// Label1: the walker count p (1..20) as two characters, a space standing in
// for a missing tens digit, then "人": " 5人", "20人".
std::string WalkerCountText(int p);
// Label2: the name of speed p (0..4), right-aligned in twelve columns.
std::string_view SpeedName(int p);
// Label3: the seconds p (60..600) as three characters, spaces standing in for
// missing leading digits, then "秒": " 60秒", "105秒", "600秒".
std::string SecondsText(int p);

enum class DialogWriteOutcome {
  Written,       // all five values stored: close the dialog
  KeyNotCreated, // nothing stored: report the error, keep the dialog open
  KeyNotOpened,  // the key exists but cannot be opened: nothing stored, close
  WriteFailed,   // the values before `failedValue` are stored, none after it:
                 // report the error, keep the dialog open
};

struct DialogWrite {
  DialogWriteOutcome outcome = DialogWriteOutcome::Written;
  std::string_view failedValue;  // the value name whose write failed
  std::string error;             // the text of the error report, when there is one
};

// Creates the key, opens it, and writes Color, Delay, Member, Speed and
// SolidMode in this order as 32-bit integers, stopping at the first write
// that fails.
DialogWrite WriteDialogSettings(platform::Registry& store, std::string_view keyPath,
                                const SaverSettings& values);

}  // namespace parade
