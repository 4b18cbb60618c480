/*
 * Drives FileRegistry, which keeps registry keys and values in a .reg text file, and judges it
 * mainly by the bytes, names, modes and owners left on disk. A typical test prepares the folder or
 * store, opens a key through a registry object, reads or writes values through that key, then
 * compares the file with the expected text and LastError() with the expected reason. Registry
 * objects share nothing here but the file and the lock file beside it, so a second instance plays
 * the part of another process. Tests that change the umask, the working folder or the environment
 * put them back, as these belong to the whole process.
 */
#include "backends/regfile/FileRegistry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Key paths are given without a root; the store files them under HKEY_CURRENT_USER, as the
// expected section headers show.
constexpr std::string_view kKey = R"(Software\Varnholt\Quillmere ScreenSaver\Torvane)";

// A file that cannot be opened reads as an empty string, so comparing the result with non-empty
// text also proves that the file exists.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates and rewrites in place: the file keeps its owner and mode, and a symbolic link is
// followed. Parent folders are not created, so callers make dir_ first. The stream closes on
// return, so the bytes can be read back at once.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test a new temporary root. dir_ and file_ are names only: SetUp creates neither, so a
// test can check what the store creates by itself or prepare something else in that place.
class FileRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "regfile-XXXXXX").string();
    // mkdtemp overwrites the X's in the buffer with the name it chose, so root_ must be taken from
    // pattern after this call. A fatal failure in SetUp keeps the test body from running.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "config" / "varnholt";
    file_ = dir_ / "registry.reg";
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports instead of throwing, so a failed cleanup does not turn into
    // a test failure.
    fs::remove_all(root_, ec);
  }

  // dir_ lies two levels below root_, so a first write has more than one missing folder to create.
  fs::path root_, dir_, file_;
};

TEST_F(FileRegistryTest, FirstOpenCreatesTheFileWithAnEmptyKey) {
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key) << registry.LastError();
  // Only the key asked for gets a section. Its ancestors are implied by the longer path, which is
  // why opening Software\Varnholt below succeeds although no line names it alone.
  EXPECT_EQ(ReadBytes(file_),
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n");
  for (const char* name : {"Color", "Delay", "Member", "Speed", "SolidMode"}) {
    EXPECT_FALSE(key->ReadInteger(name)) << name;
  }
  // Opening again changes nothing, and the ancestors exist too.
  ASSERT_TRUE(registry.OpenKey(R"(software\VARNHOLT\quillmere screensaver\torvane)", true));
  EXPECT_TRUE(registry.OpenKey(R"(Software\Varnholt)", false));
  EXPECT_EQ(ReadBytes(file_),
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n");
}

TEST_F(FileRegistryTest, OpenWithoutCreateNeedsAnExistingKey) {
  FileRegistry registry(file_);
  EXPECT_FALSE(registry.OpenKey(R"(control panel\desktop)", false));
  EXPECT_NE(registry.LastError(), "");
  // A failed open without create must leave no trace, not even the folder.
  EXPECT_FALSE(fs::exists(dir_));

  EXPECT_TRUE(registry.CreateKey(R"(Control Panel\Desktop)"));
  // Creating a key that exists counts as success.
  EXPECT_TRUE(registry.CreateKey(R"(Control Panel\Desktop)"));
  auto key = registry.OpenKey(R"(control panel\desktop)", false);
  ASSERT_TRUE(key);
  // Implied existence works upwards only: a key proves its ancestors, not a child below it.
  EXPECT_FALSE(registry.OpenKey(R"(control panel\desktop\sub)", false));
}

TEST_F(FileRegistryTest, IntegersRoundTripAsUnsignedPatterns) {
  struct Case {
    std::int32_t value;
    std::string_view line;
  };
  // A dword holds the 32 bits of the value as eight hex digits, negative numbers in two's
  // complement. 60 is 3 * 16 + 12, hence 0000003c; -1 has every bit set, hence ffffffff.
  const Case cases[] = {
      {0, R"("V"=dword:00000000)"},
      {60, R"("V"=dword:0000003c)"},
      {0xFFFFFF, R"("V"=dword:00ffffff)"},
      {-1, R"("V"=dword:ffffffff)"},
      {std::numeric_limits<std::int32_t>::min(), R"("V"=dword:80000000)"},
      {std::numeric_limits<std::int32_t>::max(), R"("V"=dword:7fffffff)"},
  };
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(key->WriteInteger("V", c.value)) << registry.LastError();
    // Written as "V" and read as "v": value names ignore case.
    EXPECT_EQ(key->ReadInteger("v"), c.value);
    // The added line break makes the match end where the line ends, so extra characters after the
    // digits would be noticed.
    EXPECT_NE(ReadBytes(file_).find(std::string(c.line) + "\n"), std::string::npos);
  }
}

