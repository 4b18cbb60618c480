/*
 * Reads and edits registry-export text line by line, keeping the lines it does not understand.
 * Parse splits the text into lines, each with its own ending, and Index builds a table of sections
 * and value entries that point into those lines by number. Lookups use the table; changes edit the
 * lines and then build the table again, so no position or pointer taken from it may be used after
 * an edit. Serialize joins the lines back together. Keys and names are compared in folded form,
 * while the file keeps the spelling it has.
 */
#include "backends/regfile/RegDocument.h"

#include <array>
#include <cstdio>

#include "platform/AsciiCase.h"

namespace platform::regfile {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kDwordPrefix = "dword:";
// Eight hex digits fill 32 bits exactly, so the shifting in ParseData cannot lose any.
constexpr std::size_t kMaxDwordDigits = 8;

// Includes the carriage return because Parse removes only one that stands directly before a line
// feed; others stay in the line's text.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that IsHexDigit accepts; 'F' gives 5 + 10 = 15.
unsigned HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  return static_cast<unsigned>(platform::LowerAscii(c) - 'a' + 10);
}

// Does not check cp itself: the caller has already replaced unpaired surrogates. U+79D2 takes the
// three-byte branch and becomes E7 A7 92.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// UTF-16LE to UTF-8; unpaired surrogates and an odd last byte become U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes) {
  constexpr std::uint32_t kReplacement = 0xFFFD;
  std::string out;
  // Only a first guess: a two-byte unit can need three bytes in UTF-8, and the string then grows.
  out.reserve(bytes.size());
  // Reads bytes i and i + 1, so callers check that both exist. The casts to unsigned char keep
  // bytes from 0x80 up from being sign-extended.
  auto unit = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
  };
  std::size_t i = 0;
  while (i + 1 < bytes.size()) {
    std::uint32_t u = unit(i);
    i += 2;
    if (u >= 0xD800 && u < 0xDC00) {
      if (i + 1 < bytes.size()) {
        std::uint32_t low = unit(i);
        if (low >= 0xDC00 && low < 0xE000) {
          i += 2;
          // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
          AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          continue;
        }
      }
      // Only the high surrogate is consumed here; the unit after it is decoded on its own in the
      // next round.
      AppendUtf8(out, kReplacement);
    } else if (u >= 0xDC00 && u < 0xE000) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

// Reads a quoted string starting at s[pos] == '"'; on success returns the
// decoded text and sets pos past the closing quote. A backslash takes the
// next character literally.
std::optional<std::string> ParseQuoted(std::string_view s, std::size_t& pos) {
  std::string out;
  std::size_t i = pos + 1;
  while (i < s.size()) {
    char c = s[i];
    if (c == '"') {
      pos = i + 1;
      return out;
    }
    if (c == '\\') {
      // A backslash at the very end has nothing to escape, and the closing quote is missing too.
      // On failure pos keeps its old value.
      if (i + 1 >= s.size()) return std::nullopt;
      out += s[i + 1];
      i += 2;
    } else {
      out += c;
      ++i;
    }
  }
  return std::nullopt;
}

enum class LineKind { Opaque, Section, Value };

struct ParsedValueLine {
  // The name as the file spells it, with quotes and escapes, so that a replaced line keeps it; for
  // "@" the decoded name stays empty.
  std::string nameToken;
  std::string name;
  RegValue value;
  bool continues = false;  // an Other value whose line ends with a backslash
};

// Data after '=': "text", dword:hhhhhhhh, or type:anything. Deletions (-)
// and anything else are not values.
std::optional<RegValue> ParseData(std::string_view data, bool& continues) {
  continues = false;
  if (data.empty()) return std::nullopt;
  if (data.front() == '"') {
    std::size_t pos = 0;
    std::optional<std::string> text = ParseQuoted(data, pos);
    // Anything but spaces after the closing quote makes the whole line unreadable as a value.
    if (!text || !Trim(data.substr(pos)).empty()) return std::nullopt;
    return RegValue{.type = ValueType::String, .dword = 0, .text = std::move(*text)};
  }
  if (data.size() >= kDwordPrefix.size() &&
      platform::EqualIgnoringCase(data.substr(0, kDwordPrefix.size()), kDwordPrefix)) {
    std::string_view digits = Trim(data.substr(kDwordPrefix.size()));
    if (digits.empty() || digits.size() > kMaxDwordDigits) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : digits) {
      if (!IsHexDigit(c)) return std::nullopt;
      // Four bits per digit, the highest first: 0000003c gives 3 * 16 + 12 = 60.
      v = (v << 4) | HexDigitValue(c);
    }
    return RegValue{.type = ValueType::Dword, .dword = v, .text = {}};
  }
  // A type name: a letter, then letters, digits and parentheses, then ':'.
  auto isTypeChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '(' ||
           c == ')';
  };
  std::size_t colon = data.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  char first = platform::LowerAscii(data.front());
  if (first < 'a' || first > 'z') return std::nullopt;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!isTypeChar(data[i])) return std::nullopt;
  }
  // The caller has trimmed the data, so spaces after the backslash do not hide the continuation.
  continues = !data.empty() && data.back() == '\\';
  // Records only that a value stands here; its data is not decoded and remains in the line's text.
  return RegValue{};
}

