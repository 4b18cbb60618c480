#include "shell/CommandLine.h"

#include <cctype>
#include <limits>

namespace shell {

SaverMode SelectMode(std::span<const std::string> args) {
  char sw = 0;
  if (!args.empty() && args[0].size() >= 2) {
    sw = static_cast<char>(std::tolower(static_cast<unsigned char>(args[0][1])));
  }
  if (sw == 's') return SaverMode::Show;
  if (sw == 'c' || args.empty()) return SaverMode::Configure;
  if (sw == 'p') return SaverMode::Preview;
  if (sw == 'a') return SaverMode::ChangePassword;
  return SaverMode::Show;
}

std::optional<std::uint32_t> ParseHandle(std::string_view text) {
  // Surrounding blanks are tolerated, as the integer conversion does.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  unsigned base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.size() > 1 && text[0] == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char ch : text) {
    unsigned digit;
    if (ch >= '0' && ch <= '9') {
      digit = unsigned(ch - '0');
    } else if (base == 16 && ch >= 'a' && ch <= 'f') {
      digit = unsigned(ch - 'a' + 10);
    } else if (base == 16 && ch >= 'A' && ch <= 'F') {
      digit = unsigned(ch - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * base + digit;
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  if (negative) {
    if (value > std::uint64_t(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
    return static_cast<std::uint32_t>(-static_cast<std::int64_t>(value));
  }
  return static_cast<std::uint32_t>(value);
}

std::uint32_t HandleOrThrow(std::string_view text) {
  if (auto h = ParseHandle(text)) return *h;
  throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace shell
