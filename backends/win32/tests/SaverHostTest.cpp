// Runs a saver the way the system's screen-saver settings do and checks what
// can be seen from outside:
//   - /p <hwnd>: the saver makes a WS_CHILD window filling the host's preview
//     window, keeps running, and ends with exit code 0 when the host window
//     is destroyed;
//   - /p with a handle that is no window, missing or no number: it ends at
//     once, without a message, with exit code 0;
//   - /a <hwnd>: the password change returns and the saver ends with 0;
//   - /c: the settings dialog shows the stored values (clamped into its
//     bars, a value stored as text read as its default), with its controls at
//     their design rectangles; OK writes all five as REG_DWORD,
//     Cancel writes nothing;
//   - /c with the settings key unreadable (its access list lets the user do
//     nothing with it but change the list): a message box in the user's
//     language says so, no dialog shows, the program ends with 0 and nothing
//     is stored;
//   - Windows' own conventions: "--root", "-root" and "--window-id 1" are
//     switches like any other (the saver shows full screen), and
//     XSCREENSAVER_WINDOW changes nothing (no arguments: the dialog);
//     "/c:<hwnd>" and "/c <hwnd>" make the dialog owned by and modal to that
//     window; a second "/c" ends at once, leaving one dialog; a second "/s"
//     while one runs ends at once with 0;
//   - the file carries the name the system lists (string 1), a version
//     resource, a manifest and its icon in the sizes the system shows.
//
//   - the slide show's /c (with a second argument): a stored Delay of 100
//     shows as 60, and Enter on the focused OK writes 60.
//
// The dialogs speak the user's language; the texts looked for are those of
// the language the system reports. With --language ja|en first, the system
// must report that language (Wine: LANG=ja_JP.UTF-8 or en_US.UTF-8), and
// only the texts are checked: string 1 and the dialog's caption and buttons.
//
//   saver_host_test.exe path\to\torvane.scr [path\to\slideshow.scr]
//   saver_host_test.exe --language en path\to\torvane.scr path\to\slideshow.scr
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "Check.h"
#include "backends/win32/WideText.h"
#include "backends/win32/WinApi.h"

#include <commctrl.h>

namespace {

constexpr DWORD kStartMs = 30000;  // a program start under Wine takes seconds

// Handles the host's messages until the process ends or `ms` pass; true when it ended.
bool PumpUntilExit(HANDLE process, DWORD ms) {
  const DWORD until = ::GetTickCount() + ms;
  for (;;) {
    MSG msg{};
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    const DWORD now = ::GetTickCount();
    if (LONG(until - now) <= 0) return ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    const DWORD r = ::MsgWaitForMultipleObjects(1, &process, FALSE, until - now, QS_ALLINPUT);
    if (r == WAIT_OBJECT_0) return true;
  }
}

// Handles messages until `ready` holds or `ms` pass.
template <typename Ready>
bool PumpUntil(Ready ready, DWORD ms) {
  const DWORD until = ::GetTickCount() + ms;
  while (LONG(until - ::GetTickCount()) > 0) {
    if (ready()) return true;
    MSG msg{};
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  return ready();
}

struct Process {
  HANDLE handle = nullptr;
  DWORD ExitCode() const {
    DWORD code = 0xFFFFFFFF;
    ::GetExitCodeProcess(handle, &code);
    return code;
  }
  ~Process() {
    if (handle != nullptr) {
      if (::WaitForSingleObject(handle, 0) == WAIT_TIMEOUT) ::TerminateProcess(handle, 99);
      ::CloseHandle(handle);
    }
  }
};

bool Start(const std::wstring& saver, const std::wstring& args, Process& process) {
  std::wstring line = L"\"" + saver + L"\" " + args;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(saver.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &si, &pi)) {
    return false;
  }
  ::CloseHandle(pi.hThread);
  process.handle = pi.hProcess;
  return true;
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return ::DefWindowProcW(window, message, wparam, lparam);
}

void PreviewFillsTheHostAndEndsWithIt(const std::wstring& saver) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = L"SaverTestHost";
  ::RegisterClassW(&wc);
  HWND top = ::CreateWindowExW(0, L"SaverTestHost", L"host", WS_POPUP | WS_VISIBLE, 40, 40, 300,
                               240, nullptr, nullptr, wc.hInstance, nullptr);
  // The preview area: a borderless child, as in the system's settings page.
  HWND area = ::CreateWindowExW(0, L"SaverTestHost", L"", WS_CHILD | WS_VISIBLE, 20, 30, 152, 112,
                                top, nullptr, wc.hInstance, nullptr);
  if (!CHECK(top != nullptr && area != nullptr)) return;