std::optional<ParsedValueLine> ParseValueLine(std::string_view text) {
  std::string_view s = Trim(text);
  if (s.empty()) return std::nullopt;
  ParsedValueLine out;
  std::size_t pos = 0;
  if (s.front() == '@') {
    out.nameToken = "@";
    pos = 1;
  } else if (s.front() == '"') {
    std::optional<std::string> name = ParseQuoted(s, pos);
    if (!name) return std::nullopt;
    out.nameToken = std::string(s.substr(0, pos));
    out.name = std::move(*name);
  } else {
    return std::nullopt;
  }
  while (pos < s.size() && IsSpace(s[pos])) ++pos;
  if (pos >= s.size() || s[pos] != '=') return std::nullopt;
  ++pos;
  while (pos < s.size() && IsSpace(s[pos])) ++pos;
  std::optional<RegValue> value = ParseData(s.substr(pos), out.continues);
  if (!value) return std::nullopt;
  out.value = std::move(*value);
  return out;
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// For a section line, whether it is ours and its folded key path.
std::optional<std::pair<bool, std::string>> ParseSectionLine(std::string_view text) {
  std::string_view s = Trim(text);
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') return std::nullopt;
  std::string_view inside = s.substr(1, s.size() - 2);
  std::size_t slash = inside.find('\\');
  std::string_view root = inside.substr(0, slash);
  // A section under another root is still reported, because its header has to end the section
  // before it.
  if (!platform::EqualIgnoringCase(root, kRootName)) return std::pair{false, std::string()};
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : inside.substr(slash + 1);
  return std::pair{true, CanonicalKey(rest, true)};
}

// Both keys must be canonical and folded. The backslash check keeps a\bc from counting as below
// a\b, though it begins with the same characters.
bool KeyIsAtOrBelow(std::string_view sectionKey, std::string_view key) {
  if (key.empty()) return true;
  if (sectionKey.size() < key.size() || sectionKey.substr(0, key.size()) != key) return false;
  return sectionKey.size() == key.size() || sectionKey[key.size()] == '\\';
}

}  // namespace

std::string CanonicalKey(std::string_view path, bool fold) {
  std::string out;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) {
      if (!out.empty()) out += '\\';
      out += path.substr(start, end - start);
    }
    start = end + 1;
  }
  return fold ? platform::FoldCase(out) : out;
}

