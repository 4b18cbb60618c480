#include "backends/win32/SaverWindow.h"

#include <algorithm>

#include <imm.h>
#include <windowsx.h>

#include "backends/win32/Handles.h"
#include "shell/ScreenContent.h"

namespace win32 {

namespace {

constexpr const wchar_t* kWindowClass = L"SaverViewForm";
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT_PTR kParentWatch = 2;

// Wine's own ntdll exports its version; Windows' does not.
bool UnderWine() {
  HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

SaverWindow::SaverWindow(shell::SystemServices& system, const shell::PreviewHost& host,
                         const shell::Deliverable& deliverable, const shell::HostOptions& options)
    : system_(system), host_(host) {
  // Full screen, a scene per monitor of the virtual screen, with big pixels
  // when a scale is set; a preview, the bare content.
  form_ =
      std::make_unique<shell::ViewForm>(system, *this, host, deliverable.firstIntervalMs,
                                        shell::SaverContent(deliverable, host, options, system));
}

SaverWindow::~SaverWindow() {
  if (window_ != nullptr) {
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
  }
  for (const Pane& pane : panes_) {
    if (pane.window == window_ || pane.window == nullptr) continue;
    ::SetWindowLongPtrW(pane.window, GWLP_USERDATA, 0);
    ::DestroyWindow(pane.window);
  }
  if (owner_ != nullptr) ::DestroyWindow(owner_);
}

bool SaverWindow::Start() {
  static const ATOM atom = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &SaverWindow::WindowProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kWindowClass;
    return ::RegisterClassExW(&wc);
  }();
  if (atom == 0) return false;

  HWND parent = nullptr;
  DWORD style = WS_POPUP;
  // Top-most. An owned window has no task-bar entry; it is not a tool
  // window, since window managers (Wine's X11 windows on Linux desktops) do
  // not give a tool window the keyboard focus.
  DWORD exStyle = WS_EX_TOPMOST;
  if (!host_.preview) {
    owner_ = ::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                               nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (owner_ == nullptr) return false;
    parent = owner_;
  }
  if (host_.preview) {
    parent = ToHwnd(host_.parent);
    if (host_.parent == 0 || !::IsWindow(parent)) return false;
    style = WS_CHILD;
    exStyle = 0;
  }
  window_ = ::CreateWindowExW(exStyle, kWindowClass, L"ViewForm", style, 0, 0, 0, 0, parent,
                              nullptr, ::GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) return false;
  panes_.push_back({window_, 0, 0});
  cursorHidden_ = !host_.preview;
  if (host_.preview) {
    // A preview ends when its parent is gone, and follows its size.
    parentProbe_ = std::make_unique<shell::WindowRectProbe>(system_, host_.parent);
    parentWatch_ = std::make_unique<shell::ParentWatch>(*parentProbe_, *form_, *this);
    ::SetTimer(window_, kParentWatch, UINT(shell::kParentWatchMs), nullptr);
  }
  form_->FormCreate();
  if (closed_ || window_ == nullptr) return true;
  for (const Pane& pane : panes_) {
    if (pane.window != window_) ::ShowWindow(pane.window, SW_SHOWNA);
  }
  ::ShowWindow(window_, host_.preview ? SW_SHOWNA : SW_SHOW);
  if (!host_.preview) ::SetForegroundWindow(window_);
  return true;
}

LRESULT CALLBACK SaverWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* self = static_cast<SaverWindow*>(create->lpCreateParams);
    // The first window is the saver window; the others are its panes.
    if (self->window_ == nullptr) self->window_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<SaverWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wparam, lparam);
  return self->OnMessage(window, message, wparam, lparam);
}

