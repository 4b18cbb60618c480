#include "parade/Parade.h"

#include <algorithm>
#include <utility>

#include "gfx/Raster.h"
#include "gfx/Region.h"
#include "parade/Settings.h"
#include "shell/PhaseClock.h"
#include "shell/SettingsStore.h"

namespace parade {

namespace {

// ---- Scene geometry -------------------------------------------------------

constexpr int kCell = 64;  // a walker's reference square
constexpr int kShadowWidth = 64;
constexpr int kShadowHeight = 21;
constexpr int kShadowTop = 43;  // below the cell's top: the ellipse ends on its bottom row
constexpr gfx::ColorRef kBlack = gfx::ColorRef::FromRgb(0, 0, 0);
constexpr gfx::ColorRef kWhite = gfx::ColorRef::FromRgb(255, 255, 255);

// ---- Random draws ---------------------------------------------------------

constexpr std::uint32_t kColorLevels = 7;
constexpr std::uint32_t kColorLevelStep = 42;  // levels 0..6 give 0, 42, .., 252
static_assert((kColorLevels - 1) * kColorLevelStep <= 255, "a level is one byte of a colour");
constexpr std::uint32_t kRunSpread = 4;  // runs are redrawn as r × 4 / 32767 + base
constexpr std::int16_t kFirstRunBase = 6;
constexpr std::int16_t kRunBase = 2;
constexpr std::uint32_t kTurnOrAct = 4;  // one chance in four of playing an action
constexpr std::uint32_t kTurnCoin = 2;

// ---- Pacing and clocks ----------------------------------------------------

constexpr std::int32_t kSpeedSteps = 5;  // threshold T = (5 − Speed) × 2 frames
constexpr std::int32_t kFramesPerSpeedStep = 2;
constexpr std::int32_t kMinPresentGapMs = 10;  // idle frames are presented this far apart
// At the top speed every call is a move frame; each waits this long after the
// last present, so the pace is the same on every machine (twice the move pace
// of the speed below it on a fast one).
constexpr std::int32_t kTopSpeedGapMs = 5;
constexpr int kDepthKeyStart = 9999;  // above every y on a real screen

// ---- Walker behaviour -----------------------------------------------------

constexpr int kPausingTurns = 5;  // the pause ends when pauseCount exceeds this

struct Step {
  std::int16_t dx;
  std::int16_t dy;
};

// Movement of one walking turn, by direction.
constexpr std::array<Step, kWalkingDirections> kWalkSteps{{
    {.dx = -6, .dy = -4},  // UpLeft
    {.dx = +6, .dy = -4},  // UpRight
    {.dx = -6, .dy = +4},  // DownLeft
    {.dx = +6, .dy = +4},  // DownRight
}};

// Edge tests on the position after a move.
constexpr int kLeftLimit = -20;    // x < −20: more than 20 columns beyond the left edge
constexpr int kTopLimit = -54;     // y < −54: fewer than 10 rows left on screen
constexpr int kRightMargin = 44;   // x > ScreenWidth − 44
constexpr int kBottomMargin = 54;  // y > ScreenHeight − 54

// What a walking turn ran into. The four edge tests are made in the order
// left, top, right, bottom and the last one that holds decides; a corner is
// that edge with one of the earlier tests holding as well.
enum class Bounce : std::uint8_t {
  None,
  Left,
  Top,
  TopLeft,
  Right,
  TopRight,
  Bottom,
  BottomLeft,
  BottomRight,
};

// New direction by bounce and current direction (UpLeft, UpRight, DownLeft,
// DownRight): at an edge the outward component is reflected, in a corner the
// walker takes the diagonal back into the screen.
struct BounceRule {
  Bounce bounce;
  std::array<std::int16_t, kWalkingDirections> to;
};

constexpr std::array<BounceRule, 9> kBounces{{
    {.bounce = Bounce::None, .to = {UpLeft, UpRight, DownLeft, DownRight}},
    {.bounce = Bounce::Left, .to = {UpRight, UpRight, DownRight, DownRight}},
    {.bounce = Bounce::Top, .to = {DownLeft, DownRight, DownLeft, DownRight}},
    {.bounce = Bounce::TopLeft, .to = {DownRight, DownRight, DownRight, DownRight}},
    {.bounce = Bounce::Right, .to = {UpLeft, UpLeft, DownLeft, DownLeft}},
    {.bounce = Bounce::TopRight, .to = {DownLeft, DownLeft, DownLeft, DownLeft}},
    {.bounce = Bounce::Bottom, .to = {UpLeft, UpRight, UpLeft, UpRight}},
    {.bounce = Bounce::BottomLeft, .to = {UpRight, UpRight, UpRight, UpRight}},
    {.bounce = Bounce::BottomRight, .to = {UpLeft, UpLeft, UpLeft, UpLeft}},
}};

constexpr bool BouncesInOrder() {
  for (std::size_t i = 0; i < kBounces.size(); ++i) {
    if (kBounces[i].bounce != Bounce(i)) return false;
  }
  return true;
}
static_assert(BouncesInOrder(), "kBounces is indexed by Bounce");

// The two-way turn: a right angle, one component of the diagonal reversed.
// Column 0 for the coin 0, column 1 for any other coin.
constexpr std::array<std::array<std::int16_t, 2>, kWalkingDirections> kTurns{{
    {UpRight, DownLeft},  // from UpLeft
    {UpLeft, DownRight},  // from UpRight
    {UpLeft, DownRight},  // from DownLeft
    {UpRight, DownLeft},  // from DownRight
}};

Bounce Classify(int x, int y, int screenWidth, int screenHeight) {
  const bool left = x < kLeftLimit;
  const bool top = y < kTopLimit;
  const bool right = x > screenWidth - kRightMargin;
  const bool bottom = y > screenHeight - kBottomMargin;
  if (bottom) {
    if (left) return Bounce::BottomLeft;
    if (right) return Bounce::BottomRight;
    return Bounce::Bottom;
  }
  if (right) return top ? Bounce::TopRight : Bounce::Right;
  if (top) return left ? Bounce::TopLeft : Bounce::Top;
  if (left) return Bounce::Left;
  return Bounce::None;
}

// A walking direction from an action code; a record that is not walking
// while it claims to be is kept on the table.
int AsDirection(int action) { return std::clamp(action, 0, kWalkingDirections - 1); }

std::int16_t Turn(int direction, std::uint32_t coin) {
  return kTurns[std::size_t(AsDirection(direction))][coin != 0 ? 1 : 0];
}

// Positions and counters are 16-bit fields.
std::int16_t Narrow(int v) { return static_cast<std::int16_t>(v); }

// A draw over a screen-size range; a screen smaller than the cell gives 0.
std::uint32_t PositionRange(int screen) { return std::uint32_t(std::max(screen - kCell, 0)); }

}  // namespace

// ---- Settings ---------------------------------------------------------------

SaverSettings LimitSettings(const SaverSettings& s) { return shell::Limited(kSettingsTable, s); }

std::string SettingsKeyPath(const CharacterProfile& profile) {
  return shell::SettingsKeyPath(profile.registryName);
}

ParadeContent::ParadeContent(const CharacterProfile& profile, const ParadeArt& art,
                             shell::ContentEnv env)
    : profile_(profile), art_(art), env_(env) {}

void ParadeContent::SetSettings(const SaverSettings& s) { settings_ = LimitSettings(s); }

int ParadeContent::ActiveWalkers() const { return std::clamp(settings_.Member, 0, kWalkerSlots); }

void ParadeContent::LoadSettings() {
  // Each value on its own: a failed read gives that value's default only; a
  // key that cannot be opened gives the whole second default set.
  const std::optional<SaverSettings> stored =
      shell::LoadSettings(env_.services.Store(), SettingsKeyPath(profile_), kSettingsTable);
  SetSettings(stored.value_or(shell::KeyDefaults(kSettingsTable)));
}

// ---- Scene setup ------------------------------------------------------------

gfx::ColorRef ParadeContent::RandomFillColor() {
  // Three draws, red first; each level times the step is at most 252.
  const auto red = std::uint8_t(env_.random.Choose(kColorLevels) * kColorLevelStep);
  const auto green = std::uint8_t(env_.random.Choose(kColorLevels) * kColorLevelStep);
  const auto blue = std::uint8_t(env_.random.Choose(kColorLevels) * kColorLevelStep);
  return gfx::ColorRef::FromRgb(red, green, blue);
}

gfx::ColorRef ParadeContent::ChooseFillColor() {
  if (settings_.SolidMode != 0) return RandomFillColor();
  return gfx::ColorRef::FromStored(std::uint32_t(settings_.Color));
}

void ParadeContent::BuildScene() {
  // In this order: the steps that draw random numbers draw them in it.
  PaintBackground();
  PlaceWalkers();
  StartClocks();
  MakeShadow();
  BindSheetSlots();
  scene_.lastMoved = false;
  scene_.lastPresented = false;
  changed_.SetBounds(scene_.BackBuffer.Bounds());
  changed_.Reserve(kWalkerSlots);
  wholeFrame_ = true;
}

void ParadeContent::PaintBackground() {
  SceneState& s = scene_;
  const gfx::Size screen = env_.services.ScreenSize();
  s.ScreenWidth = screen.width;
  s.ScreenHeight = screen.height;
  const gfx::Rect whole{0, 0, s.ScreenWidth, s.ScreenHeight};

  s.FillColor = ChooseFillColor();

  s.BackBuffer = gfx::Bitmap(s.ScreenWidth, s.ScreenHeight);
  gfx::FillRectangle(s.BackBuffer, whole, s.FillColor, kBlack);
}

std::size_t ParadeContent::LargestBoxPixels() const {
  int largest = kCell * kCell;
  for (const SheetSlot& slot : profile_.sheets) {
    largest = std::max(largest, int(slot.boxWidth) * int(slot.boxHeight));
  }
  return std::size_t(largest);
}

void ParadeContent::PlaceWalkers() {
  SceneState& s = scene_;
  const std::size_t largestBox = LargestBoxPixels();
  for (int i = 0; i < kWalkerSlots; ++i) {
    Walker& w = s.walkers[std::size_t(i)];
    w = Walker{};
    // Four draws: x, y, action, runCount.
    w.x = Narrow(int(env_.random.Draw(PositionRange(s.ScreenWidth))));
    w.y = Narrow(int(env_.random.Draw(PositionRange(s.ScreenHeight))));
    w.prevX = w.x;
    w.prevY = w.y;
    w.action = Narrow(int(env_.random.Choose(kWalkingDirections)));
    w.prevAction = w.action;
    w.state = WalkerState::Walking;
    w.step = 0;
    w.prevStep = 0;
    w.savedDirection = 0;
    w.runCount = Narrow(int(env_.random.Draw(kRunSpread)) + kFirstRunBase);

    // A cell of the fill colour, with room for the largest placement box, so
    // that resizing it to a sprite's box while the parade runs never allocates.
    gfx::Bitmap& save = s.SaveUnder[std::size_t(i)];
    save = gfx::Bitmap(kCell, kCell, s.FillColor);
    save.Reserve(largestBox);
    savedUnder_[std::size_t(i)] = SavedUnder{};
  }
}

void ParadeContent::StartClocks() {
  SceneState& s = scene_;
  s.BackgroundPhase = BackgroundPhase::Reveal;
  s.PhaseElapsedMs = 0;
  s.MoveCounter = 0;
  const std::uint32_t now = env_.services.TickCount();
  s.PhaseTickNow = now;
  s.PhaseTickLast = now;
  s.FrameTick = now;
  s.LastPresentTick = now;
  s.PictureIndex = 0;
  env_.running.value = 1;
}

void ParadeContent::MakeShadow() {
  SceneState& s = scene_;
  s.ShadowTile = gfx::Bitmap(kShadowWidth, kShadowHeight);

  // The shadow picture turned into one bit per pixel: white is 1 (clear),
  // every other colour 0 (shadow).
  const gfx::Bitmap& shadow = art_.image3;
  s.ShadowMask = gfx::MaskBitmap(shadow.Width(), shadow.Height());
  for (int y = 0; y < shadow.Height(); ++y) {
    for (int x = 0; x < shadow.Width(); ++x) {
      s.ShadowMask.Set(x, y, shadow.GetPixel(x, y) == kWhite);
    }
  }

  // The runs of 0 bits, row by row, within the shadow's box.
  shadowRuns_ = gfx::ZeroRuns(s.ShadowMask, {0, 0, kShadowWidth, kShadowHeight});
  shadowExtent_ = gfx::RunsExtent(shadowRuns_);
}

void ParadeContent::BindSheetSlots() {
  slots_ = {};
  for (std::size_t k = 0; k < profile_.sheets.size() && k < slots_.size(); ++k) {
    slots_[k].sheet = k < art_.sheets.size() ? &art_.sheets[k] : nullptr;
    slots_[k].boxWidth = profile_.sheets[k].boxWidth;
    slots_[k].boxHeight = profile_.sheets[k].boxHeight;
    if (const gfx::SpriteSheet* sheet = slots_[k].sheet) {
      for (int image = 0; image < sheet->count; ++image) {
        std::vector<gfx::PixelRun> runs = gfx::DrawnRuns(*sheet, image);
        std::vector<gfx::PixelRun> rows = gfx::RowExtents(runs);
        const gfx::Rect extent = gfx::RunsExtent(runs);
        slots_[k].images.push_back({std::move(runs), std::move(rows), extent});
      }
    }
  }
}

// ---- Walker behaviour ---------------------------------------------------------

void ParadeContent::StepWalkers() {
  const int active = ActiveWalkers();
  for (int i = 0; i < active; ++i) StepWalker(scene_.walkers[std::size_t(i)]);
}

void ParadeContent::StepWalker(Walker& w) {
  shell::Random& random = env_.random;
  w.prevX = w.x;
  w.prevY = w.y;
  w.prevAction = w.action;
  w.prevStep = w.step;

  switch (w.state) {
    case WalkerState::Walking: {
      const int direction = AsDirection(w.action);
      const Step move = kWalkSteps[std::size_t(direction)];
      w.x = Narrow(w.x + move.dx);
      w.y = Narrow(w.y + move.dy);
      const Bounce bounce = Classify(w.x, w.y, scene_.ScreenWidth, scene_.ScreenHeight);
      if (bounce != Bounce::None) {
        w.action = kBounces[std::size_t(bounce)].to[std::size_t(direction)];
        w.runCount = Narrow(int(random.Draw(kRunSpread)) + kRunBase);
        return;
      }
      if (!profile_.IsLastStep(w.action, w.step)) {
        w.step = Narrow(w.step + 1);
        return;
      }
      w.runCount = Narrow(w.runCount - 1);
      w.step = 0;
      if (w.runCount != 0) return;
      w.runCount = Narrow(int(random.Draw(kRunSpread)) + kRunBase);
      if (random.Draw(kTurnOrAct) != 0) {
        w.action = Turn(direction, random.Draw(kTurnCoin));
      } else {
        w.state = WalkerState::Acting;
        w.savedDirection = Narrow(direction);
        const int pair = int(random.Choose(std::uint32_t(profile_.pairCount)));
        w.action = Narrow(profile_.ChooseAction(direction, pair));
      }
      return;
    }
    case WalkerState::Acting: {
      if (profile_.IsLastStep(w.action, w.step)) {
        w.pauseCount = 0;
        w.state = profile_.PausesAfter(w.action) ? WalkerState::Pausing : WalkerState::Resuming;
        return;
      }
      w.step = Narrow(w.step + 1);
      const Shift shift = profile_.ActionShift(w.action, w.step);
      w.x = Narrow(w.x + shift.dx);
      w.y = Narrow(w.y + shift.dy);
      return;
    }
    case WalkerState::Pausing:
      w.pauseCount = Narrow(w.pauseCount + 1);
      if (w.pauseCount > kPausingTurns) w.state = WalkerState::Resuming;
      return;
    case WalkerState::Resuming:
      w.step = 0;
      w.state = WalkerState::Walking;
      w.runCount = Narrow(int(random.Draw(kRunSpread)) + kRunBase);
      w.action = Turn(w.savedDirection, random.Draw(kTurnCoin));
      return;
    default:
      return;
  }
}

// ---- Frame composition --------------------------------------------------------

void ParadeContent::AdvanceBackgroundClock() {
  SceneState& s = scene_;
  shell::PhaseClock clock{s.PhaseTickNow, s.PhaseTickLast, s.PhaseElapsedMs};
  clock.Read(env_.services.TickCount());
  if (clock.TimeUp(std::int64_t(settings_.Delay) * kMsPerSecond)) {
    s.BackgroundPhase = NextPhase(s.BackgroundPhase);
  }
}

int ParadeContent::SlotIndexFor(int action) const {
  return std::clamp(profile_.SheetFor(action), 0, kMaxSheets - 1);
}

const ParadeContent::BoundSlot& ParadeContent::SlotFor(int action) const {
  return slots_[std::size_t(SlotIndexFor(action))];
}

const ParadeContent::DrawnImage& ParadeContent::Drawn(int slot, int image) const {
  static const DrawnImage kNothing;
  const BoundSlot& bound = slots_[std::size_t(slot)];
  if (image < 0 || std::size_t(image) >= bound.images.size()) return kNothing;
  return bound.images[std::size_t(image)];
}

gfx::Rect ParadeContent::DrawnArea(int action, int step, int px, int py) const {
  const gfx::Rect extent = Drawn(SlotIndexFor(action), profile_.ImageAt(action, step)).extent;
  if (extent.Empty()) return {};
  const gfx::Rect r = SpriteRect(action, step, px, py);
  return {r.x + extent.x, r.y + extent.y, extent.width, extent.height};
}

gfx::Rect ParadeContent::SpriteRect(int action, int step, int px, int py) const {
  const BoundSlot& slot = SlotFor(action);
  const Shift offset = profile_.DrawOffset(profile_.SheetFor(action), step);
  return {px + kCell - slot.boxWidth + offset.dx, py + kCell - slot.boxHeight + offset.dy,
          slot.boxWidth, slot.boxHeight};
}

// The new picture needs no drawing: the shadows take its pixels as they
// reveal them.
void ParadeContent::SwitchBackground() {
  SceneState& s = scene_;
  const gfx::Rect whole{0, 0, s.ScreenWidth, s.ScreenHeight};
  s.PictureIndex = Narrow(1 - s.PictureIndex);
  s.FillColor = ChooseFillColor();
  gfx::FillRectangle(s.BackBuffer, whole, s.FillColor, kBlack);
  s.BackgroundPhase = BackgroundPhase::Reveal;
}

// Every SaveUnder bitmap was taken before any sprite was drawn, so where
// they overlap they agree, and outside what the sprites drew they hold what
// the back buffer still holds. Putting back only the drawn columns of each
// row therefore gives the same pixels as putting back whole bitmaps, with
// far less memory touched. A frame drawn afresh (the first, or a scene
// changed from outside) puts back the whole bitmaps.
void ParadeContent::RestoreUnderSprites() {
  SceneState& s = scene_;
  const int active = ActiveWalkers();
  for (int i = 0; i < active; ++i) {
    const Walker& w = s.walkers[std::size_t(i)];
    const gfx::Rect r = SpriteRect(w.prevAction, w.prevStep, w.prevX, w.prevY);
    const gfx::Bitmap& save = s.SaveUnder[std::size_t(i)];
    const SavedUnder& under = savedUnder_[std::size_t(i)];
    gfx::Rect& restored = restored_[std::size_t(i)];
    if (wholeFrame_ || under.slot < 0) {
      gfx::Blit(s.BackBuffer, {r.x, r.y}, save, gfx::RasterOp::Copy);
      restored = {r.x, r.y, save.Width(), save.Height()};
    } else {
      gfx::BlitRuns(s.BackBuffer, {r.x, r.y}, save, save.Bounds(),
                    Drawn(under.slot, under.image).rows);
      restored = DrawnArea(w.prevAction, w.prevStep, w.prevX, w.prevY);
    }
  }
}

const gfx::Bitmap& ParadeContent::Picture() const {
  return scene_.PictureIndex == 0 ? art_.image1 : art_.image2;
}

gfx::ColorRef ParadeContent::PicturePixel(int x, int y) const {
  const gfx::Bitmap& picture = Picture();
  const std::int64_t w = scene_.ScreenWidth;
  const std::int64_t h = scene_.ScreenHeight;
  if (x < 0 || y < 0 || x >= w || y >= h || picture.Width() <= 0 || picture.Height() <= 0)
    return {};
  return picture.GetPixel(int(x * picture.Width() / w), int(y * picture.Height() / h));
}

// Each shadow puts the tile's pixel (the picture in Reveal, FillColor in
// Cover) on every pixel inside the ellipse and leaves the rest alone. This
// is the and of the mask followed by the or of the tile, done as one copy of
// the ellipse's runs. In Reveal the picture's pixels are those of the
// picture stretched over the whole screen, taken from the 640 × 480 picture
// as they are copied rather than from a screen-sized copy of it.
void ParadeContent::PaintShadows() {
  SceneState& s = scene_;
  const bool reveal = s.BackgroundPhase == BackgroundPhase::Reveal;
  const gfx::Rect screen{0, 0, s.ScreenWidth, s.ScreenHeight};
  if (!reveal) {
    // The Cover tile, made once for the frame: FillColor inside the ellipse,
    // black outside.
    s.ShadowTile.Fill(s.FillColor);
    gfx::BlitMono(s.ShadowTile, {0, 0}, s.ShadowMask, kBlack, kWhite, gfx::RasterOp::And);
  }
  const int active = ActiveWalkers();
  for (int i = 0; i < active; ++i) {
    const Walker& w = s.walkers[std::size_t(i)];
    const gfx::Point at{w.x, w.y + kShadowTop};
    if (reveal) {
      gfx::StretchRuns(s.BackBuffer, at, Picture(), screen, shadowRuns_);
    } else {
      gfx::BlitRuns(s.BackBuffer, at, s.ShadowTile, s.ShadowTile.Bounds(), shadowRuns_);
    }
  }
}

void ParadeContent::SaveUnderSprites() {
  SceneState& s = scene_;
  const int active = ActiveWalkers();
  for (int i = 0; i < active; ++i) {
    const Walker& w = s.walkers[std::size_t(i)];
    const gfx::Rect r = SpriteRect(w.action, w.step, w.x, w.y);
    gfx::Bitmap& save = s.SaveUnder[std::size_t(i)];
    save.Resize(r.width, r.height);
    // Only what the sprite will draw, and of that only the part on screen,
    // is copied; the rest of the bitmap is never put back.
    SavedUnder& under = savedUnder_[std::size_t(i)];
    under = {SlotIndexFor(w.action), profile_.ImageAt(w.action, w.step)};
    gfx::BlitRuns(save, {0, 0}, s.BackBuffer, r, Drawn(under.slot, under.image).rows);
  }
}

void ParadeContent::DrawSprites() {
  SceneState& s = scene_;
  const int active = ActiveWalkers();

  // Depth order: Member passes, each taking the untaken walker with the
  // smallest y, the lower slot first among equals.
  std::array<bool, kWalkerSlots> taken{};
  std::array<int, kWalkerSlots> order{};
  for (int pass = 0; pass < active; ++pass) {
    int best = kDepthKeyStart;
    int candidate = 0;
    for (int i = 0; i < active; ++i) {
      if (!taken[std::size_t(i)] && s.walkers[std::size_t(i)].y < best) {
        best = s.walkers[std::size_t(i)].y;
        candidate = i;
      }
    }
    taken[std::size_t(candidate)] = true;
    order[std::size_t(pass)] = candidate;
  }

  for (int pass = 0; pass < active; ++pass) {
    const Walker& w = s.walkers[std::size_t(order[std::size_t(pass)])];
    const BoundSlot& slot = SlotFor(w.action);
    if (slot.sheet == nullptr) continue;
    const gfx::Rect r = SpriteRect(w.action, w.step, w.x, w.y);
    const int image = profile_.ImageAt(w.action, w.step);
    // The image's runs copied: the same pixels as a masked draw, without
    // reading the mask or the target.
    gfx::BlitRuns(s.BackBuffer, {r.x, r.y}, slot.sheet->colors, slot.sheet->ImageRect(image),
                  Drawn(SlotIndexFor(w.action), image).runs);
  }
}

std::int32_t ParadeContent::MoveThreshold() const {
  return (kSpeedSteps - settings_.Speed) * kFramesPerSpeedStep;
}

std::int32_t ParadeContent::PresentGapMs(bool move) const {
  if (!move) return kMinPresentGapMs;
  return MoveThreshold() <= 0 ? kTopSpeedGapMs : 0;
}

std::uint32_t ParadeContent::MsUntilNextFrame(std::uint32_t now) const {
  const SceneState& s = scene_;
  // The next call would be a move frame when it brings the counter to the
  // threshold. Both gaps read the tick difference unsigned, as PaceFrame does.
  const std::int32_t gap = PresentGapMs(s.MoveCounter + 1 >= MoveThreshold());
  const std::uint32_t since = now - s.LastPresentTick;
  return since < std::uint32_t(gap) ? std::uint32_t(gap) - since : 0;
}

void ParadeContent::AddMovedAreas() {
  const SceneState& s = scene_;
  const int active = ActiveWalkers();
  for (int i = 0; i < active; ++i) {
    const Walker& w = s.walkers[std::size_t(i)];
    const gfx::Rect shadow{w.x + shadowExtent_.x, w.y + kShadowTop + shadowExtent_.y,
                           shadowExtent_.width, shadowExtent_.height};
    const gfx::Rect area =
        gfx::Bounding(restored_[std::size_t(i)], DrawnArea(w.action, w.step, w.x, w.y));
    changed_.Add(gfx::Bounding(area, shadow));
  }
}

void ParadeContent::KeepPlaces() {
  const int active = ActiveWalkers();
  for (int i = 0; i < active; ++i) {
    Walker& w = scene_.walkers[std::size_t(i)];
    w.prevX = w.x;
    w.prevY = w.y;
    w.prevAction = w.action;
    w.prevStep = w.step;
  }
}

// A move frame every T calls that go ahead; in between, T − 1 idle frames,
// each presented no sooner than kMinPresentGapMs after the frame before it.
// A call that comes sooner is held: its count is taken back, and it changes
// nothing else but, on an idle turn, the frame tick it read. An idle turn
// reads the tick once; a move frame reads it in the background clock and
// then for the frame, and at the top speed once before that for its gate.
ParadeContent::Pace ParadeContent::PaceFrame() {
  SceneState& s = scene_;
  ++s.MoveCounter;
  if (s.MoveCounter < MoveThreshold()) {
    s.FrameTick = env_.services.TickCount();
    if (shell::BeforeGap(s.FrameTick, s.LastPresentTick, PresentGapMs(false),
                         shell::TickDifference::Unsigned)) {
      --s.MoveCounter;
      return Pace::Hold;
    }
    KeepPlaces();
    return Pace::Idle;
  }
  // Move frames go ahead at once, but for the top speed's, which wait their
  // own gap so that the pace does not depend on the machine.
  if (const std::int32_t gap = PresentGapMs(true);
      gap > 0 && shell::BeforeGap(env_.services.TickCount(), s.LastPresentTick, gap,
                                  shell::TickDifference::Unsigned)) {
    --s.MoveCounter;
    return Pace::Hold;
  }
  s.MoveCounter = 0;
  StepWalkers();
  AdvanceBackgroundClock();
  s.FrameTick = env_.services.TickCount();
  return Pace::Move;
}

// An idle frame would compose again exactly what the frame before it left:
// the same sprites at the same places over the same background, and so the
// same pixels. It is presented without being drawn, and changes nothing on
// screen. Only the first frame, which has nothing before it, is drawn.
void ParadeContent::ComposeFrame(Pace pace) {
  SceneState& s = scene_;
  changed_.Clear();
  const bool switchDue = s.BackgroundPhase >= BackgroundPhase::SwitchDue;
  if (pace == Pace::Idle && !wholeFrame_ && !switchDue) return;
  if (switchDue) {
    SwitchBackground();
    wholeFrame_ = true;
  } else {
    RestoreUnderSprites();
  }
  PaintShadows();
  SaveUnderSprites();
  DrawSprites();
  if (wholeFrame_) {
    changed_.AddWhole();
    wholeFrame_ = false;
  } else {
    AddMovedAreas();
  }
}

void ParadeContent::RenderFrame() {
  SceneState& s = scene_;
  const Pace pace = PaceFrame();
  s.lastMoved = pace == Pace::Move;
  if (pace == Pace::Hold) {
    s.lastPresented = false;
    return;
  }
  ComposeFrame(pace);
  env_.services.Present(s.BackBuffer, changed_);
  s.LastPresentTick = s.FrameTick;
  s.lastPresented = true;
}

}  // namespace parade