// The reverse of ParseQuoted: a"b is written as "a\"b". The empty name stands for a key's default
// value, written as @ without quotes.
std::string QuoteName(std::string_view name) {
  if (name.empty()) return "@";
  std::string out = "\"";
  for (char c : name) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::string FormatValueLine(std::string_view nameToken, const RegValue& value) {
  std::string out(nameToken);
  out += '=';
  // A dword of 90 becomes dword:0000005a; every other type is written as quoted text.
  if (value.type == ValueType::Dword) {
    std::array<char, 16> digits{};
    std::snprintf(digits.data(), digits.size(), "%08x", static_cast<unsigned>(value.dword));
    out += kDwordPrefix;
    out += digits.data();
  } else {
    out += '"';
    for (char c : value.text) {
      if (c == '\\' || c == '"') out += '\\';
      out += c;
    }
    out += '"';
  }
  return out;
}

// Never fails: lines that make no sense are kept as text. Serializing the result unchanged gives
// back the same bytes, except that UTF-16 input comes out as UTF-8.
RegDocument RegDocument::Parse(std::string_view bytes) {
  RegDocument doc;
  std::string decoded;
  if (bytes.substr(0, kUtf16LeBom.size()) == kUtf16LeBom) {
    decoded = Utf16LeToUtf8(bytes.substr(kUtf16LeBom.size()));
    bytes = decoded;
  }
  // Also after UTF-16 decoding: a second mark there becomes a UTF-8 one when
  // the text is written, so it must not make the first line unreadable now.
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    doc.prefix_ = std::string(kUtf8Bom);
    bytes.remove_prefix(kUtf8Bom.size());
  }
  bool styleKnown = false;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t nl = bytes.find('\n', start);
    Line line;
    if (nl == std::string_view::npos) {
      line.text = std::string(bytes.substr(start));
      start = bytes.size();
    } else {
      line.text = std::string(bytes.substr(start, nl - start));
      line.eol = "\n";
      if (!line.text.empty() && line.text.back() == '\r') {
        line.text.pop_back();
        line.eol = "\r\n";
      }
      // The first line ending found sets the style of lines added later; existing lines keep their
      // own, even in a file that mixes both.
      if (!styleKnown) {
        doc.crlf_ = line.eol == "\r\n";
        styleKnown = true;
      }
      start = nl + 1;
    }
    doc.lines_.push_back(std::move(line));
  }
  doc.Index();
  return doc;
}

std::string RegDocument::Serialize() const {
  std::string out = prefix_;
  for (const Line& line : lines_) {
    out += line.text;
    out += line.eol;
  }
  return out;
}

// Has to run after every change to lines_, since sections and entries hold line numbers.
void RegDocument::Index() {
  sections_.clear();
  std::size_t i = 0;
  while (i < lines_.size()) {
    const std::string& text = lines_[i].text;
    if (auto section = ParseSectionLine(text)) {
      // A section runs up to the next header, which is known only now; the last one keeps the end
      // of the file.
      if (!sections_.empty()) sections_.back().end = i;
      Section s;
      s.first = i;
      s.end = lines_.size();
      s.ours = section->first;
      s.folded = std::move(section->second);
      sections_.push_back(std::move(s));
      ++i;
      continue;
    }
    std::optional<ParsedValueLine> value;
    // Values above the first header belong to no key and are left as plain lines.
    if (!sections_.empty()) value = ParseValueLine(text);
    if (!value) {
      ++i;
      continue;
    }
    Entry entry;
    entry.first = i;
    entry.nameToken = std::move(value->nameToken);
    entry.folded = platform::FoldCase(value->name);
    entry.value = std::move(value->value);
    bool continues = value->continues;
    ++i;
    while (continues && i < lines_.size()) {
      std::string_view next = Trim(lines_[i].text);
      continues = !next.empty() && next.back() == '\\';
      ++i;
    }
    entry.count = i - entry.first;
    // Still true only if the file ended while another line was expected.
    entry.open = continues;
    sections_.back().entries.push_back(std::move(entry));
  }
}

// Lists in file order and keeps duplicates, unlike Find, which settles on one.
std::vector<RegDocument::Item> RegDocument::Values() const {
  std::vector<Item> items;
  for (const Section& s : sections_) {
    if (!s.ours) continue;
    std::string_view inside = Trim(lines_[s.first].text);
    // Cannot underflow: only lines that ParseSectionLine accepted, at least two characters long,
    // become sections.
    inside = inside.substr(1, inside.size() - 2);  // the brackets
    const std::size_t slash = inside.find('\\');
    const std::string keyPath =
        slash == std::string_view::npos ? std::string() : CanonicalKey(inside.substr(slash + 1), false);
    for (const Entry& e : s.entries) {
      if (e.value.type == ValueType::Other) continue;
      // The entry holds only the folded name, so the line is parsed again for the original
      // spelling.
      std::optional<ParsedValueLine> line = ParseValueLine(lines_[e.first].text);
      if (!line) continue;
      items.push_back({keyPath, std::move(line->name), e.value});
    }
  }
  return items;
}

// The root exists in any document, and so does a key that appears only as the parent of a deeper
// section.
bool RegDocument::HasKey(std::string_view keyPath) const {
  std::string key = CanonicalKey(keyPath, true);
  if (key.empty()) return true;
  for (const Section& s : sections_) {
    if (s.ours && KeyIsAtOrBelow(s.folded, key)) return true;
  }
  return false;
}

