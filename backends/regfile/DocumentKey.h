// A key of a settings store that is kept as one registry-export document
// (RegDocument.h), wherever the document lives: a file (FileRegistry.h) or a
// browser's storage. The store reads and writes single values; the key only
// says which and checks the types.
//
//   class MyStore final : public platform::regfile::ValueStore { ... };
//   auto store = std::make_shared<MyStore>();
//   std::unique_ptr<platform::RegistryKey> key = MakeDocumentKey(store, "Software\\Varnholt");
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/regfile/RegDocument.h"
#include "platform/Registry.h"

namespace platform::regfile {

class ValueStore {
 public:
  virtual ~ValueStore() = default;
  // The value as the document holds it now; nullopt when it is missing or
  // the document cannot be read.
  virtual std::optional<RegValue> Read(std::string_view key, std::string_view name) = 0;
  // Stores one value (see RegDocument::Set); false when the store could not
  // be written, which then changed nothing.
  virtual bool Write(std::string_view key, std::string_view name, const RegValue& value) = 0;
};

// A key whose values live in `store` under `path`.
std::unique_ptr<RegistryKey> MakeDocumentKey(std::shared_ptr<ValueStore> store, std::string path);

// Names, paths and texts are stored on one line each: false for text with a
// line break or NUL.
bool FitsOnALine(std::string_view s);

// "HKEY_CURRENT_USER\<path>", as reports name a key.
std::string FullKeyName(std::string_view path);

}  // namespace platform::regfile
