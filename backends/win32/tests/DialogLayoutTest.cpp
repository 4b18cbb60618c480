// Both settings dialogs made in this process from their descriptions, in
// Japanese and in English, at the DPI the system runs at, and checked where a
// person would see a fault:
//   - the dialog is laid out at the DPI given on the command line (the test
//     script runs it under Wine at LogPixels 96, 120, 144 and 192);
//   - every control stands at its design rectangle scaled by DPI / 96 (at 96
//     the design itself); a label or radio button grown for its text keeps
//     its scaled design anchor (left edge, right edge or centre) and its top;
//   - every control lies inside the client area, and no two overlap but a
//     group box and the controls in it;
//   - every label's and radio button's text, measured in the control's own
//     font, fits its client area, with each track bar at both ends (and the
//     speed bar at every position): the slide show's about panel reads
//     スライドショー in full;
//   - no label overlaps another control, and each stays inside its group box;
//   - Enter clicks the push button that has the focus (OK stores and closes,
//     Cancel closes without storing) and does nothing on a track bar; Escape
//     does nothing.
//
// Under Wine the Japanese texts are measured in a real Japanese face: the
// program first gives the Wine prefix the dialogs' face ("ＭＳ Ｐゴシック"
// as IPAPGothic, from Debian's fonts-ipafont-gothic) and runs its checks in
// a second process of its own, which sees that face from its start.
//
//   dialog_layout_test.exe [DPI]   (under Wine: dialog_dpi_test.sh wine-run.sh
//   dialog_layout_test.exe)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Check.h"
#include "backends/win32/DialogWindow.h"
#include "backends/win32/WideText.h"
#include "backends/win32/WinApi.h"
#include "parade/ConfigLogic.h"
#include "parade/Parade.h"
#include "parade/Settings.h"
#include "parade/profiles/Profiles.h"
#include "platform/MemoryRegistry.h"
#include "slideshow/Settings.h"
#include "slideshow/SlideConfigLogic.h"

#include <commctrl.h>

namespace {

using shell::ControlKind;
using shell::Growth;

struct FormCase {
  const char* name;
  const shell::FormDesign& form;
  std::string keyPath;
  std::string_view saverName;
  bool parade;
};

std::vector<FormCase> Forms() {
  const parade::CharacterProfile& torvane = parade::profiles::Torvane();
  return {
      {"parade", parade::kConfigForm, parade::SettingsKeyPath(torvane), torvane.displayName, true},
      {"slideshow", slideshow::kConfigForm, slideshow::SettingsKeyPath(), {}, false},
  };
}

std::unique_ptr<win32::DialogWindow> Make(platform::Registry& store, const FormCase& f,
                                          shell::Language language) {
  shell::FormSettings settings = f.parade
                                     ? shell::FormSettings(parade::kSettingsTable, f.keyPath)
                                     : shell::FormSettings(slideshow::kSettingsTable, f.keyPath);
  return std::make_unique<win32::DialogWindow>(store, "test", f.form, std::move(settings),
                                               f.saverName, language);
}

// Handles this thread's pending messages the way the dialog's loop does.
void Pump(win32::DialogWindow& dialog) {
  MSG msg{};
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) dialog.Handle(msg);
}

// The control's rectangle on the form's client area.
shell::DesignRect OnClient(HWND form, HWND control) {
  RECT r{};
  ::GetWindowRect(control, &r);
  ::MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
  return {int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)};
}

std::string Describe(const shell::DesignRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) +
         "x" + std::to_string(r.height);
}

// The room the control's text needs in its own font: the text's extent, and
// for a radio button its circle and gap besides.
SIZE Needed(HWND control, bool radio) {
  wchar_t text[256] = {};
  const int n = ::GetWindowTextW(control, text, 256);
  HDC dc = ::GetDC(control);
  HGDIOBJ old =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  ::GetTextExtentPoint32W(dc, text, n, &size);
  ::SelectObject(dc, old);
  ::ReleaseDC(control, dc);
  if (radio) size.cx += ::GetSystemMetrics(SM_CXMENUCHECK);
  return size;
}

