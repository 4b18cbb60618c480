// The registry store against the real registry of the current user (under
// Wine, a private prefix). Every key lives below one scratch key that the
// test removes again.
#include <cstdint>
#include <optional>
#include <string>

#include "backends/win32/SystemRegistry.h"
#include "backends/win32/WideText.h"
#include "backends/win32/WinApi.h"
#include "Check.h"

namespace {

const std::string kScratch =
    "Software\\Varnholt\\StoreTest-" + std::to_string(::GetCurrentProcessId());

// Stores raw bytes of any type, as another program (or reg.exe) could.
bool SetRaw(const std::string& path, const char* name, DWORD type, const void* data, DWORD size) {
  HKEY key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, win32::Widen(path).c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LSTATUS rc = ::RegSetValueExW(key, win32::Widen(name).c_str(), 0, type,
                                      static_cast<const BYTE*>(data), size);
  ::RegCloseKey(key);
  return rc == ERROR_SUCCESS;
}

std::optional<DWORD> RawType(const std::string& path, const char* name) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, win32::Widen(path).c_str(), 0, KEY_QUERY_VALUE, &key) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  DWORD type = REG_NONE;
  const LSTATUS rc =
      ::RegQueryValueExW(key, win32::Widen(name).c_str(), nullptr, &type, nullptr, nullptr);
  ::RegCloseKey(key);
  if (rc != ERROR_SUCCESS) return std::nullopt;
  return type;
}

void OpeningAndCreatingKeys() {
  win32::SystemRegistry store;
  const std::string deep = kScratch + "\\Quillmere ScreenSaver\\Torvane";
  CHECK(store.OpenKey(deep, false) == nullptr);
  CHECK(store.LastError().find(deep) != std::string::npos);
  CHECK(store.LastError().size() > deep.size() + 25);  // the system's text follows the path

  // Opening with create makes the missing parents too; the key is then there.
  CHECK(store.OpenKey(deep, true) != nullptr);
  CHECK(store.OpenKey(deep, false) != nullptr);
  CHECK(store.CreateKey(kScratch + "\\Made"));
  CHECK(store.OpenKey(kScratch + "\\Made", false) != nullptr);
  CHECK(store.CreateKey(kScratch + "\\Made"));  // again: it exists, fine
  // Key names compare without regard to case; names beyond ASCII work.
  CHECK(store.OpenKey(kScratch + "\\quillmere screensaver\\TORVANE", false) != nullptr);
  auto japanese = store.OpenKey(kScratch + "\\スライドショー", true);
  CHECK(japanese != nullptr);
  if (japanese) CHECK(japanese->WriteInteger("Delay", 9));
  CHECK(RawType(kScratch + "\\スライドショー", "Delay") == DWORD(REG_DWORD));
}

void IntegersRoundTrip() {
  win32::SystemRegistry store;
  auto key = store.OpenKey(kScratch + "\\Integers", true);
  if (!CHECK(key != nullptr)) return;
  const std::int32_t values[] = {0, 1, 60, 0x123456, -1, INT32_MIN, INT32_MAX};
  for (const std::int32_t v : values) {
    const std::string what = "value " + std::to_string(v);
    CHECK_CASE(key->WriteInteger("Color", v), what.c_str());
    CHECK_CASE(key->ReadInteger("Color") == v, what.c_str());
    CHECK_CASE(key->ReadInteger("color") == v, what.c_str());  // names ignore case
  }
  CHECK(RawType(kScratch + "\\Integers", "Color") == DWORD(REG_DWORD));
  CHECK(!key->ReadInteger("Missing"));
  // Two keys on the same path see each other's writes.
  auto again = store.OpenKey(kScratch + "\\Integers", false);
  if (CHECK(again != nullptr)) {
    CHECK(again->WriteInteger("Speed", 4));
    CHECK(key->ReadInteger("Speed") == 4);
  }
}

