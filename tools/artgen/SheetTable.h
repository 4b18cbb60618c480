// The sheet geometry of the twelve characters, as the generator draws them
// and as the artwork test checks them.
//
// Every character has a walking sheet (slot 0) and three to six sheets of
// special actions. A sheet holds `count` images of frameWidth × frameHeight,
// stored as one strip with four images to a row. The engine places image i of
// a slot with the slot's box (boxWidth × boxHeight) anchored at the
// bottom-right corner of the walker's 64 × 64 cell, shifted by the slot's draw
// offset: (dx, dy) for images from `shiftFrom` on, (dx0, dy0) before. Each
// image here is shown at one offset only, which lets the generator draw it
// in the walker's cell coordinates.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace artgen {

struct SlotGeometry {
  int frameWidth, frameHeight, boxWidth, boxHeight, count;
  int dx0 = 0, dy0 = 0;  // offset of images before shiftFrom
  int shiftFrom = 0;     // first image drawn with (dx, dy)
  int dx = 0, dy = 0;

  // Offset of image i.
  constexpr int Dx(int i) const { return i >= shiftFrom ? dx : dx0; }
  constexpr int Dy(int i) const { return i >= shiftFrom ? dy : dy0; }
  // Top-left corner of the walker's cell in the frame of image i.
  constexpr int CellLeft(int i) const { return boxWidth - 64 - Dx(i); }
  constexpr int CellTop(int i) const { return boxHeight - 64 - Dy(i); }
};

// A plain slot: frame and box the same, no offset.
constexpr SlotGeometry Plain(int w, int h, int count) { return {w, h, w, h, count}; }
// A slot drawn with one constant offset.
constexpr SlotGeometry Shifted(int w, int h, int count, int dx, int dy) {
  return {w, h, w, h, count, dx, dy, 0, dx, dy};
}
// A slot whose offset changes from (dx0, dy0) to (dx, dy) at image `from`.
constexpr SlotGeometry ShiftedFrom(int w, int h, int count, int dx0, int dy0, int from, int dx, int dy) {
  return {w, h, w, h, count, dx0, dy0, from, dx, dy};
}

constexpr int kMaxSlots = 7;

struct CharacterSheets {
  std::string_view folder;  // below assets/
  int profile;
  int slotCount;
  std::array<SlotGeometry, kMaxSlots> slots;

  std::span<const SlotGeometry> Slots() const { return {slots.data(), std::size_t(slotCount)}; }
};

inline constexpr SlotGeometry kWalk12 = Plain(64, 64, 12);

inline constexpr std::array<CharacterSheets, 12> kCharacters{{
    {"torvane", 1, 6,
     {kWalk12, ShiftedFrom(96, 96, 8, 0, 8, 7, 32, 8), Plain(96, 72, 8),
      ShiftedFrom(104, 80, 6, 0, 0, 5, 32, 0), Plain(104, 72, 6), Plain(64, 64, 12)}},
    {"esmerod", 2, 6,
     {kWalk12, Plain(72, 64, 5), Plain(64, 64, 5), Plain(72, 64, 7), Shifted(72, 72, 9, 0, 8),
      Plain(80, 72, 12)}},
    {"pivelle", 3, 4, {kWalk12, Plain(64, 64, 10), Plain(64, 64, 5), Shifted(72, 88, 3, 8, 16)}},
    {"nollis", 4, 6,
     {kWalk12, Plain(72, 64, 5), Plain(64, 72, 5), Shifted(80, 72, 6, 0, 8), Plain(64, 64, 6),
      Plain(88, 72, 12)}},
    {"orlinde", 5, 7,
     {Plain(64, 64, 20), Plain(64, 64, 14), Plain(64, 64, 12), Plain(104, 88, 5), Plain(72, 72, 5),
      Plain(64, 80, 5), Plain(64, 80, 5)}},
    {"kestrow", 6, 5,
     {kWalk12, Plain(64, 64, 6), Plain(72, 72, 8), Shifted(88, 88, 4, 0, 16), Shifted(80, 80, 12, 0, 8)}},
    {"sallowe", 7, 6,
     {kWalk12, Plain(64, 64, 12), Plain(64, 64, 6), Plain(64, 64, 6), Plain(64, 64, 14),
      Plain(64, 64, 5)}},
    {"draymont", 8, 6,
     {kWalk12, Plain(96, 72, 7), Plain(88, 64, 9), Shifted(80, 72, 7, 8, 0), Shifted(72, 72, 7, 8, 0),
      Plain(64, 64, 12)}},
    {"wendrick", 9, 6,
     {kWalk12, Plain(104, 96, 5), Shifted(104, 96, 5, 40, 0), ShiftedFrom(104, 80, 7, 0, 0, 4, 40, 16),
      Shifted(104, 64, 4, 40, 0), Plain(64, 64, 10)}},
    {"gorvath", 10, 6,
     {kWalk12, Plain(80, 72, 5), Plain(80, 72, 5), Plain(128, 88, 8), {84, 72, 96, 72, 8},
      Plain(64, 64, 12)}},
    {"lunetta", 11, 6,
     {kWalk12, Plain(64, 64, 3), Plain(80, 64, 3), Plain(88, 72, 8), Plain(80, 64, 5), Plain(64, 64, 12)}},
    {"carrowin", 12, 5,
     {kWalk12, Plain(64, 64, 6), Plain(88, 73, 6), Plain(72, 64, 7), Plain(64, 64, 12)}},
}};

}  // namespace artgen
