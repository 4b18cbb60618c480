#include "backends/win32/ParadeConfigForm.h"

#include <algorithm>
#include <optional>
#include <string>

#include "backends/win32/DialogWindow.h"
#include "backends/win32/WideText.h"
#include "backends/win32/WinApi.h"
#include "gfx/Bitmap.h"
#include "parade/ConfigLogic.h"
#include "parade/Parade.h"
#include "parade/Settings.h"
#include "shell/SettingsStore.h"

#include <commctrl.h>
#include <commdlg.h>

namespace win32 {

namespace {

// Control ids, in the form's tab order.
enum : int {
  kButton1 = 101,  // OK
  kButton2,        // Cancel
  kTrackBar1,
  kTrackBar2,
  kTrackBar3,
  kButton3,  // choose colour
  kRadioButton1,
  kRadioButton2,
  kPaintBox1,
  kLabel1,
  kLabel2,
  kLabel3,
};

constexpr SIZE kFormSize{369, 355};
constexpr int kSwatchSize = 20;
constexpr int kAboutPanelLeft = 12;
constexpr int kAboutPanelTop = 225;
constexpr int kAboutPanelWidth = 339;

class ParadeConfigForm final : public DialogWindow {
 public:
  ParadeConfigForm(shell::SystemServices& system, std::string_view appTitle,
                   const parade::CharacterProfile& profile)
      : DialogWindow(appTitle, kFormSize),
        system_(system),
        profile_(profile),
        keyPath_(parade::SettingsKeyPath(profile)) {}

  // Creates the controls and loads the settings; false when the key could be
  // neither opened nor created (the dialog closes unseen).
  bool FormCreate() {
    CreateControls();
    const std::optional<parade::SaverSettings> stored =
        shell::LoadSettings(system_.Store(), keyPath_, parade::kSettingsTable);
    if (!stored) return false;
    chosenColor_ = stored->Color;
    // The bars clamp what they are given into their ranges.
    SetPosition(kTrackBar1, stored->Member);
    SetPosition(kTrackBar2, stored->Speed);
    SetPosition(kTrackBar3, stored->Delay);
    const bool random = stored->SolidMode == 1;
    Check(kRadioButton1, random);
    Check(kRadioButton2, !random);
    TrackBar1Change();
    TrackBar2Change();
    TrackBar3Change();
    return true;
  }

 private:
  void CreateControls() {
    AddButton(kButton1, "OK", {276, 15, 82, 25});
    AddButton(kButton2, "ｷｬﾝｾﾙ", {277, 51, 81, 25});

    AddGroupBox("人数", {12, 14, 254, 46});
    AddTrackBar(kTrackBar1, parade::kMemberBar, 1, true, {12 + 8, 14 + 16, 175, 22});
    AddLabel(kLabel1, "1 人", {12 + 216, 14 + 20, 22, 12});

    AddGroupBox("歩く速さ", {12, 66, 254, 46});
    AddTrackBar(kTrackBar2, parade::kSpeedBar, 2, true, {12 + 8, 66 + 16, 175, 22});
    AddLabel(kLabel2, "　　　ふつう", {12 + 186, 66 + 21, 55, 12});

    AddGroupBox("背景を切り替える時間", {12, 118, 339, 46});
    AddTrackBar(kTrackBar3, parade::kDelayBar, 60, false, {12 + 8, 118 + 16, 281, 22});
    AddLabel(kLabel3, "60 秒", {12 + 297, 118 + 19, 28, 12});

    AddGroupBox("背景を塗りつぶす色の指定", {12, 174, 339, 46});
    AddButton(kButton3, "色の指定", {12 + 241, 174 + 16, 87, 22});
    AddRadioButton(kRadioButton1, "ランダム", {12 + 8, 174 + 19, 81, 17});
    AddRadioButton(kRadioButton2, "単色", {12 + 150, 174 + 18, 55, 17});
    AddSwatch(kPaintBox1, {12 + 208, 174 + 16, kSwatchSize, kSwatchSize});
    Check(kRadioButton1, true);

    AddGroupBox("", {kAboutPanelLeft, kAboutPanelTop, kAboutPanelWidth, 92});
    const std::string_view about[] = {kProductLine, profile_.displayName, kRightsNotice,
                                      kCreditLine};
    const int tops[] = {19, 37, 56, 72};
    for (int i = 0; i < 4; ++i) {
      AddCentredLabel(about[i], kAboutPanelLeft, kAboutPanelTop + tops[i], kAboutPanelWidth, 12);
    }
  }

