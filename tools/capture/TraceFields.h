// Writing the fields of one trace line: `"name":value,` in the order called.
// The line's caller opens the object and replaces the last comma.
#pragma once

#include <string>
#include <string_view>

namespace capture {

inline void AppendField(std::string& line, std::string_view name, long long value) {
  line += '"';
  line += name;
  line += "\":";
  line += std::to_string(value);
  line += ',';
}

inline void AppendFlag(std::string& line, std::string_view name, bool value) {
  line += '"';
  line += name;
  line += "\":";
  line += value ? "true" : "false";
  line += ',';
}

}  // namespace capture