// Reads do not convert between types. The string "7" is not the integer 7, an 8-byte hex(b) is
// neither integer nor string, and a dword with bad digits counts as missing, just like the absent
// SolidMode.
TEST_F(FileRegistryTest, ValuesOfTheWrongTypeReadAsMissing) {
  fs::create_directories(dir_);
  WriteBytes(file_,
             "Windows Registry Editor Version 5.00\n\n"
             "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n"
             "\"Delay\"=\"7\"\n"
             "\"Member\"=dword:00000003\n"
             "\"Speed\"=hex(b):04,00,00,00,00,00,00,00\n"
             "\"Color\"=dword:nope\n");
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, false);
  ASSERT_TRUE(key);
  EXPECT_FALSE(key->ReadInteger("Delay"));
  EXPECT_EQ(key->ReadString("Delay"), "7");
  EXPECT_EQ(key->ReadInteger("Member"), 3);
  EXPECT_FALSE(key->ReadString("Member"));
  EXPECT_FALSE(key->ReadInteger("Speed"));
  EXPECT_FALSE(key->ReadString("Speed"));
  EXPECT_FALSE(key->ReadInteger("Color"));
  EXPECT_FALSE(key->ReadInteger("SolidMode"));
}

// A write replaces the value in its place and keeps the spelling of the name already in the file,
// whatever the old type was. What does not parse as a value is left alone, and the new value goes
// to the end of the section.
TEST_F(FileRegistryTest, WritesReplaceAValueOfAnyTypeAndSpelling) {
  fs::create_directories(dir_);
  WriteBytes(file_,
             "Windows Registry Editor Version 5.00\n\n"
             "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n"
             "\"delay\"=\"7\"\n"
             "\"Speed\"=hex(b):04,00,00,00,\\\n"
             "  00,00,00,00\n"
             "\"Color\"=dword:nope\n");
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, false);
  ASSERT_TRUE(key);
  EXPECT_TRUE(key->WriteInteger("DELAY", 90));
  // The old Speed spans two physical lines joined by a trailing backslash. Both must go, or the
  // second would be left behind as a stray line.
  EXPECT_TRUE(key->WriteInteger("Speed", 4));
  // The backslash and quotes need escaping in the file, and the escaped line must still be
  // recognised as one value when Name becomes an integer two writes later.
  EXPECT_TRUE(key->WriteString("Name", R"(C:\a "b")"));
  EXPECT_TRUE(key->WriteInteger("Color", 255));
  EXPECT_TRUE(key->WriteInteger("Name", 1));
  EXPECT_TRUE(key->WriteString("Speed", "fast"));
  // Delay is 90 = 5 * 16 + 10, so 5a, under its old lower-case name. The broken Color line stays,
  // and a new Color is appended after Name because Name was added first. Rewriting Name and Speed
  // later does not move them.
  EXPECT_EQ(ReadBytes(file_),
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n"
            "\"delay\"=dword:0000005a\n"
            "\"Speed\"=\"fast\"\n"
            "\"Color\"=dword:nope\n"
            "\"Name\"=dword:00000001\n"
            "\"Color\"=dword:000000ff\n");
  EXPECT_EQ(key->ReadInteger("Delay"), 90);
  EXPECT_EQ(key->ReadString("SPEED"), "fast");
  EXPECT_EQ(key->ReadInteger("color"), 255);
}

TEST_F(FileRegistryTest, TextRoundTripsAndLineBreaksAreRefused) {
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key);
  // The empty string is a valid value name, and a trailing space in the text must survive.
  ASSERT_TRUE(key->WriteString("", R"(back\slash "quoted" )"));
  EXPECT_EQ(key->ReadString(""), R"(back\slash "quoted" )");
  const std::string before = ReadBytes(file_);
  // The store is made of lines, so a line break inside data, a value name or a key path would
  // spill into a line of its own. All three are refused before the file changes.
  EXPECT_FALSE(key->WriteString("Name", "two\nlines"));
  EXPECT_FALSE(key->WriteInteger("two\r\nlines", 1));
  EXPECT_FALSE(registry.OpenKey("a\nb", true));
  EXPECT_NE(registry.LastError(), "");
  EXPECT_EQ(ReadBytes(file_), before);
}

