/*
 * Reads the stored delay unclamped; an empty result becomes kDefaultDelay.
 */
#include "slideshow/Settings.h"

namespace slideshow {

std::int32_t ReadDelay(platform::RegistryKey& key) {
  return key.ReadInteger(kDelayValue).value_or(kDefaultDelay);
}

}  // namespace slideshow
