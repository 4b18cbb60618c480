/*
 * Scans the table in order, case-sensitively; the result points into the caller's table.
 */
#include "assets/Embedded.h"

namespace assets {

const EmbeddedFile* Find(std::span<const EmbeddedFile> files, std::string_view name) {
  for (const EmbeddedFile& file : files) {
    if (file.name == name) return &file;
  }
  return nullptr;
}

}  // namespace assets
