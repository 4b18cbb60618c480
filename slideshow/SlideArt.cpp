#include "slideshow/SlideArt.h"

#include "assets/Decode.h"

namespace slideshow {

namespace {

bool AllBlack(const gfx::Bitmap& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint32_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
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

bool SlideArtDecoder::Fail(std::string_view file, std::string_view why) {
  error_ = std::string(file) + " " + std::string(why);
  return false;
}

bool SlideArtDecoder::Step() {
  if (!error_.empty() || next_ >= kSlideFiles.size()) return false;
  const std::size_t k = next_++;
  const std::string_view name = kSlideFiles[k].file;
  const assets::EmbeddedFile* file = assets::Find(files_, name);
  if (file == nullptr) return Fail(name, "is missing");
  std::optional<gfx::Bitmap> picture = assets::DecodePicture(file->bytes);
  if (!picture) return Fail(name, "does not decode");
  if (picture->GetSize() != gfx::Size{kSlideWidth, kSlideHeight})
    return Fail(name, "is not 640 x 480");
  art_.pictures[k] = std::move(*picture);
  if (k == kBlankSlide && !AllBlack(art_.pictures[k]))
    return Fail(kSlideFiles[kBlankSlide].file, "is not all black");
  return next_ < kSlideFiles.size();
}

std::optional<SlideArt> SlideArtDecoder::Take(std::string* error) {
  if (error_.empty() && next_ < kSlideFiles.size()) error_ = "the pictures are not decoded yet";
  if (!error_.empty()) {
    if (error) *error = error_;
    return std::nullopt;
  }
  return std::move(art_);
}

}  // namespace slideshow
