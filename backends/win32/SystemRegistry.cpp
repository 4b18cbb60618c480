/*
 * Opens and creates keys under the current user's registry hive and reads and writes integers and
 * strings in them. An opened key becomes an object that owns its handle and closes it when
 * destroyed. Text goes through Widen on the way in and Narrow on the way out. The registry and its
 * keys share one error string: a failed open, create or write replaces it, while a failed read
 * just returns nullopt and a success leaves the old text standing.
 */
#include "backends/win32/SystemRegistry.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "backends/win32/WideText.h"
#include "backends/win32/WinApi.h"

namespace win32 {

namespace {

std::string Where(std::string_view path) { return "HKEY_CURRENT_USER\\" + std::string(path); }

class SystemKey final : public platform::RegistryKey {
 public:
  SystemKey(HKEY key, std::string path, std::shared_ptr<std::string> lastError)
      : key_(key), path_(std::move(path)), lastError_(std::move(lastError)) {}
  ~SystemKey() override { ::RegCloseKey(key_); }
  SystemKey(const SystemKey&) = delete;
  SystemKey& operator=(const SystemKey&) = delete;

  std::optional<std::int32_t> ReadInteger(std::string_view name) override {
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof value;
    const LSTATUS rc = ::RegQueryValueExW(key_, Widen(name).c_str(), nullptr, &type,
                                          reinterpret_cast<BYTE*>(&value), &size);
    // A REG_DWORD stored with fewer than four bytes would fill `value` only in part, so the size
    // has to match too.
    if (rc != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return std::nullopt;
    return std::int32_t(value);
  }

  std::optional<std::string> ReadString(std::string_view name) override {
    const std::wstring wname = Widen(name);
    std::vector<wchar_t> text(64);
    for (;;) {
      DWORD type = REG_NONE;
      // In bytes, and overwritten by the call, so it is set afresh from the buffer on every round.
      DWORD size = DWORD(text.size() * sizeof(wchar_t));
      const LSTATUS rc = ::RegQueryValueExW(key_, wname.c_str(), nullptr, &type,
                                            reinterpret_cast<BYTE*>(text.data()), &size);
      // `size` now holds the bytes needed. The extra character makes the buffer grow even for an
      // odd count: 129 bytes give 64 + 1 characters, where 64 alone would repeat the same failing
      // read.
      if (rc == ERROR_MORE_DATA) {
        // The value grew between two reads, or the buffer was short: again, larger.
        text.resize(size / sizeof(wchar_t) + 1);
        continue;
      }
      if (rc != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
      // The stored text need not end in a NUL; when it does, the NULs go.
      std::size_t n = size / sizeof(wchar_t);
      while (n > 0 && text[n - 1] == L'\0') --n;
      return Narrow(std::wstring_view(text.data(), n));
    }
  }

  bool WriteInteger(std::string_view name, std::int32_t value) override {
    // The bits are kept: -1 is stored as 0xFFFFFFFF, and ReadInteger turns it back into -1.
    const DWORD data = DWORD(value);
    return Set(name, REG_DWORD, &data, sizeof data);
  }

  bool WriteString(std::string_view name, std::string_view value) override {
    const std::wstring text = Widen(value);
    // The size counts bytes and includes the closing NUL: "abc" takes (3 + 1) * 2 = 8.
    return Set(name, REG_SZ, text.c_str(), DWORD((text.size() + 1) * sizeof(wchar_t)));
  }

 private:
  bool Set(std::string_view name, DWORD type, const void* data, DWORD size) {
    const LSTATUS rc =
        ::RegSetValueExW(key_, Widen(name).c_str(), 0, type, static_cast<const BYTE*>(data), size);
    if (rc == ERROR_SUCCESS) return true;
    // The error report names the value already; this says where and why.
    *lastError_ = Where(path_) + ": " + ErrorText(rc);
    return false;
  }

  HKEY key_;
  std::string path_;
  // Shared ownership, so a key that outlives its SystemRegistry still has a string to report into.
  std::shared_ptr<std::string> lastError_;
};

}  // namespace

SystemRegistry::SystemRegistry() : lastError_(std::make_shared<std::string>()) {}

std::unique_ptr<platform::RegistryKey> SystemRegistry::OpenKey(std::string_view path, bool create) {
  const std::wstring wpath = Widen(path);
  HKEY key = nullptr;
  LSTATUS rc = ERROR_SUCCESS;
  // Reading and writing where the user may; reading only where not.
  for (const REGSAM access : {REGSAM(KEY_QUERY_VALUE | KEY_SET_VALUE), REGSAM(KEY_QUERY_VALUE)}) {
    rc = create ? ::RegCreateKeyExW(HKEY_CURRENT_USER, wpath.c_str(), 0, nullptr,
                                    REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr)
                : ::RegOpenKeyExW(HKEY_CURRENT_USER, wpath.c_str(), 0, access, &key);
    // Success ends the loop as well as errors such as a missing key; only a denial is worth a
    // second try with fewer rights.
    if (rc != ERROR_ACCESS_DENIED) break;
  }
  if (rc != ERROR_SUCCESS) {
    *lastError_ = Where(path) + ": " + ErrorText(rc);
    return nullptr;
  }
  return std::make_unique<SystemKey>(key, std::string(path), lastError_);
}

bool SystemRegistry::CreateKey(std::string_view path) {
  HKEY key = nullptr;
  // A key that exists already is opened unchanged and counts as success.
  const LSTATUS rc =
      ::RegCreateKeyExW(HKEY_CURRENT_USER, Widen(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_QUERY_VALUE, nullptr, &key, nullptr);
  if (rc != ERROR_SUCCESS) {
    *lastError_ = Where(path) + ": " + ErrorText(rc);
    return false;
  }
  ::RegCloseKey(key);
  return true;
}

}  // namespace win32
