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

const CharacterProfile& Torvane();  // profile 1

// Every profile, in profile-number order.
std::span<const CharacterProfile* const> AllProfiles();

}  // namespace parade::profiles
