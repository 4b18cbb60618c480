/*
 * Keeps the state of a saver's settings dialog for a page that draws the controls itself.
 * Construction fills the track bar positions and radio button marks from the form design, then
 * lets the stored settings replace them. The page builds its controls from the JSON and reports
 * changes back, which land in the same two maps and the colour. OK hands this object, as the
 * form's controls, to the shared shell code that collects the values, and writes the result to the
 * store. Two free functions convert colours between the stored byte order and the page's notation.
 */
#include "backends/web/WebForm.h"

#include <cstdio>

#include "backends/web/Json.h"
#include "parade/ConfigLogic.h"
#include "parade/Parade.h"
#include "slideshow/SlideConfigLogic.h"

namespace web {

namespace {

// WebForm keeps the result as a reference, so it has to be a form that outlives the dialog, not a
// temporary.
const shell::FormDesign& FormOf(const SaverEntry& entry) {
  return entry.kind == Kind::Parade ? parade::kConfigForm : slideshow::kConfigForm;
}

shell::FormSettings SettingsOf(const SaverEntry& entry) {
  if (entry.kind == Kind::Parade) return {parade::kSettingsTable, entry.settingsKey};
  return {slideshow::kSettingsTable, entry.settingsKey};
}

// The switch has no default case, so a compiler can warn when a new kind is added without a name;
// the return after it covers a value outside the enumeration.
std::string_view KindName(shell::ControlKind kind) {
  switch (kind) {
    case shell::ControlKind::PushButton:
      return "pushbutton";
    case shell::ControlKind::GroupBox:
      return "groupbox";
    case shell::ControlKind::TrackBar:
      return "trackbar";
    case shell::ControlKind::Label:
      return "label";
    case shell::ControlKind::RadioButton:
      return "radio";
    case shell::ControlKind::Swatch:
      return "swatch";
  }
  return "label";
}

std::string_view GrowthName(shell::Growth growth) {
  switch (growth) {
    case shell::Growth::None:
      return "none";
    case shell::Growth::Right:
      return "right";
    case shell::Growth::Left:
      return "left";
    case shell::Growth::Evenly:
      return "evenly";
    case shell::Growth::FitCentred:
      return "fitcentred";
  }
  return "none";
}

std::string_view ActionName(shell::Action action) {
  switch (action) {
    case shell::Action::None:
      return "none";
    case shell::Action::Ok:
      return "ok";
    case shell::Action::Cancel:
      return "cancel";
    case shell::Action::ChooseColour:
      return "colour";
  }
  return "none";
}

// Left, top, width, height in that order: the last two are a size, not the right and bottom edges.
std::string RectJson(const shell::DesignRect& r) {
  return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.width) + "," + std::to_string(r.height) + "]";
}

}  // namespace

// Red is the lowest byte of the stored value, so 0x00FF8000 gives 00, 80, ff and the text
// "#0080ff". The top byte is dropped. The buffer holds exactly the # sign, six digits and the
// terminating null.
std::string HtmlColour(std::int32_t colour) {
  const auto c = std::uint32_t(colour);
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
  return text;
}

