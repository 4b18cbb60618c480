/*
 * Runs savers against the fake page, first as simulated runs whose final checksum is compared with
 * the capture tool's, then live with the test playing the page's part. A saver must be handed its
 * files and decoded until Decode stops answering More before Start can succeed. From then on the
 * test moves page.now by hand, calls Timer or LoopStep, and reads the effects from what the page
 * recorded. Full screen passes from the timer to the page's loop, while a preview stays on the
 * timer.
 */
#include "backends/web/WebSaver.h"

#include <gtest/gtest.h>

#include <memory>

#include "FakePage.h"
#include "assets/CharacterFiles.h"
#include "assets_slideshow.h"
#include "backends/web/SimulatedRun.h"
#include "backends/web/WebStore.h"
#include "tools/capture/Capture.h"

namespace web {
namespace {

// A saver instance with its pictures handed over and decoded, as a page does.
std::unique_ptr<WebSaver> Decoded(std::string_view name, test::FakePage& page,
                                  platform::Registry& store) {
  const SaverEntry* entry = FindSaver(name);
  EXPECT_NE(entry, nullptr);
  auto saver = std::make_unique<WebSaver>(1, *entry, page, store);
  // The slide show's pictures come from a set of their own; the other savers find theirs by name.
  const auto files = name == "slideshow" ? assets::slideshow::Files()
                                         : assets::CharacterFilesOf(name);
  for (const std::string& path : entry->files) {
    const assets::EmbeddedFile* file = assets::Find(files, path);
    EXPECT_NE(file, nullptr) << path;
    if (file) saver->AddFile(path, {file->bytes.begin(), file->bytes.end()});
  }
  // Counts only the calls that answered More, so 3 steps mean at least four calls, the last one
  // answering Done.
  int steps = 0;
  Decoding d;
  while ((d = saver->Decode()) == Decoding::More) ++steps;
  EXPECT_EQ(d, Decoding::Done);
  EXPECT_GE(steps, 3) << "the pictures decode one at a time";
  return saver;
}

// Steps the capture tool to the requested call number and returns the checksum of its back buffer.
// A run that cannot be created is recorded as a failure and gives 0, so the null pointer is not
// followed.
std::uint32_t CaptureCrc(const capture::Options& options) {
  capture::Failure failure;
  auto run = capture::Capture::Create(options, failure);
  EXPECT_NE(run, nullptr) << failure.message;
  if (!run) return 0;
  run->Start();
  while (run->CallNumber() < options.calls) run->Step();
  return run->BackBufferCrc();
}

TEST(WebSaver, ASimulatedRunDrawsWhatTheCaptureToolDraws) {
  struct Case {
    std::string_view name;
    RunPlan plan;
  };
  // The second case starts its clock at 4294967000, 296 short of 2^32, so that the tick count
  // wraps to zero during the run.
  const Case cases[] = {
      {"torvane", {.seed = 7, .tickMs = 3, .calls = 400, .screen = {320, 240}, .settings = {}}},
      {"esmerod",
       {.seed = 9, .startTick = 4294967000u, .tickMs = 5, .calls = 300, .screen = {200, 150},
        .settings = {{"Member", 20}, {"Speed", 4}, {"SolidMode", 0}, {"Color", 0x123456}}}},
      {"slideshow", {.seed = 3, .tickMs = 25, .calls = 400, .screen = {700, 500},
                     .settings = {{"Delay", 1}}}},
  };
  for (const Case& c : cases) {
    test::FakePage page;
    WebStore store(page);
    const auto saver = Decoded(c.name, page, store);
    // The plan is copied field by field, so both sides start from the same seed, clock, screen and
    // settings; a field left out here would make the checksums differ for no fault of the saver.
    capture::Options options;
    options.name = std::string(c.name);
    options.screen = c.plan.screen;
    options.seed = c.plan.seed;
    options.startTick = c.plan.startTick;
    options.tickMs = c.plan.tickMs;
    options.calls = c.plan.calls;
    for (const auto& [setting, value] : c.plan.settings) options.settings.push_back({setting, value});
    const std::optional<std::uint32_t> crc = RunSimulated(*saver, c.plan, nullptr);
    // Must hold before the next line takes the value out: a run that cannot take place gives no
    // checksum.
    ASSERT_TRUE(crc) << c.name;
    EXPECT_EQ(*crc, CaptureCrc(options)) << c.name;
  }
}

TEST(WebSaver, ASimulatedRunReadsThePagesStoreWhenAsked) {
  test::FakePage page;
  WebStore store(page);
  const auto saver = Decoded("torvane", page, store);
  // Written after the saver was made and decoded, so the 20 is only seen if the run reads the
  // store later than that.
  store.OpenKey(saver->Entry().settingsKey, true)->WriteInteger("Member", 20);
  const RunPlan plan{.seed = 5, .calls = 200, .screen = {320, 240}, .settings = {}};
  RunPlan twenty = plan;
  twenty.settings = {{"Member", 20}};
  EXPECT_EQ(RunSimulated(*saver, plan, &store), RunSimulated(*saver, twenty, nullptr));
  // Without the store the picture differs, which shows that the equality above really comes from
  // the stored 20.
  EXPECT_NE(RunSimulated(*saver, plan, &store), RunSimulated(*saver, plan, nullptr));
  // Settings given for a run over the page's store stand in for its values
  // and leave it as it was.
  const std::optional<std::string> before = page.store;
  RunPlan three = plan;
  three.settings = {{"Member", 3}};
  RunPlan threeFresh = three;
  // The store still holds 20, yet the plan's 3 has to win: the result equals that of a run with no
  // store at all.
  EXPECT_EQ(RunSimulated(*saver, three, &store), RunSimulated(*saver, threeFresh, nullptr));
  EXPECT_EQ(page.store, before);
  EXPECT_EQ(RunSimulated(*saver, {.screen = {63, 200}, .settings = {}}, nullptr), std::nullopt);
  // 0xFFFFFFFF fills all 32 bits and comes back as the signed value -1, the same as a written -1.
  EXPECT_EQ(ParseSettings("Member=20,Color=0xFFFFFFFF,Speed=-1"),
            (std::vector<std::pair<std::string, std::int32_t>>{
                {"Member", 20}, {"Color", -1}, {"Speed", -1}}));
  // One malformed entry, without a value here or without a name below, gives no list at all.
  EXPECT_EQ(ParseSettings("Member"), std::nullopt);
  EXPECT_EQ(ParseSettings("=3"), std::nullopt);
}

TEST(WebSaver, AMissingOrDamagedPictureStopsTheSaverFromStarting) {
  for (const bool damaged : {false, true}) {
    test::FakePage page;
    WebStore store(page);
    const SaverEntry& entry = *FindSaver("torvane");
    WebSaver saver(1, entry, page, store);
    const auto files = assets::CharacterFilesOf("torvane");
    for (const std::string& path : entry.files) {
      const assets::EmbeddedFile* file = assets::Find(files, path);
      ASSERT_NE(file, nullptr);
      std::vector<std::uint8_t> bytes(file->bytes.begin(), file->bytes.end());
      // Only the last file is spoilt, so the failure comes from that one picture while the others
      // are intact.
      if (path == entry.files.back()) {
        if (!damaged) continue;  // left out
        // Flips all the bits of the middle byte; the length stays right and only the content is
        // wrong.
        bytes[bytes.size() / 2] ^= 0xFF;
      }
      saver.AddFile(path, std::move(bytes));
    }
    Decoding d;
    while ((d = saver.Decode()) == Decoding::More) {
    }
    EXPECT_EQ(d, Decoding::Failed) << (damaged ? "damaged" : "missing");
    EXPECT_EQ(saver.Decode(), Decoding::Failed) << "and stays so";
    EXPECT_FALSE(saver.Start(Mode::Show, {320, 240}, {}, 0));
  }
}

TEST(WebSaver, FullScreenRunsThePagesLoopAndEndsOnInput) {
  test::FakePage page;
  WebStore store(page);
  const auto saver = Decoded("torvane", page, store);
  ASSERT_TRUE(saver->Start(Mode::Show, {320, 240}, {}, 20));
  // The 20 passed to Start and the 35 asked for add up to 55, the interval a preview's timer
  // settles on.
  EXPECT_EQ(page.timers[1], 35) << "the first interval overlaps the page's loading";
  EXPECT_TRUE(page.cursorHidden[1]);
  // The first timer call hands the saver over to the page's loop; from here LoopStep drives it.
  saver->Timer();
  EXPECT_EQ(page.timers[1], kPageRunsLoop);
  for (int round = 0; round < 50 && page.presents.empty(); ++round) {
    // LoopStep's answer is used as the wait before the next round. The minimum of 1 keeps the
    // clock moving on a 0, and keeps the -1 of a closed saver from becoming a huge unsigned step.
    page.now += std::uint32_t(std::max(1, saver->LoopStep()));
  }
  ASSERT_FALSE(page.presents.empty());
  const test::FakePage::Shown& first = page.presents.front();
  EXPECT_EQ(first.size, (gfx::Size{320, 240}));
  EXPECT_EQ(first.rects, (std::vector<std::int32_t>{0, 0, 320, 240})) << "the whole first frame";
  EXPECT_EQ(first.firstPixel[3], 0xFF) << "opaque";
  // The origin is the first position; 30 pixels away keep it, 31 end it.
  saver->MouseMove(100, 100);
  // 30 away on both axes at once is about 42 in a straight line and still does not end the run:
  // each axis is measured by itself.
  saver->MouseMove(130, 70);
  EXPECT_TRUE(page.closed.empty());
  saver->MouseMove(100, 131);
  EXPECT_EQ(page.closed, (std::vector<int>{1}));
  EXPECT_EQ(saver->LoopStep(), -1);
  saver->Key();
  EXPECT_EQ(page.closed.size(), 1u) << "closed once";
}

TEST(WebSaver, APreviewIgnoresInputAndShowsTheStretchedScene) {
  test::FakePage page;
  WebStore store(page);
  const auto saver = Decoded("slideshow", page, store);
  // The scene belongs to a 1024 by 768 screen, but the page is to receive pictures of the
  // preview's 152 by 112.
  ASSERT_TRUE(saver->Start(Mode::Preview, {1024, 768}, {152, 112}, 0));
  EXPECT_EQ(page.timers[1], 200);
  for (int tick = 0; tick < 100 && page.presents.empty(); ++tick) {
    // The fake clock stands still unless moved, so it advances by the interval the saver asked for
    // before the timer fires.
    page.now += 55;
    saver->Timer();
    EXPECT_EQ(page.timers[1], 55);
  }
  ASSERT_FALSE(page.presents.empty());
  EXPECT_EQ(page.presents.front().size, (gfx::Size{152, 112}));
  saver->Key();
  saver->MouseDown();
  saver->MouseMove(0, 0);
  // The same jump of 100 pixels would end a full-screen run.
  saver->MouseMove(100, 100);
  EXPECT_TRUE(page.closed.empty());
}

TEST(WebSaver, FullScreenScaleIsThePagesUnlessStoredAndAResizeRebuildsTheScene) {
  test::FakePage page;
  WebStore store(page);
  const auto saver = Decoded("torvane", page, store);
  ASSERT_TRUE(saver->Start(Mode::Show, {640, 400}, {}, 100, 2));
  EXPECT_EQ(saver->Scale(), 2);
  saver->Timer();
  auto runUntilShown = [&] {
    // Forgets earlier frames, so that front() is the first one shown after this call.
    page.presents.clear();
    for (int round = 0; round < 50 && page.presents.empty(); ++round) {
      page.now += std::uint32_t(std::max(1, saver->LoopStep()));
    }
  };
  runUntilShown();
  ASSERT_FALSE(page.presents.empty());
  EXPECT_EQ(page.presents.front().size, (gfx::Size{640, 400})) << "the canvas keeps device pixels";

  // The cursor's origin survives the rebuild: 31 pixels from it still end the run.
  saver->MouseMove(100, 100);
  ASSERT_TRUE(saver->ResizeScreen({500, 300}));
  EXPECT_EQ(saver->Scale(), 2);
  // After the rebuild the saver is driven as after a start: one timer call, then the loop.
  saver->Timer();
  runUntilShown();
  ASSERT_FALSE(page.presents.empty());
  EXPECT_EQ(page.presents.front().size, (gfx::Size{500, 300}));
  EXPECT_EQ(page.presents.front().rects, (std::vector<std::int32_t>{0, 0, 500, 300}));
  saver->MouseMove(120, 100);
  EXPECT_TRUE(page.closed.empty());
  // Had the resize dropped the origin, the move to 120 would have become the new one, and 131
  // would be only 11 away and keep the run going.
  saver->MouseMove(131, 100);
  EXPECT_EQ(page.closed, (std::vector<int>{1}));
  EXPECT_FALSE(saver->ResizeScreen({400, 300})) << "nothing runs after the close";

  // A stored Scale wins over the page's.
  ASSERT_TRUE(store.OpenKey(FindSaver("torvane")->settingsKey, true)->WriteInteger("Scale", 1));
  const auto stored = Decoded("torvane", page, store);
  // The page offers 3 and the store holds 1.
  ASSERT_TRUE(stored->Start(Mode::Show, {640, 400}, {}, 100, 3));
  EXPECT_EQ(stored->Scale(), 1);
}

TEST(WebSaver, APreviewRunAheadShowsOnlyWhereItArrives) {
  test::FakePage page;
  WebStore store(page);
  const auto saver = Decoded("torvane", page, store);
  ASSERT_TRUE(saver->Start(Mode::Preview, {640, 480}, {152, 112}, 1000));
  // Runs 30000 ahead in one call; the frames passed on the way are not presented, only the last,
  // and that one whole.
  saver->Advance(30000);
  ASSERT_EQ(page.presents.size(), 1u);
  EXPECT_EQ(page.presents.front().rects, (std::vector<std::int32_t>{0, 0, 152, 112}));
  // The preview goes on from there on the page's timer.
  for (int tick = 0; tick < 40; ++tick) {
    page.now += 55;
    saver->Timer();
  }
  EXPECT_GT(page.presents.size(), 1u);
}

TEST(WebSaver, AContentsMessageIsShownInThePagesLanguage) {
  struct Case {
    shell::Language language;
    std::string_view text;
  };
  for (const Case c : {Case{shell::Language::English, "The settings key cannot be opened."},
                       Case{shell::Language::Japanese, "キーが開けません。"}}) {
    test::FakePage page;
    page.refuseWrites = true;  // the slide show's key can be neither opened nor created
    WebStore store(page);
    const auto saver = Decoded("slideshow", page, store);
    // Chosen before the start, so the language is known when the message is raised.
    saver->SetLanguage(c.language);
    ASSERT_TRUE(saver->Start(Mode::Preview, {640, 480}, {152, 112}, 1000));
    for (int tick = 0; tick < 10 && page.messages.empty(); ++tick) {
      // 200 is the first interval a slide show preview asks for.
      page.now += 200;
      saver->Timer();
    }
    ASSERT_EQ(page.messages.size(), 1u);
    EXPECT_EQ(page.messages.front(), c.text);
  }
}

}  // namespace
}  // namespace web
