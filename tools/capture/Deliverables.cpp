/*
 * Builds the table of runnable programs and turns a row of it into a session. A row's make pointer
 * leads to a factory that loads the built-in pictures and moves them into a Session, or returns
 * nullptr with the error text set. The session then owns both the pictures and the content that
 * draws from them, and its hooks forward to that content. The lookup functions share one table,
 * and setting names are kept per kind rather than per row.
 */
#include "tools/capture/Deliverables.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "assets/CharacterFiles.h"
#include "assets/Embedded.h"
#include "parade/Parade.h"
#include "parade/ParadeArt.h"
#include "parade/Settings.h"
#include "parade/profiles/Profiles.h"
#include "platform/AsciiCase.h"
#include "shell/SettingsTable.h"
#include "slideshow/Settings.h"
#include "tools/capture/SlideShowSession.h"
#include "tools/capture/TraceFields.h"

namespace capture {

namespace {

// A character saver: the parade engine over one profile and its pictures.
class CharacterSession final : public Session {
 public:
  // The content is given the member art_, not the parameter art, which has already been moved from
  // by the time content_ is constructed.
  CharacterSession(const parade::CharacterProfile& profile, parade::ParadeArt art,
                   shell::ContentEnv env)
      : art_(std::move(art)), content_(profile, art_, env) {}

  std::string SettingsKey() const override { return parade::SettingsKeyPath(content_.Profile()); }

  // The settings are loaded first so that the scene is built from the stored values; anything
  // meant to influence the run has to be in the store before this call.
  void Build() override {
    content_.LoadSettings();
    content_.BuildScene();
  }

  void Call() override { content_.RenderFrame(); }

  const gfx::Bitmap& BackBuffer() const override { return content_.State().BackBuffer; }

  // Every field is written with a trailing comma, so the line is left open for the caller to
  // continue. The moved flag comes from the scene state, while presented is passed in because only
  // the caller knows it.
  void AppendTraceFields(std::string& line, bool presented) const override {
    const parade::SceneState& s = content_.State();
    AppendFlag(line, "moved", s.lastMoved);
    AppendFlag(line, "presented", presented);
    AppendField(line, "phase", static_cast<std::int16_t>(s.BackgroundPhase));
    AppendField(line, "picture", s.PictureIndex);
    AppendField(line, "fill", s.FillColor.ToStored());
    AppendField(line, "moveCounter", s.MoveCounter);
    AppendField(line, "elapsed", s.PhaseElapsedMs);
    line += "\"walkers\":[";
    // Member is a setting and may hold any number, so it is clamped before it bounds an index into
    // walkers. A value of -5 gives 0 and an empty array; a value above kWalkerSlots lists exactly
    // kWalkerSlots walkers.
    const int active = std::clamp<int>(content_.Settings().Member, 0, parade::kWalkerSlots);
    for (int i = 0; i < active; ++i) {
      const parade::Walker& w = s.walkers[std::size_t(i)];
      if (i > 0) line += ',';
      line += '{';
      AppendField(line, "x", w.x);
      AppendField(line, "y", w.y);
      AppendField(line, "action", w.action);
      AppendField(line, "step", w.step);
      AppendField(line, "state", static_cast<std::int16_t>(w.state));
      AppendField(line, "runCount", w.runCount);
      AppendField(line, "pauseCount", w.pauseCount);
      AppendField(line, "savedDirection", w.savedDirection);
      // The last AppendField left a comma at the end, and the closing brace replaces it:
      // "savedDirection":1, becomes "savedDirection":1}. This relies on at least one field having
      // been written.
      line.back() = '}';
    }
    line += "],";
  }

