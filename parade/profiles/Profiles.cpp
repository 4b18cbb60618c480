#include "parade/profiles/Profiles.h"

#include <array>

namespace parade::profiles {

std::span<const CharacterProfile* const> AllProfiles() {
  static const std::array<const CharacterProfile*, 1> kAll{{
      &Torvane(),
  }};
  return kAll;
}

}  // namespace parade::profiles
