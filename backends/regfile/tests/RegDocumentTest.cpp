/*
 * Checks that registry text can be parsed, queried, edited in place and written back without
 * disturbing what the parser does not understand. The usual path is to Parse a text, ask Find,
 * HasKey or Values, perhaps apply Set or AddKey, and compare Serialize with the exact bytes
 * expected. Paths are given relative to HKEY_CURRENT_USER, and keys and names match without regard
 * to case. Where an edit must be readable again, the serialized text goes through a second Parse.
 * The tests share constants and small builders but no document, so they may run in any order.
 */
#include "backends/regfile/RegDocument.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace platform::regfile {
namespace {

// Carries no root: HKEY_CURRENT_USER is implied, and OneValueFile writes the same key with its
// root spelled out.
constexpr std::string_view kKey = R"(Software\Varnholt\Quillmere ScreenSaver\Torvane)";

// Puts the given text under the section of kKey and adds just the last line end, so a case may
// itself span several lines, as the continued hex(2) value does.
std::string OneValueFile(std::string_view valueLine) {
  return "Windows Registry Editor Version 5.00\n\n"
         "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n" +
         std::string(valueLine) + "\n";
}

RegValue Dword(std::uint32_t v) {
  return RegValue{.type = ValueType::Dword, .dword = v, .text = {}};
}
RegValue Text(std::string s) {
  return RegValue{.type = ValueType::String, .dword = 0, .text = std::move(s)};
}

TEST(RegDocumentTest, ReadsValueLinesByType) {
  struct Case {
    std::string_view lines;
    // The name asked for, already unescaped and often in another case than the line has, so the
    // lookup rules are tested along with the value.
    std::string_view name;
    std::optional<ValueType> type;  // nullopt: no value of that name
    std::uint32_t dword = 0;
    std::string_view text = {};
  };
  // The accepted numbers are hexadecimal of up to eight digits: 0000003c is 3 * 16 + 12 = 60, and
  // 1F is 31 without padding and after an upper-case type. Nine digits, none, or letters beyond f
  // make the line no value at all rather than a truncated one.
  const Case cases[] = {
      {.lines = R"("Delay"=dword:0000003c)",
       .name = "Delay",
       .type = ValueType::Dword,
       .dword = 60},
      {.lines = R"("Color"=dword:ffffffff)",
       .name = "color",
       .type = ValueType::Dword,
       .dword = 0xFFFFFFFF},
      {.lines = R"("Speed"=DWORD:1F)", .name = "SPEED", .type = ValueType::Dword, .dword = 31},
      {.lines = R"("Name"="a \"b\" c:\\d")",
       .name = "name",
       .type = ValueType::String,
       .text = R"(a "b" c:\d)"},
      {.lines = R"("Empty"="")", .name = "Empty", .type = ValueType::String, .text = ""},
      {.lines = R"(@="unnamed")", .name = "", .type = ValueType::String, .text = "unnamed"},
      {.lines = R"("Sp\"ecial"=dword:00000001)",
       .name = "sp\"ecial",
       .type = ValueType::Dword,
       .dword = 1},
      {.lines = R"("Bin"=hex:01,02,ff)", .name = "Bin", .type = ValueType::Other},
      {.lines = "\"Path\"=hex(2):25,00,\\\n  41,00,00,00",
       .name = "Path",
       .type = ValueType::Other},
      {.lines = R"("Q"=hex(b):00,00,00,00,00,00,00,00)", .name = "Q", .type = ValueType::Other},
      // Malformed or deleting lines are no values.
      {.lines = R"("Delay"=dword:123456789)", .name = "Delay", .type = std::nullopt},
      {.lines = R"("Delay"=dword:xyz)", .name = "Delay", .type = std::nullopt},
      {.lines = R"("Delay"=dword:)", .name = "Delay", .type = std::nullopt},
      {.lines = R"("Name"="unterminated)", .name = "Name", .type = std::nullopt},
      {.lines = R"("Name"="x" trailing)", .name = "Name", .type = std::nullopt},
      {.lines = R"("Delay"=-)", .name = "Delay", .type = std::nullopt},
      {.lines = R"(Delay=dword:00000001)", .name = "Delay", .type = std::nullopt},
      {.lines = R"(;"Delay"=dword:00000001)", .name = "Delay", .type = std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    RegDocument doc = RegDocument::Parse(OneValueFile(c.lines));
    std::optional<RegValue> v = doc.Find(kKey, c.name);
    // Compares presence before content. After this line and the one below, both optionals are
    // known to hold something, so the dereferences that follow are valid.
    ASSERT_EQ(v.has_value(), c.type.has_value());
    if (!v) continue;
    EXPECT_EQ(v->type, *c.type);
    // A value of type Other is compared by type alone, and its data is not looked at.
    if (v->type == ValueType::Dword) {
      EXPECT_EQ(v->dword, c.dword);
    } else if (v->type == ValueType::String) {
      EXPECT_EQ(v->text, c.text);
    }
  }
}

