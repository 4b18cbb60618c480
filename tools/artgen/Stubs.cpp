/*
 * Gives eight characters the same simple art: one grey blob that ignores the pose, the common walk
 * for slot 0, and a default-constructed Shot for any other slot.
 */
#include "Characters.h"
namespace artgen {
namespace {
void D(cairo_t* cr, const Pose&) { Blob(cr, 0, -18, 14, 16, Hex(0xcccccc)); }
Shot P(int slot, int i, const SlotGeometry& g) { return slot == 0 ? WalkShot(i, g) : Shot{}; }
}
const CharacterArt kOrlinde{"orlinde", 18, D, P};
const CharacterArt kKestrow{"kestrow", 18, D, P};
const CharacterArt kSallowe{"sallowe", 18, D, P};
const CharacterArt kDraymont{"draymont", 18, D, P};
const CharacterArt kWendrick{"wendrick", 18, D, P};
const CharacterArt kGorvath{"gorvath", 18, D, P};
const CharacterArt kLunetta{"lunetta", 18, D, P};
const CharacterArt kCarrowin{"carrowin", 18, D, P};
}