TEST_F(FileRegistryTest, ReadsSeeWritesOfOtherInstancesAndEditors) {
  FileRegistry writer(file_);
  FileRegistry reader(file_);
  // The writer has to come first: the reader opens without create and would find no key.
  auto w = writer.OpenKey(kKey, true);
  auto r = reader.OpenKey(kKey, false);
  ASSERT_TRUE(w && r);
  ASSERT_TRUE(w->WriteInteger("Member", 7));
  EXPECT_EQ(r->ReadInteger("Member"), 7);
  std::string text = ReadBytes(file_);
  // The edit swaps eight digits for eight, so the file keeps its size and the reader cannot rely
  // on size alone to notice the change.
  text.replace(text.find("00000007"), 8, "00000008");
  WriteBytes(file_, text);
  EXPECT_EQ(r->ReadInteger("Member"), 8);
}

// A rewrite may touch only the lines it is about. The sample mixes CRLF line ends, a comment,
// deletion entries, control bytes, a continued value and a last line without a line break, and all
// of it has to come back byte for byte.
TEST_F(FileRegistryTest, RewriteKeepsForeignContentAndLeavesNoTemporaryFiles) {
  const std::string original =
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "; machine settings, do not touch\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Varnholt]\r\n"
      "\"Delay\"=dword:00000001\r\n"
      "\r\n"
      "[-HKEY_CURRENT_USER\\Software\\Old]\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\r\n"
      "\"Stale\"=-\r\n"
      "garbage \x01\x02 line\r\n"
      "\"Delay\"=dword:0000003c\r\n"
      "\"Multi\"=hex(7):41,00,\\\r\n"
      "  00,00\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"
      "\"ScreenSaveUsePassword\"=\"0\"";
  fs::create_directories(dir_);
  WriteBytes(file_, original);
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key);
  ASSERT_TRUE(key->WriteInteger("Delay", 120));
  ASSERT_TRUE(key->WriteInteger("Member", 20));
  std::string expected = original;
  // 60 becomes 120, so 3c becomes 78. The Delay under HKEY_LOCAL_MACHINE has the same name but
  // another root and must keep its 1.
  expected.replace(expected.find("0000003c"), 8, "00000078");
  // The searched text is nine characters long, so +9 lands just after the continuation line: new
  // values go behind the last value of the section and before the blank line that ends it. The new
  // line takes over the file's CRLF; 20 is hex 14.
  expected.insert(expected.find("  00,00\r\n") + 9, "\"Member\"=dword:00000014\r\n");
  EXPECT_EQ(ReadBytes(file_), expected);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_))
    names.insert(entry.path().filename().string());
  // The lock file stays after a write, while temporary files must be gone.
  EXPECT_EQ(names, (std::set<std::string>{"registry.reg", "registry.reg.lock"}));
}

TEST_F(FileRegistryTest, ReadsUtf16FilesAndRewritesThemAsUtf8) {
  const std::u16string text =
      u"Windows Registry Editor Version 5.00\r\n\r\n"
      u"[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\r\n"
      u"\"Delay\"=dword:0000012c\r\n\"Owner\"=\"J\u00fcrgen\"\r\n";
  // Byte order mark of little-endian UTF-16. The loop below follows it with the low byte of each
  // unit first, so U+00FC becomes FC 00 whatever the byte order of the machine.
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  fs::create_directories(dir_);
  WriteBytes(file_, bytes);
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, false);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->ReadInteger("Delay"), 300);
  // Strings come back as UTF-8, where U+00FC is the two bytes C3 BC.
  EXPECT_EQ(key->ReadString("Owner"), "J\xC3\xBCrgen");
  ASSERT_TRUE(key->WriteInteger("Speed", 1));
  // The first write turns the whole file into UTF-8 without a byte order mark, while the CRLF line
  // ends stay.
  EXPECT_EQ(
      ReadBytes(file_),
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\r\n"
      "\"Delay\"=dword:0000012c\r\n\"Owner\"=\"J\xC3\xBCrgen\"\r\n\"Speed\"=dword:00000001\r\n");
}

