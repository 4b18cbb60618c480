// A settings dialog described once, as data: its size and caption, and every
// control with its kind, design name, design rectangle, text, tab order and
// what it does; which stored value it shows and what OK stores; the rule by
// which labels grow to fit their texts; what Enter does and what each
// outcome of OK's write does. A backend turns a FormDesign into native
// controls and wires them to the few behaviours named here, nothing more.
//
//   inline constexpr std::array<shell::ControlDesign, 2> kControls{{
//       {.name = "Button1", .kind = shell::ControlKind::PushButton,
//        .rect = {10, 10, 80, 24}, .text = shell::TextId::Ok, .tab = 0,
//        .action = shell::Action::Ok},
//       ...
//   }};
//   inline constexpr shell::FormDesign kForm{.size = {369, 355}, .controls = kControls};
//   static_assert(shell::FirstViolation(kForm).empty());
//
// Rectangles are in pixels, relative to the control's parent: the form's
// client area, or the group box named as `parent` (one level deep). The
// form's own size is its outer size, frame included.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Registry.h"
#include "shell/SettingsStore.h"
#include "shell/SettingsTable.h"
#include "shell/Texts.h"

namespace shell {

struct DesignRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr int Right() const { return left + width; }
  constexpr int Bottom() const { return top + height; }
  constexpr bool operator==(const DesignRect&) const = default;
  constexpr bool Overlaps(const DesignRect& o) const {
    return left < o.Right() && o.left < Right() && top < o.Bottom() && o.top < Bottom();
  }
  constexpr bool Contains(const DesignRect& o) const {
    return left <= o.left && top <= o.top && o.Right() <= Right() && o.Bottom() <= Bottom();
  }
};

enum class ControlKind : std::uint8_t {
  PushButton,
  GroupBox,     // a frame with a caption (none for the about panel)
  TrackBar,     // horizontal
  Label,        // one line of text, no mnemonic
  RadioButton,  // checked by the form: a click checks it and unchecks the others of its group box
  Swatch,       // the colour swatch: the chosen colour in a one-pixel black frame
};

// How a label or radio button makes room for a text longer than its design
// box; its top stays, a taller text grows it down.
enum class Growth : std::uint8_t {
  None,        // the design box, whatever the text
  Right,       // its left edge stays: it grows to the right
  Left,        // its right edge stays: it grows to the left
  Evenly,      // its centre stays: it grows evenly on both sides
  FitCentred,  // exactly as wide as its text, centred on the design box's centre
};

// What a click on a push button or the swatch does.
enum class Action : std::uint8_t {
  None,
  Ok,           // store the values (see Binding) and finish as AfterOk says
  Cancel,       // close, store nothing
  ChooseColour  // the colour dialog; a confirmed pick becomes the chosen colour
};

// How a control shows a stored value when the dialog opens and gives it back on OK.
enum class Binding : std::uint8_t {
  None,
  Position,          // a track bar's position; setting it clamps it into the bar's range
  CheckedWhenOne,    // checked when the value is exactly 1; OK stores 1 when checked, else 0
  CheckedOtherwise,  // checked when the value is not 1 (the other radio button); OK ignores it
  Colour,            // the swatch's chosen colour (0x00BBGGRR), stored as read until a pick
};

// The text of a track bar's value label for the bar's position.
using ValueText = std::string (*)(int position, Language language);

struct ControlDesign {
  std::string_view name{};  // the design name ("TrackBar1"): a Qt object name, a test's handle
  ControlKind kind{};
  std::string_view parent{};    // the group box it stands in; empty: the form
  DesignRect rect{};            // relative to the parent
  TextId text = TextId::Count;  // Count: no text (or the saver's name, see saverName)
  bool saverName = false;       // the text is the saver's name, given when the form is made
  int tab = -1;                 // tab order, from 0; -1: not a tab stop
  Growth growth = Growth::None;
  Action action = Action::None;
  // A track bar's range, design position and ticks (one every step, below the bar).
  SettingRange range{};
  int position = 0;
  bool ticks = false;
  // The value label a track bar rebuilds on every change, and its text.
  std::string_view valueLabel{};
  ValueText valueText = nullptr;
  // The stored value the control shows, by its name in the settings table.
  std::string_view setting{};
  Binding binding = Binding::None;
  bool checked = false;  // a radio button's design state
};

