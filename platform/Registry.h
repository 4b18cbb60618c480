// The settings store: keys of the current user holding named, typed values,
// with the semantics the savers rely on:
//
//   auto key = registry.OpenKey(R"(Software\Varnholt\Quillmere ScreenSaver\Torvane)", true);
//   if (!key) { /* neither opened nor created: use the defaults */ }
//   std::optional<std::int32_t> delay = key->ReadInteger("Delay");  // nullopt: missing
//   key->WriteInteger("Delay", 90);                                  // false: write failed
//   key.reset();                                                     // CloseKey
//
// Key paths are relative to HKEY_CURRENT_USER, separated by backslashes.
// Key and value names compare without regard to ASCII case.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ValueType { Dword, String, Other };

class RegistryKey {
 public:
  virtual ~RegistryKey() = default;  // closes the key

  // The value as a 32-bit integer; nullopt when it is missing or not of type
  // REG_DWORD (a REG_SZ "7" is not an integer here).
  virtual std::optional<std::int32_t> ReadInteger(std::string_view name) = 0;
  // The value as text; nullopt when it is missing or not of type REG_SZ.
  virtual std::optional<std::string> ReadString(std::string_view name) = 0;
  // Stores the value as REG_DWORD (resp. REG_SZ), replacing a value of any
  // type with that name. False when the store could not be written; then
  // nothing changed.
  virtual bool WriteInteger(std::string_view name, std::int32_t value) = 0;
  virtual bool WriteString(std::string_view name, std::string_view value) = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;

  // Opens the key. With create, a missing key (and its missing parents) is
  // created first. Null when the key can be neither opened nor created.
  virtual std::unique_ptr<RegistryKey> OpenKey(std::string_view path, bool create) = 0;
  // Creates the key when it does not exist; true when it exists afterwards.
  virtual bool CreateKey(std::string_view path) = 0;
  // Text of the last failure, for error reports ("" when none).
  virtual std::string LastError() const = 0;
};

}  // namespace platform