  Process process;
  const std::wstring handle = std::to_wstring(reinterpret_cast<std::uintptr_t>(area));
  if (!CHECK(Start(saver, L"/p " + handle, process))) return;
  HWND child = nullptr;
  CHECK(PumpUntil(
      [&] {
        child = ::FindWindowExW(area, nullptr, L"SaverViewForm", nullptr);
        return child != nullptr && ::IsWindowVisible(child);
      },
      kStartMs));
  if (child != nullptr) {
    RECT c{}, a{};
    ::GetWindowRect(child, &c);
    ::GetWindowRect(area, &a);
    CHECK(c.left == a.left && c.top == a.top && c.right == a.right && c.bottom == a.bottom);
    CHECK((::GetWindowLongW(child, GWL_STYLE) & WS_CHILD) != 0);
    CHECK((::GetWindowLongW(child, GWL_STYLE) & WS_POPUP) == 0);
    // Input never ends a preview.
    ::SendMessageW(child, WM_KEYDOWN, VK_SPACE, 0);
    ::SendMessageW(child, WM_LBUTTONDOWN, 0, 0);
  }
  CHECK(!PumpUntilExit(process.handle, 1500));  // still running
  ::DestroyWindow(top);
  CHECK(PumpUntilExit(process.handle, 10000));
  CHECK(process.ExitCode() == 0);
}

// A handle that is no window, a missing one and one that is no number: the
// saver ends quietly (a message box would keep it running).
void PreviewOfNoWindowEndsAtOnce(const std::wstring& saver) {
  for (const wchar_t* args : {L"/p 12345", L"/p", L"/p:12345", L"/p twelve"}) {
    Process process;
    if (!CHECK(Start(saver, args, process))) continue;
    CHECK_CASE(PumpUntilExit(process.handle, kStartMs), win32::Narrow(args).c_str());
    CHECK(process.ExitCode() == 0);
  }
}

void ChangePasswordReturns(const std::wstring& saver) {
  Process process;
  if (!CHECK(Start(saver, L"/a 0", process))) return;
  CHECK(PumpUntilExit(process.handle, kStartMs));
  CHECK(process.ExitCode() == 0);
}

const wchar_t kTorvaneKey[] = L"Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";
const wchar_t kSlideShowKey[] = L"Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow";

void SetValue(const wchar_t* name, DWORD type, const void* data, DWORD size,
              const wchar_t* path = kTorvaneKey) {
  HKEY key = nullptr;
  ::RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  ::RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
  ::RegCloseKey(key);
}