TEST_F(FileRegistryTest, GarbageFilesStillTakeValues) {
  // The s suffix keeps the embedded NUL bytes; a plain literal would end at the first one when
  // converted to std::string.
  std::string garbage =
      "no header at all\n\0\0\0[HKEY_CURRENT_USER\\Software\n\"=\\\xFF\xFE\r\r\n"s;
  // The garbage ends without a line break, so the new section has to start a line of its own to be
  // found again.
  garbage += std::string(100000, 'x');
  fs::create_directories(dir_);
  WriteBytes(file_, garbage);
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key) << registry.LastError();
  ASSERT_TRUE(key->WriteInteger("Delay", 61));
  EXPECT_EQ(key->ReadInteger("Delay"), 61);
  const std::string after = ReadBytes(file_);
  // Only the front is compared: whatever the store adds has to follow the old bytes, which remain
  // unchanged.
  EXPECT_EQ(after.substr(0, garbage.size()), garbage);
}

TEST_F(FileRegistryTest, StoreThatCannotBeUsedFailsOpenWithAReason) {
  struct Case {
    // The lambdas capture nothing so that they convert to function pointers, and therefore get the
    // paths as arguments.
    const char* what;
    void (*make)(const fs::path& dir, const fs::path& file);
  };
  const Case cases[] = {
      {"a plain file where the directory should be",
       [](const fs::path& dir, const fs::path&) {
         fs::create_directories(dir.parent_path());
         WriteBytes(dir, "not a directory");
       }},
      {"a directory where the file should be",
       [](const fs::path&, const fs::path& file) { fs::create_directories(file); }},
      {"a FIFO where the file should be",
       [](const fs::path& dir, const fs::path& file) {
         fs::create_directories(dir);
         // A blocking open of a FIFO waits for the other end, so a store that opened it that way
         // would hang the test instead of failing it.
         ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
       }},
      {"a symbolic link to a directory",
       [](const fs::path& dir, const fs::path& file) {
         fs::create_directories(dir / "elsewhere");
         fs::create_symlink(dir / "elsewhere", file);
       }},
      {"a symbolic link loop",
       [](const fs::path& dir, const fs::path& file) {
         fs::create_directories(dir);
         // The relative target is resolved in the link's own folder, so the link points to itself.
         fs::create_symlink(file.filename(), file);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one root, and each needs the place of the store empty again.
    fs::remove_all(root_ / "config");
    c.make(dir_, file_);
    FileRegistry registry(file_);
    EXPECT_FALSE(registry.OpenKey(kKey, true));
    EXPECT_NE(registry.LastError(), "");
    EXPECT_FALSE(registry.OpenKey(kKey, false));
    EXPECT_FALSE(registry.CreateKey(kKey));
  }
}

TEST_F(FileRegistryTest, FailedWriteLeavesTheOldFile) {
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key && key->WriteInteger("Delay", 100));
  const std::string before = ReadBytes(file_);

  // A directory under the lock's name cannot be opened for writing, not even by root, whom
  // permission bits would not stop.
  fs::create_directory(fs::path(file_.string() + ".lock.blocker"));
  fs::remove(fs::path(file_.string() + ".lock"));
  fs::rename(fs::path(file_.string() + ".lock.blocker"), fs::path(file_.string() + ".lock"));
  EXPECT_FALSE(key->WriteInteger("Delay", 200));
  EXPECT_NE(registry.LastError().find("registry.reg.lock"), std::string::npos)
      << registry.LastError();
  EXPECT_EQ(ReadBytes(file_), before);
  // Reading works while the lock cannot be taken; only writes depend on it.
  EXPECT_EQ(key->ReadInteger("Delay"), 100);
  // A key that exists still opens: opening writes nothing.
  EXPECT_TRUE(registry.OpenKey(kKey, true));

  fs::remove(file_);
  fs::create_directory(file_);
  EXPECT_FALSE(key->WriteInteger("Delay", 300));
  EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(FileRegistryTest, SymbolicLinkToTheStoreStaysALink) {
  fs::create_directories(dir_);
  const fs::path real = root_ / "dotfiles.reg";
  // An empty file is a valid, empty store, so the first open can add the header and the key.
  WriteBytes(real, "");
  fs::create_symlink(real, file_);
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key && key->WriteInteger("Delay", 1));
  // symlink_status looks at the link itself. Replacing file_ by a new regular file would give the
  // right values but cut the user's link to the real store.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
  EXPECT_NE(ReadBytes(real).find("\"Delay\"=dword:00000001"), std::string::npos);
}

// A set makes the result independent of the order in which the folder lists its entries.
std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

// lstat describes a link rather than its target. The mask drops the file type and keeps the
// permission, set-id and sticky bits. EXPECT is used because ASSERT needs a function returning
// void.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// If lstat fails the result is 0, which is root's id, so compare it with a non-zero id as the
// caller does.
uid_t OwnerOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_uid;
}

