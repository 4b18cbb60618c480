// Names compared without regard to case, as the registry compares key and
// value names and the saver compares its command-line switches: only the
// ASCII letters A-Z fold to a-z; every other byte (UTF-8 sequences included)
// stays as it is. The C locale plays no part, so the answer is the same in
// every program and every locale, at compile time too.
//
//   static_assert(platform::EqualIgnoringCase("SolidMode", "SOLIDMODE"));
//   platform::FoldCase(R"(Control Panel\Desktop)")   // R"(control panel\desktop)"
//
// Header only: the settings table checks its names at compile time, and the
// store's fuzz build compiles its parser without the platform library.
#pragma once

#include <string>
#include <string_view>

namespace platform {

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// The name in the form that compares equal exactly when EqualIgnoringCase
// does: a key for maps and sets of names.
inline std::string FoldCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

// Only A-Z fold: not the bytes beside them, nor the letters of other scripts.
static_assert(LowerAscii('A') == 'a' && LowerAscii('Z') == 'z' && LowerAscii('a') == 'a');
static_assert(LowerAscii('@') == '@' && LowerAscii('[') == '[');
static_assert(EqualIgnoringCase("HKEY_CURRENT_USER", "hkey_current_user"));
static_assert(!EqualIgnoringCase("\xC3\x84", "\xC3\xA4"));  // Ä and ä in UTF-8
static_assert(!EqualIgnoringCase("\xC4", "\xE4"));          // and in Latin-1
static_assert(!EqualIgnoringCase("Delay", "Delays"));

}  // namespace platform
