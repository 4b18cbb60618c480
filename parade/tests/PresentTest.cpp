// What the parade hands to the screen: the changed part of every frame keeps
// a screen equal to the back buffer (idle frames change nothing), and the
// frame loop may sleep until the next frame without changing the frames.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "parade/profiles/Profiles.h"
#include "parade/tests/Fakes.h"
#include "parade/tests/TestArt.h"

namespace parade {
namespace {

using testing::Harness;

SaverSettings Busy(int speed) {
  // Every second a new phase, so that switches come often; a random colour each time.
  return {.Color = 0, .Delay = 1, .Member = 20, .Speed = speed, .SolidMode = 1};
}

TEST(Presenting, TheScreenStaysEqualToTheBackBufferAtEverySpeed) {
  for (int speed = 0; speed <= 5; ++speed) {
    SCOPED_TRACE(speed);
    // Small enough that walkers keep meeting the edges and each other.
    Harness h({256, 192}, std::uint32_t(100 + speed));
    h.Build(Busy(speed));
    const std::uint32_t gaps[] = {3, 7, 1, 12, 5};
    int switches = 0;
    for (int i = 0; i < 1500; ++i) {
      const int before = h.services.presents;
      const int picture = h.content.State().PictureIndex;
      h.Frame(gaps[i % 5]);
      if (h.content.State().PictureIndex != picture) ++switches;
      if (h.services.presents == before) continue;
      ASSERT_TRUE(h.services.shown == h.content.State().BackBuffer) << "frame " << i;
    }
    EXPECT_GE(switches, 2);
    if (speed < 5) {
      EXPECT_GT(h.services.emptyPresents, 0) << "idle frames change nothing";
    } else {
      EXPECT_EQ(h.services.emptyPresents, 0) << "every frame moves";
    }
  }
}

// Torvane with sprite boxes smaller than the shadow, which then reaches
// beyond the sprite on every side but the bottom.
const CharacterProfile& SmallSprites() {
  static const std::vector<SheetSlot> sheets = [] {
    std::vector<SheetSlot> v(profiles::Torvane().sheets.begin(), profiles::Torvane().sheets.end());
    for (SheetSlot& slot : v) {
      slot.boxWidth = slot.frameWidth = 24;
      slot.boxHeight = slot.frameHeight = 16;
    }
    return v;
  }();
  static const CharacterProfile profile = [] {
    CharacterProfile p = profiles::Torvane();
    p.sheets = sheets;
    return p;
  }();
  return profile;
}

TEST(Presenting, TheScreenStaysEqualToTheBackBufferWithSpritesSmallerThanTheShadow) {
  Harness h({256, 192}, 5, SmallSprites(), testing::MakeTestArt(SmallSprites()));
  h.Build(Busy(4));
  for (int i = 0; i < 1500; ++i) {
    const int before = h.services.presents;
    h.Frame(4);
    if (h.services.presents == before) continue;
    ASSERT_TRUE(h.services.shown == h.content.State().BackBuffer) << "frame " << i;
  }
}

TEST(Presenting, SleepingUntilTheNextFrameShowsTheSameFramesAtTheSameTicks) {
  for (int speed = 0; speed <= 5; ++speed) {
    SCOPED_TRACE(speed);
    // Two frame loops on one clock that moves a millisecond at a time; each
    // calls again at once after a call that presented. `polling` calls every
    // millisecond otherwise; `sleeping` only when the content says a call
    // could do something.
    Harness polling({320, 240}, 9);
    Harness sleeping({320, 240}, 9);
    polling.Build(Busy(speed));
    sleeping.Build(Busy(speed));
    int callsPolling = 0, callsSleeping = 0;
    for (int ms = 0; ms < 3000; ++ms) {
      for (Harness* h : {&polling, &sleeping}) {
        h->services.now += 1;
        for (int again = 0; again < 4; ++again) {
          if (h == &sleeping && h->content.MsUntilNextFrame(h->services.now) != 0) break;
          const int before = h->services.presents;
          h->content.RenderFrame();
          ++(h == &polling ? callsPolling : callsSleeping);
          if (h->services.presents == before) break;
        }
      }
      ASSERT_EQ(polling.services.presents, sleeping.services.presents) << "ms " << ms;
      ASSERT_EQ(polling.content.State().LastPresentTick, sleeping.content.State().LastPresentTick);
    }
    EXPECT_TRUE(polling.content.State().BackBuffer == sleeping.content.State().BackBuffer);
    EXPECT_EQ(std::memcmp(polling.content.State().walkers.data(),
                          sleeping.content.State().walkers.data(), sizeof(Walker) * kWalkerSlots),
              0);
    EXPECT_LT(callsSleeping, callsPolling);
    EXPECT_EQ(callsSleeping, sleeping.services.presents) << "every call made presents";
  }
}

}  // namespace
}  // namespace parade
