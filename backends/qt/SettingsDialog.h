// A settings dialog on Qt, made from its description (shell/FormDesign.h):
// the face ("設定", the dialog font, a fixed size), one native control per
// described control at its design rectangle, named by its design name
// ("Button1", "TrackBar1", ...) as object name, by which tests find it; the
// settings loaded when the dialog is created (a dialog whose key can be
// neither opened nor created closes before it is seen), the value labels
// rebuilt from their bars, radio buttons checked by the form, the colour
// choice, OK's write with its outcome, Enter on the focused push button and
// an Escape key that does not close.
//
//   class TConfigForm final : public SettingsDialog {
//     TConfigForm(system, appTitle)
//         : SettingsDialog(system, appTitle, slideshow::kConfigForm,
//                          {slideshow::kSettingsTable, slideshow::SettingsKeyPath()}) {}
//   };
#pragma once

#include <QColor>
#include <QDialog>
#include <QMargins>
#include <QSize>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/FormDesign.h"
#include "shell/Platform.h"
#include "shell/Texts.h"

class QColorDialog;
class QWidget;

namespace platform::qt {

class SettingsDialog : public QDialog, private shell::FormControls {
 public:
  ~SettingsDialog() override;

  // True when the settings key could be neither opened nor created while the
  // dialog was being created: it has asked for its own close and must not be
  // shown.
  bool ClosedAtCreation() const { return closedAtCreation_; }

  // The colour OK stores: as read, or as last picked (0x00BBGGRR).
  std::int32_t ChosenColor() const { return chosenColor_; }

 protected:
  // Creates the controls of `form` and runs FormCreate: centre, load, fill
  // the controls. `saverName` is the text of the control that shows it.
  SettingsDialog(shell::SystemServices& system, std::string_view appTitle,
                 const shell::FormDesign& form, shell::FormSettings settings,
                 std::string_view saverName = {});

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void FormCreate();
  void FormShow();
  void Click(shell::Action action);
  void BarChanged(const shell::ControlDesign& bar);
  void RadioClicked(const shell::ControlDesign& radio);
  void ChooseColor();
  void Ok();
  // Sets a label's or radio button's text and fits its box to it.
  void SetFittedText(const shell::ControlDesign& c, const QString& text);
  QWidget* Control(std::string_view name) const;

  // shell::FormControls
  int Position(std::string_view trackBar) const override;
  void SetPosition(std::string_view trackBar, int position) override;
  bool Checked(std::string_view radioButton) const override;
  void SetChecked(std::string_view radioButton, bool checked) override;
  std::int32_t ChosenColour() const override { return chosenColor_; }
  void SetChosenColour(std::int32_t colour) override;

  shell::SystemServices& system_;
  const std::string appTitle_;
  const shell::FormDesign& form_;
  const shell::FormSettings settings_;
  const std::string saverName_;
  const shell::Language language_;
  const QSize outerSize_;  // the design size: the outer size, frame included
  const QMargins frame_;   // as the window manager reported it, or as assumed
  std::map<std::string_view, QWidget*> controls_;
  QColorDialog* ColorDialog1 = nullptr;
  std::vector<std::int32_t> asRead_;
  std::int32_t chosenColor_ = 0;
  QColor lastPick_{Qt::black};  // where the colour dialog starts
  bool closedAtCreation_ = false;
};

// The form, or null when it closed itself while being created.
template <class Form>
std::unique_ptr<QDialog> UnlessClosedAtCreation(std::unique_ptr<Form> form) {
  if (form->ClosedAtCreation()) return nullptr;
  return form;
}

}  // namespace platform::qt
