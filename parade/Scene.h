// The state of one character parade: settings, walkers, bitmaps and clocks,
// in one record.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gfx/Bitmap.h"

namespace parade {

inline constexpr int kWalkerSlots = 20;

// The five settings, in the order they are stored and read.
struct SaverSettings {
  std::int32_t Color = 0;
  std::int32_t Delay = 0;
  std::int32_t Member = 0;
  std::int32_t Speed = 0;
  std::int32_t SolidMode = 0;
};

// Both are kept in 16 bits, as the other fields of their records.
enum class WalkerState : std::int16_t { Walking = 0, Acting = 1, Pausing = 2, Resuming = 3 };
enum class BackgroundPhase : std::int16_t { Reveal = 0, Cover = 1, SwitchDue = 2 };

// The phase the background clock moves on to when its time is up.
constexpr BackgroundPhase NextPhase(BackgroundPhase p) {
  return BackgroundPhase(std::int16_t(std::int16_t(p) + 1));
}

struct Walker {
  std::int16_t x = 0, y = 0;          // top-left of the 64 × 64 cell; y is also the depth key
  std::int16_t prevX = 0, prevY = 0;  // where it was last drawn
  std::int16_t action = 0, prevAction = 0;
  std::int16_t savedDirection = 0;
  WalkerState state = WalkerState::Walking;
  std::int16_t step = 0, prevStep = 0;
  std::int16_t pauseCount = 0;
  std::int16_t runCount = 0;
};

struct SceneState {
  std::int32_t ScreenWidth = 0;
  std::int32_t ScreenHeight = 0;
  gfx::ColorRef FillColor;
  // The member shares its type's name, so the type is named in full here.
  parade::BackgroundPhase BackgroundPhase = parade::BackgroundPhase::Reveal;
  std::int16_t PictureIndex = 0;
  std::int32_t PhaseElapsedMs = 0;
  std::int32_t MoveCounter = 0;
  std::uint32_t PhaseTickNow = 0, PhaseTickLast = 0;
  std::uint32_t FrameTick = 0, LastPresentTick = 0;
  std::array<Walker, kWalkerSlots> walkers{};
  std::array<gfx::Bitmap, kWalkerSlots> SaveUnder;
  gfx::Bitmap BackBuffer;
  gfx::Bitmap ShadowTile;
  gfx::MaskBitmap ShadowMask;  // 1 clear, 0 shadow; read once by BuildScene, fixed afterwards
  // What the last RenderFrame did, for traces and tests.
  bool lastMoved = false;
  bool lastPresented = false;
};

}  // namespace parade
