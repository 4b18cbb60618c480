#include "backends/win32/DialogWindow.h"

#include "backends/win32/WideText.h"
#include "backends/win32/Win32System.h"
#include "gfx/Bitmap.h"

#include <commctrl.h>
#include <commdlg.h>

namespace win32 {

namespace {

constexpr const wchar_t* kDialogFace = L"ＭＳ Ｐゴシック";
constexpr int kDialogFontHeight = -12;
// Control ids: this plus the control's place in the form's table.
constexpr int kFirstId = 100;
// A click on a track bar's groove moves it by this much.
constexpr int kTrackBarPageSize = 2;
// The gap between a radio button's circle and its text.
constexpr int kRadioTextGap = 6;
// The thumb of a track bar with ticks, so that they fit below it in the
// design height of 22.
constexpr int kTickedThumbLength = 14;
// The frame: a caption with the system menu and the help button, no
// minimise or maximise box, not resizable.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP;
// The icon screen savers carry (savers/win32/saver.rc.in).
constexpr int kIconId = 100;
// The window property that names the saver whose dialog it is (an atom of
// its application title).
constexpr const wchar_t* kSaverProperty = L"QuillmereSaver";

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// The functions of per-monitor DPI, which Windows 7 lacks: looked up at run
// time, null where the system has none.
struct DpiFunctions {
  UINT(WINAPI* dpiForWindow)(HWND) = nullptr;
  BOOL(WINAPI* adjustForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
  int(WINAPI* metricForDpi)(int, UINT) = nullptr;
  BOOL(WINAPI* parametersForDpi)(UINT, UINT, void*, UINT, UINT) = nullptr;
};

// A function of user32 by its name, as type F; null where it has none.
template <class F>
F User32Function(const char* name) {
  HMODULE user = ::GetModuleHandleW(L"user32.dll");
  return user ? reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(user, name)))
              : nullptr;
}

const DpiFunctions& Dpi() {
  static const DpiFunctions functions{
      .dpiForWindow = User32Function<decltype(DpiFunctions::dpiForWindow)>("GetDpiForWindow"),
      .adjustForDpi =
          User32Function<decltype(DpiFunctions::adjustForDpi)>("AdjustWindowRectExForDpi"),
      .metricForDpi =
          User32Function<decltype(DpiFunctions::metricForDpi)>("GetSystemMetricsForDpi"),
      .parametersForDpi =
          User32Function<decltype(DpiFunctions::parametersForDpi)>("SystemParametersInfoForDpi"),
  };
  return functions;
}

// The system's DPI: the one the plain metrics and the message font are in.
int SystemDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : shell::kDesignDpi;
}

// The window's DPI: its monitor's where the system knows per-monitor DPI,
// else the system's.
int WindowDpi(HWND window) {
  if (Dpi().dpiForWindow != nullptr) {
    if (const UINT dpi = Dpi().dpiForWindow(window); dpi > 0) return int(dpi);
  }
  return SystemDpi();
}

// A system metric at `dpi`.
int MetricAtDpi(int index, int dpi) {
  if (Dpi().metricForDpi != nullptr) return Dpi().metricForDpi(index, UINT(dpi));
  return ::MulDiv(::GetSystemMetrics(index), dpi, SystemDpi());
}

// The frame around a client area at `dpi`: what the outer size adds.
SIZE FrameAtDpi(DWORD style, DWORD exStyle, int dpi) {
  RECT r{0, 0, 0, 0};
  if (Dpi().adjustForDpi != nullptr) {
    Dpi().adjustForDpi(&r, style, FALSE, exStyle, UINT(dpi));
  } else {
    ::AdjustWindowRectEx(&r, style, FALSE, exStyle);
  }
  return {r.right - r.left, r.bottom - r.top};
}

// The dialog font at `dpi`: for Japanese "ＭＳ Ｐゴシック" 12 px (at 96 DPI)
// where the system has it; otherwise, and for English, the system's own
// message font.
HFONT MakeDialogFont(shell::Language language, int dpi) {
  bool found = false;
  if (language == shell::Language::Japanese) {
    LOGFONTW want{};
    want.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(want.lfFaceName, kDialogFace, LF_FACESIZE - 1);
    HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &want, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
  }
  if (found) {
    return ::CreateFontW(shell::AtDpi(kDialogFontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                         FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kDialogFace);
  }
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (Dpi().parametersForDpi != nullptr &&
      Dpi().parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, UINT(dpi))) {
    return ::CreateFontIndirectW(&metrics.lfMessageFont);
  }
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    metrics.lfMessageFont.lfHeight = ::MulDiv(metrics.lfMessageFont.lfHeight, dpi, SystemDpi());
    return ::CreateFontIndirectW(&metrics.lfMessageFont);
  }
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// The size of one line of text in the font.
SIZE TextExtent(HFONT font, const std::wstring& text) {
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, font);
  SIZE size{};
  ::GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  return size;
}

