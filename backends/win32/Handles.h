// Window handles cross the shell as 32-bit values: a handle's upper half is
// not used, on 64-bit Windows too, so it can go through a command line or a
// 32-bit field and come back.
#pragma once

#include <cstdint>

#include "backends/win32/WinApi.h"

namespace win32 {

inline HWND ToHwnd(std::uint32_t handle) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
}

inline std::uint32_t FromHwnd(HWND window) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
}

}  // namespace win32
