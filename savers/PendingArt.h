// A saver's built-in pictures, decoded on a worker thread while the program
// starts its window, so that decoding does not delay the first frame.
//
//   PendingArt<slideshow::SlideArt> art("slideshow", [files](std::string& error) {
//     return slideshow::LoadSlideArt(files, &error);
//   });
//   ...
//   const slideshow::SlideArt& ready = art.Get();   // waits for the decoding once
//
// The art object has one address from the start, so a content can be built
// on it before the pictures are in; it must not read them before Get()
// returned, which makes the worker's writes visible to the caller.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>

namespace savers {

template <typename Art>
class PendingArt {
 public:
  // load: decodes the pictures; nullopt, with the reason in its argument,
  // when they are damaged. Runs on a worker thread.
  using Loader = std::function<std::optional<Art>(std::string& error)>;

  PendingArt(std::string_view program, Loader load)
      : program_(program),
        pending_(std::async(std::launch::async, [this, load] { return load(error_); })) {}
  PendingArt(const PendingArt&) = delete;
  PendingArt& operator=(const PendingArt&) = delete;
  // Waits for the worker, whose result nobody may have asked for.
  ~PendingArt() {
    if (pending_.valid()) pending_.wait();
  }

  // The art, to hold on to; its pictures are there only after Get().
  const Art& Object() const { return art_; }

  // Waits until the pictures are decoded. Damaged built-in pictures cannot
  // be shown: the program says so and ends.
  const Art& Get() {
    if (pending_.valid()) {
      std::optional<Art> decoded = pending_.get();
      if (!decoded) {
        std::fprintf(stderr, "%s: the built-in pictures are damaged%s%s\n", program_.c_str(),
                     error_.empty() ? "" : ": ", error_.c_str());
        std::exit(1);
      }
      art_ = std::move(*decoded);
    }
    return art_;
  }

 private:
  std::string program_;
  std::string error_;
  Art art_;
  std::future<std::optional<Art>> pending_;
};

}  // namespace savers
