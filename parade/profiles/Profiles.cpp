#include "parade/profiles/Profiles.h"

#include <array>

namespace parade::profiles {

std::span<const CharacterProfile* const> AllProfiles() {
  static const std::array<const CharacterProfile*, 12> kAll{{
      &Torvane(),
      &Esmerod(),
      &Pivelle(),
      &Nollis(),
      &Orlinde(),
      &Kestrow(),
      &Sallowe(),
      &Draymont(),
      &Wendrick(),
      &Gorvath(),
      &Lunetta(),
      &Carrowin(),
  }};
  return kAll;
}

}  // namespace parade::profiles
