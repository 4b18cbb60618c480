// Tells whether something is drawn on the screen: copies the primary screen
// through GDI and prints how many of its pixels, on a grid of every 8th
// pixel, are not black, and how many colours they have. Exits 0 when the
// screen holds at least the given number of colours (first argument, 2 by
// default), 1 otherwise. Four more arguments X Y WIDTH HEIGHT probe that
// rectangle of the screen (in screen coordinates, which may be negative on
// a monitor left of or above the primary one) instead.
//
// With the argument "monitors" it prints the monitors the system reports,
// one "x,y,width,height" each, the primary one first, and the virtual screen
// that holds them all ("virtual x,y,width,height").
//
// With the argument "cursor" it tells instead whether the cursor of the
// foreground window's thread is hidden: prints its show state and whether a
// cursor shape is set, and exits 0 only when it is not showing and has no
// shape (what a full-screen saver keeps), 1 otherwise.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "backends/win32/WinApi.h"

namespace {

int ProbeCursor() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetCursorInfo(&info)) {
    std::printf("cursor: GetCursorInfo failed (%lu)\n", ::GetLastError());
    return 1;
  }
  const bool showing = (info.flags & CURSOR_SHOWING) != 0;
  const bool shape = info.hCursor != nullptr;
  std::printf("cursor: %s, %s\n", showing ? "showing" : "not showing",
              shape ? "a shape set" : "no shape");
  return !showing && !shape ? 0 : 1;
}

BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM primary) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
  if (((info.dwFlags & MONITORINFOF_PRIMARY) != 0) != (primary != 0)) return TRUE;
  const RECT& r = info.rcMonitor;
  std::printf("%ld,%ld,%ld,%ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  return TRUE;
}

int ProbeMonitors() {
  ::EnumDisplayMonitors(nullptr, nullptr, &PrintMonitor, 1);
  ::EnumDisplayMonitors(nullptr, nullptr, &PrintMonitor, 0);
  std::printf("virtual %d,%d,%d,%d\n", ::GetSystemMetrics(SM_XVIRTUALSCREEN),
              ::GetSystemMetrics(SM_YVIRTUALSCREEN), ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
              ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "cursor") == 0) return ProbeCursor();
  if (argc > 1 && std::strcmp(argv[1], "monitors") == 0) return ProbeMonitors();
  const int wanted = argc > 1 ? std::atoi(argv[1]) : 2;
  const bool region = argc > 5;
  const int left = region ? std::atoi(argv[2]) : 0;
  const int top = region ? std::atoi(argv[3]) : 0;
  const int w = region ? std::atoi(argv[4]) : ::GetSystemMetrics(SM_CXSCREEN);
  const int h = region ? std::atoi(argv[5]) : ::GetSystemMetrics(SM_CYSCREEN);
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, w, h, screen, left, top, SRCCOPY);
  ::GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  std::set<std::uint32_t> colours;
  long nonblack = 0;
  for (int y = 0; y < h; y += 8) {
    for (int x = 0; x < w; x += 8) {
      const std::uint32_t p = pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] & 0xFFFFFF;
      colours.insert(p);
      if (p != 0) ++nonblack;
    }
  }
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  std::printf("screen %dx%d at %d,%d: %zu colours, %ld of %ld sampled pixels not black\n", w, h,
              left, top, colours.size(), nonblack, long((w + 7) / 8) * long((h + 7) / 8));
  return int(colours.size()) >= wanted ? 0 : 1;
}
