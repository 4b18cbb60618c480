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
  auto fail = [error](std::string_view file, std::string_view why) -> std::optional<SlideArt> {
    if (error) *error = std::string(file) + " " + std::string(why);
    return std::nullopt;
  };
  SlideArt art;
  for (std::size_t k = 0; k < kSlideFiles.size(); ++k) {
    const std::string_view name = kSlideFiles[k].file;
    const assets::EmbeddedFile* file = assets::Find(files, name);
    if (file == nullptr) return fail(name, "is missing");
    std::optional<gfx::Bitmap> picture = assets::DecodePicture(file->bytes);
    if (!picture) return fail(name, "does not decode");
    if (picture->GetSize() != gfx::Size{kSlideWidth, kSlideHeight})
      return fail(name, "is not 640 x 480");
    art.pictures[k] = std::move(*picture);
  }
  if (!AllBlack(art.pictures[kBlankSlide]))
    return fail(kSlideFiles[kBlankSlide].file, "is not all black");
  return art;
}

}  // namespace slideshow
