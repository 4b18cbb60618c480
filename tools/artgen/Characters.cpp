/*
 * Builds, on the first call, a table that pairs each listed character's engine profile with its
 * art; being static, it outlives the returned span.
 */
#include "Characters.h"

#include <array>

#include "parade/profiles/Profiles.h"

namespace artgen {

std::span<const Character> AllCharacters() {
#define SAVER_CHARACTER_ENTRY(Name, folder, number, title) \
  Character{&parade::profiles::Name(), &Name()},
  static const std::array<Character, SAVER_CHARACTER_COUNT> kAll{
      {SAVER_FOR_EACH_CHARACTER(SAVER_CHARACTER_ENTRY)}};
#undef SAVER_CHARACTER_ENTRY
  return kAll;
}

}  // namespace artgen