// A user id that owns nothing here, for the tests that need root's chown.
constexpr uid_t kOtherUser = 54321;

// The lock must be a regular file. Following a link could alter the file behind it or create one
// elsewhere, and a FIFO could block, so the write has to fail and leave the store and the link
// targets as they were.
TEST_F(FileRegistryTest, LockFileThatIsNotARegularFileFailsTheWrite) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& lock, const fs::path& root);
  };
  const Case cases[] = {
      {"a symbolic link to another file",
       [](const fs::path& lock, const fs::path& root) {
         fs::create_symlink(root / "victim", lock);
       }},
      {"a symbolic link to nothing",
       [](const fs::path& lock, const fs::path& root) {
         fs::create_symlink(root / "created", lock);
       }},
      {"a FIFO",
       [](const fs::path& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
  };
  const fs::path lock = file_.string() + ".lock";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ / "config");
    WriteBytes(root_ / "victim", "precious");
    fs::remove(root_ / "created");
    FileRegistry registry(file_);
    auto key = registry.OpenKey(kKey, true);
    // This write goes through an ordinary lock first, so the later failure can come only from the
    // entry put in its place.
    ASSERT_TRUE(key && key->WriteInteger("Delay", 100)) << registry.LastError();
    const std::string before = ReadBytes(file_);
    fs::remove(lock);
    c.make(lock, root_);

    EXPECT_FALSE(key->WriteInteger("Delay", 200));
    EXPECT_NE(registry.LastError().find("Cannot lock " + lock.string()), std::string::npos)
        << registry.LastError();
    EXPECT_EQ(ReadBytes(file_), before);
    EXPECT_EQ(ReadBytes(root_ / "victim"), "precious");
    // symlink_status also finds a dangling link, so nothing of that name may exist at all.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "created")));
    EXPECT_EQ(FileNames(dir_), (std::set<std::string>{"registry.reg", "registry.reg.lock"}));
  }
}

// Reading through such a link finds an empty store; writing must not put a
// file where the link points (or replace the link by one).
TEST_F(FileRegistryTest, StoreLinkToNothingFailsTheWrite) {
  struct Case {
    const char* what;
    // A null target means that the link is not made: file_ then points straight at a missing name.
    // In the second case file_ leads to hop.reg and that to missing.reg. root_ is not cleared
    // between cases, so a new case needs link names of its own.
    std::vector<std::pair<const char*, const char*>>
        links;  // (link, target), under root_; file_ links to the first
  };
  const Case cases[] = {
      {"a link to nothing", {{"missing.reg", nullptr}}},
      {"a link to a link to nothing", {{"hop.reg", "missing.reg"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ / "config");
    fs::create_directories(dir_);
    for (const auto& [link, target] : c.links) {
      if (target) fs::create_symlink(root_ / target, root_ / link);
    }
    fs::create_symlink(root_ / c.links.front().first, file_);
    const std::set<std::string> before = FileNames(root_);
    FileRegistry registry(file_);
    EXPECT_FALSE(registry.OpenKey(kKey, false));
    EXPECT_FALSE(registry.OpenKey(kKey, true));
    EXPECT_NE(registry.LastError().find("link to a missing file"), std::string::npos)
        << registry.LastError();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "missing.reg")));
    EXPECT_EQ(FileNames(root_), before);
    // The lock file appears although the write is refused. It lies beside the link in dir_, not
    // beside the target.
    EXPECT_EQ(FileNames(dir_), (std::set<std::string>{"registry.reg", "registry.reg.lock"}));
  }
}

TEST_F(FileRegistryTest, StoreLinkInvolvingAnotherUserFailsTheWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
  struct Case {
    const char* what;
    bool foreignTarget;  // else the link itself belongs to the other user
  };
  const Case cases[] = {{"a link to another user's file", true},
                        {"another user's link to our file", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ / "config");
    fs::create_directories(dir_);
    const fs::path target = root_ / "target.reg";
    const std::string original = "Windows Registry Editor Version 5.00\n";
    // The first case leaves the target owned by the other user, and truncating it would keep that
    // owner. Removing it makes the next one ours again, so that the second case differs only in
    // the owner of the link.
    fs::remove(target);
    WriteBytes(target, original);
    fs::create_symlink(target, file_);
    if (c.foreignTarget) {
      ASSERT_EQ(::chown(target.c_str(), kOtherUser, kOtherUser), 0);
    } else {
      // lchown changes the link itself; chown would follow it and give away the target.
      ASSERT_EQ(::lchown(file_.c_str(), kOtherUser, kOtherUser), 0);
    }
    FileRegistry registry(file_);
    EXPECT_FALSE(registry.OpenKey(kKey, true));
    EXPECT_NE(registry.LastError().find("another user"), std::string::npos) << registry.LastError();
    EXPECT_EQ(ReadBytes(target), original);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    // Neither a lock nor a temporary file may appear next to the target.
    EXPECT_EQ(FileNames(root_), (std::set<std::string>{"config", "target.reg"}));
  }
}

