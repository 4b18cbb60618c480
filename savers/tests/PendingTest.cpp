// The pictures of the saver programs: decoded on a worker once started, on
// first use otherwise, each exactly once; the slide show's slides held only
// while some show draws them.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "assets/tests/PngWriter.h"
#include "savers/PendingArt.h"
#include "savers/PendingSlides.h"
#include "slideshow/SlideShow.h"
#include "slideshow/tests/Harness.h"

namespace savers {
namespace {

// ---- PendingArt ---------------------------------------------------------------

struct Loads {
  // Atomic because the loader may count on the worker while the test thread reads.
  std::atomic<int> count = 0;
  // A plain field: the test reads it only after Get has returned, when the load is over.
  std::thread::id thread;
};

// The loader keeps a reference to loads, so loads must outlive the PendingArt that holds it;
// result is captured by value. Passing std::nullopt makes the load fail with a fixed reason.
PendingArt<int>::Loader CountingLoader(Loads& loads, std::optional<int> result = 42) {
  return [&loads, result](std::string& error) {
    loads.thread = std::this_thread::get_id();
    ++loads.count;
    if (!result) error = "Image2.png does not decode";
    return result;
  };
}

TEST(PendingArt, DecodesOnceOnAWorkerWhenStartedElseInGet) {
  for (const bool start : {false, true}) {
    SCOPED_TRACE(start ? "started" : "never started");
    Loads loads;
    PendingArt<int> art("torvane", CountingLoader(loads));
    EXPECT_EQ(loads.count, 0) << "nothing is decoded before it is asked for";
    if (start) {
      art.Start();
      // The second Start must not launch a second decode; the count of 1 below would show it.
      art.Start();
    }
    EXPECT_EQ(art.Get(), 42);
    EXPECT_EQ(art.Get(), 42);
    // Compares addresses: Get must hand out the very object that Object names, not a copy.
    EXPECT_EQ(&art.Get(), &art.Object());
    EXPECT_EQ(loads.count, 1);
    // With start false the ids must be equal, so Get decoded on the calling thread; with start
    // true they must differ, so a worker did it.
    EXPECT_EQ(loads.thread == std::this_thread::get_id(), !start);
    art.Start();  // after Get: nothing left to do
    EXPECT_EQ(loads.count, 1);
  }
}

TEST(PendingArtDeathTest, DamagedPicturesEndTheProgramWithTheReason) {
  for (const bool start : {false, true}) {
    // The block runs in a child process, so the exit with code 1 does not end the test run. The
    // last argument is a pattern matched against what the child wrote to standard error.
    EXPECT_EXIT(
        {
          Loads loads;
          PendingArt<int> art("torvane", CountingLoader(loads, std::nullopt));
          if (start) art.Start();
          art.Get();
        },
        ::testing::ExitedWithCode(1),
        "torvane: the built-in pictures are damaged: Image2.png does not decode");
  }
}

// ---- PendingSlides --------------------------------------------------------------

// Slide k is grey 10k + 5 all over; BlankSlide black.
struct Files {
  // Both vectors share one index: table[k] pairs the name in kSlideFiles[k] with the PNG in
  // bytes[k].
  std::vector<std::vector<std::uint8_t>> bytes;
  std::vector<assets::EmbeddedFile> table;

