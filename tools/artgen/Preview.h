// Contact sheets of the written artwork, for people to look at: per character
// every sheet enlarged on a checkerboard with each image's frame and the
// walker's cell marked, every special action played step by step as the
// engine places it, and the backgrounds and slides reduced.
#pragma once

#include <filesystem>
#include <string>

namespace artgen {

void WritePreviews(const std::filesystem::path& assets, const std::filesystem::path& out,
                   const std::string& only);

}  // namespace artgen