struct FormDesign {
  std::string_view name{};  // "ConfigForm"
  int width = 0;            // outer size, frame included
  int height = 0;
  TextId caption = TextId::FormCaption;
  std::span<const ControlDesign> controls{};
};

// Keys a dialog gives meaning to. Enter clicks the push button that has the
// focus (and does nothing elsewhere); Escape does nothing: neither button is
// the form's default or cancel button.
enum class DialogKey : std::uint8_t { Enter, Escape };
constexpr bool ClicksFocusedButton(DialogKey key) { return key == DialogKey::Enter; }

// What the dialog does after OK's write.
struct AfterOk {
  bool close;        // the dialog closes (and the program with it)
  bool errorReport;  // the error report is shown first; the dialog stays open
};
constexpr AfterOk AfterWrite(WriteOutcome outcome) {
  switch (outcome) {
    case WriteOutcome::Written:
    case WriteOutcome::KeyNotOpened:
      return {.close = true, .errorReport = false};
    case WriteOutcome::KeyNotCreated:
    case WriteOutcome::WriteFailed:
      // The dialog stays open, so the user can try again or cancel.
      return {.close = false, .errorReport = true};
  }
  return {.close = true, .errorReport = false};
}

// The control's text in `language`; the saver's name for the control that
// shows it.
constexpr std::string_view TextOf(const ControlDesign& c, Language language,
                                  std::string_view saverName) {
  if (c.saverName) return saverName;
  if (c.text == TextId::Count) return {};
  return Text(c.text, language);
}

// The box of a label or radio button whose text needs `needed` (width and
// height in pixels, as the platform measures it in the control's font,
// indicator included), by its growth rule.
constexpr DesignRect FitText(const DesignRect& design, Growth growth, int neededWidth,
                             int neededHeight) {
  const int height = std::max(design.height, neededHeight);
  const int grown = std::max(design.width, neededWidth);
  switch (growth) {
    case Growth::None:
      return design;
    case Growth::Right:
      return {design.left, design.top, grown, height};
    case Growth::Left:
      return {design.Right() - grown, design.top, grown, height};
    case Growth::Evenly:
      return {design.left - (grown - design.width) / 2, design.top, grown, height};
    case Growth::FitCentred:
      return {design.left + (design.width - neededWidth) / 2, design.top, neededWidth, height};
  }
  return design;
}

// The index of the control named `name`, or the number of controls when there
// is none. The compile-time checks look controls up by index: GCC cannot
// compare a pointer into a table with null in a constant expression when
// AddressSanitizer instruments the build.
constexpr std::size_t FindIndex(const FormDesign& form, std::string_view name) {
  std::size_t i = 0;
  while (i < form.controls.size() && form.controls[i].name != name) ++i;
  return i;
}

// The control named `name`, or null.
constexpr const ControlDesign* Find(const FormDesign& form, std::string_view name) {
  const std::size_t i = FindIndex(form, name);
  return i < form.controls.size() ? &form.controls[i] : nullptr;
}

// The pixels per inch the forms are designed at: a backend scales every
// design length by its window's DPI / kDesignDpi.
inline constexpr int kDesignDpi = 96;

// A design length at `dpi`, rounded to the nearest pixel, halves away from zero.
constexpr int AtDpi(int length, int dpi) {
  return length >= 0 ? (length * dpi + kDesignDpi / 2) / kDesignDpi
                     : -((-length * dpi + kDesignDpi / 2) / kDesignDpi);
}

// A design rectangle at `dpi`: its edges scaled one by one, so that controls
// that touch or keep apart in the design still do; at 96 the design itself.
constexpr DesignRect AtDpi(const DesignRect& r, int dpi) {
  const int left = AtDpi(r.left, dpi);
  const int top = AtDpi(r.top, dpi);
  return {left, top, AtDpi(r.Right(), dpi) - left, AtDpi(r.Bottom(), dpi) - top};
}
static_assert(AtDpi(DesignRect{12, 14, 254, 46}, 96) == DesignRect{12, 14, 254, 46});
static_assert(AtDpi(DesignRect{8, 16, 175, 22}, 144) == DesignRect{12, 24, 263, 33});

