// A small self-checking test harness for the programs that run under Windows
// (or Wine), where GoogleTest is not at hand: each CHECK that fails prints its
// place and expression, and the program exits non-zero when any failed.
//
//   int main() {
//     CHECK(store.ReadInteger("Delay") == 90);
//     return win32test::Finish("store");
//   }
#pragma once

#include <cstdio>

namespace win32test {

inline int& Failures() {
  static int failures = 0;
  return failures;
}

inline bool Check(bool ok, const char* expr, const char* file, int line, const char* context) {
  if (!ok) {
    ++Failures();
    std::fprintf(stderr, "%s:%d: FAILED: %s%s%s\n", file, line, expr, *context ? "  -- " : "",
                 context);
  }
  return ok;
}

// Prints the verdict; the program's exit code.
inline int Finish(const char* name) {
  if (Failures() == 0) {
    std::printf("%s: all checks passed\n", name);
    return 0;
  }
  std::printf("%s: %d check(s) failed\n", name, Failures());
  return 1;
}

}  // namespace win32test

#define CHECK(cond) ::win32test::Check(bool(cond), #cond, __FILE__, __LINE__, "")
// CHECK with a text that says which case of a table failed.
#define CHECK_CASE(cond, context) \
  ::win32test::Check(bool(cond), #cond, __FILE__, __LINE__, (context))
