// Text at the Win32 API is UTF-16; the program's own text is UTF-8.
//
//   ::SetWindowTextW(window, win32::Widen("設定").c_str());
//   std::string name = win32::Narrow(buffer);
//
// Invalid UTF-8 becomes U+FFFD, as the system converts it.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The system's text for an error code (GetLastError, or an LSTATUS of the
// registry functions), without the line break it ends with; "error N" when
// the system has no text for it.
std::string ErrorText(unsigned long code);

}  // namespace win32
