// The character profiles, one per character saver. Each deliverable binds
// exactly one of them; the list serves tests and tools that look at all.
//
// The characters are listed once, in parade/profiles/Characters.cmake; the
// build turns the list into SAVER_FOR_EACH_CHARACTER (CharacterList.h), from
// which this header declares one accessor per character and its identity.
// A profile file (Torvane.cpp) holds the character's tables only:
//
//   constexpr CharacterProfile kTorvane = Identified(identity::Torvane, {.sheets = ..., ...});
//   const CharacterProfile& Torvane() { return kTorvane; }
#pragma once

#include <span>
#include <string_view>

#include "parade/Profile.h"
#include "parade/profiles/CharacterList.h"

namespace parade::profiles {

#define SAVER_DECLARE_PROFILE(Name, folder, number, title) const CharacterProfile& Name();
SAVER_FOR_EACH_CHARACTER(SAVER_DECLARE_PROFILE)
#undef SAVER_DECLARE_PROFILE

// What the character list says of a character.
struct CharacterIdentity {
  int number;               // profile number
  std::string_view name;    // settings key and display name
  std::string_view folder;  // program name and picture folder
  std::string_view title;   // application title
};

namespace identity {
#define SAVER_DEFINE_IDENTITY(Name, folder, number, title) \
  inline constexpr CharacterIdentity Name{number, #Name, #folder, title};
SAVER_FOR_EACH_CHARACTER(SAVER_DEFINE_IDENTITY)
#undef SAVER_DEFINE_IDENTITY
}  // namespace identity

// A profile's tables with the number, names, title and folder of its
// character.
constexpr CharacterProfile Identified(const CharacterIdentity& id, CharacterProfile tables) {
  tables.number = id.number;
  tables.registryName = id.name;
  tables.displayName = id.name;
  tables.appTitle = id.title;
  tables.assetDir = id.folder;
  return tables;
}

// Every profile, in list order.
std::span<const CharacterProfile* const> AllProfiles();

}  // namespace parade::profiles
