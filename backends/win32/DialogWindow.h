// A settings dialog on Win32 controls, made from its description
// (shell/FormDesign.h): a fixed-size window captioned "設定" with a system
// menu and a help button, centred on the primary screen, in the font
// "ＭＳ Ｐゴシック" where the system has it and the system's dialog font
// otherwise; one child control per described control at its design rectangle
// (relative to the form's client area), made in the table's order, which is
// also the order of the tab key; labels and radio buttons fitted to their
// texts by the description's growth rule; the value labels rebuilt from their
// bars, radio buttons checked by the form, the colour choice, OK's write and
// its outcome, Enter on the focused push button, Escape ignored.
//
//   win32::DialogWindow form(store, appTitle, parade::kConfigForm,
//                            {parade::kSettingsTable, keyPath}, profile.displayName,
//                            win32::UserLanguage());   // backends/win32/Win32System.h
//   if (form.Create() && form.FormCreate()) form.ShowAndRun();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backends/win32/WinApi.h"
#include "platform/Registry.h"
#include "shell/FormDesign.h"
#include "shell/Texts.h"

namespace win32 {

// The window class of the settings dialogs, by which tests find them.
inline constexpr const wchar_t* kConfigFormClass = L"SaverConfigForm";

class DialogWindow final : private shell::FormControls {
 public:
  // An `owner` that is a window owns the dialog: it has no task-bar button
  // of its own, and the owner takes no input while it is open.
  DialogWindow(platform::Registry& store, std::string_view appTitle, const shell::FormDesign& form,
               shell::FormSettings settings, std::string_view saverName, shell::Language language,
               HWND owner = nullptr);
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;
  ~DialogWindow() override;

  // Creates the (hidden) window and its controls; false when it cannot be.
  bool Create();
  // Loads the settings into the controls; false when the key can be neither
  // opened nor created (the dialog then closes unseen, its controls keeping
  // their design values).
  bool FormCreate();
  // Shows the window with the focus on the first tab stop.
  void Show();
  // Shows the window and handles its messages until it has closed.
  void ShowAndRun();
  // What the message loop does with one message: the dialog keys, then the
  // rest; a test's own loop calls it too.
  void Handle(MSG& msg);
  bool Closed() const { return closed_; }

  HWND Window() const { return window_; }
  // The control with the design name, or null.
  HWND Control(std::string_view name) const;
  HFONT Font() const { return font_; }
  // The DPI the dialog is laid out at: its monitor's.
  int DpiNow() const { return dpi_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  const shell::ControlDesign* DesignOf(int id) const;
  // Sizes the window and places, fonts and fits every control at `dpi`; at
  // `suggested`'s top left, or centred on the primary screen.
  void LayOut(int dpi, const RECT* suggested);
  void SetFittedText(const shell::ControlDesign& c, std::string_view text);
  void BarChanged(const shell::ControlDesign& bar);
  void RadioClicked(const shell::ControlDesign& radio);
  void Click(shell::Action action);
  void PickColour();
  void Ok();
  void DrawSwatch(const DRAWITEMSTRUCT& item);
  void Close();

  // shell::FormControls
  int Position(std::string_view trackBar) const override;
  void SetPosition(std::string_view trackBar, int position) override;
  bool Checked(std::string_view radioButton) const override;
  void SetChecked(std::string_view radioButton, bool checked) override;
  std::int32_t ChosenColour() const override { return chosenColor_; }
  void SetChosenColour(std::int32_t colour) override;

  platform::Registry& store_;
  const std::string appTitle_;
  const shell::FormDesign& form_;
  const shell::FormSettings settings_;
  const std::string saverName_;
  const shell::Language language_;
  const HWND owner_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  int dpi_ = shell::kDesignDpi;
  bool closed_ = false;
  std::vector<std::int32_t> asRead_;
  std::int32_t chosenColor_ = 0;
  COLORREF lastPick_ = RGB(0, 0, 0);  // where the colour dialog starts
  COLORREF customColors_[16] = {};
};

// Creates the dialog, loads the settings and runs it until it closes; when
// the settings key can be neither opened nor created, a message box in the
// user's language says so instead, and nothing is stored.
// Owned by and modal to `owner` when it is a window. When this saver's
// dialog is open already, that one comes to the front instead.
void RunSettingsForm(platform::Registry& store, std::string_view appTitle,
                     const shell::FormDesign& form, shell::FormSettings settings,
                     std::string_view saverName = {}, std::uintptr_t owner = 0);

}  // namespace win32
