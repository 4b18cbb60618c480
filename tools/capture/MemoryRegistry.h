// A settings store held in memory, for runs that must not touch the user's
// store: the capture tool puts its --set values here before LoadSettings
// reads them through the ordinary platform::Registry interface.
//
//   capture::MemoryRegistry store;
//   store.OpenKey(path, true)->WriteInteger("Delay", 90);
//
// Key paths and value names compare without regard to ASCII case, as in the
// real store. A key opened twice shares its values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Registry.h"

namespace capture {

class MemoryRegistry final : public platform::Registry {
 public:
  std::unique_ptr<platform::RegistryKey> OpenKey(std::string_view path, bool create) override;
  bool CreateKey(std::string_view path) override;
  std::string LastError() const override { return last_error_; }

  // Values of one key, by lower-cased name.
  using Values = std::map<std::string, std::variant<std::int32_t, std::string>>;

 private:
  std::map<std::string, std::shared_ptr<Values>> keys_;  // by lower-cased path
  std::string last_error_;
};

}  // namespace capture
