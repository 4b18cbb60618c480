// The reference generator and worked-back seeds, for the slide show's tests.
#pragma once

#include "shell/tests/ReferenceLcg.h"

namespace slideshow::testing {
using shell::testing::Lcg;
using shell::testing::SeedForValue;
}  // namespace slideshow::testing
