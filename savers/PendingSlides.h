// The slide show's built-in pictures, each decoded only when the show is
// about to draw it and dropped once no show draws it any more, so that a few
// of the sixteen are held at a time rather than all of them. Once Start() is
// called (when the command line has asked for a saver window), a picture the
// show announces (Expect) is decoded on a worker thread while the show goes
// on; before that, or for one not announced, Acquire decodes it there and
// then.
//
//   PendingSlides slides("slideshow", files);
//   slides.Start();
//   slideshow::SlideShowContent content(slides, env);   // any number of them
//
// Acquire, Expect and Release are called from one thread (the window's).
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "assets/Embedded.h"
#include "gfx/Bitmap.h"
#include "slideshow/SlideArt.h"

namespace savers {

class PendingSlides final : public slideshow::SlidePictures {
 public:
  // The files must outlive the object.
  PendingSlides(std::string_view program, std::span<const assets::EmbeddedFile> files)
      : program_(program), files_(files) {}
  PendingSlides(const PendingSlides&) = delete;
  PendingSlides& operator=(const PendingSlides&) = delete;
  // Waits for the workers, whose pictures nobody may have asked for.
  ~PendingSlides() override {
    for (Entry& entry : entries_) {
      if (entry.pending.valid()) entry.pending.wait();
    }
  }

  // From now on announced pictures are decoded ahead on a worker thread.
  void Start() { started_ = true; }

  void Expect(int k) override {
    if (!started_ || !Valid(k)) return;
    Entry& entry = entries_[std::size_t(k)];
    if (entry.picture || entry.pending.valid()) return;
    try {
      entry.pending = std::async(std::launch::async, [files = files_, k, &error = entry.error] {
        return slideshow::DecodeSlide(files, k, &error);
      });
    } catch (const std::system_error&) {
      // No thread to be had: Acquire decodes it on the calling thread.
    }
  }

  // Damaged built-in pictures cannot be shown: the program says so and ends.
  const gfx::Bitmap* Acquire(int k) override {
    if (!Valid(k)) return nullptr;
    Entry& entry = entries_[std::size_t(k)];
    if (!entry.picture) {
      entry.picture = entry.pending.valid() ? entry.pending.get()
                                            : slideshow::DecodeSlide(files_, k, &entry.error);
      if (!entry.picture) {
        std::fprintf(stderr, "%s: the built-in pictures are damaged: %s\n", program_.c_str(),
                     entry.error.c_str());
        std::exit(1);
      }
    }
    ++entry.users;
    return &*entry.picture;
  }

  void Release(int k) override {
    if (!Valid(k)) return;
    Entry& entry = entries_[std::size_t(k)];
    if (entry.users > 0 && --entry.users == 0) entry.picture.reset();
  }

  // How many pictures are decoded and held (not counting those on a worker).
  int Held() const {
    int held = 0;
    for (const Entry& entry : entries_) held += entry.picture ? 1 : 0;
    return held;
  }

 private:
  struct Entry {
    std::optional<gfx::Bitmap> picture;
    int users = 0;  // Acquires without their Release
    std::future<std::optional<gfx::Bitmap>> pending;
    std::string error;  // why the decoding failed; written by the worker before it ends
  };

  static bool Valid(int k) { return k >= 0 && k < slideshow::kSlideTableSize; }

  std::string program_;
  std::span<const assets::EmbeddedFile> files_;
  bool started_ = false;
  std::array<Entry, slideshow::kSlideTableSize> entries_;
};

}  // namespace savers
