/*
 * Keeps each key as a map from folded names to typed values. Paths and value names go through
 * FoldCase before they reach a map, so lookups match whatever the case. A key object shares its
 * map with the store, so a value written through one is seen at once by others opened on the same
 * path.
 */
#include "platform/MemoryRegistry.h"

#include <cstdint>
#include <optional>

#include "platform/AsciiCase.h"

namespace platform {

namespace {

// Shares ownership of the values but only refers to the store's write counter, so writing through
// a key needs the store to be alive still.
class MemoryKey final : public RegistryKey {
 public:
  MemoryKey(std::shared_ptr<MemoryRegistry::Values> values, int& writes)
      : values_(std::move(values)), writes_(writes) {}

  std::optional<std::int32_t> ReadInteger(std::string_view name) override {
    const auto it = values_->find(FoldCase(name));
    if (it == values_->end()) return std::nullopt;
    // get_if gives null for a value of the other type, so text such as "7" reads as missing.
    if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return std::nullopt;
  }

  std::optional<std::string> ReadString(std::string_view name) override {
    const auto it = values_->find(FoldCase(name));
    if (it == values_->end()) return std::nullopt;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
  }

  bool WriteInteger(std::string_view name, std::int32_t value) override {
    ++writes_;
    (*values_)[FoldCase(name)] = value;
    return true;
  }

  bool WriteString(std::string_view name, std::string_view value) override {
    ++writes_;
    (*values_)[FoldCase(name)] = std::string(value);
    return true;
  }

 private:
  std::shared_ptr<MemoryRegistry::Values> values_;
  int& writes_;
};

}  // namespace

std::unique_ptr<RegistryKey> MemoryRegistry::OpenKey(std::string_view path, bool create) {
  if (failOpen) {
    lastError_ = "the store cannot be opened";
    return nullptr;
  }
  const std::string key = FoldCase(path);
  auto it = keys_.find(key);
  if (it == keys_.end()) {
    if (!create) {
      lastError_ = "no such key: " + std::string(path);
      return nullptr;
    }
    it = keys_.emplace(key, std::make_shared<Values>()).first;
  }
  lastError_.clear();
  return std::make_unique<MemoryKey>(it->second, writes);
}

bool MemoryRegistry::CreateKey(std::string_view path) {
  if (failOpen) {
    lastError_ = "the store cannot be opened";
    return false;
  }
  keys_.try_emplace(FoldCase(path), std::make_shared<Values>());
  lastError_.clear();
  return true;
}

MemoryRegistry::Values& MemoryRegistry::Key(std::string_view path) {
  // The subscript adds an empty pointer for a new path, filled in below. failOpen and the write
  // count play no part here, so a test can prepare values without disturbing either.
  auto& slot = keys_[FoldCase(path)];
  if (!slot) slot = std::make_shared<Values>();
  return *slot;
}

bool MemoryRegistry::HasKey(std::string_view path) const { return keys_.contains(FoldCase(path)); }

}  // namespace platform