// One section implies all the keys above it, so Torvane's single section makes Software\Varnholt
// exist as well.
TEST(RegDocumentTest, KeyExistsThroughItsOwnOrADescendantsSection) {
  RegDocument doc = RegDocument::Parse(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n\n"
      "[hkey_current_user\\Control Panel\\Desktop]\n\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Machine]\n\n"
      "[-HKEY_CURRENT_USER\\Software\\Gone]\n");
  EXPECT_TRUE(doc.HasKey(kKey));
  EXPECT_TRUE(doc.HasKey(R"(SOFTWARE\varnholt)"));
  // Leading, trailing and doubled backslashes do not count: this is Software\Varnholt again.
  EXPECT_TRUE(doc.HasKey(R"(\Software\\Varnholt\)"));
  EXPECT_TRUE(doc.HasKey(R"(control panel\desktop)"));
  // The empty path stands for the root itself.
  EXPECT_TRUE(doc.HasKey(""));
  // A prefix must end where a component ends; Varn is merely the start of Varnholt.
  EXPECT_FALSE(doc.HasKey(R"(Software\Varn)"));
  // The path is there, but under HKEY_LOCAL_MACHINE, which must not leak into the user's keys.
  EXPECT_FALSE(doc.HasKey(R"(Software\Machine)"));
  // A section with a minus deletes its key, so it does not make the key exist.
  EXPECT_FALSE(doc.HasKey(R"(Software\Gone)"));
  // Existence passes upwards to ancestors, not down to keys below a section.
  EXPECT_FALSE(doc.HasKey(R"(Software\Varnholt\Quillmere ScreenSaver\Torvane\Sub)"));
}

// The sections A and a are one key although B stands between them. X is 1 in the first and 3 in
// the second, so 3 is found, while Y keeps its 2 because the later section does not mention it.
TEST(RegDocumentTest, SectionsOfOneKeyMergeAndLaterLinesWin) {
  RegDocument doc = RegDocument::Parse(
      "[HKEY_CURRENT_USER\\A]\n\"X\"=dword:00000001\n\"Y\"=dword:00000002\n\n"
      "[HKEY_CURRENT_USER\\B]\n\"X\"=dword:00000009\n\n"
      "[HKEY_CURRENT_USER\\a]\n\"x\"=dword:00000003\n");
  EXPECT_EQ(doc.Find("A", "X")->dword, 3u);
  EXPECT_EQ(doc.Find("A", "Y")->dword, 2u);
  EXPECT_EQ(doc.Find("B", "x")->dword, 9u);
  // A and B are siblings, so a section that follows another is not taken as nested in it.
  EXPECT_FALSE(doc.Find("A\\B", "X"));
}

