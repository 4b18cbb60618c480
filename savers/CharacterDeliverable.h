// What a character saver's program hands its platform layer, the same on
// every platform: its pictures, decoded on a worker thread once the platform
// has read the command line and is about to open a saver window (PendingArt,
// started by the Deliverable's prepare), and the Deliverable whose parade is
// made on them. Built first thing in main() and kept for the whole run:
//
//   CharacterDeliverable saver(profile, files);
//   return RunSaver(..., saver.Get(), ...);
#pragma once

#include <memory>
#include <span>
#include <string>

#include "assets/Embedded.h"
#include "parade/Parade.h"
#include "parade/Profile.h"
#include "savers/PendingArt.h"
#include "savers/hosts/RunOptions.h"
#include "shell/EntryPoint.h"
#include "shell/ViewForm.h"

namespace savers {

class CharacterDeliverable {
 public:
  CharacterDeliverable(const parade::CharacterProfile& profile,
                       std::span<const assets::EmbeddedFile> files)
      : art_(profile.registryName,
             [&profile, files](std::string&) { return parade::LoadParadeArt(profile, files); }),
        settingsKey_(parade::SettingsKeyPath(profile)),
        deliverable_{
            .appTitle = profile.appTitle,
            .firstIntervalMs = shell::kParadeFirstIntervalMs,
            .makeContent =
                [this, &profile](shell::ContentEnv env) {
                  return std::make_unique<parade::ParadeContent>(profile, art_.Get(), env);
                },
            .settingsKey = settingsKey_,
            .runOptions = kParadeRunOptions,
            .prepare = [this] { art_.Start(); },
        } {}
  CharacterDeliverable(const CharacterDeliverable&) = delete;
  CharacterDeliverable& operator=(const CharacterDeliverable&) = delete;

  const shell::Deliverable& Get() const { return deliverable_; }

 private:
  PendingArt<parade::ParadeArt> art_;
  std::string settingsKey_;
  shell::Deliverable deliverable_;
};

}  // namespace savers
