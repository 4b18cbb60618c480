// The character parade: the content of every character saver.
//
//   parade::ParadeContent content(parade::profiles::Torvane(), art, env);
//   content.LoadSettings();   // from the store in env
//   content.BuildScene();     // seeds nothing: env.random is seeded by the caller
//   content.RenderFrame();    // one turn of the frame loop
//
// The art is referenced, not copied: it must outlive the content. Settings
// read from the store or given to SetSettings are limited to what the engine
// can run with (LimitSettings below); everything else comes through env.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/Raster.h"
#include "gfx/Region.h"
#include "parade/ParadeArt.h"
#include "parade/Profile.h"
#include "parade/Scene.h"
#include "shell/Content.h"

namespace parade {

class ParadeContent final : public shell::Content {
 public:
  ParadeContent(const CharacterProfile& profile, const ParadeArt& art, shell::ContentEnv env);

  void LoadSettings() override;
  void BuildScene() override;
  void RenderFrame() override;
  std::uint32_t MsUntilNextFrame(std::uint32_t now) const override;

  const SceneState& State() const { return scene_; }
  const SaverSettings& Settings() const { return settings_; }
  void SetSettings(const SaverSettings& s);  // applies the same limits as LoadSettings
  const CharacterProfile& Profile() const { return profile_; }
  // The background picture the shadows reveal (PictureIndex: image1 or
  // image2), at its own 640 × 480 size.
  const gfx::Bitmap& Picture() const;
  // What the shadows reveal at (x, y) of the screen: Picture() stretched over
  // the whole screen by nearest neighbours (gfx::StretchNearest); black
  // outside the screen.
  gfx::ColorRef PicturePixel(int x, int y) const;

 private:
  // What one image of a sheet draws, in its box: its runs of pixels
  // (gfx::DrawnRuns), their rows as whole spans (what a restore puts back)
  // and their extent.
  struct DrawnImage {
    std::vector<gfx::PixelRun> runs;
    std::vector<gfx::PixelRun> rows;
    gfx::Rect extent;
  };
  // One sheet slot bound at scene setup: its sheet (null when the art lacks
  // it, so nothing is drawn from it), its placement box and what each of
  // its images draws.
  struct BoundSlot {
    const gfx::SpriteSheet* sheet = nullptr;
    int boxWidth = 0;
    int boxHeight = 0;
    std::vector<DrawnImage> images;  // one per image of the sheet
  };
  // The image whose drawing a walker's SaveUnder bitmap lies under: a
  // restore puts back only what that image drew. Before the first save the
  // whole bitmap is put back.
  struct SavedUnder {
    int slot = -1;  // -1: the whole bitmap
    int image = 0;
  };

  // What the pacing step decided for one call of RenderFrame.
  enum class Pace : std::uint8_t {
    Hold,  // too soon after the last present: nothing is drawn or presented
    Idle,  // the walkers stay where they are and the frame is presented again
    Move,  // the walkers have taken a step and the background clock has advanced
  };

  gfx::ColorRef RandomFillColor();
  // RandomFillColor when SolidMode is set, else the setting Color.
  gfx::ColorRef ChooseFillColor();
  // The steps of BuildScene, in order.
  void PaintBackground();  // screen size, FillColor (its draws), BackBuffer
  void PlaceWalkers();     // four draws per walker slot; the SaveUnder bitmaps
  void StartClocks();      // phase, counters, one tick reading; sets the running flag
  void MakeShadow();       // ShadowTile, ShadowMask and its runs
  void BindSheetSlots();
  // Pixels of the largest placement box of the profile, at least a cell's.
  std::size_t LargestBoxPixels() const;
  void StepWalkers();
  void StepWalker(Walker& w);
  void AdvanceBackgroundClock();
  void SwitchBackground();
  void RestoreUnderSprites();
  void PaintShadows();
  void SaveUnderSprites();
  void DrawSprites();
  // Adds what a move frame changed: for each walker the rectangle holding
  // what it put back, its shadow and what it drew.
  void AddMovedAreas();
  // The pacing step of RenderFrame: counts the call, reads the tick and
  // decides; on a move frame it steps the walkers and the background clock,
  // on an idle one it keeps their places (KeepPlaces). Draws nothing.
  Pace PaceFrame();
  // prev fields := the current ones, for every active walker.
  void KeepPlaces();
  // The drawing of a frame that goes ahead, into BackBuffer, with what it
  // changes in changed_: restore or switch, shadows, save, sprites.
  void ComposeFrame(Pace pace);
  // The pacing threshold T: a move frame every T calls that go ahead.
  std::int32_t MoveThreshold() const;
  // How long after the last present a move frame (move) or an idle frame
  // may go ahead, in milliseconds.
  std::int32_t PresentGapMs(bool move) const;
  // Sprite rectangle of an action at a step for a cell at (px, py).
  gfx::Rect SpriteRect(int action, int step, int px, int py) const;
  const BoundSlot& SlotFor(int action) const;
  int SlotIndexFor(int action) const;
  // What image `image` of slot `slot` draws; nothing when the slot has no
  // sheet or the sheet no such image.
  const DrawnImage& Drawn(int slot, int image) const;
  // Where the image of an action at a step, drawn at a cell at (px, py),
  // puts pixels: the extent of its runs; empty when it draws none.
  gfx::Rect DrawnArea(int action, int step, int px, int py) const;
  // Walker slots 0 .. ActiveWalkers() − 1 take part: Member, kept in the table.
  int ActiveWalkers() const;

  const CharacterProfile& profile_;
  const ParadeArt& art_;
  shell::ContentEnv env_;
  SaverSettings settings_;
  SceneState scene_;
  std::array<BoundSlot, kMaxSheets> slots_{};
  std::array<SavedUnder, kWalkerSlots> savedUnder_{};
  // The shadow's inside as runs of mask bits 0, one or more per row, taken
  // from ShadowMask at scene setup: a shadow is then a few row copies.
  std::vector<gfx::PixelRun> shadowRuns_;
  gfx::Rect shadowExtent_;  // of the runs
  // What the last RestoreUnderSprites put back, per walker.
  std::array<gfx::Rect, kWalkerSlots> restored_{};
  // What the frame being composed changes on screen, and whether that is the
  // whole buffer (the first frame, a switch).
  gfx::Region changed_;
  bool wholeFrame_ = true;

  // The tests' way in to set up a scene state directly; defined by the tests
  // (parade/tests/Fakes.h), not part of the engine.
  friend struct ParadeContentTestAccess;
};

// Settings limited to what the engine can run with, the limits of
// kSettingsTable (parade/Settings.h); every value the settings dialog writes
// passes unchanged. Member is kept to 1..20, Speed to 0..5, Delay to
// 1..2147483 seconds; Color and SolidMode pass unchanged.
SaverSettings LimitSettings(const SaverSettings& s);

// The settings key of a profile: shell::SettingsKeyPath of its registryName.
std::string SettingsKeyPath(const CharacterProfile& profile);

}  // namespace parade