// Every text fits its control, no label overlaps another control, each
// grown control keeps its anchor.
void CheckFits(const FormCase& f, win32::DialogWindow& dialog, const std::string& when) {
  HWND form = dialog.Window();
  const int dpi = dialog.DpiNow();
  RECT clientRect{};
  ::GetClientRect(form, &clientRect);
  const shell::DesignRect formClient{0, 0, int(clientRect.right), int(clientRect.bottom)};
  for (const shell::ControlDesign& c : f.form.controls) {
    const std::string name = std::string(f.name) + " " + std::string(c.name) + " " + when + " at " +
                             std::to_string(dpi) + " dpi";
    HWND control = dialog.Control(c.name);
    if (!CHECK_CASE(control != nullptr, name.c_str())) continue;
    const shell::DesignRect design = shell::AtDpi(shell::OnForm(f.form, c), dpi);
    const shell::DesignRect actual = OnClient(form, control);
    const std::string seen = name + ": " + Describe(actual) + ", designed " + Describe(design);
    CHECK_CASE(formClient.Contains(actual),
               (seen + " leaves the client area " + Describe(formClient)).c_str());
    for (const shell::ControlDesign& other : f.form.controls) {
      // Each pair once; a group box holds its own controls.
      if (&other >= &c || other.parent == c.name || c.parent == other.name) continue;
      const shell::DesignRect o = OnClient(form, dialog.Control(other.name));
      CHECK_CASE(!actual.Overlaps(o), (seen + " overlaps " + std::string(other.name)).c_str());
    }
    if (c.kind != ControlKind::Label && c.kind != ControlKind::RadioButton) {
      CHECK_CASE(actual == design, seen.c_str());
      continue;
    }
    CHECK_CASE(actual.top == design.top, seen.c_str());
    if (c.growth != Growth::FitCentred) CHECK_CASE(actual.width >= design.width, seen.c_str());
    switch (c.growth) {
      case Growth::Right:
        CHECK_CASE(actual.left == design.left, seen.c_str());
        break;
      case Growth::Left:
        CHECK_CASE(actual.Right() == design.Right(), seen.c_str());
        break;
      case Growth::Evenly:
      case Growth::FitCentred:
        CHECK_CASE(std::abs(2 * actual.left + actual.width - 2 * design.left - design.width) <= 1,
                   seen.c_str());
        break;
      case Growth::None:
        break;
    }
    RECT client{};
    ::GetClientRect(control, &client);
    const SIZE needed = Needed(control, c.kind == ControlKind::RadioButton);
    CHECK_CASE(
        needed.cx <= client.right && needed.cy <= client.bottom,
        (seen + ": the text needs " + std::to_string(needed.cx) + "x" + std::to_string(needed.cy))
            .c_str());
    if (c.kind != ControlKind::Label) continue;
    if (!c.parent.empty()) {
      const shell::DesignRect box = OnClient(form, dialog.Control(c.parent));
      CHECK_CASE(box.Contains(actual), (seen + " leaves " + std::string(c.parent)).c_str());
    }
  }
}

void LayoutFitsInBothLanguages(int expectedDpi) {
  for (const FormCase& f : Forms()) {
    for (const shell::Language language : {shell::Language::Japanese, shell::Language::English}) {
      const std::string lang = language == shell::Language::Japanese ? "ja" : "en";
      platform::MemoryRegistry store;
      auto dialog = Make(store, f, language);
      if (!CHECK_CASE(dialog->Create() && dialog->FormCreate(), f.name)) continue;
      dialog->Show();
      Pump(*dialog);
      CHECK_CASE(dialog->DpiNow() == expectedDpi,
                 (lang + " laid out at " + std::to_string(dialog->DpiNow()) + " dpi").c_str());
      wchar_t caption[64] = {};
      ::GetWindowTextW(dialog->Window(), caption, 64);
      CHECK_CASE(win32::Narrow(caption) == shell::Text(shell::TextId::FormCaption, language),
                 lang.c_str());
      if (!f.parade) {
        wchar_t name[64] = {};
        ::GetWindowTextW(dialog->Control("Label5"), name, 64);
        CHECK_CASE(win32::Narrow(name) == shell::Text(shell::TextId::SlideShowName, language),
                   lang.c_str());
      }
      CheckFits(f, *dialog, lang + " as loaded");
      // Each bar at each end, a bar of few positions at every one.
      for (const shell::ControlDesign& c : f.form.controls) {
        if (c.kind != ControlKind::TrackBar) continue;
        HWND bar = dialog->Control(c.name);
        const int step = c.range.max - c.range.min <= 4 ? 1 : c.range.max - c.range.min;
        for (int p = c.range.min; p <= c.range.max; p += step) {
          ::SendMessageW(bar, TBM_SETPOS, TRUE, p);
          ::SendMessageW(dialog->Window(), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                         reinterpret_cast<LPARAM>(bar));
          CheckFits(f, *dialog, lang + " " + std::string(c.name) + " at " + std::to_string(p));
        }
      }
    }
  }
}

