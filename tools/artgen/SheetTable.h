// The sheet geometry of a character as the generator draws it and as the
// artwork test checks it, read from the engine's profile of the character.
//
// Every character has a walking sheet (slot 0) and three to six sheets of
// special actions. A sheet holds `count` images of frameWidth × frameHeight,
// stored as one strip with four images to a row. The engine places image i of
// a slot with the slot's box (boxWidth × boxHeight) anchored at the
// bottom-right corner of the walker's 64 × 64 cell, shifted by the slot's draw
// offset at the step that shows it. Each image is drawn for the one offset the
// engine shows it at (the artwork test checks that every step showing it
// agrees), which lets the generator draw it in the walker's cell coordinates.
#pragma once

#include <string_view>
#include <vector>

#include "parade/Profile.h"

namespace artgen {

struct SlotGeometry {
  int frameWidth, frameHeight, boxWidth, boxHeight, count;
  std::vector<parade::Shift> offsets;  // the draw offset of each image

  // Offset of image i.
  int Dx(int i) const { return offsets[std::size_t(i)].dx; }
  int Dy(int i) const { return offsets[std::size_t(i)].dy; }
  // Top-left corner of the walker's cell in the frame of image i.
  int CellLeft(int i) const { return boxWidth - 64 - Dx(i); }
  int CellTop(int i) const { return boxHeight - 64 - Dy(i); }
};

struct CharacterSheets {
  std::string_view folder;  // below assets/
  std::vector<SlotGeometry> slots;
};

// The sheets of a profile, slot by slot. An image takes the draw offset of
// the first step that shows it; an image no step shows, the offset of the
// slot's first step.
CharacterSheets SheetsOf(const parade::CharacterProfile& profile);

// The sheets of every character, in the order of the character list.
std::vector<CharacterSheets> AllCharacterSheets();

}  // namespace artgen
