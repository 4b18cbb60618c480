/*
 * Parses a JSON text in one pass by recursive descent: Parse hands the text to a Reader, whose
 * position moves forward while ReadValue calls itself for members and items. Failure is an empty
 * optional passed up through each level, so one bad spot rejects the whole text and no partial
 * value gets out. The finished Value owns copies of its strings and can outlive the text.
 */
#include "json_lite.h"

namespace jsonlite {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Text left over after the value is an error, which is also how "1.5" fails: the number ends at
  // 1 and ".5" remains.
  std::optional<Value> Document() {
    auto v = ReadValue(0);
    SkipSpace();
    if (!v || pos_ != text_.size()) return std::nullopt;
    return v;
  }

 private:
  // Bounds the recursion, so deeply nested text yields nullopt instead of exhausting the stack.
  static constexpr int kMaxDepth = 32;

  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\t')) {
      ++pos_;
    }
  }

  // Skips white space even when c is not found; the character that did not match stays unread.
  bool Eat(char c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // Near the end of the text substr returns fewer characters, which then simply do not match.
  bool Word(std::string_view w) {
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }

  std::optional<std::string> ReadString() {
    if (!Eat('"')) return std::nullopt;
    std::string out;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return out;
      if (c == '\\') {
        if (pos_ >= text_.size()) return std::nullopt;
        const char e = text_[pos_++];
        if (e == 'n')
          out += '\n';
        else if (e == '"' || e == '\\' || e == '/')
          out += e;
        else
          return std::nullopt;
      } else {
        out += c;
      }
    }
    return std::nullopt;
  }

  std::optional<Value> ReadValue(int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    SkipSpace();
    if (pos_ >= text_.size()) return std::nullopt;
    Value v;
    const char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      v.type = Value::Type::Object;
      if (Eat('}')) return v;
      // After a comma another member must follow, so {"a":1,} fails when the next key is read.
      do {
        auto key = ReadString();
        if (!key || !Eat(':')) return std::nullopt;
        auto member = ReadValue(depth + 1);
        if (!member) return std::nullopt;
        v.members.emplace_back(std::move(*key), std::move(*member));
      } while (Eat(','));
      if (!Eat('}')) return std::nullopt;
    } else if (c == '[') {
      ++pos_;
      v.type = Value::Type::Array;
      if (Eat(']')) return v;
      do {
        auto item = ReadValue(depth + 1);
        if (!item) return std::nullopt;
        v.items.push_back(std::move(*item));
      } while (Eat(','));
      if (!Eat(']')) return std::nullopt;
    } else if (c == '"') {
      auto s = ReadString();
      if (!s) return std::nullopt;
      v.type = Value::Type::String;
      v.string = std::move(*s);
    } else if (Word("true")) {
      v.type = Value::Type::Bool;
      v.boolean = true;
    } else if (Word("false")) {
      v.type = Value::Type::Bool;
    } else if (Word("null")) {
      v.type = Value::Type::Null;
    } else {
      const bool negative = c == '-';
      if (negative) ++pos_;
      const std::size_t start = pos_;
      long long n = 0;
      while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
        n = n * 10 + (text_[pos_++] - '0');
      }
      // No digit read: a lone minus or an unknown character ends up here.
      if (pos_ == start) return std::nullopt;
      v.type = Value::Type::Number;
      v.number = negative ? -n : n;
    }
    return v;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

const Value& Value::operator[](std::string_view key) const {
  // Static, so the reference returned for a missing key stays valid and a chain such as
  // v["a"]["b"] ends in Null. With duplicate keys the first one wins.
  static const Value kNull;
  for (const auto& [name, value] : members) {
    if (name == key) return value;
  }
  return kNull;
}

std::vector<std::string> Value::Keys() const {
  std::vector<std::string> keys;
  for (const auto& member : members) keys.push_back(member.first);
  return keys;
}

std::optional<Value> Parse(std::string_view text) { return Reader(text).Document(); }

}  // namespace jsonlite