  // The items point into art_, so they are valid only as long as this session lives.
  std::vector<DumpItem> Assets() const override {
    std::vector<DumpItem> items;
    items.push_back({.component = "Image1", .picture = &art_.image1});
    items.push_back({.component = "Image2", .picture = &art_.image2});
    items.push_back({.component = "Image3", .picture = &art_.image3});
    const auto slots = content_.Profile().sheets;
    // Slot k of the profile describes sheet k of the art. Stopping at the shorter of the two lists
    // keeps both indexes in range if their lengths differ.
    for (std::size_t k = 0; k < slots.size() && k < art_.sheets.size(); ++k) {
      items.push_back({.component = std::string(slots[k].file),
                       .sheet = &art_.sheets[k],
                       .slot = int(k),
                       .boxWidth = slots[k].boxWidth,
                       .boxHeight = slots[k].boxHeight});
    }
    return items;
  }

 private:
  parade::ParadeArt art_;  // declared before content_, which keeps a reference to it
  parade::ParadeContent content_;
};

std::unique_ptr<Session> MakeCharacterSession(const parade::CharacterProfile& profile,
                                              std::span<const assets::EmbeddedFile> files,
                                              shell::ContentEnv env, std::string& error) {
  // An empty optional covers missing and undecodable pictures alike, which is why the message
  // names both.
  std::optional<parade::ParadeArt> art = parade::LoadParadeArt(profile, files);
  if (!art) {
    error = "the built-in pictures of " + std::string(profile.registryName) +
            " are missing or do not decode";
    return nullptr;
  }
  return std::make_unique<CharacterSession>(profile, std::move(*art), env);
}

// Dereferences the row's profile without a test, so this factory may only be set on rows that
// carry one, as MakeDeliverables does for the character rows.
std::unique_ptr<Session> MakeCharacter(const Deliverable& deliverable, shell::ContentEnv env,
                                       std::string& error) {
  const parade::CharacterProfile& profile = *deliverable.profile;
  return MakeCharacterSession(profile, assets::CharacterFilesOf(profile.assetDir), env, error);
}

std::unique_ptr<Session> MakeSlideShow(const Deliverable&, shell::ContentEnv env,
                                       std::string& error) {
  return MakeSlideShowSession(env, error);
}

// Registry names as the store spells them: every character of the list, then
// the slide show.
std::vector<Deliverable> MakeDeliverables() {
  // The row's name is a view, so the characters behind each profile's registryName must outlive
  // the table.
  std::vector<Deliverable> rows;
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles()) {
    rows.push_back({.name = profile->registryName,
                    .kind = Kind::Character,
                    .make = &MakeCharacter,
                    .profile = profile});
  }
  // The profile stays nullptr here; MakeSlideShow ignores its row and never reads it.
  rows.push_back({.name = "SlideShow", .kind = Kind::SlideShow, .make = &MakeSlideShow});
  return rows;
}

const std::vector<Deliverable>& AllDeliverables() {
  // Built on the first call and never changed afterwards, so spans and row pointers handed out
  // from it stay valid until the program ends.
  static const std::vector<Deliverable> kDeliverables = MakeDeliverables();
  return kDeliverables;
}

// The value names --set accepts: those each kind of content reads.
constexpr auto kCharacterSettings = shell::ValueNames(parade::kSettingValues);
constexpr auto kSlideSettings = shell::ValueNames(slideshow::kSettingValues);

}  // namespace

std::span<const Deliverable> Deliverables() { return AllDeliverables(); }

const Deliverable* FindDeliverable(std::string_view name) {
  for (const Deliverable& d : AllDeliverables()) {
    if (platform::EqualIgnoringCase(d.name, name)) return &d;
  }
  return nullptr;
}

std::span<const std::string_view> SettingNames(Kind kind) {
  if (kind == Kind::Character) return kCharacterSettings;
  return kSlideSettings;
}

// Returns the view from the known list, not the caller's text: if the list holds "Delay", then
// "DELAY" yields "Delay". The result therefore stays valid after the argument is gone.
std::optional<std::string_view> CanonicalSettingName(Kind kind, std::string_view name) {
  for (std::string_view known : SettingNames(kind)) {
    if (platform::EqualIgnoringCase(known, name)) return known;
  }
  return std::nullopt;
}

gfx::Size MinimumScreen(Kind kind) {
  if (kind == Kind::Character) return {64, 64};
  return {1, 1};
}

}  // namespace capture
