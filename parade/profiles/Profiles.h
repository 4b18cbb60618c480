// The character profiles, one per character saver. Each deliverable binds
// exactly one of them; the list serves tests and tools that look at all.
//
// Adding a profile: one data file next to Torvane.cpp (its tables and a
// constexpr CharacterProfile with a static_assert on FirstViolation), its
// accessor declared below, and one entry in AllProfiles() (Profiles.cpp).
#pragma once

#include <span>

#include "parade/Profile.h"

namespace parade::profiles {

const CharacterProfile& Torvane();   // profile 1
const CharacterProfile& Esmerod();   // profile 2
const CharacterProfile& Pivelle();   // profile 3
const CharacterProfile& Nollis();    // profile 4
const CharacterProfile& Orlinde();   // profile 5
const CharacterProfile& Kestrow();   // profile 6
const CharacterProfile& Sallowe();   // profile 7
const CharacterProfile& Draymont();  // profile 8
const CharacterProfile& Wendrick();  // profile 9
const CharacterProfile& Gorvath();   // profile 10
const CharacterProfile& Lunetta();   // profile 11
const CharacterProfile& Carrowin();  // profile 12

// Every profile, in profile-number order.
std::span<const CharacterProfile* const> AllProfiles();

}  // namespace parade::profiles
