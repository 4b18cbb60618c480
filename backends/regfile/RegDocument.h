// The text model of a registry export file, as the registry editor writes it:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Varnholt\Quillmere ScreenSaver\Torvane]
//   "Delay"=dword:0000003c
//   "Name"="a \"quoted\" c:\\path"
//   @="the key's unnamed value"
//
// A RegDocument keeps every line of the file as it stands (text and line
// ending) and only indexes what it understands: sections under
// HKEY_CURRENT_USER and their value lines. Everything else (comments, other
// roots, deletion sections "[-HKEY...]" and deletion values "x"=-, malformed
// lines, unknown value types) is opaque: it is ignored for reading and
// written back byte for byte. An edit changes only the lines of the value it
// replaces, or inserts new lines, so Serialize(Parse(text)) == text for any
// text that is not UTF-16 encoded.
//
// Reading rules:
//   - Key paths are relative to HKEY_CURRENT_USER; empty components are
//     ignored, so "A\\B\" is "A\B". Key and value names compare without
//     regard to ASCII case.
//   - A key exists when a section names it or any key below it.
//   - A key may have several sections; their values merge, and a later value
//     line overrides an earlier one of the same name.
//   - Values of type dword: (1 to 8 hex digits) and "..." (escapes \\ and \")
//     are typed; any other "type:" prefix is kept as an Other value, which
//     continues over following lines while a line ends with a backslash.
//   - A file starting with a UTF-16LE byte order mark is decoded to UTF-8
//     (and is written back as UTF-8); a UTF-8 byte order mark is kept, also
//     one that starts the decoded text.
//   - New lines use the file's line ending, taken from its first line (LF in
//     a file that has none yet); existing lines keep theirs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"

namespace platform::regfile {

inline constexpr std::string_view kHeaderLine = "Windows Registry Editor Version 5.00";
inline constexpr std::string_view kRootName = "HKEY_CURRENT_USER";

struct RegValue {
  ValueType type = ValueType::Other;
  std::uint32_t dword = 0;  // for Dword
  std::string text;         // for String
};

class RegDocument {
 public:
  static RegDocument Parse(std::string_view bytes);
  std::string Serialize() const;

  bool HasKey(std::string_view keyPath) const;
  // The value's current contents; nullopt when no value line of that name is
  // in the key. Other values come back with type Other.
  std::optional<RegValue> Find(std::string_view keyPath, std::string_view name) const;

  // Adds a section for the key when it does not exist; true when it did so.
  bool AddKey(std::string_view keyPath);
  // Stores a Dword or String value: the last value line of that name (of any
  // type, keeping its spelling) is replaced, else a line is added to the
  // key's last section, else a section is added at the end of the file.
  void Set(std::string_view keyPath, std::string_view name, const RegValue& value);

  // Every Dword and String value under HKEY_CURRENT_USER, in file order, with
  // its key path and name as the file spells them (a later line of the same
  // name comes later in the list).
  struct Item {
    std::string keyPath;
    std::string name;
    RegValue value;
  };
  std::vector<Item> Values() const;

 private:
  struct Line {
    std::string text;
    std::string eol;  // "\n", "\r\n", or "" for a last line without one
  };
  struct Entry {
    std::size_t first = 0;  // line index
    std::size_t count = 1;  // lines, more than 1 for continued Other values
    std::string nameToken;  // as written: "Name" with its quotes, or @
    std::string folded;     // the decoded name, ASCII lower case
    RegValue value;
    bool open = false;  // continuation ran into the end of the file
  };
  struct Section {
    std::size_t first = 0;  // the line of the [header]
    std::size_t end = 0;    // one past the section's last line
    bool ours = false;      // under HKEY_CURRENT_USER
    std::string folded;     // key path, canonical and lower case
    std::vector<Entry> entries;
  };

  void Index();
  std::string_view Eol() const { return crlf_ ? "\r\n" : "\n"; }
  // Inserts lines before line index pos, giving the line before a
  // terminator when it had none.
  void InsertLines(std::size_t pos, std::vector<std::string> texts);
  void AppendSection(std::string_view keyPath, std::optional<std::string> valueLine);

  std::string prefix_;  // a UTF-8 byte order mark, kept
  std::vector<Line> lines_;
  std::vector<Section> sections_;
  bool crlf_ = false;
};

// A key path's components joined by single backslashes, empty ones dropped
// ("A\\B\" is "A\B"); with `fold`, in ASCII lower case, the form in which two
// paths naming the same key are equal.
std::string CanonicalKey(std::string_view path, bool fold);

// The line that stores a value: "name"=dword:0000003c or "name"="text".
std::string FormatValueLine(std::string_view nameToken, const RegValue& value);
// "name" quoted with \\ and \" escapes; @ for the unnamed value.
std::string QuoteName(std::string_view name);

}  // namespace platform::regfile
