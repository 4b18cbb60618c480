// A saver's content run as the capture tool runs it: no window, a simulated
// clock, a given seed, the settings in a store of its own (or the page's),
// and the CRC-32 of the back buffer at the end, the figure the capture tool's
// trace prints. A page runs it to show that the browser draws exactly what
// the desktop does.
//
//   web::RunPlan plan{.seed = 7, .tickMs = 1, .calls = 300, .screen = {800, 600}};
//   plan.settings = {{"Member", 20}};
//   std::optional<std::uint32_t> crc = web::RunSimulated(saver, plan, nullptr);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/web/WebSaver.h"
#include "platform/Registry.h"

namespace web {

struct RunPlan {
  std::uint32_t seed = 1;       // the generator's state right after seeding
  std::uint32_t startTick = 0;  // the tick LoadSettings and BuildScene read
  std::uint32_t tickMs = 1;     // the clock's advance between two frame-loop calls
  std::uint32_t calls = 1000;   // frame-loop calls after BuildScene
  gfx::Size screen{1024, 768};
  std::vector<std::pair<std::string, std::int32_t>> settings;  // stored before the run
};

// "Member=20,Speed=3": names and 32-bit values (decimal, possibly negative,
// or 0x hex); nullopt for anything else.
std::optional<std::vector<std::pair<std::string, std::int32_t>>> ParseSettings(
    std::string_view text);

// The CRC-32 of the back buffer after the run; nullopt when the saver's
// pictures are not decoded or the screen is smaller than its content needs.
// `store`: the store the content reads, plan.settings standing in for its
// values (nothing is written to it); null for a fresh one that plan.settings
// are written into first.
std::optional<std::uint32_t> RunSimulated(const WebSaver& saver, const RunPlan& plan,
                                          platform::Registry* store);

}  // namespace web
