// saver-capture on the slide show: the trace object and its fields, the
// cadence of transition steps on the simulated clock, Delay through --set,
// and the dump of the sixteen pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "json_lite.h"
#include "tools/capture/Capture.h"

namespace capture {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

std::vector<jsonlite::Value> Trace(const Args& args) {
  std::ostringstream out, err;
  EXPECT_EQ(Main(args, out, err), kExitOk) << err.str();
  std::vector<jsonlite::Value> objects;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    auto v = jsonlite::Parse(line);
    EXPECT_TRUE(v) << line;
    if (v) objects.push_back(std::move(*v));
  }
  return objects;
}

TEST(SlideShowCapture, OneObjectPerCallWithFieldsInOrder) {
  const auto trace = Trace({"slideshow", "--screen", "700x520", "--calls", "40", "--trace", "-"});
  ASSERT_EQ(trace.size(), 41u);
  const std::vector<std::string> keys{"call",       "tick",     "presented", "phase", "step",
                                      "kind",       "hideKind", "x",         "y",     "drawSlide",
                                      "shownSlide", "elapsed",  "pacing",    "crc"};
  for (const jsonlite::Value& o : trace) {
    ASSERT_EQ(o.Keys(), keys) << "call " << o["call"].number;
    EXPECT_EQ(o["presented"].type, jsonlite::Value::Type::Bool);
    EXPECT_EQ(o["crc"].string.size(), 8u);
    EXPECT_GE(o["x"].number, 0);
    EXPECT_LE(o["x"].number, 700 - 640);
    EXPECT_LE(o["y"].number, 520 - 480);
    EXPECT_LT(o["kind"].number, 20);
    EXPECT_LT(o["hideKind"].number, 20);
  }
  EXPECT_EQ(trace[0]["phase"].number, 0);
  EXPECT_EQ(trace[0]["step"].number, 0);
  EXPECT_FALSE(trace[0]["presented"].boolean);
  EXPECT_EQ(trace[0]["drawSlide"].number, trace[0]["shownSlide"].number);
}

// One millisecond per call: a timed step goes ahead 10 ms after the last
// step carried out and the clock step on the next call goes ahead at once, so
// steps come in pairs, 11 calls apart: steps 1 and 2 on calls 10 and 11,
// steps 3 and 4 on calls 21 and 22, ..., step 160 on call 880.
TEST(SlideShowCapture, StepsComeInPairsTenMillisecondsAfterTheLast) {
  const auto trace = Trace(
      {"slideshow", "--screen", "640x480", "--calls", "900", "--set", "Delay=0", "--trace", "-"});
  ASSERT_EQ(trace.size(), 901u);
  long long step = 0;
  for (std::size_t call = 1; call <= 880; ++call) {
    const jsonlite::Value& o = trace[call];
    const bool timed = call % 11 == 10;
    const bool clock = call % 11 == 0;
    if (timed || clock) ++step;
    ASSERT_EQ(o["presented"].boolean, timed || clock) << "call " << call;
    ASSERT_EQ(o["step"].number, step % 160) << "call " << call;
    ASSERT_EQ(o["pacing"].number, timed ? 1 : 0) << "call " << call;
  }
  EXPECT_EQ(step, 160);
  EXPECT_EQ(trace[880]["phase"].number, 1);
  // Delay 0: call 890 is a timed step (nothing to draw in the display),
  // call 891 the clock step that starts the hide with the hide kind and
  // BlankSlide.
  EXPECT_EQ(trace[890]["phase"].number, 1);
  EXPECT_EQ(trace[890]["pacing"].number, 1);
  EXPECT_FALSE(trace[890]["presented"].boolean);
  const jsonlite::Value& hide = trace[891];
  EXPECT_EQ(hide["phase"].number, 2);
  EXPECT_EQ(hide["step"].number, 1);
  EXPECT_TRUE(hide["presented"].boolean);
  EXPECT_EQ(hide["kind"].number, trace[0]["hideKind"].number);
  EXPECT_EQ(hide["drawSlide"].number, 15);
  EXPECT_EQ(hide["shownSlide"].number, trace[0]["drawSlide"].number);
}

TEST(SlideShowCapture, DelayComesFromTheStore) {
  // The display lasts Delay seconds: with 10 ms per call and Delay 3 the
  // elapsed time grows by 20 ms per clock step until it would reach 3000.
  const auto trace = Trace({"slideshow", "--screen", "640x480", "--tick-ms", "10", "--calls", "500",
                            "--set", "delay=3", "--trace", "-"});
  long long longest = 0;
  int hideStart = -1;
  for (const auto& o : trace) {
    if (o["phase"].number == 1) longest = std::max(longest, o["elapsed"].number);
    if (hideStart < 0 && o["phase"].number == 2) hideStart = int(o["call"].number);
  }
  EXPECT_EQ(longest, 2980);
  // The show ends on call 160; the hide starts 3000 ms (300 calls) later.
  EXPECT_EQ(hideStart, 460);
}

TEST(SlideShowCapture, DumpsTheSixteenPictures) {
  const fs::path dir =
      fs::temp_directory_path() / ("saver-capture-slides-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::ostringstream out, err;
  const Args args{"slideshow", "--calls", "0", "--dump-assets", dir.string()};
  ASSERT_EQ(Main(args, out, err), kExitOk) << err.str();
  std::ifstream in(dir / "index.json");
  std::stringstream text;
  text << in.rdbuf();
  const auto index = jsonlite::Parse(text.str());
  ASSERT_TRUE(index);
  EXPECT_EQ((*index)["deliverable"].string, "SlideShow");
  const auto& files = (*index)["files"].items;
  ASSERT_EQ(files.size(), 16u);
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string component = "Image" + std::to_string(k + 1);
    EXPECT_EQ(files[k]["component"].string, component);
    EXPECT_EQ(files[k]["width"].number, 640);
    EXPECT_EQ(files[k]["height"].number, 480);
    EXPECT_TRUE(fs::exists(dir / (component + ".png"))) << component;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace capture
