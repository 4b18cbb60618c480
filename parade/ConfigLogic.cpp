/*
 * Turns bar positions into the dialog's value labels: each function clamps its position, then pads
 * digits to a fixed width or looks up a name, in the requested language.
 */
#include "parade/ConfigLogic.h"

#include <algorithm>

namespace parade {

namespace {

// The speed names in the order of the speed bar's positions.
constexpr std::array<shell::TextId, std::size_t(kSpeedBar.max - kSpeedBar.min + 1)> kSpeedNames{
    shell::TextId::SpeedSlowest, shell::TextId::SpeedSlow,    shell::TextId::SpeedNormal,
    shell::TextId::SpeedBrisk,   shell::TextId::SpeedFastest,
};

// Valid for 0..9 only; the callers' clamps keep each quotient in that range.
char Digit(int d) { return static_cast<char>('0' + d); }

}  // namespace

std::string WalkerCountText(int p, shell::Language language) {
  p = std::clamp(p, kMemberBar.min, kMemberBar.max);
  std::string number;
  number += p < 10 ? ' ' : Digit(p / 10);
  number += Digit(p % 10);
  return shell::Format(shell::TextId::WalkersUnit, language, number);
}

std::string_view SpeedName(int p, shell::Language language) {
  // Keeps the index below inside kSpeedNames, which has one entry per position.
  p = std::clamp(p, kSpeedBar.min, kSpeedBar.max);
  return shell::Text(kSpeedNames[static_cast<std::size_t>(p - kSpeedBar.min)], language);
}

std::string SecondsText(int p, shell::Language language) {
  p = std::clamp(p, kDelayBar.min, kDelayBar.max);
  const int rest = p % 100;
  std::string number;
  number += p < 100 ? ' ' : Digit(p / 100);
  // A zero tens digit must show after a hundreds digit: 105 leaves rest 5 and gives '1', '0', '5'.
  if (rest < 10) {
    number += p < 100 ? ' ' : '0';
  } else {
    number += Digit(rest / 10);
  }
  number += Digit(p % 10);
  return shell::Format(shell::TextId::SecondsUnit, language, number);
}

}  // namespace parade
