// Files built into a program at build time (see cmake/EmbedFiles.cmake).
//
// Each deliverable links one generated table of the pictures it carries,
// named by the file's path below assets/ (for example "torvane/Image1.png"
// or "shared/Image3.png").
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace assets {

struct EmbeddedFile {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

// The file called name in files; nullptr when there is none.
const EmbeddedFile* Find(std::span<const EmbeddedFile> files, std::string_view name);

}  // namespace assets