TEST_F(FileRegistryTest, ReadOnlyStoreIsNotReplaced) {
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key && key->WriteInteger("Delay", 100));
  // The folder stays writable, so the file could still be replaced by a rename, and root is not
  // held back by mode bits. The refusal therefore has to come from looking at the mode of the
  // store.
  ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
  const std::string before = ReadBytes(file_);

  EXPECT_FALSE(key->WriteInteger("Delay", 200));
  EXPECT_NE(registry.LastError().find("read-only"), std::string::npos) << registry.LastError();
  // Adding a key is a write as well and meets the same refusal.
  EXPECT_FALSE(registry.OpenKey(R"(Software\Other)", true));
  EXPECT_NE(registry.LastError().find("read-only"), std::string::npos) << registry.LastError();
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(ModeOf(file_), 0444u);
  EXPECT_EQ(key->ReadInteger("Delay"), 100);
  // A write that would not change the file has nothing to refuse.
  EXPECT_TRUE(key->WriteInteger("Delay", 100));
}

TEST_F(FileRegistryTest, NewFoldersAndFilesAreTheUsersAloneAndAStoreKeepsItsMode) {
  // Fixes the mask so that the result does not depend on the caller's. Under 022 the usual default
  // modes would end as 0755 and 0644, so 0700 and 0600 show that the store asks for less.
  const mode_t savedMask = ::umask(022);
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key && key->WriteInteger("Delay", 1)) << registry.LastError();
  EXPECT_EQ(ModeOf(root_ / "config"), 0700u);
  EXPECT_EQ(ModeOf(dir_), 0700u);
  EXPECT_EQ(ModeOf(file_), 0600u);
  EXPECT_EQ(ModeOf(file_.string() + ".lock"), 0600u);
  // A mode the user chose survives rewriting.
  ASSERT_EQ(::chmod(file_.c_str(), 0640), 0);
  ASSERT_TRUE(key->WriteInteger("Delay", 2));
  EXPECT_EQ(ModeOf(file_), 0640u);
  ::umask(savedMask);
}

TEST_F(FileRegistryTest, RootGivesWhatItCreatesToTheFoldersOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
  // Has to come before the first open, as the folders, the store and the lock are created below
  // root_ from then on.
  ASSERT_EQ(::chown(root_.c_str(), kOtherUser, kOtherUser), 0);
  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key && key->WriteInteger("Delay", 1)) << registry.LastError();
  for (const fs::path& p : {root_ / "config", dir_, file_, fs::path(file_.string() + ".lock")}) {
    EXPECT_EQ(OwnerOf(p), kOtherUser) << p;
  }
}

TEST_F(FileRegistryTest, WritesRemoveTemporaryFilesOfWritersThatAreGone) {
  // Yields the id of a process that is gone. The wait matters: until it is collected, an exited
  // child still occupies its id. _exit skips the exit handlers and buffered output inherited from
  // the test program.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);
  // The parent process serves as a writer that still exists and is not this process.
  const std::string alive = std::to_string(::getppid());

  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, true);
  ASSERT_TRUE(key) << registry.LastError();
  // Names that qualify for removal: a dot, the store's file name, ".tmp-", the writer's process
  // id, a dash and a number.
  const std::set<std::string> stale = {".registry.reg.tmp-" + dead + "-0",
                                       ".registry.reg.tmp-" + dead + "-17"};
  const std::set<std::string> kept = {
      ".registry.reg.tmp-" + alive + "-0",  // its writer may still be at work
      ".registry.reg.tmp-" + dead,          // not a name this store makes
      ".registry.reg.tmp-" + dead + "-x",  ".registry.reg.tmp-0-0",
      ".registry.reg.tmp--" + dead + "-0", ".registry.reg.tmp-+" + dead + "-0",
      ".other.reg.tmp-" + dead + "-0",     "registry.reg.tmp-" + dead + "-0",
  };
  for (const std::string& name : stale) WriteBytes(dir_ / name, "half a store");
  for (const std::string& name : kept) WriteBytes(dir_ / name, "not ours to remove");
  fs::create_directory(dir_ / (".registry.reg.tmp-" + dead + "-1"));  // not a file

  // Reading removes nothing; the next write does.
  EXPECT_FALSE(key->ReadInteger("Delay"));
  // Taken from the folder itself, so the store, its lock, the kept names and the directory are
  // covered without being listed again.
  std::set<std::string> expected = FileNames(dir_);
  // std::includes needs both ranges sorted, which std::set provides.
  EXPECT_TRUE(std::includes(expected.begin(), expected.end(), stale.begin(), stale.end()));
  ASSERT_TRUE(key->WriteInteger("Delay", 1)) << registry.LastError();
  for (const std::string& name : stale) expected.erase(name);
  EXPECT_EQ(FileNames(dir_), expected);
}

