/*
 * Builds the list of savers from the parade profiles, with the slide show last, and derives from
 * it the lookup by name, the JSON for the page and the rules for an import. The list and the rules
 * are each made at their first call and kept unchanged afterwards, so the spans and entry pointers
 * handed out stay valid while the program runs. Making the rules makes the catalogue first.
 */
#include "backends/web/Catalogue.h"

#include "backends/web/Json.h"
#include "parade/Parade.h"
#include "parade/Settings.h"
#include "parade/profiles/Profiles.h"
#include "savers/SaverNames.h"
#include "shell/CommandLine.h"
#include "slideshow/SlideArt.h"
#include "slideshow/Settings.h"

namespace web {

namespace {

// The English name the Windows programs carry too.
std::string EnglishName(std::string_view program) {
  // A program without an entry in the name table goes by its own name.
  const savers::SaverName* name = savers::FindSaverName(program);
  return name != nullptr ? std::string(name->english) : std::string(program);
}

std::vector<SaverEntry> MakeCatalogue() {
  std::vector<SaverEntry> entries;
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles()) {
    SaverEntry e;
    e.name = std::string(profile->assetDir);
    e.kind = Kind::Parade;
    e.registryName = std::string(profile->registryName);
    e.titleJa = std::string(profile->appTitle);
    e.titleEn = EnglishName(e.name);
    e.displayName = std::string(profile->displayName);
    const std::string dir = e.name + "/";
    // Two pictures come from the saver's own folder and the third from the shared one: for
    // "torvane" these are torvane/Image1.png, torvane/Image2.png and shared/Image3.png.
    e.files = {dir + "Image1.png", dir + "Image2.png", "shared/Image3.png"};
    for (const parade::SheetSlot& slot : profile->sheets) {
      e.files.push_back(dir + std::string(slot.file) + ".png");
    }
    // Pointed at, not copied. The slide show's entry leaves this null, so look at the kind before
    // using it.
    e.profile = profile;
    e.settingsKey = parade::SettingsKeyPath(*profile);
    entries.push_back(std::move(e));
  }
  SaverEntry slides;
  slides.name = "slideshow";
  slides.kind = Kind::Slides;
  slides.registryName = std::string(slideshow::kRegistryName);
  slides.titleJa = slideshow::kAppTitle;
  slides.titleEn = EnglishName(slides.name);
  slides.displayName = slideshow::kAppTitle;
  for (const slideshow::SlideFile& f : slideshow::kSlideFiles) slides.files.emplace_back(f.file);
  slides.settingsKey = slideshow::SettingsKeyPath();
  entries.push_back(std::move(slides));
  return entries;
}

template <class Record>
void AddRules(std::vector<ImportRule>& rules, const std::string& keyPath,
              const shell::SettingsTable<Record>& table) {
  // The same table is walked again for each saver of its kind, since a rule holds for one key path
  // and one name together.
  for (const shell::Setting<Record>& s : table.values) {
    rules.push_back({.keyPath = keyPath, .name = s.name, .range = s.limits});
  }
  // The pixel scale gets its rule here, beside those from the table, so that an import may store
  // it under every saver's key.
  rules.push_back({.keyPath = keyPath,
                   .name = shell::kScaleValueName,
                   .range = {.min = 1, .max = shell::kMaxPixelScale}});
}

std::vector<ImportRule> MakeImportRules() {
  std::vector<ImportRule> rules;
  for (const SaverEntry& e : Catalogue()) {
    // The two tables hold different record types, hence the template and the choice by kind.
    if (e.kind == Kind::Parade) AddRules(rules, e.settingsKey, parade::kSettingsTable);
    else AddRules(rules, e.settingsKey, slideshow::kSettingsTable);
  }
  return rules;
}

}  // namespace

std::span<const ImportRule> ImportRules() {
  static const std::vector<ImportRule> kRules = MakeImportRules();
  return kRules;
}

std::span<const SaverEntry> Catalogue() {
  static const std::vector<SaverEntry> kEntries = MakeCatalogue();
  return kEntries;
}

const SaverEntry* FindSaver(std::string_view name) {
  for (const SaverEntry& e : Catalogue()) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

std::string CatalogueJson() {
  std::string out = "[";
  for (const SaverEntry& e : Catalogue()) {
    // The opening bracket alone is one character, so anything longer means an entry is already
    // written and needs a comma after it.
    if (out.size() > 1) out += ",\n";
    // The display name, the settings key and the profile stay in the module; the page gets only
    // these fields.
    out += "{\"name\":" + Quote(e.name) +
           ",\"kind\":" + Quote(e.kind == Kind::Parade ? "parade" : "slides") +
           ",\"registryName\":" + Quote(e.registryName) + ",\"title\":{\"ja\":" + Quote(e.titleJa) +
           ",\"en\":" + Quote(e.titleEn) + "},\"files\":[";
    for (std::size_t i = 0; i < e.files.size(); ++i) {
      if (i > 0) out += ',';
      out += Quote(e.files[i]);
    }
    out += "]}";
  }
  out += "]";
  return out;
}

}  // namespace web
