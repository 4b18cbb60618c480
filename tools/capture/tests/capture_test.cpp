// Whole runs of saver-capture on the Torvane saver: the trace, determinism
// by seed, independence of two contents in one process, PNG frames and the
// asset dump.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/Decode.h"
#include "assets_torvane.h"
#include "json_lite.h"
#include "parade/ParadeArt.h"
#include "parade/profiles/Profiles.h"
#include "tools/capture/Capture.h"
#include "tools/capture/Image.h"

namespace capture {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// A scratch folder of its own for each test, removed afterwards.
class TempDir {
 public:
  // The test's suite and name plus the process id keep parallel runs apart. Only the path is set
  // up here: the folder is not created, so whatever writes below it has to create it, parents
  // included.
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() / ("saver-capture-" + std::string(info->test_suite_name()) +
                                         "-" + info->name() + "-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, since several tests compare
    // the complete folder listing and a stale picture would fail them.
    fs::remove_all(path_);
  }
  ~TempDir() {
    // The error_code overload reports a failed removal instead of throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }
  // Returns a string rather than a path so that the result can stand directly in an argument list.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// Exit code and complete text of both streams from one run.
struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// Calls Main in this process with string streams in place of the console, so no child process is
// started and "--trace -" ends up in out.
ToolRun RunTool(const Args& args) {
  std::ostringstream out, err;
  const int code = Main(args, out, err);
  return {code, out.str(), err.str()};
}

// getline drops the line ends, so a final newline adds no empty last line and empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Uses EXPECT because ASSERT can only return from a void function. A line that fails to parse is
// left out, so the list comes back short; callers that index it check its size first.
std::vector<jsonlite::Value> TraceOf(const Args& args) {
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.code, kExitOk) << run.err;
  std::vector<jsonlite::Value> objects;
  for (const std::string& line : Lines(run.out)) {
    auto v = jsonlite::Parse(line);
    EXPECT_TRUE(v) << line;
    if (v) objects.push_back(std::move(*v));
  }
  return objects;
}

// A file that cannot be opened gives an empty vector, not an error, so a missing file shows up
// only when the bytes are parsed or decoded.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<gfx::Bitmap> ReadPng(const fs::path& path) {
  return assets::DecodePicture(ReadBytes(path));
}

// Options for tests that drive Capture directly, without the command-line parser. The fields not
// set here keep their defaults.
Options SmallOptions(std::uint32_t seed) {
  Options o;
  o.name = "torvane";
  o.screen = {320, 240};
  o.seed = seed;
  return o;
}

// Checks the capture table from both sides: no two rows may differ only in case, because lookups
// ignore case, and no character profile may lack a row.
TEST(CaptureDeliverables, TableNamesEveryProfileOnceWithItsOwnContent) {
  // Names are unique without regard to case.
  std::set<std::string> lowered;
  for (const Deliverable& d : Deliverables()) {
    std::string name(d.name);
    // The cast matters: tolower is undefined for a negative char.
    for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // insert reports false in second when the lowered name was already there.
    EXPECT_TRUE(lowered.insert(name).second) << d.name;
  }
  // Every character profile can be captured, and its row makes the content
  // of that very profile (its settings key ends in the row's name).
  for (const parade::CharacterProfile* profile : parade::profiles::AllProfiles()) {
    // Looks up by the profile's own name, so a row whose name is misspelt counts as missing. The
    // ASSERTs that follow keep a null row from being dereferenced.
    const Deliverable* d = FindDeliverable(profile->registryName);
    ASSERT_NE(d, nullptr) << profile->registryName << " has no row in the capture table";
    ASSERT_NE(d->make, nullptr) << profile->registryName;
    EXPECT_EQ(d->kind, Kind::Character);
    Options options = SmallOptions(1);
    options.name = std::string(profile->registryName);
    Failure failure;
    auto run = Capture::Create(options, failure);
    ASSERT_TRUE(run) << failure.message;
    // The leading backslash makes the whole last part of the key match. Without it a row named
    // "vane" would also accept a key ending in "\Torvane".
    EXPECT_TRUE(run->GetSession().SettingsKey().ends_with("\\" + std::string(d->name)))
        << run->GetSession().SettingsKey();
  }
}

TEST(CaptureTrace, OneObjectPerCallWithFieldsInOrder) {
  // 300 calls give 301 objects: object 0 describes the scene after setup, before the first call,
  // and object k the state after call k.
  const auto trace = TraceOf({"torvane", "--screen", "320x240", "--calls", "300", "--trace", "-"});
  ASSERT_EQ(trace.size(), 301u);
  // The order counts as well as the names: Keys() returns members as they stand in the text, and
  // the vectors are compared element by element.
  const std::vector<std::string> keys{"call",    "tick",    "moved", "presented",
                                      "phase",   "picture", "fill",  "moveCounter",
                                      "elapsed", "walkers", "crc"};
  const std::vector<std::string> walker_keys{"x",     "y",        "action",     "step",
                                             "state", "runCount", "pauseCount", "savedDirection"};
  int moves = 0, presents = 0;
  for (std::size_t k = 0; k < trace.size(); ++k) {
    const jsonlite::Value& o = trace[k];
    ASSERT_EQ(o.Keys(), keys) << "call " << k;
    EXPECT_EQ(o["call"].number, static_cast<long long>(k));
    EXPECT_EQ(o["tick"].number, static_cast<long long>(k));  // start 0, 1 ms per call
    // Eight lower-case hex digits, so small values must keep their leading zeros.
    EXPECT_EQ(o["crc"].string.size(), 8u);
    EXPECT_EQ(o["crc"].string.find_first_not_of("0123456789abcdef"), std::string::npos);
    // No --set: the store holds nothing, so Member takes its default of 5.
    ASSERT_EQ(o["walkers"].items.size(), 5u) << "call " << k;
    for (const auto& w : o["walkers"].items) {
      ASSERT_EQ(w.Keys(), walker_keys);
      // A walker may stand just out of sight on either side: one 64-pixel cell left of the screen,
      // or at its right edge, 320.
      EXPECT_GE(w["x"].number, -64);
      EXPECT_LE(w["x"].number, 320);
    }
    // A boolean adds 0 or 1, so the sums count the calls that moved and those that presented.
    moves += o["moved"].boolean;
    presents += o["presented"].boolean;
  }
  // Object 0 comes from the setup alone, so nothing has moved or been presented yet.
  EXPECT_FALSE(trace[0]["moved"].boolean);
  EXPECT_FALSE(trace[0]["presented"].boolean);
  EXPECT_GT(moves, 0);
  // Strictly more: some frames are presented without a walker move.
  EXPECT_GT(presents, moves);
  EXPECT_LT(presents, 300);  // idle calls inside 10 ms present nothing
}

TEST(CaptureTrace, TickReadingsWrapModulo32Bits) {
  struct Case {
    std::uint32_t start;
    std::uint32_t step;
  };
  // The first start wraps on the way: 4294967290 + 2 x 3 is 2^32, so call 2 reads 0 and call 3
  // reads 3. A step of 0 is a stopped clock. A step of 4294967295 acts as minus one, so the
  // readings from 7 run 7, 6, 5, 4, 3, 2.
  const Case cases[] = {{4294967290u, 3}, {4294967295u, 1}, {100, 0}, {7, 4294967295u}};
  for (const Case& c : cases) {
    const auto trace =
        TraceOf({"torvane", "--screen", "128x96", "--calls", "5", "--start-tick",
                 std::to_string(c.start), "--tick-ms", std::to_string(c.step), "--trace", "-"});
    ASSERT_EQ(trace.size(), 6u);
    for (std::uint32_t k = 0; k < 6; ++k) {
      // The sum is cut to 32 bits before it is widened to long long; widened first, it would not
      // wrap and the expected value would exceed the range of a tick.
      EXPECT_EQ(trace[k]["tick"].number,
                static_cast<long long>(std::uint32_t(c.start + k * c.step)))
          << c.start << " + " << k << " x " << c.step;
    }
  }
}

TEST(CaptureTrace, ContentReadsTheSimulatedClock) {
  // The background clock sums the time between the readings of move frames,
  // starting from the reading of the scene setup; with a long Delay it never
  // resets, so on every move frame it shows the time since the start tick.
  const auto trace =
      TraceOf({"torvane", "--screen", "128x96", "--calls", "60", "--start-tick", "1000",
               "--tick-ms", "10", "--set", "Speed=4", "--set", "Delay=600", "--trace", "-"});
  int moves = 0;
  for (const auto& o : trace) {
    // The background clock advances on move frames only, so on other calls it lags behind the tick
    // and the equation does not hold.
    if (!o["moved"].boolean) continue;
    ++moves;
    // For example, a move on call 10 reads tick 1000 + 10 x 10 = 1100 and must show 100.
    EXPECT_EQ(o["elapsed"].number, o["tick"].number - 1000) << "call " << o["call"].number;
  }
  // Without this the test would pass when no frame moved at all.
  EXPECT_GT(moves, 10);
}

// Runs with zero calls, so the values checked are those the content read from the store while
// setting up its scene. The rows also show that setting names ignore case and that Member is
// capped.
TEST(CaptureTrace, SettingsReachTheContentThroughTheStore) {
  struct Case {
    Args sets;
    std::size_t walkers;
    long long fill;  // -1: random, not checked
  };
  const Case cases[] = {
      {{}, 5, -1},
      {{"--set", "Member=20"}, 20, -1},
      {{"--set", "MEMBER=3"}, 3, -1},
      {{"--set", "Member=50"}, 20, -1},  // the walker table has 20 slots
      {{"--set", "SolidMode=0", "--set", "Color=0x123456"}, 5, 0x123456},
      {{"--set", "solidmode=0"}, 5, 0},  // Color absent: black
  };
  for (const Case& c : cases) {
    // The odd capitals are deliberate input: the deliverable's name is matched without regard to
    // case.
    Args args{"TorVane", "--screen", "200x150", "--calls", "0", "--trace", "-"};
    args.insert(args.end(), c.sets.begin(), c.sets.end());
    const auto trace = TraceOf(args);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0]["walkers"].items.size(), c.walkers) << c.sets.size();
    // Rows with -1 leave the fill to the random generator, so only the SolidMode=0 rows, where
    // Color decides it, are compared.
    if (c.fill >= 0) {
      EXPECT_EQ(trace[0]["fill"].number, c.fill);
    }
  }
}