TEST_F(FileRegistryTest, StoreOfMoreThanOneMebibyteIsNeitherReadNorWritten) {
  constexpr std::size_t kLimit = std::size_t{1} << 20;
  const std::string head =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n"
      "\"Delay\"=dword:00000007\n";
  // Pads with one comment line to the exact size: the "; " and the line break take three bytes,
  // the x's the rest. The size must be at least head.size() + 3, or the unsigned subtraction
  // wraps.
  auto padded = [&](std::size_t size) {
    return head + "; " + std::string(size - head.size() - 3, 'x') + "\n";
  };
  fs::create_directories(dir_);
  {
    SCOPED_TRACE("exactly 1 MiB");
    WriteBytes(file_, padded(kLimit));
    FileRegistry registry(file_);
    auto key = registry.OpenKey(kKey, false);
    ASSERT_TRUE(key) << registry.LastError();
    EXPECT_EQ(key->ReadInteger("Delay"), 7);
    // Growing past the limit is refused.
    EXPECT_FALSE(key->WriteInteger("Speed", 1));
    EXPECT_NE(registry.LastError().find("1 MiB"), std::string::npos) << registry.LastError();
    EXPECT_EQ(ReadBytes(file_), padded(kLimit));
    // Changing 7 to 8 keeps the length, so a store that is exactly full still accepts it.
    EXPECT_TRUE(key->WriteInteger("Delay", 8));
  }
  {
    SCOPED_TRACE("one byte more");
    WriteBytes(file_, padded(kLimit + 1));
    FileRegistry registry(file_);
    // One byte over the limit fails the open in both modes, and with the limit as the reason
    // rather than a missing key.
    for (bool create : {false, true}) {
      EXPECT_FALSE(registry.OpenKey(kKey, create));
      EXPECT_NE(registry.LastError().find("larger than 1 MiB"), std::string::npos)
          << registry.LastError();
    }
    EXPECT_FALSE(registry.CreateKey(R"(Software\Other)"));
    EXPECT_EQ(ReadBytes(file_), padded(kLimit + 1));
  }
}

TEST_F(FileRegistryTest, ReadsTheStoreOnceWhileItIsUnchanged) {
  fs::create_directories(dir_);
  std::string text =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Varnholt\\Quillmere ScreenSaver\\Torvane]\n"
      "\"Delay\"=dword:00000007\n\"Speed\"=dword:00000002\n";
  WriteBytes(file_, text);
  // A file changed moments ago is read again on every read, as a change in
  // the same clock tick would not show in its times; let it settle first.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));

  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, false);
  ASSERT_TRUE(key);
  // The values do not matter here; the calls only give the store reasons to read again, for names
  // that exist and names that do not.
  for (const char* name : {"Delay", "Speed", "Color", "Member", "SolidMode"})
    (void)key->ReadInteger(name);
  EXPECT_TRUE(registry.OpenKey(kKey, true));
  EXPECT_EQ(key->ReadInteger("Delay"), 7);
  // One read has served the first open, every lookup and the second open, which had nothing to
  // create.
  EXPECT_EQ(registry.StoreReads(), 1u);

  // Edits in place that keep the size show at once, however quickly they follow each other.
  for (char digit : {'8', '9'}) {
    // "dword:0000000" has 13 characters, so +13 is the last digit of the first dword, which is
    // Delay. Size and file stay the same and only the content changes.
    text[text.find("dword:0000000") + 13] = digit;
    WriteBytes(file_, text);
    EXPECT_EQ(key->ReadInteger("Delay"), digit - '0');
  }
  // The exact number depends on timing, so the test asks only for more than one.
  EXPECT_GT(registry.StoreReads(), 1u);
}

