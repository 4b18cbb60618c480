// The built-in pictures of every character saver, by the folder they come
// from ("torvane"), for tools and tests that look at all of them. A saver
// program links only its own table (assets_<folder>).
#pragma once

#include <span>
#include <string_view>

#include "assets/Embedded.h"

namespace assets {

struct CharacterFiles {
  std::string_view folder;
  std::span<const EmbeddedFile> (*files)();
};

// One entry per character, in the order of the character list.
std::span<const CharacterFiles> AllCharacterFiles();

// The pictures of the character whose folder is `folder`; empty when there
// is none.
std::span<const EmbeddedFile> CharacterFilesOf(std::string_view folder);

}  // namespace assets
