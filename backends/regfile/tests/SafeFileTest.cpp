// The safe rewrite on its own, with bytes no settings store would write: what
// the edit is handed, what lands, and when nothing is written or edited. The
// refusals, modes, links and concurrent writers are tested through the
// registry (FileRegistryTest.cpp).
#include "backends/regfile/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform::regfile {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A file that cannot be opened gives an empty string, so a missing file and an empty one look
// alike here.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A changed inode shows that another file has taken the path, even when the bytes are equal. A
// failed stat is recorded as a failure, and the result is then 0.
ino_t Inode(const fs::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  return info.st_ino;
}

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into this buffer, so it has to be a mutable string that ends
    // in the six X characters.
    std::string pattern = (fs::temp_directory_path() / "safefile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "data";
  }
  void TearDown() override {
    std::error_code ec;
    // The error code overload does not throw on a file system error, so trouble in cleaning up
    // does not fail a test.
    fs::remove_all(dir_, ec);
  }

  fs::path dir_, file_;
};

TEST_F(SafeFileTest, EditGetsTheFileAsItIsAndWhatItReturnsLandsByteForByte) {
  // The s suffix keeps the length of the literal; without it the string would end at the zero
  // byte.
  const std::string before = "one\0two\r\nno end of line"s;
  WriteBytes(file_, before);
  const std::string after =
      "\xFF\xFE"
      "binary\0\0"s;

  SafeFile file(file_);
  std::vector<std::string> seen;
  ASSERT_TRUE(file.Rewrite([&](std::string_view current) -> std::optional<std::string> {
    seen.emplace_back(current);
    return after;
  })) << file.Error();

  // Comparing the whole list also shows that the edit ran exactly once.
  EXPECT_EQ(seen, std::vector<std::string>{before});
  EXPECT_EQ(ReadBytes(file_), after);
  // Rewrite counts as one read of the file, and the Read below makes the second.
  EXPECT_EQ(file.Reads(), 1u);
  std::optional<FileBytes> read = file.Read();
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->exists);
  EXPECT_EQ(read->bytes, after);
  EXPECT_EQ(file.Reads(), 2u);
  // Beside the file only its lock is left: no temporary file.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory entries come in no specified order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data", "data.lock"}));
}

// A read-only file shows whether anything was written: a write would fail.
TEST_F(SafeFileTest, EditThatKeepsTheBytesWritesNothing) {
  const std::string bytes = "kept\n";
  WriteBytes(file_, bytes);
  ASSERT_EQ(::chmod(file_.c_str(), 0400), 0);
  const ino_t inode = Inode(file_);

  struct Case {
    const char* what;
    std::optional<std::string> result;
  };
  // Both results mean no change: the edit may decline, or return what it was given.
  for (const Case& c : {Case{"nullopt", std::nullopt}, Case{"the same bytes", bytes}}) {
    SafeFile file(file_);
    EXPECT_TRUE(file.Rewrite([&](std::string_view) { return c.result; })) << c.what;
    EXPECT_EQ(file.Error(), "") << c.what;
    EXPECT_EQ(Inode(file_), inode) << c.what;
    EXPECT_EQ(ReadBytes(file_), bytes) << c.what;
  }

  SafeFile file(file_);
  // The counterpart to the loop: with a real change the read-only mode does matter, the rewrite is
  // refused and the old bytes remain.
  EXPECT_FALSE(file.Rewrite([](std::string_view) { return std::string("changed\n"); }));
  EXPECT_EQ(file.Error(), "Cannot write " + file_.string() + ": the file is read-only");
  EXPECT_EQ(ReadBytes(file_), bytes);
}

TEST_F(SafeFileTest, NoEditRunsWithoutTheLock) {
  WriteBytes(file_, "old\n");
  fs::path lock = file_;
  lock += ".lock";
  // A directory where the lock file belongs makes taking the lock fail.
  fs::create_directory(lock);

  SafeFile file(file_);
  bool edited = false;
  EXPECT_FALSE(file.Rewrite([&](std::string_view) -> std::optional<std::string> {
    edited = true;
    return "new\n";
  }));
  EXPECT_FALSE(edited);
  // Tests for a prefix, leaving open the reason that follows it.
  EXPECT_EQ(file.Error().rfind("Cannot lock " + lock.string() + ": ", 0), 0u) << file.Error();
  EXPECT_EQ(ReadBytes(file_), "old\n");
  // The lock comes before the read, so without it the file is not even looked at.
  EXPECT_EQ(file.Reads(), 0u);
}

TEST_F(SafeFileTest, MissingFileReadsAsEmptyAndIsMadeByTheFirstRewrite) {
  // Neither a nor b exists yet, so the rewrite has to make the directories too.
  const fs::path deep = dir_ / "a" / "b" / "data";
  SafeFile file(deep);
  std::optional<FileBytes> read = file.Read();
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->exists);
  EXPECT_EQ(read->bytes, "");

  // Starts as nullopt to tell an edit that did not run from one that was handed empty text.
  std::optional<std::string> seen;
  ASSERT_TRUE(file.Rewrite([&](std::string_view current) -> std::optional<std::string> {
    seen = std::string(current);
    return "first\n";
  })) << file.Error();
  EXPECT_EQ(seen, "");
  EXPECT_EQ(ReadBytes(deep), "first\n");
  EXPECT_EQ(file.Reads(), 0u) << "a missing file is not counted as read";
}

}  // namespace
}  // namespace platform::regfile
