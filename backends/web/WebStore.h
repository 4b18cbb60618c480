// The settings store of a browser: the same keys and values as on the other
// platforms, kept as one registry-export text (backends/regfile) in the
// page's storage, so that a person can export it as a .reg file and paste
// the values of one in.
//
//   web::WebStore store(page);
//   auto key = store.OpenKey(R"(Software\Varnholt\Quillmere ScreenSaver\Torvane)", true);
//   key->WriteInteger("Member", 20);
//   std::string reg = store.Export();
//
// Every read looks at the page's storage again, so another tab's change is
// seen; the text is parsed again only when it changed.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "backends/web/Page.h"
#include "platform/Registry.h"
#include "shell/SettingsTable.h"

namespace web {

// The largest pasted text an import reads, in UTF-8 bytes: a whole store of
// the thirteen savers is a few kilobytes.
inline constexpr std::size_t kImportLimit = std::size_t(1) << 20;

// A value the savers read: a dword named `name` in the key `keyPath`
// (relative to HKEY_CURRENT_USER), taken when it lies in `range`.
struct ImportRule {
  std::string keyPath;
  std::string_view name;
  shell::SettingRange range;
};

// What an import did. Nothing is stored unless every value of the text is one
// the savers read, of their type and in their range.
struct ImportReport {
  enum class Outcome {
    Stored,       // `stored` values written
    NothingFound, // the text holds no dword or string values
    Refused,      // some values were refused (counted below): nothing stored
    TooLarge,     // over kImportLimit: not read
    StoreFailed,  // the page refused the write: nothing changed
  };
  Outcome outcome = Outcome::NothingFound;
  int stored = 0;      // distinct values written (the last line of a name wins)
  int foreign = 0;     // values of keys or names the savers do not read
  int wrongType = 0;   // strings where the savers read a dword
  int outOfRange = 0;  // dwords outside what the savers run with
  std::string first;   // the first refused value, as "key path\name"
};

class WebStore final : public platform::Registry {
 public:
  explicit WebStore(Page& page);
  ~WebStore() override;

  std::unique_ptr<platform::RegistryKey> OpenKey(std::string_view path, bool create) override;
  bool CreateKey(std::string_view path) override;
  std::string LastError() const override;

  // The store as a registry-export text (just the header line when empty).
  std::string Export();
  // Stores the values of pasted registry-export text under HKEY_CURRENT_USER
  // when every one of them fits a rule; one write for the whole import.
  // Linear in the text's size.
  ImportReport Import(std::string_view text, std::span<const ImportRule> rules);

 private:
  class Values;
  std::shared_ptr<Values> values_;
};

}  // namespace web
