// The characters' art, one file each, named after the character list
// (parade/profiles/Characters.cmake): the art file of a character Name,
// Name.cpp, defines artgen::Name() with its figure, its sheets' shots and its
// two backgrounds.
#pragma once

#include <span>

#include "Figure.h"
#include "parade/Profile.h"
#include "parade/profiles/CharacterList.h"

namespace artgen {

#define SAVER_DECLARE_ART(Name, folder, number, title) const CharacterArt& Name();
SAVER_FOR_EACH_CHARACTER(SAVER_DECLARE_ART)
#undef SAVER_DECLARE_ART

// A character of the list: the engine's profile and the generator's art.
struct Character {
  const parade::CharacterProfile* profile;
  const CharacterArt* art;
};

// Every character, in list order.
std::span<const Character> AllCharacters();

}  // namespace artgen
