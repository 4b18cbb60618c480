// The settings store of a Windows build: the registry of the current user,
// through the system's registry functions.
//
//   win32::SystemRegistry registry;
//   auto key = registry.OpenKey(R"(Software\Varnholt\Quillmere ScreenSaver\Torvane)", true);
//   if (key) key->WriteInteger("Delay", 90);   // a REG_DWORD
//
// Paths are relative to HKEY_CURRENT_USER; key and value names are UTF-8 and
// reach the system as UTF-16, so any name the registry editor shows works.
// A key is opened for reading and writing, or for reading only where the
// user may not write it (a write then fails). Reads check the value's type
// themselves: the system answers a REG_SZ "7" read into a four-byte buffer
// with success on some implementations, and only the type it reports tells
// a text from a number.
//
// LastError() holds the system's text (FormatMessage) of the last key that
// could not be opened or created, or the last value that could not be
// written. Missing or mistyped values are not failures of the store.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace win32 {

class SystemRegistry final : public platform::Registry {
 public:
  SystemRegistry();

  std::unique_ptr<platform::RegistryKey> OpenKey(std::string_view path, bool create) override;
  bool CreateKey(std::string_view path) override;
  std::string LastError() const override { return *lastError_; }

 private:
  // Shared with the keys, which report their write failures here.
  std::shared_ptr<std::string> lastError_;
};

}  // namespace win32