// Takes only the seven-character form, with digits in either case; short forms and colour names
// give nullopt.
std::optional<std::int32_t> StoredColour(std::string_view html) {
  if (html.size() != 7 || html[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  for (const char c : html.substr(1)) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    // Each digit moves the earlier ones up four bits, so "#0080ff" ends as 0x0080FF here and, with
    // red and blue exchanged below, as 0x00FF8000.
    rgb = rgb << 4 | std::uint32_t(digit);
  }
  // #rrggbb to 0x00BBGGRR.
  return std::int32_t(((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu));
}

WebForm::WebForm(const SaverEntry& entry, platform::Registry& store, shell::Language language)
    : entry_(entry),
      store_(store),
      language_(language),
      form_(FormOf(entry)),
      settings_(SettingsOf(entry)) {
  // The controls start as designed; the stored values then take their places.
  for (const shell::ControlDesign& c : form_.controls) {
    // These entries must exist before the stored values are shown: SetChecked changes only buttons
    // already in the map.
    if (c.kind == shell::ControlKind::TrackBar) positions_[std::string(c.name)] = c.position;
    if (c.kind == shell::ControlKind::RadioButton) checked_[std::string(c.name)] = c.checked;
  }
  std::optional<std::vector<std::int32_t>> stored = settings_.Load(store_);
  keyOpened_ = stored.has_value();
  // Without stored values the designed state stays, asRead_ is empty, and ShownText keeps to the
  // designed label texts.
  if (!stored) return;
  asRead_ = std::move(*stored);
  shell::ShowValues(form_, settings_, asRead_, *this);
}

// The map's transparent comparison lets a string_view be looked up without building a string. An
// unknown name reads as 0.
int WebForm::Position(std::string_view trackBar) const {
  const auto it = positions_.find(trackBar);
  return it == positions_.end() ? 0 : it->second;
}

void WebForm::SetPosition(std::string_view trackBar, int position) {
  const shell::ControlDesign* bar = shell::Find(form_, trackBar);
  if (!bar || bar->kind != shell::ControlKind::TrackBar) return;
  // A position outside the bar's range is clamped, not refused, so Json and Ok find one within the
  // range.
  positions_[std::string(trackBar)] = bar->range.Clamp(position);
}

bool WebForm::Checked(std::string_view radioButton) const {
  const auto it = checked_.find(radioButton);
  return it != checked_.end() && it->second;
}

void WebForm::SetChecked(std::string_view radioButton, bool checked) {
  const auto it = checked_.find(radioButton);
  if (it != checked_.end()) it->second = checked;
}

// Buttons with the same parent form one group. The loop sets each of them, true for the named one
// and false for the rest, so a single call leaves exactly one checked and other groups untouched.
void WebForm::Check(std::string_view radioButton) {
  const shell::ControlDesign* radio = shell::Find(form_, radioButton);
  if (!radio || radio->kind != shell::ControlKind::RadioButton) return;
  for (const shell::ControlDesign& c : form_.controls) {
    if (c.kind == shell::ControlKind::RadioButton && c.parent == radio->parent)
      SetChecked(c.name, c.name == radio->name);
  }
}

// Collects the values from the controls, writes them, and turns the write's result into what the
// page does next: whether to close the dialog and which report to show. The dialog object itself
// stays usable, so OK can be pressed again after a failure.
WebForm::Outcome WebForm::Ok() {
  const std::vector<std::int32_t> values = shell::ValuesToStore(form_, settings_, asRead_, *this);
  const shell::SettingsWrite result = settings_.Write(store_, values);
  const shell::AfterOk after = shell::AfterWrite(result.outcome);
  Outcome outcome{.close = after.close, .report = {}};
  // After a failed write asRead_ keeps the earlier values, so the next attempt starts from what
  // was last read or written.
  if (after.errorReport) outcome.report = shell::ErrorReport(result, language_);
  // What was stored is what a later OK starts from.
  if (result.outcome == shell::WriteOutcome::Written) asRead_ = values;
  return outcome;
}

// Only computes a box from the designed one; the form is left as it is, and Json goes on giving
// the designed rectangle.
std::optional<shell::DesignRect> WebForm::Fit(std::string_view control, int width,
                                              int height) const {
  const shell::ControlDesign* c = shell::Find(form_, control);
  if (!c) return std::nullopt;
  return shell::FitText(c->rect, c->growth, width, height);
}

std::string WebForm::ShownText(const shell::ControlDesign& c) const {
  // A value label shows its bar's position once the settings are loaded.
  for (const shell::ControlDesign& bar : form_.controls) {
    // The link runs from bar to label, so finding a label's bar means going through the controls.
    // A bar without a text function leaves its label with the designed text.
    if (keyOpened_ && bar.kind == shell::ControlKind::TrackBar && bar.valueLabel == c.name &&
        bar.valueText)
      return bar.valueText(Position(bar.name), language_);
  }
  return std::string(shell::TextOf(c, language_, entry_.displayName));
}

std::string WebForm::Json() const {
  std::string out = "{\"caption\":" + Quote(shell::Text(form_.caption, language_)) +
                    ",\"width\":" + std::to_string(form_.width) +
                    ",\"height\":" + std::to_string(form_.height) +
                    ",\"keyOpened\":" + (keyOpened_ ? "true" : "false") +
                    ",\"title\":" + Quote(entry_.titleJa) + ",\"controls\":[";
  // The separator goes before each control but the first, since JSON allows no trailing comma.
  bool first = true;
  for (const shell::ControlDesign& c : form_.controls) {
    if (!first) out += ",\n";
    first = false;
    out += "{\"name\":" + Quote(c.name) + ",\"kind\":" + Quote(KindName(c.kind)) +
           ",\"parent\":" + Quote(c.parent) + ",\"rect\":" + RectJson(c.rect) +
           ",\"text\":" + Quote(ShownText(c)) +
           ",\"tab\":" + std::to_string(c.tab) + ",\"growth\":" + Quote(GrowthName(c.growth)) +
           ",\"action\":" + Quote(ActionName(c.action));
    if (c.kind == shell::ControlKind::TrackBar) {
      out += ",\"min\":" + std::to_string(c.range.min) + ",\"max\":" + std::to_string(c.range.max) +
             ",\"ticks\":" + (c.ticks ? "true" : "false") +
             ",\"position\":" + std::to_string(Position(c.name)) +
             ",\"valueLabel\":" + Quote(c.valueLabel) + ",\"valueTexts\":{";
      // Writes the label text for each position, so the page can look it up as the bar moves. Keys
      // are strings because JSON requires it: a range of 1 to 3 gives "1", "2" and "3". Without a
      // text function the loop does not run and the object is empty.
      for (int p = c.range.min; p <= c.range.max && c.valueText; ++p) {
        if (p > c.range.min) out += ',';
        out += "\"" + std::to_string(p) + "\":" + Quote(c.valueText(p, language_));
      }
      out += "}";
    }
    if (c.kind == shell::ControlKind::RadioButton)
      out += std::string(",\"checked\":") + (Checked(c.name) ? "true" : "false");
    out += "}";
  }
  out += "],\"colour\":" + Quote(HtmlColour(colour_)) + "}";
  return out;
}

}  // namespace web
