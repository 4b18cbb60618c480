/*
 * Converts between UTF-8 and UTF-16 by calling the system twice, first for the length and then for
 * the text, and words system error codes in UTF-8.
 */
#include "backends/win32/WideText.h"

#include "backends/win32/WinApi.h"

namespace win32 {

std::wstring Widen(std::string_view utf8) {
  // The system call rejects a length of zero, so empty text returns early.
  if (utf8.empty()) return {};
  // With an explicit length, `n` counts no terminating NUL.
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(std::size_t(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), n);
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0,
                                      nullptr, nullptr);
  std::string narrow(std::size_t(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), narrow.data(), n, nullptr,
                        nullptr);
  return narrow;
}

std::string ErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  // The system allocates the text and stores its address in `buffer`, hence the cast and the
  // LocalFree below.
  const DWORD n = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = n > 0 && buffer != nullptr ? std::wstring(buffer, n) : std::wstring();
  if (buffer != nullptr) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  if (text.empty()) return "error " + std::to_string(code);
  return Narrow(text);
}

}  // namespace win32
