// The slide show's pictures, decoded at start from the files built into the
// program: the fifteen slides and BlankSlide, each 640 × 480.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assets/Embedded.h"
#include "gfx/Bitmap.h"
#include "slideshow/Scene.h"

namespace slideshow {

// One SlideTable entry: the built-in file it is decoded from and the picture
// component that holds it in the saver window.
struct SlideFile {
  std::string_view file;       // path below assets/
  std::string_view component;  // "Image1" .. "Image16"
};

inline constexpr std::array<SlideFile, kSlideTableSize> kSlideFiles{{
    {.file = "slideshow/Slide01.png", .component = "Image1"},
    {.file = "slideshow/Slide02.png", .component = "Image2"},
    {.file = "slideshow/Slide03.png", .component = "Image3"},
    {.file = "slideshow/Slide04.png", .component = "Image4"},
    {.file = "slideshow/Slide05.png", .component = "Image5"},
    {.file = "slideshow/Slide06.png", .component = "Image6"},
    {.file = "slideshow/Slide07.png", .component = "Image7"},
    {.file = "slideshow/Slide08.png", .component = "Image8"},
    {.file = "slideshow/Slide09.png", .component = "Image9"},
    {.file = "slideshow/Slide10.png", .component = "Image10"},
    {.file = "slideshow/Slide11.png", .component = "Image11"},
    {.file = "slideshow/Slide12.png", .component = "Image12"},
    {.file = "slideshow/Slide13.png", .component = "Image13"},
    {.file = "slideshow/Slide14.png", .component = "Image14"},
    {.file = "slideshow/Slide15.png", .component = "Image15"},
    {.file = "slideshow/BlankSlide.png", .component = "Image16"},
}};

struct SlideArt {
  // SlideTable order: the slides, then BlankSlide.
  std::array<gfx::Bitmap, kSlideTableSize> pictures;
};

// Decodes SlideTable entry k (0 .. kSlideTableSize − 1) from its built-in
// file. nullopt, with the reason in *error when given, when the file is
// missing, does not decode to 640 × 480, or is BlankSlide and not wholly black.
std::optional<gfx::Bitmap> DecodeSlide(std::span<const assets::EmbeddedFile> files, int k,
                                       std::string* error = nullptr);

// Where a slide show takes its pictures from: all decoded beforehand
// (DecodedSlides), or each decoded when the show is about to need it and
// dropped once it has gone from the screen, so that only a few are ever held.
// The show acquires an entry right before it draws from it, tells ahead of
// time which one it will draw next, and releases an entry it will not draw
// again before acquiring it anew. Several shows (one per monitor) may share a
// source: an entry is then held until every Acquire has had its Release.
class SlidePictures {
 public:
  virtual ~SlidePictures() = default;
  // SlideTable entry k, to draw now; it stays valid until Release(k). Null
  // when there is no such picture (nothing is then drawn from it).
  virtual const gfx::Bitmap* Acquire(int k) = 0;
  // Entry k will be acquired soon: a source may get it ready meanwhile.
  virtual void Expect(int /*k*/) {}
  // Entry k is not drawn from until it is acquired again.
  virtual void Release(int /*k*/) {}
};

// The pictures of a SlideArt, all decoded; the art must outlive it.
class DecodedSlides final : public SlidePictures {
 public:
  explicit DecodedSlides(const SlideArt& art) : art_(art) {}
  const gfx::Bitmap* Acquire(int k) override {
    return k >= 0 && k < kSlideTableSize ? &art_.pictures[std::size_t(k)] : nullptr;
  }

 private:
  const SlideArt& art_;
};

// Decodes the sixteen pictures. nullopt, with the reason in *error when given,
// when a file is missing, does not decode to 640 × 480, or BlankSlide is not
// wholly black (the band hides would then leave the slide showing).
std::optional<SlideArt> LoadSlideArt(std::span<const assets::EmbeddedFile> files,
                                     std::string* error = nullptr);

// The same decoding, one picture at a time, for a platform with a single
// thread that keeps doing its own work between two:
//
//   SlideArtDecoder decoder(files);
//   while (decoder.Step()) { /* let the platform breathe */ }
//   std::optional<SlideArt> art = decoder.Take(&error);
//
// The files must outlive the decoder.
class SlideArtDecoder {
 public:
  explicit SlideArtDecoder(std::span<const assets::EmbeddedFile> files) : files_(files) {}

  // Decodes the next picture; false once nothing is left to do.
  bool Step();
  // The pictures, once Step() answered false; nullopt, with the reason in
  // *error when given, when one failed.
  std::optional<SlideArt> Take(std::string* error = nullptr);

 private:
  std::span<const assets::EmbeddedFile> files_;
  std::size_t next_ = 0;
  std::string error_;  // set when a picture failed
  SlideArt art_;
};

}  // namespace slideshow