TEST(CaptureDeterminism, SameSeedSameTraceOtherSeedOtherPixels) {
  const Args base{"torvane",   "--screen", "320x240", "--calls", "200",
                  "--tick-ms", "4",        "--trace", "-"};
  // Appends the seed to a copy of base, so the three runs differ in nothing else.
  auto with_seed = [&](const char* seed) {
    Args args = base;
    args.insert(args.end(), {"--seed", seed});
    return RunTool(args);
  };
  const ToolRun a = with_seed("7");
  const ToolRun b = with_seed("7");
  const ToolRun c = with_seed("8");
  ASSERT_EQ(a.code, kExitOk);
  // Compares the whole text, hence every field of every call, not just the picture checksums.
  EXPECT_EQ(a.out, b.out);

  const auto crcs = [](const std::string& out) {
    std::vector<std::string> list;
    for (const auto& line : Lines(out)) list.push_back((*jsonlite::Parse(line))["crc"].string);
    return list;
  };
  const auto crc_a = crcs(a.out);
  const auto crc_c = crcs(c.out);
  ASSERT_EQ(crc_a.size(), crc_c.size());
  // Only the last frames are compared: one differing picture is enough to show that the seed
  // reaches the pixels.
  EXPECT_NE(crc_a.back(), crc_c.back());
}