  void OnCommand(int id, int code) override {
    switch (id) {
      case kButton1:
        Button1Click();
        break;
      case kButton2:
        Close();  // writes nothing
        break;
      case kButton3:
        ChooseColor();
        break;
      case kRadioButton1:
        Check(kRadioButton1, true);
        Check(kRadioButton2, false);
        break;
      case kRadioButton2:
        Check(kRadioButton2, true);
        Check(kRadioButton1, false);
        break;
      case kPaintBox1:
        if (code == STN_CLICKED) ChooseColor();
        break;
      default:
        break;
    }
  }

  void OnTrackBar(int id) override {
    if (id == kTrackBar1) TrackBar1Change();
    if (id == kTrackBar2) TrackBar2Change();
    if (id == kTrackBar3) TrackBar3Change();
  }

  void TrackBar1Change() { SetText(kLabel1, parade::WalkerCountText(Position(kTrackBar1))); }
  void TrackBar2Change() { SetText(kLabel2, parade::SpeedName(Position(kTrackBar2))); }
  void TrackBar3Change() { SetText(kLabel3, parade::SecondsText(Position(kTrackBar3))); }

  // The swatch: the chosen colour inside a one-pixel black frame, whichever
  // radio button is checked.
  void OnDrawItem(const DRAWITEMSTRUCT& item) override {
    if (int(item.CtlID) != kPaintBox1) return;
    const gfx::ColorRef color = gfx::ColorRef::FromStored(std::uint32_t(chosenColor_));
    HBRUSH brush = ::CreateSolidBrush(RGB(color.red(), color.green(), color.blue()));
    HGDIOBJ oldBrush = ::SelectObject(item.hDC, brush);
    HGDIOBJ oldPen = ::SelectObject(item.hDC, ::GetStockObject(BLACK_PEN));
    ::Rectangle(item.hDC, 0, 0, kSwatchSize, kSwatchSize);
    ::SelectObject(item.hDC, oldPen);
    ::SelectObject(item.hDC, oldBrush);
    ::DeleteObject(brush);
  }

  void ChooseColor() {
    // The colour dialog starts where it was left, black at first, never at
    // the stored colour.
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = Window();
    choose.rgbResult = lastPick_;
    choose.lpCustColors = customColors_;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!::ChooseColorW(&choose)) return;
    lastPick_ = choose.rgbResult;
    const gfx::ColorRef picked = gfx::ColorRef::FromRgb(
        GetRValue(lastPick_), GetGValue(lastPick_), GetBValue(lastPick_));
    chosenColor_ = std::int32_t(picked.ToStored());
    ::InvalidateRect(Control(kPaintBox1), nullptr, TRUE);
    ::UpdateWindow(Control(kPaintBox1));
  }

  void Button1Click() {
    const parade::SaverSettings values{
        .Color = chosenColor_,
        .Delay = Position(kTrackBar3),
        .Member = Position(kTrackBar1),
        .Speed = Position(kTrackBar2),
        .SolidMode = Checked(kRadioButton1) ? 1 : 0,
    };
    Finish(shell::WriteSettings(system_.Store(), keyPath_, parade::kSettingsTable, values));
  }

  shell::SystemServices& system_;
  const parade::CharacterProfile& profile_;
  const std::string keyPath_;
  std::int32_t chosenColor_ = 0;
  COLORREF lastPick_ = RGB(0, 0, 0);
  COLORREF customColors_[16] = {};
};

}  // namespace

void RunParadeConfigForm(shell::SystemServices& system, std::string_view appTitle,
                         const parade::CharacterProfile& profile) {
  ParadeConfigForm form(system, appTitle, profile);
  if (!form.Create()) return;
  if (!form.FormCreate()) return;  // closed at creation, unseen
  form.ShowAndRun();
}

}  // namespace win32
