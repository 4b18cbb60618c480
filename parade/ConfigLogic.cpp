#include "parade/ConfigLogic.h"

#include <algorithm>
#include <array>

#include "parade/Settings.h"

namespace parade {

namespace {

// Each is twelve columns wide: full-width characters count two, and ASCII
// spaces pad on the left.
constexpr std::array<std::string_view, std::size_t(kSpeedBar.max - kSpeedBar.min + 1)> kSpeedNames{
    "    かめさん", "少しゆっくり", "      ふつう", "  少し急ぎ足", "  うさぎさん",
};

constexpr std::string_view kWalkerSuffix = "人";
constexpr std::string_view kSecondsSuffix = "秒";

char Digit(int d) { return static_cast<char>('0' + d); }

}  // namespace

std::string WalkerCountText(int p) {
  p = std::clamp(p, kMemberBar.min, kMemberBar.max);
  std::string text;
  text += p < 10 ? ' ' : Digit(p / 10);
  text += Digit(p % 10);
  text += kWalkerSuffix;
  return text;
}

std::string_view SpeedName(int p) {
  p = std::clamp(p, kSpeedBar.min, kSpeedBar.max);
  return kSpeedNames[static_cast<std::size_t>(p - kSpeedBar.min)];
}

std::string SecondsText(int p) {
  p = std::clamp(p, kDelayBar.min, kDelayBar.max);
  const int rest = p % 100;
  std::string text;
  text += p < 100 ? ' ' : Digit(p / 100);
  if (rest < 10) {
    text += p < 100 ? ' ' : '0';
  } else {
    text += Digit(rest / 10);
  }
  text += Digit(p % 10);
  text += kSecondsSuffix;
  return text;
}

}  // namespace parade
