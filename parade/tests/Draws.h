// The reference generator and seed search, for the parade's tests.
#pragma once

#include "shell/tests/ReferenceLcg.h"

namespace parade::testing {
using shell::testing::Lcg;
using shell::testing::SeedWhere;
}  // namespace parade::testing
