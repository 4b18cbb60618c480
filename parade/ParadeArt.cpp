#include "parade/ParadeArt.h"

#include <string>

#include "assets/Decode.h"
#include "parade/Profile.h"

namespace parade {

namespace {

constexpr gfx::Size kBackgroundSize{640, 480};
constexpr gfx::Size kShadowSize{64, 21};
constexpr std::string_view kSharedDir = "shared";

std::string FileName(std::string_view dir, std::string_view stem) {
  std::string name(dir);
  name += '/';
  name += stem;
  name += ".png";
  return name;
}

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
  ParadeArt art;
  std::optional<gfx::Bitmap> image1 =
      LoadPicture(files, FileName(profile.assetDir, "Image1"), kBackgroundSize);
  std::optional<gfx::Bitmap> image2 =
      LoadPicture(files, FileName(profile.assetDir, "Image2"), kBackgroundSize);
  std::optional<gfx::Bitmap> image3 =
      LoadPicture(files, FileName(kSharedDir, "Image3"), kShadowSize);
  if (!image1 || !image2 || !image3) return std::nullopt;
  art.image1 = std::move(*image1);
  art.image2 = std::move(*image2);
  art.image3 = std::move(*image3);

  art.sheets.reserve(profile.sheets.size());
  for (const SheetSlot& slot : profile.sheets) {
    const assets::EmbeddedFile* file = assets::Find(files, FileName(profile.assetDir, slot.file));
    if (file == nullptr) return std::nullopt;
    std::optional<gfx::SpriteSheet> sheet =
        assets::DecodeSheet(file->bytes, slot.frameWidth, slot.frameHeight, slot.imageCount);
    if (!sheet) return std::nullopt;
    art.sheets.push_back(std::move(*sheet));
  }
  return art;
}

}  // namespace parade