// Gives the colour dialog its title.
UINT_PTR CALLBACK ColourDialogHook(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    const auto* choose = reinterpret_cast<const CHOOSECOLORW*>(lparam);
    ::SetWindowTextW(dialog, reinterpret_cast<const wchar_t*>(choose->lCustData));
  }
  return 0;
}

// The settings dialog of the saver titled `appTitle` that is open in the
// session, or null.
HWND OpenDialogOf(std::string_view appTitle) {
  const ATOM atom = ::GlobalFindAtomW(Widen(appTitle).c_str());
  if (atom == 0) return nullptr;
  for (HWND w = nullptr; (w = ::FindWindowExW(nullptr, w, kConfigFormClass, nullptr)) != nullptr;) {
    if (std::uintptr_t(::GetPropW(w, kSaverProperty)) == atom) return w;
  }
  return nullptr;
}

}  // namespace

DialogWindow::DialogWindow(platform::Registry& store, std::string_view appTitle,
                           const shell::FormDesign& form, shell::FormSettings settings,
                           std::string_view saverName, shell::Language language, HWND owner)
    : store_(store),
      appTitle_(appTitle),
      form_(form),
      settings_(std::move(settings)),
      saverName_(saverName),
      language_(language),
      owner_(owner != nullptr && ::IsWindow(owner) ? owner : nullptr) {}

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
    // The saver's own icon on its task-bar button (none in a test program).
    wc.hIcon = ::LoadIconW(wc.hInstance, MAKEINTRESOURCEW(kIconId));
    wc.hIconSm = static_cast<HICON>(::LoadImageW(wc.hInstance, MAKEINTRESOURCEW(kIconId),
                                                 IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                 ::GetSystemMetrics(SM_CYSMICON), 0));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kConfigFormClass;
    return ::RegisterClassExW(&wc) != 0;
  }();
  if (!ready) return false;
  // Made without a size, then laid out at the DPI of the monitor it is on.
  window_ = ::CreateWindowExW(kExStyle, kConfigFormClass,
                              Widen(shell::Text(form_.caption, language_)).c_str(), kStyle, 0, 0, 0,
                              0, owner_, nullptr, ::GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) return false;
  // Marked with the saver's title, so that a second start finds it.
  ::SetPropW(window_, kSaverProperty,
             reinterpret_cast<HANDLE>(std::uintptr_t(::GlobalAddAtomW(Widen(appTitle_).c_str()))));

  using shell::ControlKind;
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    const shell::ControlDesign& c = form_.controls[i];
    const wchar_t* windowClass = L"BUTTON";
    DWORD style = c.tab >= 0 ? WS_TABSTOP : 0;
    switch (c.kind) {
      case ControlKind::PushButton:
        style |= BS_PUSHBUTTON;
        break;
      case ControlKind::GroupBox:
        style |= BS_GROUPBOX;
        break;
      case ControlKind::TrackBar:
        windowClass = TRACKBAR_CLASSW;
        // A thumb of fixed length leaves the ticks room below it.
        style |= TBS_HORZ | (c.ticks ? TBS_AUTOTICKS | TBS_BOTTOM | TBS_FIXEDLENGTH : TBS_NOTICKS);
        break;
      case ControlKind::Label:
        windowClass = L"STATIC";
        style |= SS_NOPREFIX | (c.growth == shell::Growth::Right ? SS_LEFT : SS_CENTER);
        break;
      case ControlKind::RadioButton:
        style |= BS_RADIOBUTTON;  // checked by the form: a click reports, the form decides
        break;
      case ControlKind::Swatch:
        windowClass = L"STATIC";
        style |= SS_OWNERDRAW | SS_NOTIFY;  // drawn by DrawSwatch, reports clicks
        break;
    }
    HWND control =
        ::CreateWindowExW(0, windowClass, Widen(shell::TextOf(c, language_, saverName_)).c_str(),
                          WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + int(i))),
                          ::GetModuleHandleW(nullptr), nullptr);
    if (control == nullptr) return false;
    if (c.kind == ControlKind::TrackBar) {
      ::SendMessageW(control, TBM_SETRANGEMIN, FALSE, c.range.min);
      ::SendMessageW(control, TBM_SETRANGEMAX, FALSE, c.range.max);
      ::SendMessageW(control, TBM_SETTICFREQ, 1, 0);
      ::SendMessageW(control, TBM_SETLINESIZE, 0, 1);
      ::SendMessageW(control, TBM_SETPAGESIZE, 0, kTrackBarPageSize);
      ::SendMessageW(control, TBM_SETPOS, TRUE, c.position);
    }
    if (c.kind == ControlKind::RadioButton) SetChecked(c.name, c.checked);
  }
  LayOut(WindowDpi(window_), nullptr);
  return true;
}