std::optional<RegValue> RegDocument::Find(std::string_view keyPath, std::string_view name) const {
  std::string key = CanonicalKey(keyPath, true);
  std::string folded = platform::FoldCase(name);
  const Entry* found = nullptr;
  for (const Section& s : sections_) {
    if (!s.ours || s.folded != key) continue;
    for (const Entry& e : s.entries) {
      // No early exit, so the last match wins, even across repeated sections of one key: a Delay
      // of 5 followed further down by 12 reads as 12.
      if (e.folded == folded) found = &e;
    }
  }
  if (!found) return std::nullopt;
  return found->value;
}

// False means that the document was left alone, so the caller has nothing to write.
bool RegDocument::AddKey(std::string_view keyPath) {
  if (HasKey(keyPath)) return false;
  AppendSection(keyPath, std::nullopt);
  return true;
}

// Picks the same entry as Find, the last match; changing an earlier duplicate would leave the old
// value visible to readers.
void RegDocument::Set(std::string_view keyPath, std::string_view name, const RegValue& value) {
  std::string key = CanonicalKey(keyPath, true);
  std::string folded = platform::FoldCase(name);
  const Section* lastSection = nullptr;
  const Entry* found = nullptr;
  for (const Section& s : sections_) {
    if (!s.ours || s.folded != key) continue;
    lastSection = &s;
    for (const Entry& e : s.entries) {
      if (e.folded == folded) found = &e;
    }
  }

  if (found) {
    // Replace the value's lines by one, keeping its name token and the line
    // ending of its last line.
    auto first = lines_.begin() + static_cast<std::ptrdiff_t>(found->first);
    // Built before the erase, which removes the line whose ending it copies.
    Line replacement{FormatValueLine(found->nameToken, value),
                     lines_[found->first + found->count - 1].eol};
    lines_.erase(first, first + static_cast<std::ptrdiff_t>(found->count));
    // The erase invalidated the iterator, so the position is worked out afresh from the line
    // number. The entry itself stays valid until Index clears the table.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(found->first),
                  std::move(replacement));
    Index();
    return;
  }

  std::string line = FormatValueLine(QuoteName(name), value);
  if (!lastSection) {
    AppendSection(keyPath, std::move(line));
    return;
  }
  // After the section's last non-blank line, so that the blank line that
  // separates it from the next section stays below the new value. A value
  // continued into the end of the file is closed by a blank line first.
  std::size_t pos = lastSection->first + 1;
  bool afterOpen = false;
  for (std::size_t i = lastSection->first + 1; i < lastSection->end; ++i) {
    if (!IsBlank(lines_[i].text)) pos = i + 1;
  }
  for (const Entry& e : lastSection->entries) {
    if (e.first < pos && pos <= e.first + e.count) {
      pos = e.first + e.count;
      afterOpen = e.open;
    }
  }
  std::vector<std::string> texts;
  if (afterOpen) texts.emplace_back();
  texts.push_back(std::move(line));
  InsertLines(pos, std::move(texts));
}

void RegDocument::InsertLines(std::size_t pos, std::vector<std::string> texts) {
  // A last line without an ending would otherwise run together with the first added one.
  if (pos > 0 && lines_[pos - 1].eol.empty()) lines_[pos - 1].eol = std::string(Eol());
  std::vector<Line> added;
  for (std::string& text : texts) added.push_back(Line{std::move(text), std::string(Eol())});
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(pos),
                std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  Index();
}

void RegDocument::AppendSection(std::string_view keyPath, std::optional<std::string> valueLine) {
  std::vector<std::string> texts;
  // An empty document first gets the format's header line and a blank line below it.
  if (lines_.empty()) {
    texts.emplace_back(kHeaderLine);
    texts.emplace_back();
  } else if (!IsBlank(lines_.back().text)) {
    // The blank line between sections; it also closes a value continued
    // into the end of the file.
    texts.emplace_back();
  }
  std::string header = "[";
  header += kRootName;
  // Not folded, so a new section carries the caller's spelling of the key.
  std::string key = CanonicalKey(keyPath, false);
  if (!key.empty()) {
    header += '\\';
    header += key;
  }
  header += ']';
  texts.push_back(std::move(header));
  if (valueLine) texts.push_back(std::move(*valueLine));
  InsertLines(lines_.size(), std::move(texts));
}

}  // namespace platform::regfile
