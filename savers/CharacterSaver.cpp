#include "savers/CharacterSaver.h"

#include "backends/x11/RunSaver.h"
#include "savers/CharacterDeliverable.h"

namespace savers {

int RunCharacterSaver(int argc, char** argv, const parade::CharacterProfile& profile,
                      std::span<const assets::EmbeddedFile> files) {
  CharacterDeliverable saver(profile, files);
  // Configure mode (/c, or no arguments) shows the character savers' settings dialog.
  return platform::x11::RunSaver(argc, argv, saver.Get(), &profile);
}

}  // namespace savers