// The value as a REG_DWORD, or -1000 when it is missing or of another type.
long long StoredDword(const wchar_t* name, const wchar_t* path = kTorvaneKey) {
  DWORD type = 0, value = 0, size = sizeof value;
  if (::RegGetValueW(HKEY_CURRENT_USER, path, name, RRF_RT_ANY, &type, &value, &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD) {
    return -1000;
  }
  return value;
}

// Starts the saver with /c and waits for its dialog.
HWND OpenDialog(const std::wstring& saver, Process& process) {
  if (!Start(saver, L"/c", process)) return nullptr;
  HWND form = nullptr;
  PumpUntil(
      [&] {
        form = nullptr;
        while ((form = ::FindWindowExW(nullptr, form, L"SaverConfigForm", nullptr)) != nullptr) {
          DWORD pid = 0;
          ::GetWindowThreadProcessId(form, &pid);
          if (pid == ::GetProcessId(process.handle) && ::IsWindowVisible(form)) return true;
        }
        return false;
      },
      kStartMs);
  return form;
}

// The dialogs' language: Japanese on a Japanese system, English elsewhere.
bool JapaneseSystem() { return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_JAPANESE; }
const wchar_t* T(const wchar_t* japanese, const wchar_t* english) {
  return JapaneseSystem() ? japanese : english;
}

// How a control may differ from its design rectangle: not at all, or grown
// for its text from its left edge or from its right edge.
enum class Fit { Exact, GrowsRight, GrowsLeft };

// A control of a settings dialog where it is designed to be: its class, its
// text (nullptr: the nth control of the class, counting from 0) and its
// rectangle in the dialog's client area.
struct Placed {
  const wchar_t* windowClass;
  const wchar_t* text;
  int nth;
  RECT box;  // left, top, width, height
  Fit fit = Fit::Exact;
};

// The dialog's outer size, centred on the primary screen, and its controls at
// their design rectangles. (Their font cannot be checked from here: Wine
// answers WM_GETFONT from another process with 0.)
void CheckLayout(HWND form, SIZE size, std::initializer_list<Placed> controls) {
  RECT outer{};
  ::GetWindowRect(form, &outer);
  CHECK(outer.right - outer.left == size.cx && outer.bottom - outer.top == size.cy);
  CHECK(outer.left == (::GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2);
  CHECK(outer.top == (::GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2);
  for (const Placed& c : controls) {
    HWND control = nullptr;
    if (c.text != nullptr) {
      control = ::FindWindowExW(form, nullptr, c.windowClass, c.text);
    } else {
      for (int i = 0; i <= c.nth; ++i)
        control = ::FindWindowExW(form, control, c.windowClass, nullptr);
    }
    const std::string name =
        win32::Narrow(c.text ? c.text : c.windowClass) + " " + std::to_string(c.nth);
    if (!CHECK_CASE(control != nullptr, name.c_str())) continue;
    RECT r{};
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const bool placed = c.fit == Fit::Exact
                            ? r.left == c.box.left && r.top == c.box.top && width == c.box.right &&
                                  height == c.box.bottom
                            : r.top == c.box.top && width >= c.box.right &&
                                  height >= c.box.bottom &&
                                  (c.fit == Fit::GrowsRight ? r.left == c.box.left
                                                            : r.right == c.box.left + c.box.right);
    CHECK_CASE(placed, (name + ": " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                        std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top))
                           .c_str());
  }
}

void ConfigureShowsAndWrites(const std::wstring& saver) {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, kTorvaneKey);
  const wchar_t seven[] = L"7";
  SetValue(L"Delay", REG_SZ, seven, sizeof seven);  // text: read as its default, 60
  const DWORD member = 25, speed = 7;
  SetValue(L"Member", REG_DWORD, &member, sizeof member);  // shown and written as 20
  SetValue(L"Speed", REG_DWORD, &speed, sizeof speed);     // shown and written as 4
  {
    Process process;
    HWND form = OpenDialog(saver, process);
    if (!CHECK(form != nullptr)) return;
    HWND bar1 = ::FindWindowExW(form, nullptr, TRACKBAR_CLASSW, nullptr);
    HWND bar2 = bar1 ? ::FindWindowExW(form, bar1, TRACKBAR_CLASSW, nullptr) : nullptr;
    HWND bar3 = bar2 ? ::FindWindowExW(form, bar2, TRACKBAR_CLASSW, nullptr) : nullptr;
    if (CHECK(bar3 != nullptr)) {
      CHECK(::SendMessageW(bar1, TBM_GETPOS, 0, 0) == 20);
      CHECK(::SendMessageW(bar2, TBM_GETPOS, 0, 0) == 4);
      CHECK(::SendMessageW(bar3, TBM_GETPOS, 0, 0) == 60);
    }
    CHECK(::FindWindowExW(form, nullptr, L"STATIC", T(L"20人", L"20")) != nullptr);
    CHECK(::FindWindowExW(form, nullptr, L"STATIC", T(L" 60秒", L" 60 s")) != nullptr);
    CheckLayout(form, {369, 355},
                {{L"BUTTON", L"OK", 0, {276, 15, 82, 25}},
                 {L"BUTTON", T(L"ｷｬﾝｾﾙ", L"Cancel"), 0, {277, 51, 81, 25}},
                 {L"BUTTON", T(L"人数", L"Number of characters"), 0, {12, 14, 254, 46}},
                 {L"BUTTON", T(L"歩く速さ", L"Walking speed"), 0, {12, 66, 254, 46}},
                 {L"BUTTON",
                  T(L"背景を切り替える時間", L"Time until the picture changes"),
                  0,
                  {12, 118, 339, 46}},
                 {L"BUTTON", T(L"背景を塗りつぶす色の指定", L"Fill color"), 0, {12, 174, 339, 46}},
                 {L"BUTTON", T(L"色の指定", L"Choose…"), 0, {253, 190, 87, 22}},
                 {L"BUTTON", T(L"ランダム", L"Random"), 0, {20, 193, 81, 17}, Fit::GrowsRight},
                 {L"BUTTON", T(L"単色", L"Single color"), 0, {162, 192, 55, 17}, Fit::GrowsLeft},
                 {TRACKBAR_CLASSW, nullptr, 0, {20, 30, 175, 22}},
                 {TRACKBAR_CLASSW, nullptr, 1, {20, 82, 175, 22}},
                 {TRACKBAR_CLASSW, nullptr, 2, {20, 134, 281, 22}},
                 {L"STATIC", T(L"20人", L"20"), 0, {228, 34, 22, 12}, Fit::GrowsRight},
                 {L"STATIC", T(L" 60秒", L" 60 s"), 0, {309, 137, 28, 12}, Fit::GrowsRight}});
    HWND ok = ::FindWindowExW(form, nullptr, L"BUTTON", L"OK");
    if (CHECK(ok != nullptr)) ::PostMessageW(ok, BM_CLICK, 0, 0);
    CHECK(PumpUntilExit(process.handle, 10000));
    CHECK(process.ExitCode() == 0);
  }
  const struct {
    const wchar_t* name;
    long long value;
  } written[] = {{L"Color", 0}, {L"Delay", 60}, {L"Member", 20}, {L"Speed", 4}, {L"SolidMode", 1}};
  for (const auto& w : written) {
    CHECK_CASE(StoredDword(w.name) == w.value, win32::Narrow(w.name).c_str());
  }

  // Cancel writes nothing.
  const DWORD three = 3;
  SetValue(L"Member", REG_DWORD, &three, sizeof three);
  ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kTorvaneKey, L"Delay");
  {
    Process process;
    HWND form = OpenDialog(saver, process);
    if (!CHECK(form != nullptr)) return;
    HWND cancel = ::FindWindowExW(form, nullptr, L"BUTTON", T(L"ｷｬﾝｾﾙ", L"Cancel"));
    if (CHECK(cancel != nullptr)) ::PostMessageW(cancel, BM_CLICK, 0, 0);
    CHECK(PumpUntilExit(process.handle, 10000));
    CHECK(process.ExitCode() == 0);
  }
  CHECK(StoredDword(L"Member") == 3);
  CHECK(StoredDword(L"Delay") == -1000);
}