void EnterClicksTheFocusedButton() {
  const FormCase f = Forms()[1];
  const struct {
    const char* focus;
    WPARAM key;
    bool closes;
    bool stores;
  } cases[] = {
      {"Button1", VK_RETURN, true, true},      // OK
      {"Button2", VK_RETURN, true, false},     // Cancel
      {"TrackBar1", VK_RETURN, false, false},  // no push button
      {"Button1", VK_ESCAPE, false, false},    // Escape never closes
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.focus) + (c.key == VK_RETURN ? " Enter" : " Escape");
    platform::MemoryRegistry store;
    auto dialog = Make(store, f, shell::Language::Japanese);
    if (!CHECK_CASE(dialog->Create() && dialog->FormCreate(), name.c_str())) continue;
    dialog->Show();
    HWND focus = dialog->Control(c.focus);
    ::SendMessageW(dialog->Control("TrackBar1"), TBM_SETPOS, TRUE, 42);
    ::SetFocus(focus);
    Pump(*dialog);
    CHECK_CASE(::GetFocus() == focus, name.c_str());
    ::PostMessageW(focus, WM_KEYDOWN, c.key, 0);
    ::PostMessageW(focus, WM_KEYUP, c.key, 0);
    Pump(*dialog);
    CHECK_CASE(dialog->Closed() == c.closes, name.c_str());
    const auto key = store.OpenKey(f.keyPath, false);
    const std::optional<std::int32_t> delay = key ? key->ReadInteger("Delay") : std::nullopt;
    CHECK_CASE(delay.has_value() == c.stores, name.c_str());
    if (c.stores) CHECK_CASE(delay == 42, name.c_str());
  }
}

// Under Wine (whose Z: drive is the Unix root): copies IPAPGothic into the
// system's font folder and makes it stand for the dialogs' face. False where
// there is no such font (on Windows itself, which has the face).
bool GiveWineTheDialogFace() {
  const wchar_t* source = L"Z:\\usr\\share\\fonts\\opentype\\ipafont-gothic\\ipagp.ttf";
  if (::GetFileAttributesW(source) == INVALID_FILE_ATTRIBUTES) return false;
  wchar_t windows[MAX_PATH] = {};
  ::GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring target = std::wstring(windows) + L"\\Fonts\\ipagp.ttf";
  ::CopyFileW(source, target.c_str(), FALSE);
  HKEY key = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Fonts\\Replacements", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const wchar_t face[] = L"IPAPGothic";
  ::RegSetValueExW(key, L"ＭＳ Ｐゴシック", 0, REG_SZ, reinterpret_cast<const BYTE*>(face),
                   sizeof face);
  ::RegCloseKey(key);
  return true;
}

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// Runs this program again with `argument`; its exit code.
DWORD RunAgain(const wchar_t* argument) {
  wchar_t self[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring line = L"\"" + std::wstring(self) + L"\" " + argument;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(self, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi)) {
    return 2;
  }
  ::WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 2;
  ::GetExitCodeProcess(pi.hProcess, &code);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  return code;
}

// Makes this process aware of each monitor's DPI, as the savers' manifest
// makes them, through the newest call the system has.
void BecomeDpiAware() {
  HMODULE user = ::GetModuleHandleW(L"user32.dll");
  using Context = BOOL(WINAPI*)(HANDLE);
  using Aware = BOOL(WINAPI*)();
  if (auto context = reinterpret_cast<Context>(
          reinterpret_cast<void*>(::GetProcAddress(user, "SetProcessDpiAwarenessContext")))) {
    if (context(reinterpret_cast<HANDLE>(-4))) return;  // per monitor, version 2
  }
  if (auto aware = reinterpret_cast<Aware>(
          reinterpret_cast<void*>(::GetProcAddress(user, "SetProcessDPIAware")))) {
    aware();
  }
}

}  // namespace

// Arguments: the DPI the system is expected to run at (96 when none), and
// "--with-face" in the second run, which sees the dialogs' face.
int main(int argc, char** argv) {
  BecomeDpiAware();
  const int expectedDpi = argc >= 2 ? std::atoi(argv[1]) : shell::kDesignDpi;
  const bool withFace = argc >= 3 && std::string(argv[2]) == "--with-face";
  if (!withFace && GiveWineTheDialogFace()) {
    return int(RunAgain((std::to_wstring(expectedDpi) + L" --with-face").c_str()));
  }
  if (withFace) {  // The face must have been found: the dialogs are measured in it.
    LOGFONTW want{};
    want.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(want.lfFaceName, L"ＭＳ Ｐゴシック", LF_FACESIZE - 1);
    bool found = false;
    HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(screen, &want, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    CHECK(found);
  }
  LayoutFitsInBothLanguages(expectedDpi);
  EnterClicksTheFocusedButton();
  return win32test::Finish("dialog_layout_test");
}
