// The layout of a content's stored settings as one constant table: for each
// value its name in the store, the field of the settings record it fills, its
// two defaults, what the engine runs with and what the settings dialog writes.
// The engine's reader, the dialog's load and write (shell/SettingsStore.h)
// and the capture tool's --set names all read the same table.
//
//   struct Settings { std::int32_t Delay = 0; };
//   inline constexpr std::array<shell::Setting<Settings>, 1> kValues{{
//       {.name = "Delay", .field = &Settings::Delay, .valueDefault = 5, .keyDefault = 5,
//        .limits = shell::kAnyValue, .dialog = {.min = 5, .max = 60}},
//   }};
//   inline constexpr shell::SettingsTable<Settings> kTable{
//       .values = kValues, .reopen = shell::Reopen::Existing};
//   static_assert(shell::FirstViolation(kTable).empty());
//
// Every value is a signed 32-bit integer (REG_DWORD in the store).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "platform/AsciiCase.h"

namespace shell {

// A closed range of stored values.
struct SettingRange {
  std::int32_t min;
  std::int32_t max;

  constexpr bool Contains(std::int32_t v) const { return min <= v && v <= max; }
  constexpr bool Within(const SettingRange& outer) const {
    return outer.min <= min && max <= outer.max;
  }
  constexpr std::int32_t Clamp(std::int32_t v) const { return std::clamp(v, min, max); }
};

// Every 32-bit value: a value the engine takes unchanged, or one the dialog
// writes back as it was stored.
inline constexpr SettingRange kAnyValue{.min = std::numeric_limits<std::int32_t>::min(),
                                        .max = std::numeric_limits<std::int32_t>::max()};

// One stored value of the settings record `Record`.
template <class Record>
struct Setting {
  std::string_view name;        // value name as the store spells it
  std::int32_t Record::*field;  // the field of the record it fills
  std::int32_t valueDefault;    // taken when the value is missing or not an integer
  std::int32_t keyDefault;      // taken when the key can be neither opened nor created
  SettingRange limits;          // what the engine runs with; a stored value is clamped into it
  SettingRange dialog;          // what the settings dialog writes (a track bar's range)
};

// How the dialog's write opens the key it has just created.
enum class Reopen {
  Existing,           // without creating it again: a key gone meanwhile is not opened
  CreatingIfMissing,  // creating it again when it has gone meanwhile
};

// The stored settings of one kind of content: its values in the order they
// are read and written.
template <class Record>
struct SettingsTable {
  std::span<const Setting<Record>> values;
  Reopen reopen;
};

// The entry of a table that fills `field`; a table lacking it does not compile.
template <class Record>
consteval const Setting<Record>& Entry(const SettingsTable<Record>& table,
                                       std::int32_t Record::*field) {
  for (const Setting<Record>& s : table.values) {
    if (s.field == field) return s;
  }
  throw "no setting fills this field";
}

// The record with every value at its per-value default.
template <class Record>
constexpr Record ValueDefaults(const SettingsTable<Record>& table) {
  Record r{};
  for (const Setting<Record>& s : table.values) r.*s.field = s.valueDefault;
  return r;
}

// The record taken whole when the key can be neither opened nor created.
template <class Record>
constexpr Record KeyDefaults(const SettingsTable<Record>& table) {
  Record r{};
  for (const Setting<Record>& s : table.values) r.*s.field = s.keyDefault;
  return r;
}

// The record with every value clamped into what the engine runs with.
template <class Record>
constexpr Record Limited(const SettingsTable<Record>& table, Record r) {
  for (const Setting<Record>& s : table.values) r.*s.field = s.limits.Clamp(r.*s.field);
  return r;
}

// The value names of a table's values, in their order.
template <class Record, std::size_t N>
constexpr std::array<std::string_view, N> ValueNames(const std::array<Setting<Record>, N>& values) {
  std::array<std::string_view, N> names{};
  for (std::size_t i = 0; i < N; ++i) names[i] = values[i].name;
  return names;
}

// The first broken rule of a table, "" when it keeps them all: every field of
// the record is filled by exactly one value (the record holds nothing but
// 32-bit values), names are non-empty and distinct in any case (the store
// ignores case), ranges are not empty, whatever the dialog writes the engine
// runs with unchanged, and both defaults lie in the dialog's range.
template <class Record>
constexpr std::string_view FirstViolation(const SettingsTable<Record>& table) {
  const std::span<const Setting<Record>> values = table.values;
  if (values.size() * sizeof(std::int32_t) != sizeof(Record)) return "not every field has a value";
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Setting<Record>& s = values[i];
    if (s.name.empty()) return "a value without a name";
    for (std::size_t j = 0; j < i; ++j) {
      if (values[j].field == s.field) return "two values fill one field";
      if (platform::EqualIgnoringCase(values[j].name, s.name)) return "two values with one name";
    }
    if (s.limits.min > s.limits.max || s.dialog.min > s.dialog.max) return "an empty range";
    if (!s.dialog.Within(s.limits)) return "the dialog writes a value the engine changes";
    if (!s.dialog.Contains(s.valueDefault) || !s.dialog.Contains(s.keyDefault)) {
      return "a default outside the dialog's range";
    }
  }
  return "";
}

}  // namespace shell
