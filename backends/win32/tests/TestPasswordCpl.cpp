// A stand-in for the system's screen-saver password library, for tests: its
// VerifyScreenSavePwd gives the verdict scripted in the file named by
// SAVER_TEST_VERDICT_FILE ("1" accepts, anything else refuses) and appends one
// line per call to the file named by SAVER_TEST_PASSWORD_LOG, saying whether
// the saver's window exists and whether the thread's cursor has a shape (the
// saver gives it back while asking) and whether the window has an input
// context (the saver turns the input method off).
#include <cstdio>
#include <cstdlib>

#include "backends/win32/WinApi.h"

#include <imm.h>

extern "C" __declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND window) {
  if (const char* log = std::getenv("SAVER_TEST_PASSWORD_LOG")) {
    if (std::FILE* f = std::fopen(log, "a")) {
      // The library runs in the saver's process: the window's input context
      // can be seen from here only.
      HIMC ime = ::ImmGetContext(window);
      std::fprintf(f, "called, window %s, cursor %s, ime %s\n",
                   ::IsWindow(window) ? "ok" : "missing", ::GetCursor() != nullptr ? "set" : "none",
                   ime != nullptr ? "on" : "off");
      if (ime != nullptr) ::ImmReleaseContext(window, ime);
      std::fclose(f);
    }
  }
  int verdict = 0;
  if (const char* path = std::getenv("SAVER_TEST_VERDICT_FILE")) {
    if (std::FILE* f = std::fopen(path, "r")) {
      verdict = std::fgetc(f) == '1';
      std::fclose(f);
    }
  }
  return verdict ? TRUE : FALSE;
}