// Everything the store does not understand, in the places a person might put it.
constexpr std::string_view kForeignFile =
    "Windows Registry Editor Version 5.00\r\n"
    "; exported for the demo machine\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Varnholt]\r\n"
    "\"Delay\"=dword:00000001\r\n"
    "\r\n"
    "[-HKEY_CURRENT_USER\\Software\\Old]\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\r\n"
    "; tuned by hand\r\n"
    "\"Color\"=dword:00ff00ff\r\n"
    "\"Stale\"=-\r\n"
    "this line is not a value\r\n"
    "\"Blob\"=hex(7):41,00,\\\r\n"
    "[HKEY_CURRENT_USER\\Not a section]\r\n"
    "\"Delay\"=dword:0000003c\r\n"
    "\"Future\"=qword:0000000000000001\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"
    "\"ScreenSaveUsePassword\"=\"0\"\r\n";

// Parse must not normalize anything: the foreign root, the deletions, the comments, the stray line
// and the CRLF ends all have to come out as they went in.
TEST(RegDocumentTest, UnchangedTextSerializesByteForByte) {
  EXPECT_EQ(RegDocument::Parse(kForeignFile).Serialize(), kForeignFile);
}

TEST(RegDocumentTest, EditsTouchOnlyTheirOwnLines) {
  const std::string original(kForeignFile);
  // Builds the expected text by changing the first occurrence of a fragment. The fragment must
  // occur in the original, or replace throws for a position out of range; one that occurs twice
  // would change the earlier place, so pick a unique one.
  auto replaced = [&](std::string_view from, std::string_view to) {
    std::string out = original;
    out.replace(out.find(from), from.size(), to);
    return out;
  };
  {
    SCOPED_TRACE("replace a value, keeping the name as written");
    RegDocument doc = RegDocument::Parse(original);
    // 90 is 0x5a. The Delay under HKEY_LOCAL_MACHINE comes earlier in the file and must stay as it
    // is.
    doc.Set(kKey, "DELAY", Dword(90));
    EXPECT_EQ(doc.Serialize(),
              replaced("\"Delay\"=dword:0000003c\r\n", "\"Delay\"=dword:0000005a\r\n"));
  }
  {
    // Its continuation line is data even though it looks like a section.
    SCOPED_TRACE("a continued value of another type becomes one line");
    RegDocument doc = RegDocument::Parse(original);
    EXPECT_FALSE(doc.HasKey("Not a section"));
    // The old value covers two physical lines. Replacing just the first would turn the second into
    // a real section and move the lines after it to another key.
    doc.Set(kKey, "blob", Text("x"));
    EXPECT_EQ(doc.Serialize(),
              replaced("\"Blob\"=hex(7):41,00,\\\r\n[HKEY_CURRENT_USER\\Not a section]\r\n",
                       "\"Blob\"=\"x\"\r\n"));
  }
  {
    SCOPED_TRACE("a new value goes after the key's last line");
    RegDocument doc = RegDocument::Parse(original);
    // The last line is the Future line, not the blank one after it, so the gap before the next
    // section is kept.
    doc.Set(kKey, "Member", Dword(5));
    EXPECT_EQ(doc.Serialize(),
              replaced("\"Future\"=qword:0000000000000001\r\n",
                       "\"Future\"=qword:0000000000000001\r\n\"Member\"=dword:00000005\r\n"));
  }
  {
    SCOPED_TRACE("a deleted value is written anew, the deletion stays");
    RegDocument doc = RegDocument::Parse(original);
    // A deletion line is no value to replace, so Set appends. The new line stands after the
    // deletion, and later lines win when the file is read.
    doc.Set(kKey, "Stale", Dword(1));
    EXPECT_EQ(doc.Serialize(),
              replaced("\"Future\"=qword:0000000000000001\r\n",
                       "\"Future\"=qword:0000000000000001\r\n\"Stale\"=dword:00000001\r\n"));
  }
  {
    SCOPED_TRACE("a new key goes at the end");
    RegDocument doc = RegDocument::Parse(original);
    EXPECT_TRUE(doc.AddKey(R"(Software\Varnholt\Quillmere ScreenSaver\SlideShow)"));
    // The key exists through its descendants alone, and in another case. AddKey then returns false
    // and adds no section, which the comparison below confirms.
    EXPECT_FALSE(doc.AddKey(R"(software\varnholt)"));
    // The untidy spelling must find the section just added; otherwise a second one would appear in
    // the text.
    doc.Set(R"(Software\\Varnholt\Quillmere ScreenSaver\SlideShow\)", "Delay", Dword(3));
    EXPECT_EQ(
        doc.Serialize(),
        original +
            "\r\n[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\SlideShow]\r\n"
            "\"Delay\"=dword:00000003\r\n");
  }
}