// Gives the key an access list that lets the current user only read and
// change that list and delete the key (nullptr: no list, everyone may do
// everything). Wine keeps it while its server runs.
bool SetKeyAccess(const wchar_t* path, bool locked) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, WRITE_DAC, &key) != ERROR_SUCCESS) return false;
  HANDLE token = nullptr;
  alignas(TOKEN_USER) BYTE user[256] = {};
  DWORD size = 0;
  bool ok = ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token) &&
            ::GetTokenInformation(token, TokenUser, user, sizeof user, &size);
  if (token != nullptr) ::CloseHandle(token);
  alignas(ACL) BYTE aclBuffer[256] = {};
  auto* acl = reinterpret_cast<ACL*>(aclBuffer);
  SECURITY_DESCRIPTOR sd{};
  ok = ok && ::InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION) &&
       ::InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION) &&
       ::AddAccessAllowedAce(acl, ACL_REVISION, READ_CONTROL | WRITE_DAC | DELETE,
                             reinterpret_cast<TOKEN_USER*>(user)->User.Sid) &&
       ::SetSecurityDescriptorDacl(&sd, TRUE, locked ? acl : nullptr, FALSE) &&
       ::RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd) == ERROR_SUCCESS;
  ::RegCloseKey(key);
  return ok;
}

