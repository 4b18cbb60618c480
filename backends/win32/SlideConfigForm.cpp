#include "backends/win32/SlideConfigForm.h"

#include <optional>
#include <string>

#include "backends/win32/DialogWindow.h"
#include "slideshow/Settings.h"
#include "slideshow/SlideConfigLogic.h"

namespace win32 {

namespace {

enum : int { kButton1 = 101, kButton2, kTrackBar1, kLabel1 };

constexpr SIZE kFormSize{369, 252};
constexpr int kAboutPanelLeft = 12;
constexpr int kAboutPanelTop = 64;

class SlideConfigForm final : public DialogWindow {
 public:
  SlideConfigForm(shell::SystemServices& system, std::string_view appTitle)
      : DialogWindow(appTitle, kFormSize), system_(system), keyPath_(slideshow::SettingsKeyPath()) {}

  // Creates the controls and loads the setting; false when the key could be
  // neither opened nor created (the dialog closes unseen).
  bool FormCreate() {
    CreateControls();
    const std::optional<slideshow::SlideSettings> stored =
        shell::LoadSettings(system_.Store(), keyPath_, slideshow::kSettingsTable);
    if (!stored) return false;
    SetPosition(kTrackBar1, stored->Delay);  // clamped into 5..60 by the bar
    UpdateDelayLabel();
    return true;
  }

 private:
  void CreateControls() {
    AddButton(kButton1, "OK", {68, 183, 82, 25});
    AddButton(kButton2, "ｷｬﾝｾﾙ", {221, 183, 81, 25});
    AddGroupBox("表示時間", {12, 12, 333, 46});
    AddTrackBar(kTrackBar1, slideshow::kDelayBar, slideshow::kDelayBar.min, false,
                {12 + 8, 12 + 16, 257, 22});
    AddLabel(kLabel1, "５秒", {12 + 286, 12 + 20, 20, 12});
    AddGroupBox("", {kAboutPanelLeft, kAboutPanelTop, 339, 97});
    const struct {
      std::string_view text;
      Box box;
    } lines[] = {
        {kProductLine, {51, 19, 236, 12}},
        {"スライドショー", {136, 38, 70, 12}},
        {kRightsNotice, {6, 56, 328, 12}},
        {kCreditLine, {71, 72, 197, 12}},
    };
    for (const auto& line : lines) {
      AddCentredLabel(line.text, kAboutPanelLeft + line.box.left, kAboutPanelTop + line.box.top,
                      line.box.width, line.box.height);
    }
  }

  void OnCommand(int id, int /*code*/) override {
    if (id == kButton1) {
      Finish(shell::WriteSettings(system_.Store(), keyPath_, slideshow::kSettingsTable,
                                  {.Delay = Position(kTrackBar1)}));
    } else if (id == kButton2) {
      Close();  // writes nothing
    }
  }

  void OnTrackBar(int id) override {
    if (id == kTrackBar1) UpdateDelayLabel();
  }

  void OnDrawItem(const DRAWITEMSTRUCT&) override {}

  void UpdateDelayLabel() { SetText(kLabel1, slideshow::DelayLabelText(Position(kTrackBar1))); }

  shell::SystemServices& system_;
  const std::string keyPath_;
};

}  // namespace

void RunSlideConfigForm(shell::SystemServices& system, std::string_view appTitle) {
  SlideConfigForm form(system, appTitle);
  if (!form.Create()) return;
  if (!form.FormCreate()) return;  // closed at creation, unseen
  form.ShowAndRun();
}

}  // namespace win32