TEST(RegDocumentTest, NewLinesFollowTheFilesLineEndings) {
  struct Case {
    std::string_view before;
    std::string_view after;
  };
  // Each text gets the same edit, so the differences lie in the surroundings. An empty file gains
  // the header, and a last line without an end is closed first. With mixed ends the new line takes
  // CRLF, as the file's first line has, although the line right above it ends in a bare LF. Blank
  // lines at the end stay behind the new value.
  const Case cases[] = {
      {.before = "",
       .after = "Windows Registry Editor Version "
                "5.00\n\n[HKEY_CURRENT_USER\\K]\n\"V\"=dword:00000001\n"},
      {.before = "[HKEY_CURRENT_USER\\K]",
       .after = "[HKEY_CURRENT_USER\\K]\n\"V\"=dword:00000001\n"},
      {.before = "[HKEY_CURRENT_USER\\K]\r\n\r\n",
       .after = "[HKEY_CURRENT_USER\\K]\r\n\"V\"=dword:00000001\r\n\r\n"},
      {.before = "[HKEY_CURRENT_USER\\K]\r\n\"W\"=\"\"\n",
       .after = "[HKEY_CURRENT_USER\\K]\r\n\"W\"=\"\"\n\"V\"=dword:00000001\r\n"},
      {.before = "; only a comment",
       .after = "; only a comment\n\n[HKEY_CURRENT_USER\\K]\n\"V\"=dword:00000001\n"},
      {.before = "\xEF\xBB\xBF[HKEY_CURRENT_USER\\K]\n",
       .after = "\xEF\xBB\xBF[HKEY_CURRENT_USER\\K]\n\"V\"=dword:00000001\n"},
      // A value continued into the end of the file is closed by a blank line.
      {.before = "[HKEY_CURRENT_USER\\K]\n\"B\"=hex:01,\\",
       .after = "[HKEY_CURRENT_USER\\K]\n\"B\"=hex:01,\\\n\n\"V\"=dword:00000001\n"},
      {.before = "[HKEY_CURRENT_USER\\J]\n\"B\"=hex:01,\\\n",
       .after = "[HKEY_CURRENT_USER\\J]\n\"B\"=hex:01,\\\n\n[HKEY_CURRENT_USER\\K]\n\"V\"=dword:"
                "00000001\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    RegDocument doc = RegDocument::Parse(c.before);
    doc.Set("K", "V", Dword(1));
    EXPECT_EQ(doc.Serialize(), c.after);
  }
}

// Each sample serves as both name and text. Without escaping, the trailing backslash would swallow
// the closing quote, and a value named "@" must stay distinct from the unnamed one, which is
// written as a bare @.
TEST(RegDocumentTest, NamesAndTextsSurviveQuoting) {
  const std::string_view samples[] = {
      "",  "plain", R"(back\slash)", R"(trailing\)", R"(say "hi")", "\xC3\xBC-umlaut",
      "=", "@",     "[bracket]",     ";semi"};
  for (std::string_view s : samples) {
    SCOPED_TRACE(s);
    RegDocument doc = RegDocument::Parse("");
    doc.Set("K", s, Text(std::string(s)));
    RegDocument again = RegDocument::Parse(doc.Serialize());
    std::optional<RegValue> v = again.Find("k", s);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->type, ValueType::String);
    EXPECT_EQ(v->text, s);
  }
  // The text holds a backslash followed by a quote. The first becomes two backslashes and the
  // second a backslash and a quote, so three backslashes stand before the quote.
  EXPECT_EQ(FormatValueLine(QuoteName(""), Text(R"(a\"b)")), R"(@="a\\\"b")");
  EXPECT_EQ(FormatValueLine(QuoteName("Delay"), Dword(0x3c)), R"("Delay"=dword:0000003c)");
}

