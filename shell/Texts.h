// Every text the savers show a person, in the two languages they speak: the
// settings dialogs, their about panel, the slide show's message box and the
// error reports the programs write themselves. One constant table, a row per
// text, read by every backend; the backend says which language it speaks
// (from the user's locale), the core never looks.
//
//   QString title = FromUtf8(shell::Text(shell::TextId::FormCaption, language));  // "設定"
//   std::string label = shell::Format(shell::TextId::SecondsUnit, language, " 60");  // " 60秒"
//   std::string_view shown = shell::InLanguage(content_text, language);  // a content's message
//
// Japanese is the language the dialogs were designed in: its texts are the
// design's, byte for byte. Texts are UTF-8; "%1" in a text stands for its one
// argument.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The version of the project, "1.0.0", which the about panel shows like the
// files' own version information; the build defines it (shell/CMakeLists.txt).
#ifndef SAVER_VERSION_TEXT
#error "SAVER_VERSION_TEXT is set by the build"
#endif

namespace shell {

enum class Language : std::uint8_t { Japanese, English };

enum class TextId : std::uint8_t {
  // Both settings dialogs.
  FormCaption,
  Ok,
  Cancel,
  ColourDialogTitle,
  // The about panel's fixed lines, around the saver's own name.
  ProductLine,
  RightsNotice,
  CreditLine,
  // The character savers' dialog.
  WalkersGroup,
  SpeedGroup,
  BackgroundTimeGroup,
  FillColourGroup,
  Random,
  SingleColour,
  ChooseColour,
  WalkersDesign,  // the value labels' texts as designed, before the settings are loaded
  SpeedDesign,
  SecondsDesign,
  SpeedSlowest,  // the five speed names, in the order of the speed bar
  SpeedSlow,
  SpeedNormal,
  SpeedBrisk,
  SpeedFastest,
  WalkersUnit,  // a number of walkers, %1 the number
  SecondsUnit,  // a number of seconds, %1 the number
  // The slide show's dialog and its message.
  DisplayTimeGroup,
  SlideShowName,
  DelayDesign,
  KeyNotOpened,
  // The error reports of a failed OK; %1 is the key path or the value name.
  KeyNotCreatedReport,
  WriteFailedReport,
  Count
};

struct TextRow {
  TextId id;
  std::string_view ja;
  std::string_view en;
};

// One row per TextId, in the enum's order. The speed names are right-aligned
// in twelve columns (a full-width character counts two), as designed.
// clang-format off
inline constexpr std::array<TextRow, std::size_t(TextId::Count)> kTexts{{
    {.id = TextId::FormCaption, .ja = "設定", .en = "Settings"},
    {.id = TextId::Ok, .ja = "OK", .en = "OK"},
    {.id = TextId::Cancel, .ja = "ｷｬﾝｾﾙ", .en = "Cancel"},
    {.id = TextId::ColourDialogTitle, .ja = "色の設定", .en = "Select Color"},
    {.id = TextId::ProductLine, .ja = "Quillmere ScreenSaver  Version " SAVER_VERSION_TEXT, .en = "Quillmere ScreenSaver  Version " SAVER_VERSION_TEXT},
    {.id = TextId::RightsNotice, .ja = "Copyright (C) Varnholt.  All rights reserved.", .en = "Copyright (C) Varnholt.  All rights reserved."},
    {.id = TextId::CreditLine, .ja = "Program and pictures: Varnholt", .en = "Program and pictures: Varnholt"},
    {.id = TextId::WalkersGroup, .ja = "人数", .en = "Number of characters"},
    {.id = TextId::SpeedGroup, .ja = "歩く速さ", .en = "Walking speed"},
    {.id = TextId::BackgroundTimeGroup, .ja = "背景を切り替える時間", .en = "Time until the picture changes"},
    {.id = TextId::FillColourGroup, .ja = "背景を塗りつぶす色の指定", .en = "Fill color"},
    {.id = TextId::Random, .ja = "ランダム", .en = "Random"},
    {.id = TextId::SingleColour, .ja = "単色", .en = "Single color"},
    {.id = TextId::ChooseColour, .ja = "色の指定", .en = "Choose…"},
    {.id = TextId::WalkersDesign, .ja = "1 人", .en = "1"},
    {.id = TextId::SpeedDesign, .ja = "　　　ふつう", .en = "Normal"},
    {.id = TextId::SecondsDesign, .ja = "60 秒", .en = "60 s"},
    {.id = TextId::SpeedSlowest, .ja = "    かめさん", .en = "Very slow"},
    {.id = TextId::SpeedSlow, .ja = "少しゆっくり", .en = "Slow"},
    {.id = TextId::SpeedNormal, .ja = "      ふつう", .en = "Normal"},
    {.id = TextId::SpeedBrisk, .ja = "  少し急ぎ足", .en = "Brisk"},
    {.id = TextId::SpeedFastest, .ja = "  うさぎさん", .en = "Very fast"},
    {.id = TextId::WalkersUnit, .ja = "%1人", .en = "%1"},
    {.id = TextId::SecondsUnit, .ja = "%1秒", .en = "%1 s"},
    {.id = TextId::DisplayTimeGroup, .ja = "表示時間", .en = "Time each picture is shown"},
    {.id = TextId::SlideShowName, .ja = "スライドショー", .en = "Slide Show"},
    {.id = TextId::DelayDesign, .ja = "５秒", .en = "5 s"},
    {.id = TextId::KeyNotOpened, .ja = "キーが開けません。", .en = "The settings key cannot be opened."},
    {.id = TextId::KeyNotCreatedReport, .ja = "キー %1 を作成できません。", .en = "Failed to create key %1"},
    {.id = TextId::WriteFailedReport, .ja = "値 '%1' を書き込めません。", .en = "Failed to set data for '%1'"},
}};
// clang-format on

// The first broken rule of the table, "" when it keeps them all: each row
// stands at its id's place, and every text has both languages.
constexpr std::string_view FirstTextViolation() {
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    if (kTexts[i].id != TextId(i)) return "a row out of the enum's order";
    if (kTexts[i].ja.empty() || kTexts[i].en.empty()) return "a text missing in one language";
  }
  return "";
}
static_assert(FirstTextViolation().empty());

constexpr std::string_view Text(TextId id, Language language) {
  const TextRow& row = kTexts[std::size_t(id)];
  return language == Language::Japanese ? row.ja : row.en;
}

// The text with its "%1" replaced by `argument`.
inline std::string Format(TextId id, Language language, std::string_view argument) {
  const std::string_view text = Text(id, language);
  const std::size_t at = text.find("%1");
  std::string out(text.substr(0, at));
  if (at == std::string_view::npos) return out;
  out += argument;
  out += text.substr(at + 2);
  return out;
}

// A message the core hands to the platform in Japanese (such as the slide
// show's "キーが開けません。"), in `language`: the table's text of the row
// whose Japanese text it is; a text the table does not hold comes back as it is.
constexpr std::string_view InLanguage(std::string_view japanese, Language language) {
  for (const TextRow& row : kTexts) {
    if (row.ja == japanese) return language == Language::Japanese ? row.ja : row.en;
  }
  return japanese;
}

}  // namespace shell
