// A settings store held in memory, for runs that must not touch the user's
// store: the capture tool puts its --set values here before LoadSettings
// reads them through the ordinary platform::Registry interface, and tests
// use it to script a store (failOpen) and to count writes.
//
//   platform::MemoryRegistry store;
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

namespace platform {

class MemoryRegistry final : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKey(std::string_view path, bool create) override;
  bool CreateKey(std::string_view path) override;
  std::string LastError() const override { return lastError_; }

  // Values of one key, by lower-cased name.
  using Values = std::map<std::string, std::variant<std::int32_t, std::string>>;

  // The values of a key, created when missing.
  Values& Key(std::string_view path);
  bool HasKey(std::string_view path) const;

  bool failOpen = false;  // every key can be neither opened nor created
  int writes = 0;         // values written through its keys

 private:
  std::map<std::string, std::shared_ptr<Values>> keys_;  // by lower-cased path
  std::string lastError_;
};

}  // namespace platform
