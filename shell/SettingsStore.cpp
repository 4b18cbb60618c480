#include "shell/SettingsStore.h"

namespace shell {

namespace {

// The parent of every content's settings key.
constexpr std::string_view kSettingsKeyParent = "Software\\Varnholt\\Quillmere ScreenSaver\\";

// The detail the store gives for its last failure, on a line of its own.
std::string Detail(const platform::Registry& store) {
  const std::string detail = store.LastError();
  return detail.empty() ? std::string() : "\n" + detail;
}

}  // namespace

std::string SettingsKeyPath(std::string_view registryName) {
  std::string path(kSettingsKeyParent);
  path += registryName;
  return path;
}

namespace detail {

std::optional<SettingsWrite> CreateForWrite(platform::Registry& store, std::string_view keyPath) {
  if (store.CreateKey(keyPath)) return std::nullopt;
  return SettingsWrite{.outcome = WriteOutcome::KeyNotCreated,
                       .failedValue = {},
                       .error = "Failed to create key " + std::string(keyPath) + Detail(store)};
}

std::unique_ptr<platform::RegistryKey> OpenForWrite(platform::Registry& store,
                                                    std::string_view keyPath, Reopen reopen) {
  return store.OpenKey(keyPath, /*create=*/reopen == Reopen::CreatingIfMissing);
}

SettingsWrite WriteFailure(const platform::Registry& store, std::string_view name) {
  return {.outcome = WriteOutcome::WriteFailed,
          .failedValue = name,
          .error = "Failed to set data for '" + std::string(name) + "'" + Detail(store)};
}

}  // namespace detail

}  // namespace shell
