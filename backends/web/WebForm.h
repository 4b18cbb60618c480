// A saver's settings dialog in a page: the one description of the form
// (shell/FormDesign.h) handed to the page as JSON, the controls' state kept
// here, and OK's write through the same steps as on the desktop.
//
//   web::WebForm form(entry, store, shell::Language::English);
//   std::string json = form.Json();           // the page builds its controls from it
//   form.SetPosition("TrackBar1", 20);        // the page reports each change
//   web::WebForm::Outcome after = form.Ok();  // {close, report}
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/web/Catalogue.h"
#include "platform/Registry.h"
#include "shell/FormDesign.h"
#include "shell/Texts.h"

namespace web {

class WebForm final : private shell::FormControls {
 public:
  WebForm(const SaverEntry& entry, platform::Registry& store, shell::Language language);

  // The form, its controls and their state, as JSON.
  std::string Json() const;
  // Whether the settings key could be opened (or created) when the form opened.
  bool KeyOpened() const { return keyOpened_; }

  using FormControls::SetPosition;
  // Checks the radio button and unchecks the others of its group box.
  void Check(std::string_view radioButton);
  void SetColour(std::int32_t colour) { colour_ = colour; }

  struct Outcome {
    bool close = true;
    std::string report;  // shown before anything else; empty for none
  };
  Outcome Ok();

  // The box of a label or radio button whose text needs width × height, by
  // its growth rule; nullopt for no such control.
  std::optional<shell::DesignRect> Fit(std::string_view control, int width, int height) const;

  // shell::FormControls
  int Position(std::string_view trackBar) const override;
  void SetPosition(std::string_view trackBar, int position) override;
  bool Checked(std::string_view radioButton) const override;
  void SetChecked(std::string_view radioButton, bool checked) override;
  std::int32_t ChosenColour() const override { return colour_; }
  void SetChosenColour(std::int32_t colour) override { colour_ = colour; }

 private:
  std::string ShownText(const shell::ControlDesign& c) const;

  const SaverEntry& entry_;
  platform::Registry& store_;
  shell::Language language_;
  const shell::FormDesign& form_;
  shell::FormSettings settings_;
  std::vector<std::int32_t> asRead_;
  bool keyOpened_ = false;
  std::map<std::string, int, std::less<>> positions_;
  std::map<std::string, bool, std::less<>> checked_;
  std::int32_t colour_ = 0;
};

// A colour 0x00BBGGRR as "#rrggbb", and back (nullopt for another form).
std::string HtmlColour(std::int32_t colour);
std::optional<std::int32_t> StoredColour(std::string_view html);

}  // namespace web