// The visible message box of the process, or null.
HWND MessageBoxOf(const Process& process) {
  HWND box = nullptr;
  while ((box = ::FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(box, &pid);
    if (pid == ::GetProcessId(process.handle) && ::IsWindowVisible(box)) return box;
  }
  return nullptr;
}

// Whether a static control of the window shows the text.
bool Shows(HWND window, const std::wstring& text) {
  for (HWND c = nullptr; (c = ::FindWindowExW(window, c, L"STATIC", nullptr)) != nullptr;) {
    wchar_t shown[256] = {};
    ::GetWindowTextW(c, shown, 256);
    if (text == shown) return true;
  }
  return false;
}

void UnreadableKeyIsSaid(const std::wstring& saver) {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, kTorvaneKey);
  HKEY made = nullptr;
  if (!CHECK(::RegCreateKeyExW(HKEY_CURRENT_USER, kTorvaneKey, 0, nullptr, 0, KEY_READ, nullptr,
                               &made, nullptr) == ERROR_SUCCESS)) {
    return;
  }
  ::RegCloseKey(made);
  if (!CHECK(SetKeyAccess(kTorvaneKey, true))) return;
  HKEY probe = nullptr;
  CHECK(::RegOpenKeyExW(HKEY_CURRENT_USER, kTorvaneKey, 0, KEY_QUERY_VALUE, &probe) ==
        ERROR_ACCESS_DENIED);  // the lock holds
  {
    Process process;
    if (CHECK(Start(saver, L"/c", process))) {
      HWND box = nullptr;
      PumpUntil([&] { return (box = MessageBoxOf(process)) != nullptr; }, kStartMs);
      if (CHECK(box != nullptr)) {
        CHECK(Shows(box, T(L"キーが開けません。", L"The settings key cannot be opened.")));
        CHECK(::FindWindowExW(nullptr, nullptr, L"SaverConfigForm", nullptr) == nullptr ||
              !::IsWindowVisible(::FindWindowExW(nullptr, nullptr, L"SaverConfigForm", nullptr)));
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
      }
      CHECK(PumpUntilExit(process.handle, 10000));
      CHECK(process.ExitCode() == 0);
    }
  }
  CHECK(SetKeyAccess(kTorvaneKey, false));
  HKEY key = nullptr;
  DWORD values = 99;
  if (CHECK(::RegOpenKeyExW(HKEY_CURRENT_USER, kTorvaneKey, 0, KEY_QUERY_VALUE, &key) ==
            ERROR_SUCCESS)) {
    ::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                       nullptr, nullptr, nullptr);
    ::RegCloseKey(key);
  }
  CHECK(values == 0);  // nothing stored
  ::RegDeleteTreeW(HKEY_CURRENT_USER, kTorvaneKey);
}

// The first visible top-level window of the class that the process shows
// within the start time, or null.
HWND WindowOf(const Process& process, const wchar_t* windowClass, DWORD ms = kStartMs) {
  HWND found = nullptr;
  PumpUntil(
      [&] {
        for (HWND w = nullptr;
             (w = ::FindWindowExW(nullptr, w, windowClass, nullptr)) != nullptr;) {
          DWORD pid = 0;
          ::GetWindowThreadProcessId(w, &pid);
          if (pid == ::GetProcessId(process.handle) && ::IsWindowVisible(w)) {
            found = w;
            return true;
          }
        }
        return false;
      },
      ms);
  return found;
}

void HostOptionsMeanNothing(const std::wstring& saver) {
  // Each is a switch whose second character is no "c", "p" or "a": show.
  for (const wchar_t* args : {L"--root", L"-root", L"--window-id 1"}) {
    Process process;
    if (!CHECK(Start(saver, args, process))) continue;
    CHECK_CASE(WindowOf(process, L"SaverViewForm") != nullptr, win32::Narrow(args).c_str());
  }
  // The Linux hosts' window variable: no arguments still open the dialog.
  ::SetEnvironmentVariableW(L"XSCREENSAVER_WINDOW", L"0x1e00007");
  Process process;
  const bool started = Start(saver, L"", process);
  ::SetEnvironmentVariableW(L"XSCREENSAVER_WINDOW", nullptr);
  if (CHECK(started)) CHECK(WindowOf(process, L"SaverConfigForm") != nullptr);
}

