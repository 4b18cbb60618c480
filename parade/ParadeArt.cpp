/*
 * Turns the built-in picture files of one profile into a ParadeArt, one file for each successful
 * Step. The cursor next_ walks a fixed order, and failed_ ends the walk for good at the first file
 * that cannot be used. Take hands the pictures over only after the whole walk has succeeded;
 * LoadParadeArt is that walk run to its end in one call.
 */
#include "parade/ParadeArt.h"

#include <string>

#include "assets/Decode.h"
#include "parade/Profile.h"

namespace parade {

namespace {

constexpr gfx::Size kBackgroundSize{640, 480};
constexpr gfx::Size kShadowSize{64, 21};
constexpr std::string_view kSharedDir = "shared";
// The pictures decoded before the sheets: two backgrounds and the shadow.
constexpr std::size_t kPictures = 3;

std::string FileName(std::string_view dir, std::string_view stem) {
  std::string name(dir);
  name += '/';
  name += stem;
  name += ".png";
  return name;
}

// An absent file, a failed decode and a picture of another size all give nullopt, so Step has a
// single failure to handle.
std::optional<gfx::Bitmap> LoadPicture(std::span<const assets::EmbeddedFile> files,
                                       const std::string& name, gfx::Size size) {
  const assets::EmbeddedFile* file = assets::Find(files, name);
  if (file == nullptr) return std::nullopt;
  std::optional<gfx::Bitmap> picture = assets::DecodePicture(file->bytes);
  if (!picture || picture->GetSize() != size) return std::nullopt;
  return picture;
}

}  // namespace

std::optional<ParadeArt> LoadParadeArt(const CharacterProfile& profile,
                                       std::span<const assets::EmbeddedFile> files) {
  ParadeArtDecoder decoder(profile, files);
  while (decoder.Step()) {
  }
  return decoder.Take();
}

ParadeArtDecoder::ParadeArtDecoder(const CharacterProfile& profile,
                                   std::span<const assets::EmbeddedFile> files)
    : profile_(profile), files_(files) {
  art_.sheets.reserve(profile.sheets.size());
}

// The files in their order: the two backgrounds, the shadow, then one sheet
// per slot.
bool ParadeArtDecoder::Step() {
  // With 6 sheets the walk has 9 files: k 0 to 2 are the pictures, k 3 to 8 the sheets of slots 0
  // to 5.
  if (failed_ || next_ >= kPictures + profile_.sheets.size()) return false;
  // The cursor moves before the decode, so after a failure on the last file it already equals the
  // total; that is why Take tests failed_ too.
  const std::size_t k = next_++;
  if (k < kPictures) {
    const bool shadow = k == 2;
    std::optional<gfx::Bitmap> picture =
        LoadPicture(files_,
                    shadow ? FileName(kSharedDir, "Image3")
                           : FileName(profile_.assetDir, k == 0 ? "Image1" : "Image2"),
                    shadow ? kShadowSize : kBackgroundSize);
    if (!picture) {
      failed_ = true;
      return false;
    }
    (k == 0 ? art_.image1 : k == 1 ? art_.image2 : art_.image3) = std::move(*picture);
    return true;
  }
  const SheetSlot& slot = profile_.sheets[k - kPictures];
  const assets::EmbeddedFile* file = assets::Find(files_, FileName(profile_.assetDir, slot.file));
  std::optional<gfx::SpriteSheet> sheet =
      file == nullptr
          ? std::nullopt
          : assets::DecodeSheet(file->bytes, slot.frameWidth, slot.frameHeight, slot.imageCount);
  if (!sheet) {
    failed_ = true;
    return false;
  }
  // Sheets arrive in slot order, so this one lands at index k - kPictures, its slot number.
  art_.sheets.push_back(std::move(*sheet));
  return true;
}

std::optional<ParadeArt> ParadeArtDecoder::Take() {
  if (failed_ || next_ < kPictures + profile_.sheets.size()) return std::nullopt;
  return std::move(art_);
}

}  // namespace parade