  Files() {
    for (int k = 0; k < slideshow::kSlideTableSize; ++k) {
      // Each slide gets its own shade, so a mixed-up index shows in a single pixel: slide 3 is 10
      // * 3 + 5 = 35.
      const auto grey = std::uint8_t(k == slideshow::kBlankSlide ? 0 : 10 * k + 5);
      bytes.push_back(assets::test::MakePng(640, 480, assets::test::kGrey,
                                            std::vector<std::uint8_t>(640 * 480, grey)));
    }
    for (std::size_t k = 0; k < bytes.size(); ++k)
      table.push_back({slideshow::kSlideFiles[k].file, bytes[k]});
  }
};

// The shade Files gives slide k; it does not hold for kBlankSlide, which is 0 there.
gfx::ColorRef Grey(int k) {
  const auto g = std::uint8_t(10 * k + 5);
  return gfx::ColorRef::FromRgb(g, g, g);
}

TEST(PendingSlides, HoldsAPictureWhileAnyUserHoldsIt) {
  for (const bool start : {false, true}) {
    SCOPED_TRACE(start ? "started" : "never started");
    Files files;
    PendingSlides slides("slideshow", files.table);
    if (start) slides.Start();
    slides.Expect(3);
    const gfx::Bitmap* first = slides.Acquire(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSize(), (gfx::Size{640, 480}));
    // The last pixel of a 640 x 480 picture, so the decode must have reached its end.
    EXPECT_EQ(first->GetPixel(639, 479), Grey(3));
    EXPECT_EQ(slides.Acquire(3), first) << "a second user shares the picture";
    // Held counts pictures, not users: two Acquires of slide 3 make 1, and it drops to 0 only with
    // the second Release.
    EXPECT_EQ(slides.Held(), 1);
    slides.Release(3);
    EXPECT_EQ(slides.Held(), 1);
    slides.Release(3);
    EXPECT_EQ(slides.Held(), 0);
    slides.Release(3);  // one release too many changes nothing
    // The surplus Release must not leave a count below zero, or this Acquire would not bring the
    // picture back.
    EXPECT_EQ(slides.Acquire(3)->GetPixel(0, 0), Grey(3));
    // The two indices just outside the table, -1 and kSlideTableSize, give null instead of ending
    // the program.
    EXPECT_EQ(slides.Acquire(-1), nullptr);
    EXPECT_EQ(slides.Acquire(slideshow::kSlideTableSize), nullptr);
  }
}

TEST(PendingSlides, DecodesNothingAheadUntilStarted) {
  Files files;
  PendingSlides slides("slideshow", files.table);
  slides.Expect(5);
  slides.Expect(slideshow::kBlankSlide);
  // Start was not called, so the two Expect calls leave nothing held; the Acquire below still has
  // to deliver its picture.
  EXPECT_EQ(slides.Held(), 0);
  EXPECT_EQ(slides.Acquire(slideshow::kBlankSlide)->GetPixel(5, 5), gfx::ColorRef());
}

// Acquires slide 8 (entry 7) from files where it is cut short.
void AcquireDamaged(bool start) {
  Files files;
  files.bytes[7].resize(files.bytes[7].size() / 2);
  // The entry is set again after the cut so that it describes the shortened bytes. Entry 7 is
  // Slide08.png because the table counts from 0.
  files.table[7].bytes = files.bytes[7];
  PendingSlides slides("slideshow", files.table);
  if (start) slides.Start();
  slides.Expect(7);
  slides.Acquire(7);
}

TEST(PendingSlidesDeathTest, ADamagedSlideEndsTheProgramNamingIt) {
  for (const bool start : {false, true}) {
    EXPECT_EXIT(
        AcquireDamaged(start), ::testing::ExitedWithCode(1),
        "slideshow: the built-in pictures are damaged: slideshow/Slide08.png does not decode");
  }
}

// Two shows sharing the slides, as the monitors of one window do, draw what
// they draw on all the slides decoded beforehand, and give every slide back.
TEST(PendingSlides, SharedByTwoShowsDrawsTheSameFrames) {
  Files files;
  // The reference: the same files all decoded beforehand, for the shows that do not share.
  const std::optional<slideshow::SlideArt> art = slideshow::LoadSlideArt(files.table);
  ASSERT_TRUE(art);
  PendingSlides slides("slideshow", files.table);
  slides.Start();
  {
    struct Monitor {
      slideshow::testing::FakeServices services{{700, 500}};
      shell::Random random;
      shell::RunningFlag running;
      shell::PreviewHost preview;
      shell::ContentEnv Env() { return {services, random, running, preview}; }
    };
    // Each Monitor is allocated on its own, so its address stays put while the vector grows. The
    // shows are declared later and therefore destroyed first, while the monitors behind their Env
    // still exist.
    std::vector<std::unique_ptr<Monitor>> monitors;
    std::vector<std::unique_ptr<slideshow::SlideShowContent>> shows;
    for (int m = 0; m < 4; ++m) {
      monitors.push_back(std::make_unique<Monitor>());
      // Shows 0 and 2 get seed 1, shows 1 and 3 get seed 2. Each sharing show thus has a twin on
      // the decoded art that makes the same random choices.
      monitors.back()->random.Seed(std::uint32_t(1 + m % 2));
      Monitor& monitor = *monitors.back();
      if (m < 2) {
        shows.push_back(std::make_unique<slideshow::SlideShowContent>(slides, monitor.Env()));
      } else {
        shows.push_back(std::make_unique<slideshow::SlideShowContent>(*art, monitor.Env()));
      }
      shows.back()->SetSettings({.Delay = 0});
      shows.back()->BuildScene();
    }
    for (int call = 0; call < 3000; ++call) {
      for (std::size_t m = 0; m < shows.size(); ++m) {
        // All four clocks advance by the same 7 per call, so time cannot make twins differ.
        monitors[m]->services.now += 7;
        shows[m]->RenderFrame();
      }
      // Checked on each call, for both sharing shows together; pictures that were never given back
      // would pile up past 6.
      ASSERT_LE(slides.Held(), 6);
      // Frames are compared at calls 0, 100 and so on up to 2900, 30 times in all.
      if (call % 100 == 0) {
        ASSERT_EQ(monitors[0]->services.shown, monitors[2]->services.shown) << call;
        ASSERT_EQ(monitors[1]->services.shown, monitors[3]->services.shown) << call;
      }
    }
    EXPECT_GT(shows[0]->State().DrawSlide + shows[1]->State().DrawSlide, 0);
  }
  // Stands after the block because the shows must be destroyed before their slides can all have
  // been given back.
  EXPECT_EQ(slides.Held(), 0);
}

}  // namespace
}  // namespace savers