void SecondShowEndsAtOnce(const std::wstring& saver) {
  Process first;
  if (!CHECK(Start(saver, L"/s", first)) || !CHECK(WindowOf(first, L"SaverViewForm") != nullptr)) {
    return;
  }
  Process second;
  if (CHECK(Start(saver, L"/s", second))) {
    CHECK(PumpUntilExit(second.handle, kStartMs));
    CHECK(second.ExitCode() == 0);
  }
  CHECK(!PumpUntilExit(first.handle, 500));  // the first one runs on
}

void DialogBelongsToTheGivenWindow(const std::wstring& saver) {
  HWND owner =
      ::CreateWindowExW(0, L"SaverTestHost", L"settings page", WS_POPUP | WS_VISIBLE, 10, 10, 200,
                        150, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (!CHECK(owner != nullptr)) return;
  const std::wstring handle = std::to_wstring(reinterpret_cast<std::uintptr_t>(owner));
  for (const std::wstring& args : {L"/c:" + handle, L"/c " + handle}) {
    const std::string name = win32::Narrow(args);
    Process process;
    if (!CHECK_CASE(Start(saver, args, process), name.c_str())) continue;
    HWND form = WindowOf(process, L"SaverConfigForm");
    if (!CHECK_CASE(form != nullptr, name.c_str())) continue;
    CHECK_CASE(::GetWindow(form, GW_OWNER) == owner, name.c_str());
    CHECK_CASE(!::IsWindowEnabled(owner), (name + ": modal").c_str());
    // A second /c ends at once and leaves the one dialog.
    Process again;
    if (CHECK(Start(saver, L"/c", again))) {
      CHECK_CASE(PumpUntilExit(again.handle, kStartMs), (name + ": second /c").c_str());
      CHECK(::IsWindow(form));
    }
    HWND cancel = ::FindWindowExW(form, nullptr, L"BUTTON", T(L"ｷｬﾝｾﾙ", L"Cancel"));
    if (CHECK(cancel != nullptr)) ::PostMessageW(cancel, BM_CLICK, 0, 0);
    CHECK(PumpUntilExit(process.handle, 10000));
    CHECK_CASE(::IsWindowEnabled(owner), (name + ": the owner takes input again").c_str());
  }
  ::DestroyWindow(owner);
}

void SlideConfigureShowsAndWrites(const std::wstring& saver) {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, kSlideShowKey);
  const DWORD hundred = 100;
  SetValue(L"Delay", REG_DWORD, &hundred, sizeof hundred, kSlideShowKey);
  Process process;
  HWND form = OpenDialog(saver, process);
  if (!CHECK(form != nullptr)) return;
  HWND bar = ::FindWindowExW(form, nullptr, TRACKBAR_CLASSW, nullptr);
  CHECK(bar != nullptr && ::SendMessageW(bar, TBM_GETPOS, 0, 0) == 60);
  CHECK(::FindWindowExW(form, nullptr, L"STATIC", T(L"60秒", L"60 s")) != nullptr);
  CheckLayout(form, {369, 252},
              {{L"BUTTON", L"OK", 0, {68, 183, 82, 25}},
               {L"BUTTON", T(L"ｷｬﾝｾﾙ", L"Cancel"), 0, {221, 183, 81, 25}},
               {L"BUTTON", T(L"表示時間", L"Time each picture is shown"), 0, {12, 12, 333, 46}},
               {TRACKBAR_CLASSW, nullptr, 0, {20, 28, 257, 22}},
               {L"STATIC", T(L"60秒", L"60 s"), 0, {298, 32, 20, 12}, Fit::GrowsRight}});
  // OK has the focus when the dialog opens: Enter clicks it.
  HWND ok = ::FindWindowExW(form, nullptr, L"BUTTON", L"OK");
  if (CHECK(ok != nullptr)) {
    ::PostMessageW(ok, WM_KEYDOWN, VK_RETURN, 0);
    ::PostMessageW(ok, WM_KEYUP, VK_RETURN, 0);
  }
  CHECK(PumpUntilExit(process.handle, 10000));
  CHECK(process.ExitCode() == 0);
  CHECK(StoredDword(L"Delay", kSlideShowKey) == 60);
}

