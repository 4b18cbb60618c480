/*
 * Builds the test harness around one parade content and drives it by simulated time, applying
 * settings before the scene is built.
 */
#include "parade/tests/Fakes.h"

#include "parade/profiles/Profiles.h"
#include "parade/tests/TestArt.h"

namespace parade::testing {

// Members initialise in declaration order, so content, declared last, receives references to
// finished members.
Harness::Harness(gfx::Size screen, std::uint32_t seed, const CharacterProfile& profile,
                 ParadeArt artToUse)
    : services(screen),
      random(seed),
      art(std::move(artToUse)),
      content(profile, art, shell::ContentEnv{services, random, running, preview}) {}

Harness::Harness(gfx::Size screen, std::uint32_t seed)
    : Harness(screen, seed, profiles::Torvane(), MakeTestArt(profiles::Torvane())) {}

void Harness::Build(const SaverSettings& s) {
  content.SetSettings(s);
  content.BuildScene();
}

void Harness::Frame(std::uint32_t ms) {
  services.now += ms;
  content.RenderFrame();
}

}  // namespace parade::testing
