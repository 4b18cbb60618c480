// main() of a character saver: decodes the built-in pictures of its profile
// and runs the shell with the parade as the saver window's content and the
// character savers' settings dialog for the configure mode.
#pragma once

#include <span>

#include "assets/Embedded.h"
#include "parade/Profile.h"

namespace savers {

int RunCharacterSaver(int argc, char** argv, const parade::CharacterProfile& profile,
                      std::span<const assets::EmbeddedFile> files);

}  // namespace savers
