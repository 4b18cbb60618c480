// The text of the slide show's settings dialog that needs no widget: its
// delay label. Loading and writing the setting go through the table in
// slideshow/Settings.h (shell/SettingsStore.h); the Qt dialog is
// backends/qt/SlideConfigForm.h.
//
//   label1->setText(slideshow::DelayLabelText(trackBar1.value()));   // " 5秒"
//
// Header only, so that the dialog does not depend on how the slide show's
// engine is built. Texts are UTF-8.
#pragma once

#include <algorithm>
#include <string>

#include "slideshow/Settings.h"

namespace slideshow {

// Label1: the slider position p (5..60) as two half-width characters, a space
// standing in for a missing tens digit, then "秒": " 5秒", "10秒", "60秒".
inline std::string DelayLabelText(int p) {
  p = std::clamp(p, kDelayBar.min, kDelayBar.max);
  std::string text;
  text += p < 10 ? ' ' : static_cast<char>('0' + p / 10);
  text += static_cast<char>('0' + p % 10);
  text += "秒";
  return text;
}

}  // namespace slideshow
