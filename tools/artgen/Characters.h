// The twelve characters, one file each, in profile order.
#pragma once

#include "Figure.h"

namespace artgen {

extern const CharacterArt kTorvane;   // 1: a round blue bird with a curly crest
extern const CharacterArt kEsmerod;   // 2: a fox
extern const CharacterArt kPivelle;   // 3: a snowman
extern const CharacterArt kNollis;    // 4: a little robot
extern const CharacterArt kOrlinde;   // 5: a cat
extern const CharacterArt kKestrow;   // 6: a mole
extern const CharacterArt kSallowe;   // 7: a frog
extern const CharacterArt kDraymont;  // 8: a knight
extern const CharacterArt kWendrick;  // 9: a ghost
extern const CharacterArt kGorvath;   // 10: a turtle
extern const CharacterArt kLunetta;   // 11: a bear in a nightcap
extern const CharacterArt kCarrowin;  // 12: an octopus

// In profile order, 1 to 12.
const CharacterArt* const* AllCharacters();

}  // namespace artgen