// Values of another type than REG_DWORD never read as integers, whatever
// their size, and the other way round.
void MistypedValuesDoNotRead() {
  win32::SystemRegistry store;
  const std::string path = kScratch + "\\Types";
  const wchar_t seven[] = L"7";
  const wchar_t long_text[] = L"600 seconds";
  const DWORD four_bytes = 90;
  const std::uint64_t eight_bytes = 90;
  const WORD two_bytes = 90;
  struct Case {
    const char* name;
    DWORD type;
    const void* data;
    DWORD size;
  };
  const Case cases[] = {
      {"short text", REG_SZ, seven, sizeof seven},
      {"text without its NUL", REG_SZ, seven, sizeof seven - sizeof(wchar_t)},
      {"longer text", REG_SZ, long_text, sizeof long_text},
      {"expandable text", REG_EXPAND_SZ, seven, sizeof seven},
      {"four binary bytes", REG_BINARY, &four_bytes, sizeof four_bytes},
      {"a quad word", REG_QWORD, &eight_bytes, sizeof eight_bytes},
      {"a short dword", REG_DWORD, &two_bytes, sizeof two_bytes},
      {"big-endian dword", REG_DWORD_BIG_ENDIAN, &four_bytes, sizeof four_bytes},
  };
  for (const Case& c : cases) {
    CHECK_CASE(SetRaw(path, c.name, c.type, c.data, c.size), c.name);
  }
  auto key = store.OpenKey(path, false);
  if (!CHECK(key != nullptr)) return;
  for (const Case& c : cases) {
    CHECK_CASE(!key->ReadInteger(c.name), c.name);
  }
  CHECK(key->ReadString("short text") == std::string("7"));
  CHECK(key->ReadString("text without its NUL") == std::string("7"));
  CHECK(!key->ReadString("expandable text"));
  CHECK(!key->ReadString("four binary bytes"));

  // A write replaces a value of another type.
  CHECK(key->WriteInteger("short text", 7));
  CHECK(key->ReadInteger("short text") == 7);
  CHECK(!key->ReadString("short text"));
  CHECK(RawType(path, "short text") == DWORD(REG_DWORD));
}

void StringsRoundTrip() {
  win32::SystemRegistry store;
  auto key = store.OpenKey(kScratch + "\\Strings", true);
  if (!CHECK(key != nullptr)) return;
  // Longer than a first read's buffer, and text beyond ASCII.
  const std::string texts[] = {"", "7", "キーが開けません。", std::string(300, 'x') + "終"};
  for (const std::string& text : texts) {
    CHECK_CASE(key->WriteString("Text", text), text.c_str());
    CHECK_CASE(key->ReadString("Text") == text, text.c_str());
    CHECK_CASE(!key->ReadInteger("Text"), text.c_str());
  }
  CHECK(RawType(kScratch + "\\Strings", "Text") == DWORD(REG_SZ));
}

// A key the user may only read (and whose access list he may change): it
// opens for reading, and a write fails with a report that says where and why
// but leaves naming the value to the dialog's error report, which does.
void RefusedWriteSaysWhereAndWhy() {
  const std::string path = kScratch + "\\ReadOnly";
  HKEY key = nullptr;
  if (!CHECK(::RegCreateKeyExW(HKEY_CURRENT_USER, win32::Widen(path).c_str(), 0, nullptr, 0,
                               WRITE_DAC, nullptr, &key, nullptr) == ERROR_SUCCESS)) {
    return;
  }
  HANDLE token = nullptr;
  alignas(TOKEN_USER) BYTE user[256] = {};
  DWORD size = 0;
  alignas(ACL) BYTE aclBuffer[256] = {};
  auto* acl = reinterpret_cast<ACL*>(aclBuffer);
  SECURITY_DESCRIPTOR sd{};
  const bool locked =
      ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token) &&
      ::GetTokenInformation(token, TokenUser, user, sizeof user, &size) &&
      ::InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION) &&
      ::InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION) &&
      ::AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ | WRITE_DAC | DELETE,
                            reinterpret_cast<TOKEN_USER*>(user)->User.Sid) &&
      ::SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE) &&
      ::RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd) == ERROR_SUCCESS;
  if (token != nullptr) ::CloseHandle(token);
  if (CHECK(locked)) {
    win32::SystemRegistry store;
    auto readOnly = store.OpenKey(path, false);
    if (CHECK(readOnly != nullptr)) {
      CHECK(!readOnly->WriteInteger("Color", 1));
      CHECK(store.LastError().find(path) != std::string::npos);
      CHECK(store.LastError().find("Color") == std::string::npos);
    }
  }
  // Everyone may do everything again, so that the scratch key can go.
  ::SetSecurityDescriptorDacl(&sd, TRUE, nullptr, FALSE);
  ::RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd);
  ::RegCloseKey(key);
}

}  // namespace

int main() {
  OpeningAndCreatingKeys();
  IntegersRoundTrip();
  MistypedValuesDoNotRead();
  StringsRoundTrip();
  RefusedWriteSaysWhereAndWhy();
  ::RegDeleteTreeW(HKEY_CURRENT_USER, win32::Widen(kScratch).c_str());
  return win32test::Finish("system_registry_test");
}
