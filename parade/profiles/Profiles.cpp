/*
 * Gathers the addresses of the listed characters' profiles into one static table, which the
 * returned span views without owning it.
 */
#include "parade/profiles/Profiles.h"

#include <array>

namespace parade::profiles {

std::span<const CharacterProfile* const> AllProfiles() {
#define SAVER_PROFILE_ADDRESS(Name, folder, number, title) &Name(),
  static const std::array<const CharacterProfile*, SAVER_CHARACTER_COUNT> kAll{
      {SAVER_FOR_EACH_CHARACTER(SAVER_PROFILE_ADDRESS)}};
#undef SAVER_PROFILE_ADDRESS
  return kAll;
}

}  // namespace parade::profiles
