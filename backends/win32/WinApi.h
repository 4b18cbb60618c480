// <windows.h> as the Win32 layer includes it: lean, without the min/max
// macros, and without the A/W name macros that would rename the shell's own
// MessageBox and LoadLibrary methods. The layer calls the W (UTF-16) or A
// functions by their full names.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef MessageBox
#undef LoadLibrary