TEST(CaptureDeterminism, TwoContentsInOneProcessStayIdentical) {
  // Stepped in turn, any state shared between the two (a static generator,
  // a cached buffer) would make them drift apart.
  Options options = SmallOptions(12345);
  options.tickMs = 3;
  options.settings = {{"Member", 12}, {"Speed", 4}};
  Failure failure;
  // Both contents are alive at once and built from the same options, so a difference can come only
  // from something outside them.
  auto a = Capture::Create(options, failure);
  auto b = Capture::Create(options, failure);
  ASSERT_TRUE(a && b) << failure.message;
  // Start sets up the scene and comes once, before the first Step; the first comparison therefore
  // covers the setup itself.
  a->Start();
  b->Start();
  ASSERT_EQ(a->BackBuffer(), b->BackBuffer());
  for (int k = 1; k <= 400; ++k) {
    a->Step();
    b->Step();
    // Checked after each pair of steps and fatal, so the failure names the first call at which the
    // two parted. The 400 calls at 3 ms cover 1200 ms of simulated time.
    ASSERT_EQ(a->Presented(), b->Presented()) << "call " << k;
    ASSERT_TRUE(a->BackBuffer() == b->BackBuffer()) << "call " << k;
    ASSERT_EQ(a->TraceLine(), b->TraceLine()) << "call " << k;
  }
}

