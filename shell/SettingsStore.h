// Loading and writing a content's settings over its table (shell/SettingsTable.h).
// The saver reads them once at start; the settings dialog loads them to fill
// its controls and writes them all on OK.
//
//   std::optional<Settings> shown = shell::LoadSettings(store, keyPath, kTable);
//   if (!shown) { /* the key can be neither opened nor created */ }
//   shell::SettingsWrite result = shell::WriteSettings(store, keyPath, kTable, values);
//   switch (result.outcome) { ... }   // see WriteOutcome
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Registry.h"
#include "shell/SettingsTable.h"
#include "shell/Texts.h"

namespace shell {

// The settings key of a content: "Software\Varnholt\Quillmere ScreenSaver\"
// followed by its registry name, relative to the current user.
std::string SettingsKeyPath(std::string_view registryName);

// The values of the key, creating it when it is missing: each value that is
// missing or not a 32-bit integer takes its per-value default, the others
// come as stored, unclamped. Reads in the table's order. nullopt when the key
// can be neither opened nor created.
template <class Record>
std::optional<Record> LoadSettings(platform::Registry& store, std::string_view keyPath,
                                   const SettingsTable<Record>& table) {
  std::unique_ptr<platform::RegistryKey> key = store.OpenKey(keyPath, /*create=*/true);
  if (!key) return std::nullopt;
  Record r{};
  for (const Setting<Record>& s : table.values)
    r.*s.field = key->ReadInteger(s.name).value_or(s.valueDefault);
  return r;
}

enum class WriteOutcome {
  Written,        // every value stored: close the dialog
  KeyNotCreated,  // nothing stored: report the error, keep the dialog open
  KeyNotOpened,   // the key exists but cannot be opened: nothing stored, close
  WriteFailed,    // the values before `failedValue` are stored, none after it:
                  // report the error, keep the dialog open
};

struct SettingsWrite {
  WriteOutcome outcome = WriteOutcome::Written;
  std::string_view failedValue{};  // the value name whose write failed
  std::string keyPath{};           // the key that could not be created
  std::string detail{};            // the store's own words on the failure, may be empty
};

// The text of the error report of a failed write in `language`: what failed,
// then the store's detail on a line of its own. Empty for the outcomes that
// report nothing.
std::string ErrorReport(const SettingsWrite& result, Language language);

// The steps of a write that do not depend on the record.
namespace detail {
// Creates the key; on failure the KeyNotCreated outcome with its report.
std::optional<SettingsWrite> CreateForWrite(platform::Registry& store, std::string_view keyPath);
std::unique_ptr<platform::RegistryKey> OpenForWrite(platform::Registry& store,
                                                    std::string_view keyPath, Reopen reopen);
// The WriteFailed outcome for a value, with its report.
SettingsWrite WriteFailure(const platform::Registry& store, std::string_view name);
}  // namespace detail

// Creates the key, opens it as the table says, and writes every value as a
// 32-bit integer in the table's order, stopping at the first write that fails.
template <class Record>
SettingsWrite WriteSettings(platform::Registry& store, std::string_view keyPath,
                            const SettingsTable<Record>& table, const Record& values) {
  if (std::optional<SettingsWrite> failed = detail::CreateForWrite(store, keyPath)) return *failed;
  std::unique_ptr<platform::RegistryKey> key = detail::OpenForWrite(store, keyPath, table.reopen);
  if (!key) return {.outcome = WriteOutcome::KeyNotOpened};
  for (const Setting<Record>& s : table.values) {
    if (!key->WriteInteger(s.name, values.*s.field)) return detail::WriteFailure(store, s.name);
  }
  return {};
}

}  // namespace shell
