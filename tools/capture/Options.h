// The command line of saver-capture, parsed into plain values.
//
//   saver-capture NAME [--screen WxH] [--seed N] [--start-tick N] [--tick-ms N]
//                      [--calls N] [--set NAME=VALUE]... [--preview WxH]
//                      [--trace FILE|-] [--png DIR [--png-every K]] [--dump-assets DIR]
//
// Parsing checks only the form of each value; whether a setting name belongs
// to the chosen deliverable is checked once the deliverable is known.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/Bitmap.h"

namespace capture {

// Largest width or height accepted for the simulated screen and the preview.
inline constexpr int kMaxSide = 16384;

// One --set NAME=VALUE: the value as the store would hold it, a 32-bit
// DWORD (decimal, possibly negative, or 0x-hex up to 0xFFFFFFFF).
struct SettingValue {
  std::string name;
  std::int32_t value = 0;
};

struct Options {
  std::string name;  // the deliverable, any case
  gfx::Size screen{1024, 768};
  std::uint32_t seed = 1;              // generator state right after seeding
  std::uint32_t startTick = 0;         // the tick count BuildScene reads
  std::uint32_t tickMs = 1;            // clock advance between two frame-loop calls
  std::uint32_t calls = 1000;          // frame-loop calls after BuildScene
  std::vector<SettingValue> settings;  // in command-line order; a later one wins
  std::optional<gfx::Size> preview;    // present as in preview mode into this size
  std::string trace;                   // JSON Lines file, "-" for standard output, "" for none
  std::string pngDir;                  // "" for none
  std::uint32_t pngEvery = 0;  // 0: every presented frame; K: back buffer after every K-th call
  std::string dumpDir;         // "" for none
  bool help = false;
};

struct ParseResult {
  std::optional<Options> options;  // set on success
  std::string error;               // one line, set on failure
};

// Parses the arguments after the program name.
ParseResult ParseArgs(std::span<const std::string> args);

// The usage text printed by --help.
std::string_view UsageText();

// Number forms shared with the tests: decimal or 0x-hex, no sign, at most max.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max);
// A DWORD setting value: decimal from -2147483648 to 4294967295 or 0x-hex up
// to 0xFFFFFFFF, kept as the 32-bit pattern.
std::optional<std::int32_t> ParseDword(std::string_view text);
// "WxH" with both sides from 1 to kMaxSide.
std::optional<gfx::Size> ParseSize(std::string_view text);

}  // namespace capture
