// The pictures a character saver draws with, decoded at start from the
// files built into the program.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "assets/Embedded.h"

#include "gfx/Bitmap.h"
#include "gfx/SpriteSheet.h"

namespace parade {

struct ParadeArt {
  gfx::Bitmap image1;                    // first background, 640 × 480
  gfx::Bitmap image2;                    // second background, 640 × 480
  gfx::Bitmap image3;                    // the shadow picture, 64 × 21: black ellipse on white
  std::vector<gfx::SpriteSheet> sheets;  // ImageList1, ImageList2, ... in sheet-slot order
};

struct CharacterProfile;

// Decodes a profile's pictures from the built-in files: "<assetDir>/Image1.png",
// "<assetDir>/Image2.png", "shared/Image3.png" and one "<assetDir>/<slot file>.png"
// per sheet slot. nullopt when a file is missing or does not decode to the
// size the profile needs.
std::optional<ParadeArt> LoadParadeArt(const CharacterProfile& profile,
                                       std::span<const assets::EmbeddedFile> files);

// The same decoding, one file at a time, for a platform with a single thread
// that keeps doing its own work (a page that stays responsive) between two:
//
//   ParadeArtDecoder decoder(profile, files);
//   while (decoder.Step()) { /* let the platform breathe */ }
//   std::optional<ParadeArt> art = decoder.Take();  // nullopt: a file missing or damaged
//
// The profile and the files must outlive the decoder.
class ParadeArtDecoder {
 public:
  ParadeArtDecoder(const CharacterProfile& profile, std::span<const assets::EmbeddedFile> files);

  // Decodes the next file; false once nothing is left to do (all decoded, or
  // one failed).
  bool Step();
  // The pictures, once Step() answered false; nullopt when a file failed.
  std::optional<ParadeArt> Take();

 private:
  const CharacterProfile& profile_;
  std::span<const assets::EmbeddedFile> files_;
  std::size_t next_ = 0;
  bool failed_ = false;
  ParadeArt art_;
};

}  // namespace parade
