// What the settings dialogs share on Win32: a fixed-size window captioned
// "設定" with a system menu and a help button, centred on the primary screen,
// in the font "ＭＳ Ｐゴシック" where the system has it and the system's
// dialog font otherwise; child controls at design positions (relative to the
// form's client area); the tab key between them; OK's outcome (close, or an
// error report with the stop icon while the dialog stays open).
//
//   class Form final : public DialogWindow { ... OnCommand, OnTrackBar ... };
//   Form form(appTitle, {369, 355});
//   if (form.Create() && form.FormCreate()) form.ShowAndRun();
#pragma once

#include <string>
#include <string_view>

#include "backends/win32/WinApi.h"
#include "shell/SettingsStore.h"
#include "shell/SettingsTable.h"

namespace win32 {

// The about panel's fixed lines, as in the other backends' dialogs.
inline constexpr std::string_view kProductLine = "Quillmere ScreenSaver  Version 1.0";
inline constexpr std::string_view kRightsNotice = "Copyright (C) Varnholt.  All rights reserved.";
inline constexpr std::string_view kCreditLine = "Program and pictures: Varnholt";

// The window class of the settings dialogs, by which tests find them.
inline constexpr const wchar_t* kConfigFormClass = L"SaverConfigForm";

class DialogWindow {
 public:
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;
  virtual ~DialogWindow();

  // Creates the (hidden) window; false when it cannot be.
  bool Create();
  // Shows the window and handles its messages until it has closed.
  void ShowAndRun();

 protected:
  // size: the design size, frame included.
  DialogWindow(std::string_view appTitle, SIZE size);

  struct Box {
    int left, top, width, height;
  };
  void AddButton(int id, std::string_view text, Box box);
  void AddGroupBox(std::string_view text, Box box);
  void AddTrackBar(int id, const shell::SettingRange& range, int position, bool ticks, Box box);
  void AddLabel(int id, std::string_view text, Box box);
  // A label of one line, centred in the width from `left`.
  void AddCentredLabel(std::string_view text, int left, int top, int width, int height);
  void AddRadioButton(int id, std::string_view text, Box box);
  // An owner-drawn box that reports clicks (STN_CLICKED); drawn by OnDrawItem.
  void AddSwatch(int id, Box box);

  HWND Window() const { return window_; }
  HWND Control(int id) const { return ::GetDlgItem(window_, id); }
  // A track bar's position; setting it clamps it into the bar's range.
  int Position(int id) const;
  void SetPosition(int id, int position);
  bool Checked(int id) const;
  void Check(int id, bool checked);
  void SetText(int id, std::string_view text);
  void Close();
  // OK's outcome: closes after a write (or a key that cannot be opened), or
  // shows the error report and stays open.
  void Finish(const shell::SettingsWrite& result);

  virtual void OnCommand(int id, int code) = 0;
  virtual void OnTrackBar(int id) = 0;
  virtual void OnDrawItem(const DRAWITEMSTRUCT& item) = 0;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  HWND Add(const wchar_t* windowClass, std::string_view text, DWORD style, int id, Box box);

  std::string appTitle_;
  SIZE size_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  bool closed_ = false;
};

}  // namespace win32
