#include "backends/win32/DialogWindow.h"

#include "backends/win32/WideText.h"

#include <commctrl.h>

namespace win32 {

namespace {

constexpr const wchar_t* kDialogFace = L"ＭＳ Ｐゴシック";
constexpr int kDialogFontHeight = -12;

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// The dialog font: "ＭＳ Ｐゴシック" 12 px where the system has it, else the
// system's own message font.
HFONT MakeDialogFont() {
  bool found = false;
  LOGFONTW want{};
  want.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(want.lfFaceName, kDialogFace, LF_FACESIZE - 1);
  HDC screen = ::GetDC(nullptr);
  ::EnumFontFamiliesExW(screen, &want, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
  ::ReleaseDC(nullptr, screen);
  if (found) {
    return ::CreateFontW(kDialogFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                         SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kDialogFace);
  }
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    return ::CreateFontIndirectW(&metrics.lfMessageFont);
  }
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace

DialogWindow::DialogWindow(std::string_view appTitle, SIZE size)
    : appTitle_(appTitle), size_(size) {}

DialogWindow::~DialogWindow() {
  if (window_ != nullptr) {
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
  }
  if (font_ != nullptr) ::DeleteObject(font_);
}

bool DialogWindow::Create() {
  static const bool ready = [] {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    ::InitCommonControlsEx(&controls);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &DialogWindow::WindowProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kConfigFormClass;
    return ::RegisterClassExW(&wc) != 0;
  }();
  if (!ready) return false;
  font_ = MakeDialogFont();
  // Centred on the primary screen, each half truncated toward zero.
  const int left = (::GetSystemMetrics(SM_CXSCREEN) - size_.cx) / 2;
  const int top = (::GetSystemMetrics(SM_CYSCREEN) - size_.cy) / 2;
  window_ = ::CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP, kConfigFormClass,
                              Widen("設定").c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU, left,
                              top, size_.cx, size_.cy, nullptr, nullptr,
                              ::GetModuleHandleW(nullptr), this);
  return window_ != nullptr;
}

void DialogWindow::ShowAndRun() {
  ::ShowWindow(window_, SW_SHOW);
  ::SetForegroundWindow(window_);
  if (HWND first = ::GetNextDlgTabItem(window_, nullptr, FALSE)) ::SetFocus(first);
  MSG msg{};
  while (!closed_ && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (window_ != nullptr && ::IsDialogMessageW(window_, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

HWND DialogWindow::Add(const wchar_t* windowClass, std::string_view text, DWORD style, int id,
                       Box box) {
  HWND control = ::CreateWindowExW(0, windowClass, Widen(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                   box.left, box.top, box.width, box.height, window_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   ::GetModuleHandleW(nullptr), nullptr);
  if (control != nullptr) ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return control;
}

void DialogWindow::AddButton(int id, std::string_view text, Box box) {
  Add(L"BUTTON", text, WS_TABSTOP | BS_PUSHBUTTON, id, box);
}

void DialogWindow::AddGroupBox(std::string_view text, Box box) {
  Add(L"BUTTON", text, BS_GROUPBOX, -1, box);
}

void DialogWindow::AddTrackBar(int id, const shell::SettingRange& range, int position, bool ticks,
                               Box box) {
  HWND bar = Add(TRACKBAR_CLASSW, "", WS_TABSTOP | TBS_HORZ | (ticks ? TBS_AUTOTICKS | TBS_BOTTOM : TBS_NOTICKS),
                 id, box);
  ::SendMessageW(bar, TBM_SETRANGEMIN, FALSE, range.min);
  ::SendMessageW(bar, TBM_SETRANGEMAX, FALSE, range.max);
  ::SendMessageW(bar, TBM_SETTICFREQ, 1, 0);
  ::SendMessageW(bar, TBM_SETLINESIZE, 0, 1);
  ::SendMessageW(bar, TBM_SETPAGESIZE, 0, 2);
  ::SendMessageW(bar, TBM_SETPOS, TRUE, position);
}

void DialogWindow::AddLabel(int id, std::string_view text, Box box) {
  // Labels grow from their design size to the right as far as their text needs.
  Add(L"STATIC", text, SS_LEFT | SS_NOPREFIX, id, {box.left, box.top, box.width + 40, box.height + 2});
}

void DialogWindow::AddCentredLabel(std::string_view text, int left, int top, int width,
                                   int height) {
  Add(L"STATIC", text, SS_CENTER | SS_NOPREFIX, -1, {left + 2, top, width - 4, height + 2});
}

void DialogWindow::AddRadioButton(int id, std::string_view text, Box box) {
  // Checked by the form itself: a click reports, the form decides.
  Add(L"BUTTON", text, WS_TABSTOP | BS_RADIOBUTTON, id, box);
}

void DialogWindow::AddSwatch(int id, Box box) {
  Add(L"STATIC", "", SS_OWNERDRAW | SS_NOTIFY, id, box);
}

int DialogWindow::Position(int id) const {
  return int(::SendMessageW(Control(id), TBM_GETPOS, 0, 0));
}

void DialogWindow::SetPosition(int id, int position) {
  ::SendMessageW(Control(id), TBM_SETPOS, TRUE, position);
}

bool DialogWindow::Checked(int id) const {
  return ::SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void DialogWindow::Check(int id, bool checked) {
  ::SendMessageW(Control(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DialogWindow::SetText(int id, std::string_view text) {
  ::SetWindowTextW(Control(id), Widen(text).c_str());
}

void DialogWindow::Close() {
  closed_ = true;
  if (window_ != nullptr) {
    HWND window = window_;
    window_ = nullptr;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    ::DestroyWindow(window);
  }
}

void DialogWindow::Finish(const shell::SettingsWrite& result) {
  switch (result.outcome) {
    case shell::WriteOutcome::Written:
    case shell::WriteOutcome::KeyNotOpened:
      Close();
      break;
    case shell::WriteOutcome::KeyNotCreated:
    case shell::WriteOutcome::WriteFailed:
      // The dialog stays open, so the user can try again or cancel.
      ::MessageBoxW(window_, Widen(result.error).c_str(), Widen(appTitle_).c_str(),
                    MB_OK | MB_ICONSTOP);
      break;
  }
}

LRESULT CALLBACK DialogWindow::WindowProc(HWND window, UINT message, WPARAM wparam,
                                          LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<DialogWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wparam, lparam);
  return self->OnMessage(window, message, wparam, lparam);
}

LRESULT DialogWindow::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // Escape and Enter (IDCANCEL, IDOK from the dialog keys) name no
      // control here: neither button is the form's default or cancel button.
      if (lparam != 0) OnCommand(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_HSCROLL:
      if (lparam != 0) OnTrackBar(::GetDlgCtrlID(reinterpret_cast<HWND>(lparam)));
      return 0;
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CLOSE:
      Close();  // the close box writes nothing
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace win32
