#include "Characters.h"

namespace artgen {

const CharacterArt* const* AllCharacters() {
  static const CharacterArt* const kAll[12] = {&kTorvane, &kEsmerod, &kPivelle, &kNollis,
                                               &kOrlinde, &kKestrow, &kSallowe, &kDraymont,
                                               &kWendrick, &kGorvath, &kLunetta, &kCarrowin};
  return kAll;
}

}  // namespace artgen
