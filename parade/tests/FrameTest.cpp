// Frame composition and pacing: move and idle frames, the 10 ms gate, the
// background clock and its switch, depth order, restoring under sprites and
// the two kinds of shadow.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gfx/Raster.h"
#include "parade/profiles/Profiles.h"
#include "parade/tests/Draws.h"
#include "parade/tests/Fakes.h"
#include "parade/tests/TestArt.h"

namespace parade {
namespace {

using testing::Harness;
using testing::Lcg;

SaverSettings Settings(int member, int speed, int delay = 60, int solidMode = 1, int color = 0) {
  return {.Color = color, .Delay = delay, .Member = member, .Speed = speed, .SolidMode = solidMode};
}

// Walker i set to walk in the middle of a run, so that its next turns draw nothing.
void Park(Walker& w, int x, int y, int action) {
  w.x = w.prevX = std::int16_t(x);
  w.y = w.prevY = std::int16_t(y);
  w.action = w.prevAction = std::int16_t(action);
  w.step = w.prevStep = 0;
  w.state = WalkerState::Walking;
  w.runCount = 5;
}

// ---- Pacing ------------------------------------------------------------------

TEST(Pacing, MoveFramesEveryTFrames) {
  struct Case {
    int speed;
    const char* pattern;  // one letter per frame: M move, I idle
  };
  const Case cases[] = {
      {0, "IIIIIIIIIMIIIIIIIIIM"},
      {3, "IIIMIIIMIIIMIIIMIIIM"},
      {4, "IMIMIMIMIMIMIMIMIMIM"},
      {5, "MMMMMMMMMMMMMMMMMMMM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    Harness h({320, 240}, 1);
    h.Build(Settings(3, c.speed));
    std::string pattern;
    for (int i = 0; i < 20; ++i) {
      h.Frame(10);
      pattern += h.content.State().lastMoved ? 'M' : 'I';
      EXPECT_TRUE(h.content.State().lastPresented);
    }
    EXPECT_EQ(pattern, c.pattern);
    EXPECT_EQ(h.services.presents, 20);
  }
}

TEST(Pacing, IdleFrameWithin10MsIsSkippedWhole) {
  Harness h({320, 240}, 1);
  h.Build(Settings(3, 0));
  h.Frame(10);  // idle, presented
  const SceneState before = h.content.State();
  h.Frame(9);
  const SceneState& s = h.content.State();
  EXPECT_FALSE(s.lastPresented);
  EXPECT_EQ(h.services.presents, 1);
  EXPECT_EQ(s.MoveCounter, before.MoveCounter);
  EXPECT_EQ(s.LastPresentTick, before.LastPresentTick);
  EXPECT_EQ(s.FrameTick, before.FrameTick + 9) << "only the frame tick is taken";
  EXPECT_TRUE(s.BackBuffer == before.BackBuffer);
  EXPECT_EQ(std::memcmp(s.walkers.data(), before.walkers.data(), sizeof(s.walkers)), 0);
  h.Frame(1);  // 10 ms after the last present
  EXPECT_TRUE(h.content.State().lastPresented);
  EXPECT_EQ(h.services.presents, 2);
}

TEST(Pacing, GateMeasuresAcrossTheTickWrap) {
  Harness h({320, 240}, 1);
  h.services.now = 0xFFFFFFFAu;
  h.Build(Settings(3, 0));
  h.services.now = 3;  // 9 ms later
  h.content.RenderFrame();
  EXPECT_FALSE(h.content.State().lastPresented);
  h.services.now = 4;
  h.content.RenderFrame();
  EXPECT_TRUE(h.content.State().lastPresented);
  EXPECT_EQ(h.content.State().LastPresentTick, 4u);
}

TEST(Pacing, MoveFramesAreNeverHeldBack) {
  Harness h({320, 240}, 1);
  h.Build(Settings(3, 4));
  h.Frame(10);  // idle
  h.Frame(1);   // move, 1 ms later
  EXPECT_TRUE(h.content.State().lastMoved);
  EXPECT_TRUE(h.content.State().lastPresented);
  EXPECT_EQ(h.services.presents, 2);
}

TEST(Pacing, TopSpeedMoveFramesWaitFiveMillisecondsAfterTheLastPresent) {
  Harness h({320, 240}, 1);
  h.Build(Settings(3, 5));
  h.Frame(10);  // move, presented
  const SceneState before = h.content.State();
  h.Frame(4);  // held: nothing moves, nothing is drawn
  const SceneState& s = h.content.State();
  EXPECT_FALSE(s.lastMoved);
  EXPECT_FALSE(s.lastPresented);
  EXPECT_EQ(h.services.presents, 1);
  EXPECT_EQ(s.MoveCounter, before.MoveCounter);
  EXPECT_TRUE(s.BackBuffer == before.BackBuffer);
  EXPECT_EQ(std::memcmp(s.walkers.data(), before.walkers.data(), sizeof(s.walkers)), 0);
  EXPECT_EQ(h.content.MsUntilNextFrame(h.services.now), 1u);
  h.Frame(1);  // 5 ms after the last present
  EXPECT_TRUE(h.content.State().lastMoved);
  EXPECT_EQ(h.services.presents, 2);
}

TEST(Pacing, IdleFrameRecordsWhereWalkersAreDrawn) {
  Harness h({320, 240}, 1);
  h.Build(Settings(2, 4));
  h.Frame(10);
  h.Frame(10);  // move: prev fields hold the old place
  Walker& w = h.walker(1);
  ASSERT_NE(w.prevX, w.x);
  h.Frame(10);  // idle
  EXPECT_EQ(w.prevX, w.x);
  EXPECT_EQ(w.prevY, w.y);
  EXPECT_EQ(w.prevAction, w.action);
  EXPECT_EQ(w.prevStep, w.step);
}

// ---- Background clock ----------------------------------------------------------

TEST(BackgroundClock, RevealCoverSwitchAfterDelayEach) {
  Harness h({320, 240}, 1);
  h.Build(Settings(2, 5, /*delay=*/1));
  const SceneState& s = h.content.State();
  const std::uint32_t start = h.services.now;
  struct Step {
    std::uint32_t at;  // ms after setup
    BackgroundPhase phase;
    int elapsed;
    int picture;
  };
  using enum BackgroundPhase;
  const Step steps[] = {
      {400, Reveal, 400, 0}, {995, Reveal, 995, 0}, {1000, Cover, 0, 0},
      {1995, Cover, 995, 0}, {2000, Reveal, 0, 1},  // SwitchDue, switched in the same frame
      {4500, Cover, 0, 1},                          // the surplus is dropped
      {5500, Reveal, 0, 0},
  };
  for (const Step& step : steps) {
    h.services.now = start + step.at;
    h.content.RenderFrame();
    EXPECT_EQ(s.BackgroundPhase, step.phase) << step.at;
    EXPECT_EQ(s.PhaseElapsedMs, step.elapsed) << step.at;
    EXPECT_EQ(s.PictureIndex, step.picture) << step.at;
    EXPECT_EQ(s.PhaseTickLast, start + step.at);
  }
}

TEST(BackgroundClock, IdleFramesDoNotSlowIt) {
  Harness h({320, 240}, 1);
  h.Build(Settings(2, 0, /*delay=*/1));
  for (int i = 0; i < 10; ++i) h.Frame(100);  // nine idle frames, then a move
  EXPECT_EQ(h.content.State().BackgroundPhase, BackgroundPhase::Cover);
}

TEST(BackgroundClock, TickWrapCountsOnlyTheTimeSinceTheWrap) {
  Harness h({320, 240}, 1);
  h.services.now = 0xFFFFFF00u;
  h.Build(Settings(2, 5, /*delay=*/1));
  h.scene().PhaseElapsedMs = 100;
  h.services.now = 0x50;
  h.content.RenderFrame();
  EXPECT_EQ(h.content.State().PhaseElapsedMs, 100 + 0x50);
  EXPECT_EQ(h.content.State().PhaseTickLast, 0x50u);
  h.services.now = 0x50 + 500;
  h.content.RenderFrame();
  EXPECT_EQ(h.content.State().PhaseElapsedMs, 100 + 0x50 + 500) << "carries on normally";
}

// ---- The switch ------------------------------------------------------------------

TEST(Switch, FloodsTheScreenAndTakesTheOtherPicture) {
  const gfx::Size screen{400, 300};
  Harness h(screen, 9);
  h.Build(Settings(2, 5, /*delay=*/1));
  SceneState& s = h.scene();
  for (int i = 0; i < 30; ++i) h.Frame(30);  // trails of the first picture
  // Walkers in mid-run draw nothing, so the three draws of the frame are the colour.
  Park(h.walker(0), 100, 100, DownRight);
  Park(h.walker(1), 250, 150, UpLeft);
  s.BackgroundPhase = BackgroundPhase::Cover;
  s.PhaseElapsedMs = 995;
  h.random.Seed(4242);
  h.Frame(5);

  Lcg r{4242};
  const std::uint32_t red = r.Choose(7) * 42, green = r.Choose(7) * 42, blue = r.Choose(7) * 42;
  const auto fill = gfx::ColorRef::FromStored(red | green << 8 | blue << 16);
  EXPECT_EQ(s.FillColor, fill);
  EXPECT_EQ(s.BackgroundPhase, BackgroundPhase::Reveal);
  EXPECT_EQ(s.PictureIndex, 1);
  EXPECT_EQ(h.content.PicturePixel(399, 299),
            testing::PictureColor(1, 399 * 640 / 400, 299 * 480 / 300));

  // Everything but this frame's sprites and shadows is the new fill with its outline.
  std::vector<gfx::Rect> drawn;
  for (int i = 0; i < 2; ++i) {
    const Walker& w = s.walkers[std::size_t(i)];
    drawn.push_back({w.x, w.y, 64, 64});  // walking: the cell, shadow included
  }
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      bool covered = false;
      for (const gfx::Rect& r2 : drawn)
        covered |= x >= r2.x && x < r2.Right() && y >= r2.y && y < r2.Bottom();
      if (covered) continue;
      const bool outline = x == 0 || y == 0 || x == screen.width - 1 || y == screen.height - 1;
      ASSERT_EQ(s.BackBuffer.GetPixel(x, y), outline ? gfx::ColorRef() : fill) << x << "," << y;
    }
  }
}

TEST(Switch, SingleColourFloodsWithTheSameColourEveryTime) {
  Harness h({200, 150}, 9);
  h.Build(Settings(1, 5, /*delay=*/1, /*solidMode=*/0, /*color=*/0x5400A8));
  for (int i = 0; i < 3; ++i) {
    h.Frame(1000);  // Cover
    h.Frame(1000);  // switch
    EXPECT_EQ(h.content.State().FillColor.ToStored(), 0x5400A8u);
    EXPECT_EQ(h.content.State().PictureIndex, i % 2 == 0 ? 1 : 0);
  }
}

// ---- Depth order -------------------------------------------------------------------

gfx::ColorRef SpriteColor(const ParadeArt& art, int slot, int image, int x, int y) {
  const gfx::SpriteSheet& sheet = art.sheets[std::size_t(slot)];
  const gfx::Rect r = sheet.ImageRect(image);
  return sheet.colors.GetPixel(r.x + x, r.y + y);
}

TEST(DepthOrder, LowerWalkersInFrontAndTheLowerSlotBehindOnATie) {
  struct Case {
    const char* name;
    int y0, y1;
    int front;  // walker slot whose sprite shows where they overlap
  };
  const Case cases[] = {
      {"equal y", 100, 100, 1},
      {"slot 0 lower", 101, 100, 0},
      {"slot 1 lower", 100, 101, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h({320, 240}, 1);
    h.Build(Settings(2, 0));
    Park(h.walker(0), 100, c.y0, UpLeft);   // image 0
    Park(h.walker(1), 120, c.y1, UpRight);  // image 3
    h.Frame(10);                            // idle: drawn where they stand
    const int px = 140;
    const int py = 130;
    const Walker& w = h.content.State().walkers[std::size_t(c.front)];
    const gfx::ColorRef expected = SpriteColor(h.art, 0, c.front == 0 ? 0 : 3, px - w.x, py - w.y);
    EXPECT_EQ(h.content.State().BackBuffer.GetPixel(px, py), expected);
  }
}

// ---- Restore: no trace ---------------------------------------------------------------

// Two contents with the same seed and clock, one with visible sprites and one
// whose sprites are all transparent, walk the same ways. Outside this frame's
// sprite rectangles their screens must agree pixel for pixel: any sprite
// left behind, anywhere, shows as a difference.
class NoTrace : public ::testing::Test {
 protected:
  NoTrace()
      : drawn({480, 360}, 31, profiles::Torvane(), testing::MakeTestArt(profiles::Torvane())),
        blank({480, 360}, 31, profiles::Torvane(),
              testing::MakeTestArt(profiles::Torvane(), testing::Sprites::Transparent)) {}

  void Both(const std::function<void(Harness&)>& f) {
    f(drawn);
    f(blank);
  }

  // The sprite rectangle by its definition: the placement box anchored at the
  // cell's bottom-right corner, shifted by the draw offset.
  static gfx::Rect SpriteRect(const Walker& w) {
    const CharacterProfile& p = profiles::Torvane();
    const int slot = p.SheetFor(w.action);
    const SheetSlot& box = p.sheets[std::size_t(slot)];
    const Shift off = p.DrawOffset(slot, w.step);
    return {w.x + 64 - box.boxWidth + off.dx, w.y + 64 - box.boxHeight + off.dy, box.boxWidth,
            box.boxHeight};
  }

  // The number of pixels outside the sprite rectangles where the two differ.
  int Traces() {
    const SceneState& a = drawn.content.State();
    const SceneState& b = blank.content.State();
    std::vector<gfx::Rect> sprites;
    for (int i = 0; i < drawn.content.Settings().Member; ++i) {
      sprites.push_back(SpriteRect(a.walkers[std::size_t(i)]));
    }
    int traces = 0;
    for (int y = 0; y < a.ScreenHeight; ++y) {
      for (int x = 0; x < a.ScreenWidth; ++x) {
        if (a.BackBuffer.GetPixel(x, y) == b.BackBuffer.GetPixel(x, y)) continue;
        bool inSprite = false;
        for (const gfx::Rect& r : sprites) {
          inSprite |= x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom();
        }
        traces += inSprite ? 0 : 1;
      }
    }
    return traces;
  }

  Harness drawn;
  Harness blank;
};

TEST_F(NoTrace, StepDependentOffsetsAndWalkersPartlyOffScreen) {
  Both([](Harness& h) {
    h.Build(Settings(7, 4, /*delay=*/1));
    auto act = [&](int slot, int x, int y, int action, int saved) {
      Walker& w = h.walker(slot);
      Park(w, x, y, action);
      w.state = WalkerState::Acting;
      w.savedDirection = std::int16_t(saved);
    };
    act(0, 150, 120, 4, UpLeft);           // slot 1: 32 px to the right from step 7
    act(1, 330, 200, 6, UpRight);          // slot 3: 32 px to the right from step 5
    act(2, 20, 300, 5, DownLeft);          // a tall sheet reaching off the left edge
    act(3, 200, 320, 8, UpLeft);           // moves down off the bottom edge
    Park(h.walker(4), -18, 100, UpLeft);   // about to bounce off the left edge
    Park(h.walker(5), 430, -50, UpRight);  // off the top right
    act(6, 440, 10, 7, DownRight);         // a wide sheet off the right edge
  });
  int frames = 0;
  for (int i = 0; i < 400; ++i) {
    Both([](Harness& h) { h.Frame(7); });
    ASSERT_EQ(drawn.content.State().BackgroundPhase, blank.content.State().BackgroundPhase);
    ASSERT_EQ(Traces(), 0) << "frame " << i;
    ++frames;
  }
  EXPECT_EQ(frames, 400);
  // The phases went round at least once.
  EXPECT_EQ(drawn.content.State().PictureIndex, 1);
}

TEST_F(NoTrace, LongRunAllWalkers) {
  Both([](Harness& h) { h.Build(Settings(20, 5, /*delay=*/1)); });
  for (int i = 0; i < 1500; ++i) {
    Both([](Harness& h) { h.Frame(5); });
    if (i % 10 == 9) {
      ASSERT_EQ(Traces(), 0) << "frame " << i;
    }
  }
}

// A screen smaller than one cell: everything is clipped, nothing breaks.
TEST(TinyScreen, RunsWithEverythingClipped) {
  Harness h({50, 40}, 8);
  h.Build(Settings(20, 5, /*delay=*/1));
  for (int i = 0; i < 3000; ++i) h.Frame(5);
  EXPECT_EQ(h.services.presents, 3000);
  for (const Walker& w : h.content.State().walkers) {
    EXPECT_GE(w.x, -20 - 6 - 45);
    EXPECT_LE(w.y, 40 - 54 + 4 + 30);
  }
}

// ---- Shadows -------------------------------------------------------------------------

class Shadows : public ::testing::Test {
 protected:
  Shadows()
      : h({300, 200}, 3, profiles::Torvane(),
          testing::MakeTestArt(profiles::Torvane(), testing::Sprites::Transparent)) {
    h.Build(Settings(1, 0));
  }

  // Checks every pixel of the screen: inside the ellipse of walker 0's shadow
  // `inside(x, y)`, elsewhere `outside(x, y)`.
  template <typename In, typename Out>
  void ExpectScreen(In inside, Out outside) {
    const SceneState& s = h.content.State();
    const Walker& w = s.walkers[0];
    const gfx::Bitmap shadow = testing::MakeShadowPicture();
    for (int y = 0; y < s.ScreenHeight; ++y) {
      for (int x = 0; x < s.ScreenWidth; ++x) {
        const int sx = x - w.x;
        const int sy = y - (w.y + 43);
        const bool inEllipse =
            sx >= 0 && sx < 64 && sy >= 0 && sy < 21 && shadow.GetPixel(sx, sy) == gfx::ColorRef();
        ASSERT_EQ(s.BackBuffer.GetPixel(x, y), inEllipse ? inside(x, y) : outside(x, y))
            << x << "," << y;
      }
    }
  }

  Harness h;
};

TEST_F(Shadows, RevealShowsThePictureInsideTheEllipseOnly) {
  struct Case {
    const char* name;
    int x, y;
  };
  const Case cases[] = {
      {"whole", 100, 50}, {"off the bottom left", -30, 150}, {"off the right", 270, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.scene().BackBuffer.Fill(h.content.State().FillColor);
    h.scene().SaveUnder[0] = gfx::Bitmap(64, 64, h.content.State().FillColor);
    Park(h.walker(0), c.x, c.y, DownLeft);
    h.Frame(10);  // idle: shadows where the walker stands
    const gfx::ColorRef fill = h.content.State().FillColor;
    ExpectScreen([&](int x, int y) { return h.content.PicturePixel(x, y); },
                 [&](int, int) { return fill; });
  }
}

TEST_F(Shadows, CoverPaintsTheFillColourBackOverThePicture) {
  SceneState& s = h.scene();
  s.BackgroundPhase = BackgroundPhase::Cover;
  // As if all of the picture had been uncovered.
  gfx::StretchNearest(s.BackBuffer, s.BackBuffer.Bounds(), h.content.Picture());
  Park(h.walker(0), 120, 60, UpRight);
  gfx::Blit(s.SaveUnder[0], {0, 0}, s.BackBuffer, {120, 60, 64, 64}, gfx::RasterOp::Copy);
  h.Frame(10);
  const gfx::ColorRef fill = s.FillColor;
  ExpectScreen([&](int, int) { return fill; },
               [&](int x, int y) { return h.content.PicturePixel(x, y); });
}

}  // namespace
}  // namespace parade