// Two writers with their own instances, as two processes would be: under the
// lock each write starts from the other's latest file, so nothing is lost.
TEST_F(FileRegistryTest, ConcurrentWritersLoseNoValues) {
  constexpr int kWriters = 2;
  constexpr int kWrites = 200;
  std::vector<std::thread> threads;
  // Sized before the threads start, and each thread touches only its own element, so no lock is
  // needed. The counts are read after the joins.
  std::vector<int> failures(kWriters, 0);
  for (int w = 0; w < kWriters; ++w) {
    // w is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([&, w] {
      FileRegistry registry(file_);
      for (int i = 0; i < kWrites; ++i) {
        auto key = registry.OpenKey(kKey, true);
        // Each round adds a value of its own and overwrites one shared by the rounds, so both
        // appending and replacing run against the other writer.
        if (!key || !key->WriteInteger("W" + std::to_string(w) + "_" + std::to_string(i), i) ||
            !key->WriteInteger("Last" + std::to_string(w), i)) {
          ++failures[w];
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(failures[w], 0);

  FileRegistry registry(file_);
  auto key = registry.OpenKey(kKey, false);
  ASSERT_TRUE(key);
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_EQ(key->ReadInteger("Last" + std::to_string(w)), kWrites - 1);
    for (int i = 0; i < kWrites; ++i) {
      EXPECT_EQ(key->ReadInteger("W" + std::to_string(w) + "_" + std::to_string(i)), i)
          << w << " " << i;
    }
  }
  std::istringstream lines(ReadBytes(file_));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) ++count;
  // Three lines for the header, the blank line and the section, then 200 numbered values and one
  // Last value per writer: 3 + 2 * 201 = 405. A duplicated line would raise the count even if all
  // the reads above succeed.
  EXPECT_EQ(count, 3 + kWriters * (kWrites + 1));
}

TEST_F(FileRegistryTest, RegistryWithoutAPlaceReadsNothingAndRefusesWrites) {
  // Run from a folder of its own: nothing may appear in it.
  const fs::path cwd = fs::current_path();
  fs::create_directories(root_ / "cwd");
  fs::current_path(root_ / "cwd");
  // Braces are needed: with parentheses this would declare a function instead of an object.
  FileRegistry registry{fs::path()};
  EXPECT_FALSE(registry.OpenKey(kKey, false));
  EXPECT_FALSE(registry.OpenKey(kKey, true));
  EXPECT_NE(registry.LastError().find("HOME"), std::string::npos) << registry.LastError();
  EXPECT_TRUE(fs::is_empty(root_ / "cwd"));
  // Must happen before TearDown removes the folder, or later tests would run in a deleted one.
  fs::current_path(cwd);
}

TEST(DefaultRegistryPathTest, FollowsXdgConfigHomeThenHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  // XDG_CONFIG_HOME counts only when it is absolute; unset, empty and relative values fall back to
  // .config under HOME.
  const Case cases[] = {
      {"/x/cfg", "/home/u", "/x/cfg/varnholt/registry.reg"},
      {nullptr, "/home/u", "/home/u/.config/varnholt/registry.reg"},
      {"", "/home/u", "/home/u/.config/varnholt/registry.reg"},
      {"relative/cfg", "/home/u", "/home/u/.config/varnholt/registry.reg"},
      // A relative or empty HOME never names the current folder.
      {nullptr, "relative/home", nullptr},
      {nullptr, "", nullptr},
  };
  // Copies the text, since a later setenv may invalidate the pointer from getenv. The optional
  // keeps unset apart from empty, so the environment can be restored exactly.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const std::optional<std::string> xdg = saved("XDG_CONFIG_HOME"), home = saved("HOME");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home);
    if (c.xdg) {
      ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
    ::setenv("HOME", c.home, 1);
    const fs::path path = DefaultRegistryPath();
    // Without a usable HOME the answer depends on the account running the test, so only its form
    // is checked.
    if (c.expected) {
      EXPECT_EQ(path, fs::path(c.expected));
    } else {
      // The account's home folder, or nothing: never a relative path.
      EXPECT_TRUE(path.empty() || path.is_absolute()) << path;
    }
  }
  auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v) {
      ::setenv(name, v->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  };
  restore("XDG_CONFIG_HOME", xdg);
  restore("HOME", home);
}

}  // namespace
}  // namespace platform