// The control's design rectangle on the form's client area.
constexpr DesignRect OnForm(const FormDesign& form, const ControlDesign& c) {
  DesignRect r = c.rect;
  if (const ControlDesign* p = c.parent.empty() ? nullptr : Find(form, c.parent)) {
    r.left += p->rect.left;
    r.top += p->rect.top;
  }
  return r;
}

// Whether a value label has no text rule. GCC's AddressSanitizer build cannot
// compare a function's address with null in a constant expression, so there
// the compile-time check leaves this rule to the normal build.
constexpr bool MissingText(ValueText text) {
#if defined(__SANITIZE_ADDRESS__)
  if (std::is_constant_evaluated()) return false;
#endif
  return text == nullptr;
}

// The first broken rule of a form, "" when it keeps them all: names are
// distinct and non-empty; a parent is a group box of the form standing at the
// top level, and its child lies inside it; the tab stops come in the table in
// their tab order, numbered from 0 without gaps (a backend that makes controls
// in the table's order gets the tab order for free); a track bar's design
// position lies in its range and its value label is a label of the form with a
// text rule; a bound control names a value of the settings; only push buttons
// and the swatch have actions.
constexpr std::string_view FirstViolation(const FormDesign& form) {
  int nextTab = 0;
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    const ControlDesign& c = form.controls[i];
    if (c.name.empty()) return "a control without a name";
    for (std::size_t j = 0; j < i; ++j) {
      if (form.controls[j].name == c.name) return "two controls with one name";
    }
    if (!c.parent.empty()) {
      const std::size_t pi = FindIndex(form, c.parent);
      if (pi == form.controls.size()) return "a parent that is no group box";
      const ControlDesign& p = form.controls[pi];
      if (p.kind != ControlKind::GroupBox || !p.parent.empty())
        return "a parent that is no group box";
      if (!DesignRect{0, 0, p.rect.width, p.rect.height}.Contains(c.rect))
        return "a control outside its group box";
    }
    if (c.tab >= 0) {
      if (c.tab != nextTab) return "tab stops out of their tab order";
      ++nextTab;
    }
    if (c.kind == ControlKind::TrackBar) {
      if (!c.range.Contains(c.position)) return "a track bar's position outside its range";
      const std::size_t li =
          c.valueLabel.empty() ? form.controls.size() : FindIndex(form, c.valueLabel);
      if (li < form.controls.size() &&
          (form.controls[li].kind != ControlKind::Label || MissingText(c.valueText)))
        return "a value label that is no label";
    }
    if (c.binding != Binding::None && c.setting.empty()) return "a binding without a value";
    if (c.action != Action::None && c.kind != ControlKind::PushButton &&
        c.kind != ControlKind::Swatch) {
      return "an action on a control that cannot be clicked";
    }
  }
  return "";
}

// True when every bound control names a value of `table`, and each track bar
// bound to a value has the range the table gives the dialog for it.
template <class Record>
constexpr bool BindsValuesOf(const FormDesign& form, const SettingsTable<Record>& table) {
  for (const ControlDesign& c : form.controls) {
    if (c.binding == Binding::None) continue;
    bool found = false;
    for (const Setting<Record>& s : table.values) {
      if (s.name != c.setting) continue;
      found = true;
      if (c.binding == Binding::Position &&
          (c.range.min != s.dialog.min || c.range.max != s.dialog.max)) {
        return false;
      }
    }
    if (!found) return false;
  }
  return true;
}

// The controls of a dialog as its backend holds them, by design name: what
// the bindings read and set.
class FormControls {
 public:
  virtual ~FormControls() = default;
  virtual int Position(std::string_view trackBar) const = 0;
  virtual void SetPosition(std::string_view trackBar, int position) = 0;  // clamps
  virtual bool Checked(std::string_view radioButton) const = 0;
  virtual void SetChecked(std::string_view radioButton, bool checked) = 0;
  virtual std::int32_t ChosenColour() const = 0;
  virtual void SetChosenColour(std::int32_t colour) = 0;
};