void DialogWindow::LayOut(int dpi, const RECT* suggested) {
  dpi_ = dpi;
  HFONT old = font_;
  font_ = MakeDialogFont(language_, dpi_);
  // The outer size: the design's client area (its outer size less the frame
  // at 96 DPI) scaled, and the frame at this DPI around it.
  const SIZE designFrame = FrameAtDpi(kStyle, kExStyle, shell::kDesignDpi);
  const SIZE frame = FrameAtDpi(kStyle, kExStyle, dpi_);
  const int width = shell::AtDpi(form_.width - designFrame.cx, dpi_) + frame.cx;
  const int height = shell::AtDpi(form_.height - designFrame.cy, dpi_) + frame.cy;
  int left = 0, top = 0;
  if (suggested != nullptr) {
    left = suggested->left;
    top = suggested->top;
  } else {
    // Centred on the primary screen, each half truncated toward zero.
    left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  ::SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  for (const shell::ControlDesign& c : form_.controls) {
    HWND control = Control(c.name);
    const shell::DesignRect r = shell::AtDpi(shell::OnForm(form_, c), dpi_);
    ::SetWindowPos(control, nullptr, r.left, r.top, r.width, r.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (c.kind == shell::ControlKind::TrackBar && c.ticks) {
      ::SendMessageW(control, TBM_SETTHUMBLENGTH, shell::AtDpi(kTickedThumbLength, dpi_), 0);
    }
    if (c.kind == shell::ControlKind::Label || c.kind == shell::ControlKind::RadioButton) {
      wchar_t text[256] = {};
      ::GetWindowTextW(control, text, 256);
      SetFittedText(c, Narrow(text));
    }
    ::InvalidateRect(control, nullptr, TRUE);
  }
  if (old != nullptr) ::DeleteObject(old);
}

HWND DialogWindow::Control(std::string_view name) const {
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    if (form_.controls[i].name == name) return ::GetDlgItem(window_, kFirstId + int(i));
  }
  return nullptr;
}

const shell::ControlDesign* DialogWindow::DesignOf(int id) const {
  const int i = id - kFirstId;
  return i >= 0 && std::size_t(i) < form_.controls.size() ? &form_.controls[std::size_t(i)]
                                                          : nullptr;
}

void DialogWindow::SetFittedText(const shell::ControlDesign& c, std::string_view text) {
  HWND control = Control(c.name);
  const std::wstring wide = Widen(text);
  ::SetWindowTextW(control, wide.c_str());
  if (c.kind != shell::ControlKind::Label && c.kind != shell::ControlKind::RadioButton) return;
  SIZE needed = TextExtent(font_, wide);
  if (c.kind == shell::ControlKind::RadioButton) {
    needed.cx += MetricAtDpi(SM_CXMENUCHECK, dpi_) + shell::AtDpi(kRadioTextGap, dpi_);
  }
  const shell::DesignRect fitted = shell::FitText(shell::AtDpi(shell::OnForm(form_, c), dpi_),
                                                  c.growth, int(needed.cx), int(needed.cy));
  ::SetWindowPos(control, nullptr, fitted.left, fitted.top, fitted.width, fitted.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ::InvalidateRect(control, nullptr, TRUE);
}

bool DialogWindow::FormCreate() {
  std::optional<std::vector<std::int32_t>> stored = settings_.Load(store_);
  if (!stored) return false;
  asRead_ = std::move(*stored);
  shell::ShowValues(form_, settings_, asRead_, *this);
  for (const shell::ControlDesign& c : form_.controls) {
    if (c.kind == shell::ControlKind::TrackBar) BarChanged(c);
  }
  return true;
}

void DialogWindow::Show() {
  if (owner_ != nullptr) ::EnableWindow(owner_, FALSE);  // modal to its owner
  ::ShowWindow(window_, SW_SHOW);
  ::SetForegroundWindow(window_);
  if (HWND first = ::GetNextDlgTabItem(window_, nullptr, FALSE)) ::SetFocus(first);
}

void DialogWindow::ShowAndRun() {
  Show();
  MSG msg{};
  while (!closed_ && ::GetMessageW(&msg, nullptr, 0, 0) > 0) Handle(msg);
}

void DialogWindow::Handle(MSG& msg) {
  if (window_ != nullptr && msg.message == WM_KEYDOWN &&
      (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
    const shell::DialogKey key =
        msg.wParam == VK_RETURN ? shell::DialogKey::Enter : shell::DialogKey::Escape;
    HWND focus = ::GetFocus();
    const shell::ControlDesign* c =
        focus && ::GetParent(focus) == window_ ? DesignOf(::GetDlgCtrlID(focus)) : nullptr;
    if (shell::ClicksFocusedButton(key) && c && c->kind == shell::ControlKind::PushButton) {
      ::SendMessageW(focus, BM_CLICK, 0, 0);
    }
    return;  // neither key reaches the dialog manager
  }
  if (window_ != nullptr && ::IsDialogMessageW(window_, &msg)) return;
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
}

void DialogWindow::BarChanged(const shell::ControlDesign& bar) {
  const shell::ControlDesign* label = shell::Find(form_, bar.valueLabel);
  if (label && bar.valueText) SetFittedText(*label, bar.valueText(Position(bar.name), language_));
}

void DialogWindow::RadioClicked(const shell::ControlDesign& radio) {
  // Checks it and unchecks the other radio buttons of its group box.
  for (const shell::ControlDesign& c : form_.controls) {
    if (c.kind == shell::ControlKind::RadioButton && c.parent == radio.parent) {
      SetChecked(c.name, c.name == radio.name);
    }
  }
}

void DialogWindow::Click(shell::Action action) {
  switch (action) {
    case shell::Action::Ok:
      Ok();
      break;
    case shell::Action::Cancel:
      Close();  // writes nothing
      break;
    case shell::Action::ChooseColour:
      PickColour();
      break;
    case shell::Action::None:
      break;
  }
}

void DialogWindow::PickColour() {
  // The colour dialog starts where it was left, black at first, never at
  // the stored colour; choosing does not change the radio buttons.
  const std::wstring title = Widen(shell::Text(shell::TextId::ColourDialogTitle, language_));
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = window_;
  choose.rgbResult = lastPick_;
  choose.lpCustColors = customColors_;
  choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
  choose.lCustData = reinterpret_cast<LPARAM>(title.c_str());
  choose.lpfnHook = &ColourDialogHook;
  if (!::ChooseColorW(&choose)) return;
  lastPick_ = choose.rgbResult;
  const gfx::ColorRef picked =
      gfx::ColorRef::FromRgb(GetRValue(lastPick_), GetGValue(lastPick_), GetBValue(lastPick_));
  SetChosenColour(std::int32_t(picked.ToStored()));
}

void DialogWindow::Ok() {
  const std::vector<std::int32_t> values = shell::ValuesToStore(form_, settings_, asRead_, *this);
  const shell::SettingsWrite result = settings_.Write(store_, values);
  const shell::AfterOk after = shell::AfterWrite(result.outcome);
  if (after.errorReport) {
    ::MessageBoxW(window_, Widen(shell::ErrorReport(result, language_)).c_str(),
                  Widen(appTitle_).c_str(), MB_OK | MB_ICONSTOP);
  }
  if (after.close) Close();
}

void DialogWindow::DrawSwatch(const DRAWITEMSTRUCT& item) {
  // The chosen colour inside a one-pixel black frame, whichever radio button
  // is checked.
  const gfx::ColorRef color = gfx::ColorRef::FromStored(std::uint32_t(chosenColor_));
  HBRUSH brush = ::CreateSolidBrush(RGB(color.red(), color.green(), color.blue()));
  HGDIOBJ oldBrush = ::SelectObject(item.hDC, brush);
  HGDIOBJ oldPen = ::SelectObject(item.hDC, ::GetStockObject(BLACK_PEN));
  ::Rectangle(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
  ::SelectObject(item.hDC, oldPen);
  ::SelectObject(item.hDC, oldBrush);
  ::DeleteObject(brush);
}

int DialogWindow::Position(std::string_view trackBar) const {
  return int(::SendMessageW(Control(trackBar), TBM_GETPOS, 0, 0));
}

void DialogWindow::SetPosition(std::string_view trackBar, int position) {
  ::SendMessageW(Control(trackBar), TBM_SETPOS, TRUE, position);  // clamps into the range
}

bool DialogWindow::Checked(std::string_view radioButton) const {
  return ::SendMessageW(Control(radioButton), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void DialogWindow::SetChecked(std::string_view radioButton, bool checked) {
  ::SendMessageW(Control(radioButton), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DialogWindow::SetChosenColour(std::int32_t colour) {
  chosenColor_ = colour;
  for (const shell::ControlDesign& c : form_.controls) {
    if (c.kind != shell::ControlKind::Swatch) continue;
    ::InvalidateRect(Control(c.name), nullptr, TRUE);
    ::UpdateWindow(Control(c.name));
  }
}

void DialogWindow::Close() {
  closed_ = true;
  if (window_ != nullptr) {
    HWND window = window_;
    window_ = nullptr;
    // The owner takes input again before the dialog goes, so that it is
    // the window activated next.
    if (owner_ != nullptr) ::EnableWindow(owner_, TRUE);
    ::GlobalDeleteAtom(ATOM(std::uintptr_t(::RemovePropW(window, kSaverProperty))));
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    ::DestroyWindow(window);
  }
}

LRESULT CALLBACK DialogWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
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
    case WM_COMMAND: {
      // Only the controls' own notifications: the dialog manager's IDOK and
      // IDCANCEL name no control here.
      const shell::ControlDesign* c = lparam != 0 ? DesignOf(LOWORD(wparam)) : nullptr;
      const int code = HIWORD(wparam);
      if (c && c->kind == shell::ControlKind::RadioButton && code == BN_CLICKED) {
        RadioClicked(*c);
      } else if (c && c->kind == shell::ControlKind::PushButton && code == BN_CLICKED) {
        Click(c->action);
      } else if (c && c->kind == shell::ControlKind::Swatch && code == STN_CLICKED) {
        Click(c->action);
      }
      return 0;
    }
    case WM_HSCROLL:
      if (lparam != 0) {
        if (const shell::ControlDesign* c =
                DesignOf(::GetDlgCtrlID(reinterpret_cast<HWND>(lparam)))) {
          BarChanged(*c);
        }
      }
      return 0;
    case WM_DRAWITEM:
      DrawSwatch(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CLOSE:
      Close();  // the close box writes nothing
      return 0;
    case WM_DPICHANGED:
      // Moved to a monitor of another DPI: everything laid out again there.
      LayOut(LOWORD(wparam), reinterpret_cast<const RECT*>(lparam));
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wparam, lparam);
}

void RunSettingsForm(platform::Registry& store, std::string_view appTitle,
                     const shell::FormDesign& form, shell::FormSettings settings,
                     std::string_view saverName, std::uintptr_t owner) {
  if (HWND open = OpenDialogOf(appTitle)) {
    // This saver's dialog is open already: that one comes to the front.
    if (::IsIconic(open)) ::ShowWindow(open, SW_RESTORE);
    ::SetForegroundWindow(open);
    return;
  }
  const shell::Language language = UserLanguage();
  DialogWindow dialog(store, appTitle, form, std::move(settings), saverName, language,
                      reinterpret_cast<HWND>(owner));
  if (!dialog.Create()) return;
  if (!dialog.FormCreate()) {
    // A dialog that could neither show nor store the settings says so
    // rather than vanishing, and stores nothing.
    ::MessageBoxW(nullptr, Widen(shell::Text(shell::TextId::KeyNotOpened, language)).c_str(),
                  Widen(appTitle).c_str(), MB_OK | MB_ICONSTOP | MB_SETFOREGROUND);
    return;
  }
  dialog.ShowAndRun();
}

}  // namespace win32
