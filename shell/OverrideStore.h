// A settings store that answers some values from the command line instead of
// the store beneath it, for one run: reads of an overridden name give the
// given value whatever is stored; everything else goes to the store
// beneath. Nothing is ever written for an override.
//
//   shell::OverrideStore store(system.Store(), options.overrides);
//   store.OpenKey(keyPath, true)->ReadInteger("Member");  // the override, if given
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Registry.h"
#include "shell/CommandLine.h"

namespace shell {

class OverrideStore final : public platform::Registry {
 public:
  OverrideStore(platform::Registry& base, SettingOverrides overrides);

  // A key that cannot be opened beneath still answers the overrides, so that
  // a run's settings hold even where nothing can be stored.
  std::unique_ptr<platform::RegistryKey> OpenKey(std::string_view path, bool create) override;
  bool CreateKey(std::string_view path) override;
  std::string LastError() const override;

 private:
  platform::Registry& base_;
  SettingOverrides overrides_;
};

}  // namespace shell