// Shows stored values (in the order of the settings' names) in the bound controls.
template <class Names>
void ShowValues(const FormDesign& form, const Names& names, std::span<const std::int32_t> values,
                FormControls& controls) {
  for (const ControlDesign& c : form.controls) {
    const std::size_t i = names.IndexOf(c.setting);
    if (c.binding == Binding::None || i >= values.size()) continue;
    const std::int32_t v = values[i];
    switch (c.binding) {
      case Binding::Position:
        controls.SetPosition(c.name, v);
        break;
      case Binding::CheckedWhenOne:
        controls.SetChecked(c.name, v == 1);
        break;
      case Binding::CheckedOtherwise:
        controls.SetChecked(c.name, v != 1);
        break;
      case Binding::Colour:
        controls.SetChosenColour(v);
        break;
      case Binding::None:
        break;
    }
  }
}

// What OK stores: the values as read, each bound one replaced by what its
// control holds now.
template <class Names>
std::vector<std::int32_t> ValuesToStore(const FormDesign& form, const Names& names,
                                        std::vector<std::int32_t> asRead,
                                        const FormControls& controls) {
  for (const ControlDesign& c : form.controls) {
    const std::size_t i = names.IndexOf(c.setting);
    if (i >= asRead.size()) continue;
    switch (c.binding) {
      case Binding::Position:
        asRead[i] = controls.Position(c.name);
        break;
      case Binding::CheckedWhenOne:
        asRead[i] = controls.Checked(c.name) ? 1 : 0;
        break;
      case Binding::Colour:
        asRead[i] = controls.ChosenColour();
        break;
      case Binding::CheckedOtherwise:
      case Binding::None:
        break;
    }
  }
  return asRead;
}

// A content's settings table seen as a list of named 32-bit values in the
// table's order, so that a dialog's backend code needs no record type.
class FormSettings {
 public:
  template <class Record>
  FormSettings(const SettingsTable<Record>& table, std::string keyPath)
      : keyPath_(std::move(keyPath)) {
    for (const Setting<Record>& s : table.values) names_.push_back(s.name);
    load_ = [table](platform::Registry& store,
                    std::string_view key) -> std::optional<std::vector<std::int32_t>> {
      const std::optional<Record> r = LoadSettings(store, key, table);
      if (!r) return std::nullopt;
      std::vector<std::int32_t> values;
      for (const Setting<Record>& s : table.values) values.push_back((*r).*s.field);
      return values;
    };
    write_ = [table](platform::Registry& store, std::string_view key,
                     std::span<const std::int32_t> values) {
      // A list that is not one value per setting (the values of a dialog
      // whose key could never be read) stores nothing.
      if (values.size() != table.values.size()) {
        return SettingsWrite{.outcome = WriteOutcome::KeyNotOpened};
      }
      Record r{};
      for (std::size_t i = 0; i < table.values.size(); ++i) r.*table.values[i].field = values[i];
      return WriteSettings(store, key, table, r);
    };
  }

  const std::string& KeyPath() const { return keyPath_; }
  // The place of the value `name` in the lists below; the table's size when
  // it has none.
  std::size_t IndexOf(std::string_view name) const {
    return std::size_t(std::find(names_.begin(), names_.end(), name) - names_.begin());
  }
  // The stored values as shell::LoadSettings reads them; nullopt when the key
  // can be neither opened nor created.
  std::optional<std::vector<std::int32_t>> Load(platform::Registry& store) const {
    return load_(store, keyPath_);
  }
  // Stores one value per setting, in the order of the names; a list of
  // another length stores nothing (the KeyNotOpened outcome).
  SettingsWrite Write(platform::Registry& store, std::span<const std::int32_t> values) const {
    return write_(store, keyPath_, values);
  }

 private:
  std::string keyPath_;
  std::vector<std::string_view> names_;
  std::function<std::optional<std::vector<std::int32_t>>(platform::Registry&, std::string_view)>
      load_;
  std::function<SettingsWrite(platform::Registry&, std::string_view, std::span<const std::int32_t>)>
      write_;
};

}  // namespace shell
