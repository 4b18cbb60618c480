// Turning the command line into a run mode.
//
// Only the second character of argument 1 counts, lower-cased: "s" shows the
// saver, "c" (or no argument at all) opens the settings dialog, "p" previews
// inside the window whose handle is argument 2, "a" changes the password;
// anything else shows the saver.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace shell {

enum class SaverMode { Show, Configure, Preview, ChangePassword };

// args are the arguments after the program name.
SaverMode SelectMode(std::span<const std::string> args);

// The failure of an unguarded text-to-integer conversion; its message is what
// the error report shows.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A window handle from the command line: decimal (an optional sign; negative
// values wrap to 32 bits as the integer conversion does), or hexadecimal after
// "0x"/"0X" or "$", as X11 tools print ids. nullopt when the text is no
// integer of 32 bits.
std::optional<std::uint32_t> ParseHandle(std::string_view text);

// As ParseHandle, but a failure throws ConversionError with the text
// "'<text>' is not a valid integer value".
std::uint32_t HandleOrThrow(std::string_view text);

}  // namespace shell