TEST(CapturePng, PresentedFramesAreNamedByCall) {
  // At 4 ms a call some calls present nothing; at 10 ms every call presents.
  for (const char* tickMs : {"4", "10"}) {
    // Lives inside the loop so that the frames of the 4 ms run are gone before the 10 ms run lists
    // the same folder.
    TempDir dir;
    const ToolRun run = RunTool({"torvane", "--screen", "160x120", "--calls", "40", "--tick-ms",
                                 tickMs, "--png", dir / "frames", "--trace", "-"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // The trace of the same run says which calls presented, and the folder must hold exactly those
    // pictures: one too many fails just like one missing.
    std::set<std::string> expected;
    for (const auto& line : Lines(run.out)) {
      const auto o = *jsonlite::Parse(line);
      if (o["presented"].boolean) {
        char name[32];
        // Call 7 becomes 000007.png. The zero padding makes the order of names the order of calls.
        std::snprintf(name, sizeof name, "%06lld.png", o["call"].number);
        expected.insert(name);
      }
    }
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "frames")) {
      written.insert(entry.path().filename().string());
    }
    EXPECT_EQ(written, expected) << tickMs;
    ASSERT_FALSE(written.empty()) << tickMs;
    // The set is sorted, so its last name is the latest presented call; the check above ensures
    // that there is one.
    const auto png = ReadPng(dir.Path() / "frames" / *written.rbegin());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->GetSize(), (gfx::Size{160, 120}));
  }
}

TEST(CapturePng, EveryCallPresentingGivesConsecutiveNames) {
  TempDir dir;
  const ToolRun run = RunTool({"torvane", "--screen", "128x96", "--calls", "12", "--tick-ms", "10",
                               "--png", dir / "frames"});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  std::set<std::string> written;
  for (const auto& entry : fs::directory_iterator(dir.Path() / "frames")) {
    written.insert(entry.path().filename().string());
  }
  ASSERT_EQ(written.size(), 12u);
  // Numbering starts at 1: the scene setup, call 0, writes no picture although it draws the first
  // scene.
  EXPECT_EQ(*written.begin(), "000001.png");
  EXPECT_EQ(*written.rbegin(), "000012.png");
}

TEST(CapturePng, EveryKthCallWritesTheBackBuffer) {
  TempDir dir;
  const ToolRun run = RunTool({"torvane", "--screen", "96x80", "--calls", "20", "--png", dir / "f",
                               "--png-every", "7", "--preview", "30x20"});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  std::set<std::string> written;
  for (const auto& entry : fs::directory_iterator(dir.Path() / "f")) {
    written.insert(entry.path().filename().string());
  }
  // Of 20 calls, 7 and 14 are multiples of 7, and 21 would be past the end. The choice goes by
  // call number, not by presenting: at the default 1 ms, call 7 falls inside the first 10 ms, when
  // nothing is presented.
  EXPECT_EQ(written, (std::set<std::string>{"000007.png", "000014.png"}));
  const auto png = ReadPng(dir.Path() / "f" / "000014.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->GetSize(), (gfx::Size{96, 80}));  // the back buffer, not the preview
}

TEST(CapturePng, PreviewPresentsTheShrunkBackBuffer) {
  TempDir dir;
  Options options = SmallOptions(3);
  options.tickMs = 10;  // 10 ms after the scene: the first call presents
  options.preview = gfx::Size{160, 120};
  options.pngDir = dir.Path().string();
  Failure failure;
  auto run = Capture::Create(options, failure);
  ASSERT_TRUE(run) << failure.message;
  run->Start();
  run->Step();
  ASSERT_TRUE(run->Presented());
  // Both images are references into run, which has to stay alive until the last comparison below.
  const gfx::Bitmap& shown = run->PresentedImage();
  ASSERT_EQ(shown.GetSize(), (gfx::Size{160, 120}));
  const gfx::Bitmap& back = run->BackBuffer();
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) {
      // Going from 320x240 to 160x120 takes the top left pixel of each 2 x 2 block without
      // averaging: preview pixel (159, 119) is back buffer pixel (318, 238).
      ASSERT_EQ(shown.GetPixel(x, y), back.GetPixel(2 * x, 2 * y)) << x << "," << y;
    }
  }

  // The tool writes that same image.
  const ToolRun tool = RunTool({"torvane", "--screen", "320x240", "--seed", "3", "--calls", "1",
                                "--tick-ms", "10", "--preview", "160x120", "--png", dir / "p"});
  ASSERT_EQ(tool.code, kExitOk) << tool.err;
  const auto png = ReadPng(dir.Path() / "p" / "000001.png");
  ASSERT_TRUE(png);
  // PNG is lossless, so exact equality can be asked for. It holds only while the arguments above
  // repeat the screen, seed, tick and preview of options.
  EXPECT_TRUE(*png == shown);
}

