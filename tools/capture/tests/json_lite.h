// A small JSON reader for the capture tool's tests: integers only, members
// kept in document order so that tests can check the order of fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jsonlite {

struct Value {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  long long number = 0;
  std::string string;
  std::vector<Value> items;                            // Array
  std::vector<std::pair<std::string, Value>> members;  // Object, in document order

  // The member called key; a Null value when there is none.
  const Value& operator[](std::string_view key) const;
  std::vector<std::string> Keys() const;
};

// The one value the whole text holds (surrounding white space allowed);
// nullopt when the text is not such JSON.
std::optional<Value> Parse(std::string_view text);

}  // namespace jsonlite
