/*
 * Gives typed access to the values under one key path, handing each read and write to a shared
 * ValueStore. The key caches nothing, so a later read returns whatever the store then holds.
 */
#include "backends/regfile/DocumentKey.h"

#include <cstdint>
#include <utility>

namespace platform::regfile {

namespace {

class DocumentKey final : public RegistryKey {
 public:
  DocumentKey(std::shared_ptr<ValueStore> store, std::string path)
      : store_(std::move(store)), path_(std::move(path)) {}

  std::optional<std::int32_t> ReadInteger(std::string_view name) override {
    std::optional<RegValue> v = store_->Read(path_, name);
    if (!v || v->type != ValueType::Dword) return std::nullopt;
    // Undoes the cast in WriteInteger, so negative numbers survive the unsigned dword: -30 is
    // stored as ffffffe2 and comes back as -30.
    return static_cast<std::int32_t>(v->dword);
  }

  std::optional<std::string> ReadString(std::string_view name) override {
    std::optional<RegValue> v = store_->Read(path_, name);
    if (!v || v->type != ValueType::String) return std::nullopt;
    return std::move(v->text);
  }

  bool WriteInteger(std::string_view name, std::int32_t value) override {
    return store_->Write(
        path_, name,
        RegValue{.type = ValueType::Dword, .dword = static_cast<std::uint32_t>(value), .text = {}});
  }

  bool WriteString(std::string_view name, std::string_view value) override {
    return store_->Write(
        path_, name, RegValue{.type = ValueType::String, .dword = 0, .text = std::string(value)});
  }

 private:
  std::shared_ptr<ValueStore> store_;
  std::string path_;
};

}  // namespace

std::unique_ptr<RegistryKey> MakeDocumentKey(std::shared_ptr<ValueStore> store, std::string path) {
  return std::make_unique<DocumentKey>(std::move(store), std::move(path));
}

bool FitsOnALine(std::string_view s) {
  // The explicit length 3 keeps the NUL in the search set; without it the literal would end after
  // the line feed.
  return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string FullKeyName(std::string_view path) {
  std::string out(kRootName);
  // A path that already starts with a backslash gets no second one.
  if (!path.empty() && path.front() != '\\') out += '\\';
  out += path;
  return out;
}

}  // namespace platform::regfile