TEST(CaptureImage, CrcCoversRgbBytesRowByRow) {
  // A 3 × 2 bitmap whose bytes R, G, B, row by row, are 1 2 3 4 5 6 ... 18:
  // zlib's crc32 of those 18 bytes.
  gfx::Bitmap b(3, 2);
  std::uint8_t v = 1;
  for (int y = 0; y < 2; ++y) {
    // v moves on in the loop's step and is not reset per row, so the second row starts at 10 and
    // the last pixel holds 16, 17, 18.
    for (int x = 0; x < 3; ++x, v += 3) b.SetPixel(x, y, gfx::ColorRef::FromRgb(v, v + 1, v + 2));
  }
  EXPECT_EQ(CrcHex(RgbCrc32(b)), "01a61a37");
  // An empty bitmap contributes no bytes, and the CRC-32 of no bytes is 0, still printed with
  // eight digits.
  EXPECT_EQ(CrcHex(RgbCrc32(gfx::Bitmap())), "00000000");
}

TEST(CaptureAssets, DumpWritesIndexAndPicturesThatDecodeBack) {
  TempDir dir;
  // Zero calls are enough: the dump does not depend on stepping the content.
  const ToolRun run = RunTool({"torvane", "--calls", "0", "--dump-assets", dir / "assets"});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  const auto index_text = ReadBytes(dir.Path() / "assets" / "index.json");
  const auto index = jsonlite::Parse(std::string(index_text.begin(), index_text.end()));
  ASSERT_TRUE(index);
  // The index carries the name as the table spells it, not as typed in the arguments.
  EXPECT_EQ((*index)["deliverable"].string, "Torvane");

  const auto& profile = parade::profiles::Torvane();
  // The same art loaded straight from the embedded files serves as the reference for the dumped
  // pictures.
  const auto art = parade::LoadParadeArt(profile, assets::torvane::Files());
  ASSERT_TRUE(art);
  const auto& files = (*index)["files"].items;
  // Three pictures come first, then one entry per sheet, so sheet k is entry 3 + k. The fixed size
  // keeps the indexing below in range.
  ASSERT_EQ(files.size(), 3 + profile.sheets.size());

  const std::pair<const char*, const gfx::Bitmap*> pictures[] = {
      {"Image1", &art->image1}, {"Image2", &art->image2}, {"Image3", &art->image3}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& f = files[i];
    EXPECT_EQ(f["component"].string, pictures[i].first);
    const auto png = ReadPng(dir.Path() / "assets" / f["file"].string);
    ASSERT_TRUE(png) << f["file"].string;
    EXPECT_EQ(png->GetSize(), i < 2 ? (gfx::Size{640, 480}) : (gfx::Size{64, 21}));
    EXPECT_TRUE(*png == *pictures[i].second) << pictures[i].first;
  }

  for (std::size_t k = 0; k < profile.sheets.size(); ++k) {
    const auto& f = files[3 + k];
    const parade::SheetSlot& slot = profile.sheets[k];
    EXPECT_EQ(f["component"].string, std::string(slot.file));
    EXPECT_EQ(f["slot"].number, static_cast<long long>(k));
    EXPECT_EQ(f["boxWidth"].number, slot.boxWidth);
    EXPECT_EQ(f["boxHeight"].number, slot.boxHeight);
    EXPECT_EQ(f["frameWidth"].number, slot.frameWidth);
    EXPECT_EQ(f["frameHeight"].number, slot.frameHeight);
    EXPECT_EQ(f["imageCount"].number, slot.imageCount);
    // Decodes the dumped strip with the slot's own frame size and count, so the dump must be
    // usable as a sheet, not merely look right.
    const auto sheet = assets::DecodeSheet(ReadBytes(dir.Path() / "assets" / f["file"].string),
                                           slot.frameWidth, slot.frameHeight, slot.imageCount);
    ASSERT_TRUE(sheet) << slot.file;  // the strip has the stored layout's size
    const gfx::SpriteSheet& original = art->sheets[k];
    EXPECT_EQ(f["width"].number, original.colors.Width());
    EXPECT_EQ(f["height"].number, original.colors.Height());
    // The mask has to match in full, because it decides which colours are compared next.
    EXPECT_TRUE(sheet->mask == original.mask) << slot.file;
    for (int y = 0; y < original.colors.Height(); ++y) {
      for (int x = 0; x < original.colors.Width(); ++x) {
        if (original.mask.Get(x, y)) continue;  // transparent colours do not matter
        ASSERT_EQ(sheet->colors.GetPixel(x, y), original.colors.GetPixel(x, y))
            << slot.file << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace capture