LRESULT SaverWindow::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The form answers some messages itself (the screen-saver system command).
  if (form_->Dispatch(message, wparam)) return 1;
  switch (message) {
    case WM_PAINT:
      if (const Pane* pane = PaneOf(window)) {
        Paint(*pane);
      } else {
        ::ValidateRect(window, nullptr);
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT) {
        ::SetCursor(cursorHidden_ ? nullptr : ::LoadCursorW(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_SHOWWINDOW:
      if (wparam && !shown_ && window == window_) {
        shown_ = true;
        form_->FormShow();
      }
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      form_->FormKeyDown();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      form_->FormMouseDown();
      return 0;
    case WM_MOUSEMOVE: {
      // In screen coordinates, those of the cursor origin: the full-screen
      // window starts at the virtual screen's corner, left of or above the
      // primary monitor's 0, 0 when a monitor lies there.
      POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ::ClientToScreen(window, &p);
      form_->FormMouseMove(int(p.x), int(p.y));
      return 0;
    }
    case WM_TIMER:
      if (wparam == kTimer1) {
        form_->Timer1Timer();
      } else if (wparam == kParentWatch && parentWatch_) {
        parentWatch_->Check();
      }
      return 0;
    case WM_CLOSE:
      if (!closed_) {
        if (!form_->FormCloseQuery()) return 0;
        form_->FormClose();
      }
      Close();
      return 0;
    case WM_DESTROY:
      if (window != window_) {
        // A pane: the saver window goes on (and takes the panes along when it ends).
        for (Pane& pane : panes_) {
          if (pane.window == window) pane.window = nullptr;
        }
        return 0;
      }
      // Also when a preview's parent is destroyed, which takes its children along.
      if (!closed_) form_->FormClose();
      closed_ = true;
      window_ = nullptr;
      // The saver window is the program's main window: its end ends the program.
      ::PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wparam, lparam);
}

void SaverWindow::Close() {
  closed_ = true;
  if (window_ == nullptr) return;
  ::KillTimer(window_, kTimer1);
  ::KillTimer(window_, kParentWatch);
  HWND window = window_;
  for (Pane& pane : panes_) {
    if (pane.window != window && pane.window != nullptr) ::DestroyWindow(pane.window);
  }
  ::DestroyWindow(window);
}

void SaverWindow::Paint(const Pane& pane) {
  PAINTSTRUCT ps{};
  HDC dc = ::BeginPaint(pane.window, &ps);
  const RECT& want = ps.rcPaint;
  // The frame's rectangle that the window asks for.
  const gfx::Rect asked{int(want.left) + pane.x, int(want.top) + pane.y,
                        int(want.right - want.left), int(want.bottom - want.top)};
  gfx::Rect inside{};
  if (frame_ != nullptr && frame_->Width() > 0 && frame_->Height() > 0) {
    inside = gfx::Intersect(asked, gfx::Rect{0, 0, frame_->Width(), frame_->Height()});
    if (inside.width > 0 && inside.height > 0) CopyFrame(dc, inside, pane);
  }
  // Before the first frame, and beyond the frame: black.
  HRGN rest = ::CreateRectRgn(want.left, want.top, want.right, want.bottom);
  if (inside.width > 0 && inside.height > 0) {
    const int left = inside.x - pane.x;
    const int top = inside.y - pane.y;
    HRGN drawn = ::CreateRectRgn(left, top, left + inside.width, top + inside.height);
    ::CombineRgn(rest, rest, drawn, RGN_DIFF);
    ::DeleteObject(drawn);
  }
  ::FillRgn(dc, rest, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::DeleteObject(rest);
  ::EndPaint(pane.window, &ps);
}

void SaverWindow::CopyFrame(HDC dc, const gfx::Rect& r, const Pane& pane) {
  // The rows r.y .. r.y + r.height of the frame as a DIB of their own, top
  // down: the source rectangle then spans the DIB's whole height, and no
  // origin convention of the copy can move it.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = frame_->Width();
  info.bmiHeader.biHeight = -r.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::SetDIBitsToDevice(dc, r.x - pane.x, r.y - pane.y, DWORD(r.width), DWORD(r.height), r.x, 0, 0,
                      UINT(r.height), frame_->Row(r.y), &info, DIB_RGB_COLORS);
}

std::uint32_t SaverWindow::Handle() { return FromHwnd(window_); }

void SaverWindow::Place(int x, int y, int width, int height) {
  if (window_ == nullptr) return;
  if (!host_.preview && UnderWine()) {
    PlacePanes(x, y, width, height);
    return;
  }
  ::SetWindowPos(window_, nullptr, x, y, std::max(width, 0), std::max(height, 0),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void SaverWindow::PlacePanes(int x, int y, int width, int height) {
  // The monitors inside the rectangle, the primary one first: the saver
  // window covers it, a pane of its own covers each other one.
  std::vector<gfx::Rect> monitors;
  for (const gfx::Rect& m : system_.Monitors()) {
    const gfx::Rect part = gfx::Intersect(m, gfx::Rect{x, y, width, height});
    if (part.width > 0 && part.height > 0) monitors.push_back(part);
  }
  if (monitors.empty()) monitors.push_back({x, y, std::max(width, 0), std::max(height, 0)});
  for (std::size_t i = panes_.size(); i < monitors.size(); ++i) {
    HWND pane = ::CreateWindowExW(WS_EX_TOPMOST, kWindowClass, L"ViewForm", WS_POPUP, 0, 0, 0, 0,
                                  owner_, nullptr, ::GetModuleHandleW(nullptr), this);
    if (pane == nullptr) break;
    ::ImmAssociateContext(pane, nullptr);
    panes_.push_back({pane, 0, 0});
  }
  for (std::size_t i = 0; i < panes_.size(); ++i) {
    Pane& pane = panes_[i];
    if (pane.window == nullptr) continue;
    const gfx::Rect m = i < monitors.size() ? monitors[i] : gfx::Rect{x, y, 0, 0};
    pane.x = m.x - x;
    pane.y = m.y - y;
    ::SetWindowPos(pane.window, nullptr, m.x, m.y, m.width, m.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

const SaverWindow::Pane* SaverWindow::PaneOf(HWND window) const {
  for (const Pane& pane : panes_) {
    if (pane.window == window) return &pane;
  }
  return nullptr;
}

void SaverWindow::SetCursorHidden(bool hidden) {
  cursorHidden_ = hidden;
  POINT p{};
  if (window_ != nullptr && ::GetCursorPos(&p) && PaneOf(::WindowFromPoint(p)) != nullptr) {
    ::SetCursor(hidden ? nullptr : ::LoadCursorW(nullptr, IDC_ARROW));
  }
}

void SaverWindow::DisableInputMethod() {
  for (const Pane& pane : panes_) {
    if (pane.window != nullptr) ::ImmAssociateContext(pane.window, nullptr);
  }
}

void SaverWindow::HideTaskbarEntry() {
  // Done at creation: a full-screen window owned by a hidden one has no task-bar
  // entry, and a preview is a child window.
}

void SaverWindow::StartTimer(int interval_ms) {
  if (window_ != nullptr) ::SetTimer(window_, kTimer1, UINT(std::max(interval_ms, 1)), nullptr);
}

void SaverWindow::StopTimer() {
  if (window_ != nullptr) ::KillTimer(window_, kTimer1);
}

void SaverWindow::RequestClose() {
  // Queued, so that a close requested while the window is being created is
  // handled by the message loop like any other.
  if (window_ != nullptr) ::PostMessageW(window_, WM_CLOSE, 0, 0);
}

void SaverWindow::ProcessEvents(int wait_ms) {
  auto drain = [] {
    MSG msg{};
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        // For the message loop outside: the program ends there.
        ::PostQuitMessage(int(msg.wParam));
        return false;
      }
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    return true;
  };
  if (!drain() || wait_ms <= 0) return;
  // Nothing is pending now: sleep until input or any other message arrives,
  // or the content's deadline.
  ::MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(wait_ms), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  drain();
}

void SaverWindow::Present(const gfx::Bitmap& frame, const gfx::Region& changed) {
  if (closed_ || window_ == nullptr) return;
  frame_ = &frame;
  if (changed.Empty()) return;
  const gfx::Rect bounds{0, 0, frame.Width(), frame.Height()};
  for (const Pane& pane : panes_) {
    if (pane.window == nullptr) continue;
    RECT client{};
    ::GetClientRect(pane.window, &client);
    const gfx::Rect shown =
        gfx::Intersect(bounds, {pane.x, pane.y, int(client.right), int(client.bottom)});
    HDC dc = ::GetDC(pane.window);
    for (const gfx::Rect& r : changed.Rects()) {
      const gfx::Rect part = gfx::Intersect(r, shown);
      if (part.width > 0 && part.height > 0) CopyFrame(dc, part, pane);
    }
    ::ReleaseDC(pane.window, dc);
  }
}

void RunMessageLoop() {
  MSG msg{};
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

}  // namespace win32
