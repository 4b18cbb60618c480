// The savers a page can run: the twelve characters of the list and the
// slide show, each with its titles and the picture files it needs, named by
// their paths below the site's art folder (as below assets/ in the tree).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backends/web/WebStore.h"
#include "parade/Profile.h"

namespace web {

enum class Kind { Parade, Slides };

struct SaverEntry {
  std::string name;  // the program's name: "torvane", "slideshow"
  Kind kind = Kind::Parade;
  std::string registryName;  // the settings key's last part
  std::string titleJa;       // the application title
  std::string titleEn;
  std::string displayName;  // the about panel's saver name
  std::vector<std::string> files;
  const parade::CharacterProfile* profile = nullptr;  // a character saver's
  std::string settingsKey;
};

std::span<const SaverEntry> Catalogue();
// The entry of that name, exactly as listed; null when none.
const SaverEntry* FindSaver(std::string_view name);
// The catalogue as the page reads it (JSON).
std::string CatalogueJson();
// Every value the savers read from their keys, with the range each runs
// with: what an import may store.
std::span<const ImportRule> ImportRules();

}  // namespace web
