/*
 * Checks lookup by name on a small hand-made table, then compares two generated tables with the
 * files on disk that they carry. The path on disk is a directory macro from the build, a slash and
 * the entry's name, so an entry's name has to be its path below that directory.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/Embedded.h"
#include "assets_embed_fixture.h"
#include "assets_torvane.h"

namespace assets {
namespace {

// Binary mode keeps line ends as they are. A file that cannot be opened is recorded as a failure
// of its own: it would yield no bytes, and for an empty table entry the comparison alone would
// still pass.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies into a vector because std::span has no operator==.
std::vector<std::uint8_t> Bytes(const EmbeddedFile& f) { return {f.bytes.begin(), f.bytes.end()}; }

TEST(Find, ByExactName) {
  static constexpr std::uint8_t a[] = {1, 2}, b[] = {3};
  const std::array<EmbeddedFile, 3> files = {{
      {"torvane/Image1.png", a},
      {"torvane/Image2.png", b},
      {"torvane/Image1.png", b},  // a second entry of one name: the first wins
  }};
  ASSERT_NE(Find(files, "torvane/Image2.png"), nullptr);
  // Compares addresses, not contents: the entry refers to the array it was built from.
  EXPECT_EQ(Find(files, "torvane/Image2.png")->bytes.data(), b);
  EXPECT_EQ(Find(files, "torvane/Image1.png"), &files[0]);
  // Neither the bare file name nor another letter case may match.
  EXPECT_EQ(Find(files, "Image1.png"), nullptr);
  EXPECT_EQ(Find(files, "torvane/image1.png"), nullptr);
  EXPECT_EQ(Find(files, ""), nullptr);
  EXPECT_EQ(Find({}, "torvane/Image1.png"), nullptr);
}

TEST(EmbedFiles, TableHoldsTheFilesByteForByte) {
  const auto files = embed_fixture::Files();
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].name, "bytes.bin");
  EXPECT_EQ(files[1].name, "empty.bin");
  EXPECT_EQ(files[2].name, "sub dir/hello.txt");
  for (const EmbeddedFile& f : files) {
    EXPECT_EQ(Bytes(f), ReadFile(std::string(SAVER_EMBED_FIXTURE_DIR) + "/" + std::string(f.name)))
        << f.name;
  }
  EXPECT_EQ(files[0].bytes.size(), 300u);  // every byte value, over several lines
  EXPECT_EQ(files[0].bytes[0], 0x00);
  EXPECT_EQ(files[0].bytes[255], 0xFF);
  EXPECT_TRUE(files[1].bytes.empty());
  EXPECT_EQ(Find(files, "sub dir/hello.txt"), &files[2]);
}

TEST(EmbedFiles, TorvaneTableNamesEveryPicture) {
  const auto files = torvane::Files();
  std::vector<std::string> names;
  for (const EmbeddedFile& f : files) names.emplace_back(f.name);
  const std::vector<std::string> expected = {
      "torvane/Image1.png",     "torvane/Image2.png",     "torvane/ImageList1.png",
      "torvane/ImageList2.png", "torvane/ImageList3.png", "torvane/ImageList4.png",
      "torvane/ImageList5.png", "torvane/ImageList6.png", "shared/Image3.png",
  };
  // Comparing whole vectors also fixes the order and catches an extra or repeated entry.
  EXPECT_EQ(names, expected);
  for (const EmbeddedFile& f : files) {
    EXPECT_EQ(Bytes(f), ReadFile(std::string(SAVER_ASSETS_DIR) + "/" + std::string(f.name)))
        << f.name;
  }
}

}  // namespace
}  // namespace assets
