/*
 * Turns the embedded files into size-checked bitmaps in kSlideFiles order. LoadSlideArt runs a
 * SlideArtDecoder to its end, each Step handing one index to DecodeSlide. The first failure fills
 * error_, which stops further steps and makes Take return nullopt.
 */
#include "slideshow/SlideArt.h"

#include <string>

#include "assets/Decode.h"

namespace slideshow {

namespace {

bool AllBlack(const gfx::Bitmap& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint32_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      // The mask ignores the top byte, so 0xFF000000 counts as black.
      if ((row[x] & 0xFFFFFFu) != 0) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<SlideArt> LoadSlideArt(std::span<const assets::EmbeddedFile> files,
                                     std::string* error) {
  SlideArtDecoder decoder(files);
  while (decoder.Step()) {
  }
  return decoder.Take(error);
}

std::optional<gfx::Bitmap> DecodeSlide(std::span<const assets::EmbeddedFile> files, int k,
                                       std::string* error) {
  const auto fail = [error](std::string_view file, std::string_view why) {
    if (error) *error = std::string(file) + " " + std::string(why);
    return std::nullopt;
  };
  if (k < 0 || k >= kSlideTableSize) return fail("slide " + std::to_string(k), "does not exist");
  const std::string_view name = kSlideFiles[std::size_t(k)].file;
  const assets::EmbeddedFile* file = assets::Find(files, name);
  if (file == nullptr) return fail(name, "is missing");
  std::optional<gfx::Bitmap> picture = assets::DecodePicture(file->bytes);
  if (!picture) return fail(name, "does not decode");
  if (picture->GetSize() != gfx::Size{kSlideWidth, kSlideHeight})
    return fail(name, "is not 640 x 480");
  if (k == kBlankSlide && !AllBlack(*picture)) return fail(name, "is not all black");
  return picture;
}

bool SlideArtDecoder::Step() {
  if (!error_.empty() || next_ >= kSlideFiles.size()) return false;
  const std::size_t k = next_++;
  std::optional<gfx::Bitmap> picture = DecodeSlide(files_, int(k), &error_);
  // DecodeSlide's failure texts are never empty, so error_ alone marks the failure.
  if (!picture) return false;
  art_.pictures[k] = std::move(*picture);
  // The last picture already answers false: after index 15, next_ is 16.
  return next_ < kSlideFiles.size();
}

std::optional<SlideArt> SlideArtDecoder::Take(std::string* error) {
  // Taking too early is final: error_ stays set, so later Steps decode nothing.
  if (error_.empty() && next_ < kSlideFiles.size()) error_ = "the pictures are not decoded yet";
  if (!error_.empty()) {
    if (error) *error = error_;
    return std::nullopt;
  }
  // Moves the pictures out, so a decoder yields them only once.
  return std::move(art_);
}

}  // namespace slideshow
