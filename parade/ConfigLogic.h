// The texts of the character savers' settings dialog that need no widget:
// its three value labels. Loading and writing the settings go through the
// table in parade/Settings.h (shell/SettingsStore.h); the Qt dialog is
// backends/qt/ParadeConfigForm.h.
//
//   label1->setText(parade::WalkerCountText(trackBar1.value()));   // " 5人"
//
// Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace parade {

// Label1: the walker count p (1..20) as two characters, a space standing in
// for a missing tens digit, then "人": " 5人", "20人".
std::string WalkerCountText(int p);
// Label2: the name of speed p (0..4), right-aligned in twelve columns.
std::string_view SpeedName(int p);
// Label3: the seconds p (60..600) as three characters, spaces standing in for
// missing leading digits, then "秒": " 60秒", "105秒", "600秒".
std::string SecondsText(int p);

}  // namespace parade