TEST(RegDocumentTest, DecodesUtf16LittleEndian) {
  std::u16string text =
      u"Windows Registry Editor Version "
      u"5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"N\"=\"\u00fc\U0001F600\"\r\n";
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    // The low byte goes first, taken by arithmetic and not by copying memory, so the bytes are
    // little-endian on any host.
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  // The length is given because the first byte is zero, which would otherwise end the string at
  // once. The two bytes form the unit 0xD800.
  bytes += std::string("\x00\xD8", 2);  // an unpaired surrogate at the end
  RegDocument doc = RegDocument::Parse(bytes);
  // The first character takes two bytes in UTF-8. The second is a surrogate pair in UTF-16 and
  // must be joined into one sequence of four bytes, not two of three.
  EXPECT_EQ(doc.Find("K", "n")->text, "\xC3\xBC\xF0\x9F\x98\x80");
  // The header has 36 characters and its line end two, which makes 38. That the text starts right
  // with the header shows that the mark was dropped and the output is no longer UTF-16.
  EXPECT_EQ(doc.Serialize().substr(0, 38), "Windows Registry Editor Version 5.00\r\n");
}

// A UTF-16 file whose text starts with a byte order mark of its own (found by
// fuzzing): its first line must read the same before and after the file is
// written back as UTF-8, which turns that mark into a UTF-8 one.
TEST(RegDocumentTest, Utf16TextWithASecondByteOrderMarkReadsAsItsRewrite) {
  const std::u16string text = u"\uFEFF[HKEY_CURRENT_USER\\K]\r\n\"V\"=dword:00000001\r\n";
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  RegDocument doc = RegDocument::Parse(bytes);
  ASSERT_TRUE(doc.Find("K", "V"));
  EXPECT_EQ(doc.Find("K", "V")->dword, 1u);
  const std::string written = doc.Serialize();
  EXPECT_EQ(written, "\xEF\xBB\xBF[HKEY_CURRENT_USER\\K]\r\n\"V\"=dword:00000001\r\n");
  RegDocument again = RegDocument::Parse(written);
  ASSERT_TRUE(again.Find("K", "V"));
  EXPECT_EQ(again.Find("K", "V")->dword, 1u);
  // Writing must settle after one pass: parsing the rewritten text and writing it again changes
  // nothing.
  EXPECT_EQ(again.Serialize(), written);
}

