/*
 * Carries out the steps of a settings write that need no record type, which WriteSettings runs in
 * order (create the key, open it, write the values), and turns a failed result into the text shown
 * to the user.
 */
#include "shell/SettingsStore.h"

namespace shell {

namespace {

// The parent of every content's settings key.
constexpr std::string_view kSettingsKeyParent = "Software\\Varnholt\\Quillmere ScreenSaver\\";

}  // namespace

std::string SettingsKeyPath(std::string_view registryName) {
  std::string path(kSettingsKeyParent);
  path += registryName;
  return path;
}

namespace detail {

// An empty optional means success; a filled one is the finished result, which WriteSettings
// returns unchanged.
std::optional<SettingsWrite> CreateForWrite(platform::Registry& store, std::string_view keyPath) {
  if (store.CreateKey(keyPath)) return std::nullopt;
  return SettingsWrite{.outcome = WriteOutcome::KeyNotCreated,
                       .failedValue = {},
                       .keyPath = std::string(keyPath),
                       .detail = store.LastError()};
}

std::unique_ptr<platform::RegistryKey> OpenForWrite(platform::Registry& store,
                                                    std::string_view keyPath, Reopen reopen) {
  return store.OpenKey(keyPath, /*create=*/reopen == Reopen::CreatingIfMissing);
}

// The result holds only a view of the name, so the characters behind it must outlive the result;
// CreateForWrite copies its key path instead.
SettingsWrite WriteFailure(const platform::Registry& store, std::string_view name) {
  return {.outcome = WriteOutcome::WriteFailed,
          .failedValue = name,
          .keyPath = {},
          .detail = store.LastError()};
}

}  // namespace detail

std::string ErrorReport(const SettingsWrite& result, Language language) {
  std::string text;
  switch (result.outcome) {
    case WriteOutcome::KeyNotCreated:
      text = Format(TextId::KeyNotCreatedReport, language, result.keyPath);
      break;
    case WriteOutcome::WriteFailed:
      text = Format(TextId::WriteFailedReport, language, result.failedValue);
      break;
    case WriteOutcome::Written:
    case WriteOutcome::KeyNotOpened:
      return {};
  }
  // An empty detail adds no line break, so the report stays a single line.
  if (!result.detail.empty()) text += "\n" + result.detail;
  return text;
}

}  // namespace shell
