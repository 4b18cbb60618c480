/*
 * Wraps a registry so that integer reads look in the run's overrides first and in the key beneath
 * second. OpenKey pairs each key of the base store with a reference to the overrides held here, so
 * the store must outlive the keys it hands out.
 */
#include "shell/OverrideStore.h"

#include <utility>

namespace shell {

namespace {

class OverrideKey final : public platform::RegistryKey {
 public:
  OverrideKey(std::unique_ptr<platform::RegistryKey> base, const SettingOverrides& overrides)
      : base_(std::move(base)), overrides_(overrides) {}

  std::optional<std::int32_t> ReadInteger(std::string_view name) override {
    // Looked up before base_ is tested, so an override answers even without a key beneath.
    if (std::optional<std::int32_t> given = overrides_.Find(name)) return given;
    return base_ ? base_->ReadInteger(name) : std::nullopt;
  }
  std::optional<std::string> ReadString(std::string_view name) override {
    return base_ ? base_->ReadString(name) : std::nullopt;
  }
  bool WriteInteger(std::string_view name, std::int32_t value) override {
    // With no key beneath, the write reports failure.
    return base_ && base_->WriteInteger(name, value);
  }
  bool WriteString(std::string_view name, std::string_view value) override {
    return base_ && base_->WriteString(name, value);
  }

 private:
  std::unique_ptr<platform::RegistryKey> base_;
  const SettingOverrides& overrides_;
};

}  // namespace

OverrideStore::OverrideStore(platform::Registry& base, SettingOverrides overrides)
    : base_(base), overrides_(std::move(overrides)) {}

std::unique_ptr<platform::RegistryKey> OverrideStore::OpenKey(std::string_view path, bool create) {
  std::unique_ptr<platform::RegistryKey> key = base_.OpenKey(path, create);
  // Null is returned only when there is neither a key nor an override to answer from; otherwise
  // the wrapper may hold a null base_.
  if (!key && overrides_.Empty()) return nullptr;
  return std::make_unique<OverrideKey>(std::move(key), overrides_);
}

bool OverrideStore::CreateKey(std::string_view path) { return base_.CreateKey(path); }

std::string OverrideStore::LastError() const { return base_.LastError(); }

}  // namespace shell