// Text built from the pieces a registry file is made of, shuffled: every
// parse must keep the text, and every edit must read back.
TEST(RegDocumentTest, SurvivesArbitraryBytes) {
  // The pieces favour broken structure, such as lone quotes, brackets and backslashes. The zero
  // byte needs its explicit length, or the view would be empty.
  const std::string_view pieces[] = {"[",
                                     "]",
                                     "\"",
                                     "\\",
                                     "=",
                                     ":",
                                     "@",
                                     "-",
                                     ";",
                                     "\n",
                                     "\r\n",
                                     "\r",
                                     " ",
                                     std::string_view("\0", 1),
                                     "HKEY_CURRENT_USER",
                                     "HKEY_CURRENT_USER\\K",
                                     "K",
                                     "k",
                                     "V",
                                     "dword:",
                                     "hex:",
                                     "hex(2):",
                                     "01,",
                                     "ff",
                                     "\"V\"=",
                                     "\xFF",
                                     "\xEF\xBB\xBF",
                                     "Windows Registry Editor Version 5.00"};
  // The fixed seed gives the same texts on every run, so a failing round can be repeated.
  std::mt19937 rng(12345);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = static_cast<int>(rng() % 60);
    for (int i = 0; i < length; ++i) {
      // About one piece in eight is a single random byte, which reaches values the table lacks.
      if (rng() % 8 == 0) {
        text += static_cast<char>(rng() & 0xFF);
      } else {
        text += pieces[rng() % std::size(pieces)];
      }
    }
    SCOPED_TRACE(::testing::PrintToString(text));
    RegDocument doc = RegDocument::Parse(text);
    // Checked before any edit, so a failure here is the parser's and not that of Set.
    ASSERT_EQ(doc.Serialize(), text);
    (void)doc.HasKey("K");
    (void)doc.Find("K", "V");
    doc.Set("K", "V", Dword(static_cast<std::uint32_t>(round)));
    doc.Set("K\\Sub", "S", Text("t"));
    RegDocument again = RegDocument::Parse(doc.Serialize());
    // The shuffled text may end inside a quote, a comment or a continued value. The appended lines
    // must not be absorbed by it.
    ASSERT_TRUE(again.Find("K", "V"));
    EXPECT_EQ(again.Find("K", "V")->dword, static_cast<std::uint32_t>(round));
    ASSERT_TRUE(again.Find("K\\Sub", "S"));
    EXPECT_EQ(again.Find("K\\Sub", "S")->text, "t");
  }
}

TEST(RegDocumentTest, HandlesVeryLongLines) {
  // Name and last line are 1,048,576 characters each, and the last one is all backslashes with no
  // line end, so work that grows with the square of a line's length would show as a very slow
  // test.
  std::string longName(1 << 20, 'n');
  std::string text =
      "[HKEY_CURRENT_USER\\K]\n\"" + longName + "\"=dword:00000007\n" + std::string(1 << 20, '\\');
  RegDocument doc = RegDocument::Parse(text);
  EXPECT_EQ(doc.Find("K", longName)->dword, 7u);
  EXPECT_EQ(doc.Serialize(), text);
}

TEST(RegDocumentTest, ListsTypedValuesUnderTheUserWithTheirSpelling) {
  const RegDocument doc = RegDocument::Parse(
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n\"Skipped\"=dword:00000001\r\n\r\n"
      "[hkey_current_user\\Software\\\\Varnholt\\Quillmere ScreenSaver\\Torvane\\]\r\n"
      "\"Member\"=dword:00000014\r\n\"Odd\"=hex:01,02\r\n\"Na\\\"me\"=\"a\\\\b\"\r\n"
      "\"Gone\"=-\r\n@=\"top\"\r\n");
  const std::vector<RegDocument::Item> items = doc.Values();
  // Three of the six value lines count, in file order: the one under the other root, the hex value
  // and the deletion are left out. Stops here on a mismatch, since the indexing below needs three
  // items.
  ASSERT_EQ(items.size(), 3u);
  const std::string key = "Software\\Varnholt\\Quillmere ScreenSaver\\Torvane";
  // The path comes back without its root and without the doubled and trailing backslashes, but
  // with the file's upper and lower case.
  EXPECT_EQ(items[0].keyPath, key);
  EXPECT_EQ(items[0].name, "Member");
  EXPECT_EQ(items[0].value.dword, 20u);
  EXPECT_EQ(items[1].name, "Na\"me");
  EXPECT_EQ(items[1].value.text, "a\\b");
  EXPECT_EQ(items[2].name, "");
  EXPECT_EQ(items[2].value.text, "top");
}

}  // namespace
}  // namespace platform::regfile
