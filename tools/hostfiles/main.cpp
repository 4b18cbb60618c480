// saver-hostfiles: the settings part of each saver's host files, written at
// build time from the run options of its kind (savers/hosts/RunOptions.h),
// and so from its settings table (cmake/HostFiles.cmake).
//
//   saver-hostfiles fill parade|slides IN OUT
//       copies IN to OUT with the placeholders filled in:
//         @SAVER_XML_CONTROLS@   XScreenSaver's controls, one per option or <select>
//         @SAVER_MAN_SYNOPSIS@   the manual's synopsis of the options
//         @SAVER_MAN_OPTIONS@    the manual's paragraphs of the options
//   saver-hostfiles facts parade|slides
//       what the settings table says of each option, one line each, for the
//       test that reads the files back (hostfiles_test.sh):
//         number OPTION VALUE MIN MAX DEFAULT
//         switch OPTION VALUE SETS
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "parade/Settings.h"
#include "savers/hosts/RunOptions.h"
#include "shell/CommandLine.h"
#include "shell/SettingsTable.h"
#include "slideshow/Settings.h"

namespace {

using shell::RunOption;

// The id of a <select>'s choice that adds no option.
constexpr std::string_view kKeepChoiceId = "stored";

std::optional<std::span<const RunOption>> OptionsOfKind(std::string_view kind) {
  if (kind == "parade") return savers::kParadeRunOptions;
  if (kind == "slides") return savers::kSlideRunOptions;
  return std::nullopt;
}

std::string XmlEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// An option's name as roff prints it: every hyphen a minus sign.
std::string RoffName(std::string_view name) {
  std::string out;
  for (const char c : name) {
    if (c == '-') out += '\\';
    out += c;
  }
  return out;
}

// "--member" -> "member"; "--random-colour" -> "random".
std::string_view ControlId(std::string_view name, bool firstWordOnly) {
  name.remove_prefix(name.find_first_not_of('-'));
  return firstWordOnly ? name.substr(0, name.find('-')) : name;
}

std::string XmlControls(std::span<const RunOption> options) {
  std::string out;
  for (std::size_t i = 0; i < options.size(); i = shell::GroupEnd(options, i)) {
    const RunOption& o = options[i];
    const shell::HostControl& c = o.control;
    if (!out.empty()) out += "\n";
    if (o.sets) {
      out += "  <select id=\"" + std::string(c.choice) + "\">\n";
      out += "    <option id=\"" + std::string(kKeepChoiceId) + "\" _label=\"" +
             XmlEscaped(c.keepLabel) + "\"/>\n";
      for (std::size_t j = i; j < shell::GroupEnd(options, i); ++j) {
        out += "    <option id=\"" + std::string(ControlId(options[j].name, true)) +
               "\" _label=\"" + XmlEscaped(options[j].control.label) + "\" arg-set=\"" +
               std::string(options[j].name) + "\"/>\n";
      }
      out += "  </select>";
      continue;
    }
    const bool slider = c.kind == shell::HostControl::Kind::Slider;
    out += "  <number id=\"" + std::string(ControlId(o.name, false)) + "\" type=\"" +
           (slider ? "slider" : "spinbutton") + "\" arg=\"" + std::string(o.name) +
           " %\" _label=\"" + XmlEscaped(c.label) + "\"\n          ";
    if (slider) {
      out += "_low-label=\"" + XmlEscaped(shell::FillNumbers(c.lowLabel, o)) + "\" _high-label=\"" +
             XmlEscaped(shell::FillNumbers(c.highLabel, o)) + "\" ";
    }
    out += "low=\"" + std::to_string(o.range.min) + "\" high=\"" + std::to_string(o.range.max) +
           "\" default=\"" + std::to_string(o.defaultValue) + "\"/>";
  }
  // The switches of every saver, after its settings.
  const savers::HostSwitch& fps = savers::kFrameRateSwitch;
  if (!out.empty()) out += "\n";
  out += "  <boolean id=\"" + std::string(fps.id) + "\" _label=\"" + XmlEscaped(fps.label) +
         "\" arg-set=\"" + std::string(fps.name) + "\"/>";
  return out;
}

std::string ManSynopsis(std::span<const RunOption> options) {
  std::string out;
  for (std::size_t i = 0; i < options.size(); i = shell::GroupEnd(options, i)) {
    if (!out.empty()) out += "\n";
    if (!options[i].sets) {
      out += ".RB [ " + RoffName(options[i].name) + "\n.IR N ]";
      continue;
    }
    out += ".RB [";
    for (std::size_t j = i; j < shell::GroupEnd(options, i); ++j) {
      out += (j == i ? " " : " \" | \" ") + RoffName(options[j].name);
    }
    out += " ]";
  }
  return out;
}

std::string ManOptions(std::span<const RunOption> options) {
  std::string out;
  for (const RunOption& o : options) {
    if (!out.empty()) out += "\n";
    out += ".TP\n";
    if (!o.sets) {
      out += ".BI " + RoffName(o.name) + " \" N\"";
    } else if (!o.alias.empty()) {
      out += ".BR " + RoffName(o.name) + " \", \" " + RoffName(o.alias);
    } else {
      out += ".B " + RoffName(o.name);
    }
    out += "\n" + shell::FillNumbers(o.manual, o);
  }
  return out;
}

void ReplaceAll(std::string& text, std::string_view token, const std::string& by) {
  for (std::size_t at = text.find(token); at != std::string::npos;
       at = text.find(token, at + by.size())) {
    text.replace(at, token.size(), by);
  }
}

int Fill(std::span<const RunOption> options, const char* in, const char* out) {
  std::ifstream input(in, std::ios::binary);
  if (!input) {
    std::cerr << "saver-hostfiles: cannot read " << in << "\n";
    return 1;
  }
  std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
  ReplaceAll(text, "@SAVER_XML_CONTROLS@", XmlControls(options));
  ReplaceAll(text, "@SAVER_MAN_SYNOPSIS@", ManSynopsis(options));
  ReplaceAll(text, "@SAVER_MAN_OPTIONS@", ManOptions(options));
  std::ofstream output(out, std::ios::binary);
  output << text;
  if (!output.flush()) {
    std::cerr << "saver-hostfiles: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

// The facts of the value `name` as the table itself holds them.
template <class Record>
const shell::Setting<Record>* TableEntry(const shell::SettingsTable<Record>& table,
                                         std::string_view name) {
  for (const shell::Setting<Record>& s : table.values) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

template <class Record>
int Facts(std::span<const RunOption> options, const shell::SettingsTable<Record>& table) {
  for (const RunOption& o : options) {
    shell::SettingRange range = o.range;
    std::int32_t defaultValue = o.defaultValue;
    // The pixel scale is the shell's, kept beside every table's values.
    if (o.valueName != savers::kScaleOption.valueName) {
      const shell::Setting<Record>* s = TableEntry(table, o.valueName);
      if (!s) {
        std::cerr << "saver-hostfiles: " << o.name << " names no value of the table\n";
        return 1;
      }
      range = s->dialog;
      defaultValue = s->valueDefault;
    }
    if (o.sets) {
      std::cout << "switch " << o.name << " " << o.valueName << " " << *o.sets << "\n";
    } else {
      std::cout << "number " << o.name << " " << o.valueName << " " << range.min << " " << range.max
                << " " << defaultValue << "\n";
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  const auto options = argc > 2 ? OptionsOfKind(argv[2]) : std::nullopt;
  if (options && command == "fill" && argc == 5) return Fill(*options, argv[3], argv[4]);
  if (options && command == "facts" && argc == 3) {
    return std::string_view(argv[2]) == "parade" ? Facts(*options, parade::kSettingsTable)
                                                 : Facts(*options, slideshow::kSettingsTable);
  }
  std::cerr << "usage: saver-hostfiles fill parade|slides IN OUT\n"
               "       saver-hostfiles facts parade|slides\n";
  return 2;
}