void ResourcesAreThere(const std::wstring& saver, const wchar_t* title) {
  HMODULE module = ::LoadLibraryExW(saver.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!CHECK(module != nullptr)) return;
  wchar_t text[256] = {};
  CHECK(::LoadStringW(module, 1, text, 256) > 0);
  CHECK(std::wstring(text) == title);
  CHECK(::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16)) !=
        nullptr);  // RT_VERSION
  CHECK(::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)) !=
        nullptr);  // RT_MANIFEST
  // The icon group, with an image for the small and large icon sizes and the 256 pixel one.
  CHECK(::FindResourceW(module, MAKEINTRESOURCEW(100), MAKEINTRESOURCEW(14)) !=
        nullptr);  // RT_GROUP_ICON
  for (int size : {16, 32, 48, 256}) {
    HANDLE icon = ::LoadImageW(module, MAKEINTRESOURCEW(100), IMAGE_ICON, size, size, 0);
    if (!CHECK_CASE(icon != nullptr, std::to_string(size).c_str())) continue;
    ICONINFO info{};
    if (CHECK(::GetIconInfo(static_cast<HICON>(icon), &info))) {
      BITMAP colour{};
      CHECK(info.hbmColor != nullptr &&
            ::GetObjectW(info.hbmColor, sizeof colour, &colour) == sizeof colour);
      CHECK_CASE(colour.bmWidth == size && colour.bmHeight == size, std::to_string(size).c_str());
      if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
      if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
    }
    ::DestroyIcon(static_cast<HICON>(icon));
  }
  ::FreeLibrary(module);
}

// The caption and buttons of the saver's dialog in the system's language;
// Cancel closes it.
void DialogSpeaksTheLanguage(const std::wstring& saver) {
  Process process;
  HWND form = OpenDialog(saver, process);
  if (!CHECK(form != nullptr)) return;
  wchar_t caption[64] = {};
  ::GetWindowTextW(form, caption, 64);
  CHECK_CASE(std::wstring(caption) == T(L"設定", L"Settings"), win32::Narrow(caption).c_str());
  HWND cancel = ::FindWindowExW(form, nullptr, L"BUTTON", T(L"ｷｬﾝｾﾙ", L"Cancel"));
  if (CHECK(cancel != nullptr)) ::PostMessageW(cancel, BM_CLICK, 0, 0);
  CHECK(PumpUntilExit(process.handle, 10000));
}

int LanguageOnly(const std::string& language, int argc, char** argv) {
  CHECK_CASE(JapaneseSystem() == (language == "ja"), ("the system speaks " + language).c_str());
  const wchar_t* titles[][2] = {{L"Torvaneスクリーンセーバー", L"Torvane Screen Saver"},
                                {L"Orlindeスライドショー", L"Orlinde Slide Show"}};
  for (int i = 0; i < 2 && 3 + i < argc; ++i) {
    const std::wstring saver = win32::Widen(argv[3 + i]);
    ResourcesAreThere(saver, T(titles[i][0], titles[i][1]));
    DialogSpeaksTheLanguage(saver);
  }
  return win32test::Finish(("saver_host_test --language " + language).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--language") return LanguageOnly(argv[2], argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: saver_host_test SAVER.scr\n");
    return 2;
  }
  const std::wstring saver = win32::Widen(argv[1]);
  PreviewFillsTheHostAndEndsWithIt(saver);
  PreviewOfNoWindowEndsAtOnce(saver);
  ChangePasswordReturns(saver);
  ResourcesAreThere(saver, T(L"Torvaneスクリーンセーバー", L"Torvane Screen Saver"));
  ConfigureShowsAndWrites(saver);
  UnreadableKeyIsSaid(saver);
  DialogBelongsToTheGivenWindow(saver);
  HostOptionsMeanNothing(saver);
  SecondShowEndsAtOnce(saver);
  if (argc > 2) {
    ResourcesAreThere(win32::Widen(argv[2]), T(L"Orlindeスライドショー", L"Orlinde Slide Show"));
    SlideConfigureShowsAndWrites(win32::Widen(argv[2]));
  }
  return win32test::Finish("saver_host_test");
}
