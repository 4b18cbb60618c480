// The character parade: the content of every character saver.
//
//   parade::ParadeContent content(parade::profiles::Torvane(), art, env);
//   content.LoadSettings();   // from the store in env
//   content.BuildScene();     // seeds nothing: env.random is seeded by the caller
//   content.RenderFrame();    // one turn of the frame loop
#pragma once

#include <string>

#include "parade/ParadeArt.h"
#include "parade/Profile.h"
#include "parade/Scene.h"
#include "shell/Content.h"

namespace parade {

class ParadeContent final : public shell::Content {
 public:
  ParadeContent(const CharacterProfile& profile, const ParadeArt& art, shell::ContentEnv env);

  void LoadSettings() override;
  void BuildScene() override;
  void RenderFrame() override;

  const SceneState& State() const { return scene_; }
  SceneState& MutableState() { return scene_; }  // for tests
  const SaverSettings& Settings() const { return settings_; }
  void SetSettings(const SaverSettings& s);      // applies the same limits as LoadSettings
  const CharacterProfile& Profile() const { return profile_; }

 private:
  // ... implementation-defined members (StepWalkers, AdvanceBackgroundClock, ...)
  const CharacterProfile& profile_;
  const ParadeArt& art_;
  shell::ContentEnv env_;
  SaverSettings settings_;
  SceneState scene_;
};

// The settings key of a profile: "Software\Varnholt\Quillmere ScreenSaver\" + registryName.
std::string SettingsKeyPath(const CharacterProfile& profile);

}  // namespace parade
