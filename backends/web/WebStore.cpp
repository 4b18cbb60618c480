#include "backends/web/WebStore.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "backends/regfile/DocumentKey.h"
#include "backends/regfile/RegDocument.h"
#include "platform/AsciiCase.h"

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

namespace {

// The key path as compared (empty components dropped, ASCII case folded),
// then the value name: one string per stored value. The NUL keeps "a\b" +
// "c" apart from "a" + "b\c".
std::string ValueIdentity(std::string_view keyPath, std::string_view name) {
  return platform::regfile::CanonicalKey(keyPath, true) + '\0' + platform::FoldCase(name);
}

}  // namespace

ImportReport WebStore::Import(std::string_view text, std::span<const ImportRule> rules) {
  ImportReport report;
  if (text.size() > kImportLimit) {
    report.outcome = ImportReport::Outcome::TooLarge;
    return report;
  }
  std::unordered_map<std::string, const ImportRule*> known;
  for (const ImportRule& rule : rules) known.emplace(ValueIdentity(rule.keyPath, rule.name), &rule);

  // The last value of each rule's name, written in the rules' order.
  std::map<const ImportRule*, std::int32_t> accepted;
  bool any = false;
  auto refuse = [&report](int& count, const RegDocument::Item& item) {
    ++count;
    // Named in the report as pasted, cut short: a name may be the whole text.
    constexpr std::size_t kShown = 160;
    if (report.first.empty()) report.first = (item.keyPath + "\\" + item.name).substr(0, kShown);
  };
  for (const RegDocument::Item& item : RegDocument::Parse(text).Values()) {
    any = true;
    const auto it = known.find(ValueIdentity(item.keyPath, item.name));
    if (it == known.end()) {
      refuse(report.foreign, item);
    } else if (item.value.type != platform::ValueType::Dword) {
      refuse(report.wrongType, item);
    } else if (const auto v = std::int32_t(item.value.dword); !it->second->range.Contains(v)) {
      refuse(report.outOfRange, item);
    } else {
      accepted[it->second] = v;
    }
  }
  if (!any) return report;
  if (report.foreign + report.wrongType + report.outOfRange > 0) {
    report.outcome = ImportReport::Outcome::Refused;
    return report;
  }
  RegDocument doc = values_->Load();
  for (const auto& [rule, value] : accepted) {
    doc.Set(rule->keyPath, rule->name,
            RegValue{.type = platform::ValueType::Dword, .dword = std::uint32_t(value), .text = {}});
  }
  if (!values_->Save(doc)) {
    report.outcome = ImportReport::Outcome::StoreFailed;
    return report;
  }
  report.outcome = ImportReport::Outcome::Stored;
  report.stored = int(accepted.size());
  return report;
}

}  // namespace web
