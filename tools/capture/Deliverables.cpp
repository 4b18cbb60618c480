#include "tools/capture/Deliverables.h"

#include <algorithm>
#include <array>
#include <optional>

#include "assets/Embedded.h"
#include "assets_torvane.h"
#include "assets_esmerod.h"
#include "assets_pivelle.h"
#include "assets_nollis.h"
#include "assets_orlinde.h"
#include "assets_kestrow.h"
#include "assets_sallowe.h"
#include "assets_draymont.h"
#include "assets_wendrick.h"
#include "assets_gorvath.h"
#include "assets_lunetta.h"
#include "assets_carrowin.h"
#include "parade/Parade.h"
#include "parade/ParadeArt.h"
#include "parade/profiles/Profiles.h"
#include "tools/capture/SlideShowSession.h"
#include "tools/capture/TraceFields.h"

namespace capture {

namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A character saver: the parade engine over one profile and its pictures.
class CharacterSession final : public Session {
 public:
  CharacterSession(const parade::CharacterProfile& profile, parade::ParadeArt art,
                   shell::ContentEnv env)
      : art_(std::move(art)), content_(profile, art_, env) {}

  std::string SettingsKey() const override { return parade::SettingsKeyPath(content_.Profile()); }

  void Build() override {
    content_.LoadSettings();
    content_.BuildScene();
  }

  void Call() override { content_.RenderFrame(); }

  const gfx::Bitmap& BackBuffer() const override { return content_.State().BackBuffer; }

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
      line.back() = '}';
    }
    line += "],";
  }

  std::vector<DumpItem> Assets() const override {
    std::vector<DumpItem> items;
    items.push_back({.component = "Image1", .picture = &art_.image1});
    items.push_back({.component = "Image2", .picture = &art_.image2});
    items.push_back({.component = "Image3", .picture = &art_.image3});
    const auto slots = content_.Profile().sheets;
    for (std::size_t k = 0; k < slots.size() && k < art_.sheets.size(); ++k) {
      items.push_back({.component = std::string(slots[k].file),
                       .sheet = &art_.sheets[k],
                       .slot = int(k),
                       .box_width = slots[k].boxWidth,
                       .box_height = slots[k].boxHeight});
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
  std::optional<parade::ParadeArt> art = parade::LoadParadeArt(profile, files);
  if (!art) {
    error = "the built-in pictures of " + std::string(profile.registryName) +
            " are missing or do not decode";
    return nullptr;
  }
  return std::make_unique<CharacterSession>(profile, std::move(*art), env);
}

template <const parade::CharacterProfile& (*Profile)(),
          std::span<const assets::EmbeddedFile> (*Files)()>
std::unique_ptr<Session> MakeCharacter(shell::ContentEnv env, std::string& error) {
  return MakeCharacterSession(Profile(), Files(), env, error);
}

// Registry names as the store spells them. A row with a null factory is a
// deliverable whose content is not built yet.
constexpr std::array kDeliverables{
    Deliverable{.name = "Torvane", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Torvane, assets::torvane::Files>},
    Deliverable{.name = "Esmerod", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Esmerod, assets::esmerod::Files>},
    Deliverable{.name = "Pivelle", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Pivelle, assets::pivelle::Files>},
    Deliverable{.name = "Nollis", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Nollis, assets::nollis::Files>},
    Deliverable{.name = "Orlinde", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Orlinde, assets::orlinde::Files>},
    Deliverable{.name = "Kestrow", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Kestrow, assets::kestrow::Files>},
    Deliverable{.name = "Sallowe", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Sallowe, assets::sallowe::Files>},
    Deliverable{.name = "Draymont", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Draymont, assets::draymont::Files>},
    Deliverable{.name = "Wendrick", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Wendrick, assets::wendrick::Files>},
    Deliverable{.name = "Gorvath", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Gorvath, assets::gorvath::Files>},
    Deliverable{.name = "Lunetta", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Lunetta, assets::lunetta::Files>},
    Deliverable{.name = "Carrowin", .kind = Kind::Character, .make = &MakeCharacter<parade::profiles::Carrowin, assets::carrowin::Files>},
    Deliverable{.name = "SlideShow", .kind = Kind::SlideShow, .make = &MakeSlideShowSession},
};

constexpr std::array<std::string_view, 5> kCharacterSettings{"Color", "Delay", "Member", "Speed",
                                                              "SolidMode"};
constexpr std::array<std::string_view, 1> kSlideSettings{"Delay"};

}  // namespace

std::span<const Deliverable> Deliverables() { return kDeliverables; }

const Deliverable* FindDeliverable(std::string_view name) {
  for (const Deliverable& d : kDeliverables) {
    if (EqualNoCase(d.name, name)) return &d;
  }
  return nullptr;
}

std::span<const std::string_view> SettingNames(Kind kind) {
  if (kind == Kind::Character) return kCharacterSettings;
  return kSlideSettings;
}

std::optional<std::string_view> CanonicalSettingName(Kind kind, std::string_view name) {
  for (std::string_view known : SettingNames(kind)) {
    if (EqualNoCase(known, name)) return known;
  }
  return std::nullopt;
}

gfx::Size MinimumScreen(Kind kind) {
  if (kind == Kind::Character) return {64, 64};
  return {1, 1};
}

}  // namespace capture
