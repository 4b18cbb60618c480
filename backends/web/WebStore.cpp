#include "backends/web/WebStore.h"

#include <optional>
#include <utility>

#include "backends/regfile/DocumentKey.h"
#include "backends/regfile/RegDocument.h"

namespace web {

using platform::regfile::RegDocument;
using platform::regfile::RegValue;

// The document in the page's storage: read again on every access, parsed
// again only when its text changed; each change one write of the whole text.
class WebStore::Values final : public platform::regfile::ValueStore {
 public:
  explicit Values(Page& page) : page_(page) {}

  const std::string& Error() const { return error_; }
  bool Fail(std::string text) {
    error_ = std::move(text);
    return false;
  }

  const RegDocument& Load() {
    std::string text = page_.StoreRead().value_or(std::string());
    if (!parsed_ || text != text_) {
      doc_ = RegDocument::Parse(text);
      text_ = std::move(text);
      parsed_ = true;
    }
    return doc_;
  }

  std::optional<RegValue> Read(std::string_view key, std::string_view name) override {
    return Load().Find(key, name);
  }

  bool Write(std::string_view key, std::string_view name, const RegValue& value) override {
    if (!platform::regfile::FitsOnALine(name))
      return Fail("Value name contains a line break or NUL");
    if (!platform::regfile::FitsOnALine(value.text))
      return Fail("Value text contains a line break or NUL");
    RegDocument doc = Load();
    doc.Set(key, name, value);
    return Save(doc);
  }

  // Writes the document unless it is the text stored already.
  bool Save(const RegDocument& doc) {
    std::string text = doc.Serialize();
    if (parsed_ && text == text_) return true;
    if (!page_.StoreWrite(text)) return Fail("The browser did not keep the settings");
    parsed_ = false;  // read back on the next access
    return true;
  }

 private:
  Page& page_;
  std::string error_;
  std::string text_;
  bool parsed_ = false;
  RegDocument doc_;
};

WebStore::WebStore(Page& page) : values_(std::make_shared<Values>(page)) {}
WebStore::~WebStore() = default;

std::unique_ptr<platform::RegistryKey> WebStore::OpenKey(std::string_view path, bool create) {
  if (!platform::regfile::FitsOnALine(path)) {
    values_->Fail("Key path contains a line break or NUL");
    return nullptr;
  }
  if (!values_->Load().HasKey(path)) {
    if (!create) {
      values_->Fail("Key " + platform::regfile::FullKeyName(path) + " does not exist");
      return nullptr;
    }
    RegDocument doc = values_->Load();
    doc.AddKey(path);
    if (!values_->Save(doc)) return nullptr;
  }
  return platform::regfile::MakeDocumentKey(values_, std::string(path));
}

bool WebStore::CreateKey(std::string_view path) { return OpenKey(path, true) != nullptr; }

std::string WebStore::LastError() const { return values_->Error(); }

std::string WebStore::Export() {
  std::string text = values_->Load().Serialize();
  if (text.empty()) text = std::string(platform::regfile::kHeaderLine) + "\r\n";
  return text;
}

int WebStore::Import(std::string_view text) {
  RegDocument doc = values_->Load();
  int stored = 0;
  for (const RegDocument::Item& item : RegDocument::Parse(text).Values()) {
    if (!platform::regfile::FitsOnALine(item.keyPath) ||
        !platform::regfile::FitsOnALine(item.name) ||
        !platform::regfile::FitsOnALine(item.value.text))
      continue;
    doc.Set(item.keyPath, item.name, item.value);
    ++stored;
  }
  if (stored > 0 && !values_->Save(doc)) return -1;
  return stored;
}

}  // namespace web
