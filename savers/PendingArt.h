// A saver's built-in pictures, decoded on a worker thread once Start() is
// called (when the command line has asked for a saver window), so that
// decoding does not delay the first frame, and answering --help or --version
// decodes nothing.
//
//   PendingArt<parade::ParadeArt> art("torvane", [&](std::string&) {
//     return parade::LoadParadeArt(profile, files);
//   });
//   art.Start();                                      // the worker begins
//   ...
//   const parade::ParadeArt& ready = art.Get();      // waits for it once
//
// Get() without Start() decodes there and then, on the caller's thread.
//
// The art object has one address from the start, so a content can be built
// on it before the pictures are in; it must not read them before Get()
// returned, which makes the worker's writes visible to the caller. Start()
// and Get() are called from one thread.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace savers {

template <typename Art>
class PendingArt {
 public:
  // load: decodes the pictures; nullopt, with the reason in its argument,
  // when they are damaged. Runs on the worker thread after Start(), else in
  // Get().
  using Loader = std::function<std::optional<Art>(std::string& error)>;

  PendingArt(std::string_view program, Loader load) : program_(program), load_(std::move(load)) {}
  PendingArt(const PendingArt&) = delete;
  PendingArt& operator=(const PendingArt&) = delete;
  // Waits for the worker, whose result nobody may have asked for.
  ~PendingArt() {
    if (pending_.valid()) pending_.wait();
  }

  // Starts decoding on the worker thread. Only the first call, and none
  // after Get(), does anything.
  void Start() {
    if (state_ != State::NotStarted) return;
    try {
      pending_ = std::async(std::launch::async, [this] { return load_(error_); });
      state_ = State::Decoding;
    } catch (const std::system_error&) {
      // No thread to be had (a process limit, no memory for its stack):
      // Get() decodes on the calling thread.
    }
  }

  // The art, to hold on to; its pictures are there only after Get().
  const Art& Object() const { return art_; }

  // The decoded pictures: waits for the worker, or decodes now when Start()
  // was never called. Damaged built-in pictures cannot be shown: the program
  // says so and ends.
  const Art& Get() {
    if (state_ == State::Ready) return art_;
    std::optional<Art> decoded = state_ == State::Decoding ? pending_.get() : load_(error_);
    state_ = State::Ready;
    if (!decoded) {
      std::fprintf(stderr, "%s: the built-in pictures are damaged%s%s\n", program_.c_str(),
                   error_.empty() ? "" : ": ", error_.c_str());
      std::exit(1);
    }
    art_ = std::move(*decoded);
    return art_;
  }

 private:
  enum class State { NotStarted, Decoding, Ready };

  std::string program_;
  Loader load_;
  std::string error_;
  Art art_;
  State state_ = State::NotStarted;
  std::future<std::optional<Art>> pending_;
};

}  // namespace savers
