/*
 * Keeps registry keys as maps of values inside a map of paths. Paths and value names are
 * lower-cased before each lookup or write, so spellings that differ only in case reach the same
 * entry. A MemoryKey shares ownership of its key's values, so writes through one handle show up in
 * the others and a handle stays usable after the registry is destroyed.
 */
#include "tools/capture/MemoryRegistry.h"

#include <cstdint>
#include <optional>

namespace capture {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return out;
}

class MemoryKey final : public platform::RegistryKey {
 public:
  explicit MemoryKey(std::shared_ptr<MemoryRegistry::Values> values) : values_(std::move(values)) {}

  std::optional<std::int32_t> ReadInteger(std::string_view name) override {
    const auto it = values_->find(Lower(name));
    if (it == values_->end()) return std::nullopt;
    // There is no conversion between types: a value stored as the string "90" reads as absent
    // here, just like a missing name.
    if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return std::nullopt;
  }

  std::optional<std::string> ReadString(std::string_view name) override {
    const auto it = values_->find(Lower(name));
    if (it == values_->end()) return std::nullopt;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
  }

  bool WriteInteger(std::string_view name, std::int32_t value) override {
    (*values_)[Lower(name)] = value;
    return true;
  }

  bool WriteString(std::string_view name, std::string_view value) override {
    (*values_)[Lower(name)] = std::string(value);
    return true;
  }

 private:
  std::shared_ptr<MemoryRegistry::Values> values_;
};

}  // namespace

std::unique_ptr<platform::RegistryKey> MemoryRegistry::OpenKey(std::string_view path,
                                                               bool create) {
  const std::string key = Lower(path);
  auto it = keys_.find(key);
  if (it == keys_.end()) {
    if (!create) {
      last_error_ = "no such key: " + std::string(path);
      return nullptr;
    }
    it = keys_.emplace(key, std::make_shared<Values>()).first;
  }
  // A successful call clears the message, so LastError describes only the most recent call.
  last_error_.clear();
  return std::make_unique<MemoryKey>(it->second);
}

bool MemoryRegistry::CreateKey(std::string_view path) {
  // An existing key keeps its values, because try_emplace then drops the new empty map; the call
  // still succeeds.
  keys_.try_emplace(Lower(path), std::make_shared<Values>());
  last_error_.clear();
  return true;
}

}  // namespace capture
