// libFuzzer target for the store's parser. Each input is parsed as a store
// file as it stands and, behind a UTF-16LE byte order mark, as the text it
// decodes to. The document must give back unchanged text byte for byte, read
// the same after being written and read again, and take edits that read back
// without changing any other value. A broken rule aborts with its name.
//
//   scripts/fuzz-store.sh [seconds]
//
// The input's last line (when it is short and has no NUL or CR) is also used
// as a key path, value name and text for one of the edits, so the fuzzer
// chooses what gets quoted and where it goes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/regfile/RegDocument.h"

namespace {

using platform::ValueType;
using platform::regfile::RegDocument;
using platform::regfile::RegValue;

constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::size_t kMaxDerivedName = 64;

[[noreturn]] void Broken(const char* rule) {
  std::fprintf(stderr, "store fuzz: broken rule: %s\n", rule);
  std::abort();
}

void Check(bool ok, const char* rule) {
  if (!ok) Broken(rule);
}

// Key path, lower case, empty components dropped: how the store compares keys.
std::string KeyId(std::string_view path) {
  std::string out;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) {
      if (!out.empty()) out += '\\';
      out += path.substr(start, end - start);
    }
    start = end + 1;
  }
  for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

std::string NameId(std::string_view name) { return KeyId(std::string("x\\") + std::string(name)); }

bool SameValue(const std::optional<RegValue>& a, const std::optional<RegValue>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  if (a->type != b->type) return false;
  if (a->type == ValueType::Dword) return a->dword == b->dword;
  if (a->type == ValueType::String) return a->text == b->text;
  return true;
}

struct Probe {
  std::vector<std::string> keys;
  std::vector<std::string> names;
};

// Everything the probe can see of a document.
struct Snapshot {
  std::vector<bool> hasKey;
  std::vector<std::optional<RegValue>> values;  // keys x names
};

Snapshot Take(const RegDocument& doc, const Probe& probe) {
  Snapshot s;
  for (const std::string& key : probe.keys) {
    s.hasKey.push_back(doc.HasKey(key));
    for (const std::string& name : probe.names) s.values.push_back(doc.Find(key, name));
  }
  return s;
}

void CheckSame(const Snapshot& a, const Snapshot& b, const char* rule) {
  Check(a.hasKey == b.hasKey, rule);
  for (std::size_t i = 0; i < a.values.size(); ++i)
    Check(SameValue(a.values[i], b.values[i]), rule);
}

// Applies one Set and checks it, in the document and after a round trip
// through text, against what the document read before (`seen`, which is
// then updated to what it reads after).
void CheckSet(RegDocument& doc, const Probe& probe, Snapshot& seen, std::string_view key,
              std::string_view name, const RegValue& value) {
  doc.Set(key, name, value);
  const RegDocument again = RegDocument::Parse(doc.Serialize());
  Check(again.Serialize() == doc.Serialize(), "an edited document serializes as it parses");
  Check(SameValue(doc.Find(key, name), value), "a value that was set reads back");
  Check(SameValue(again.Find(key, name), value), "a value that was set reads back from the file");
  Check(again.HasKey(key), "the key of a value that was set exists");
  Snapshot after = Take(again, probe);
  CheckSame(Take(doc, probe), after, "an edited document reads the same after a round trip");
  const std::string keyId = KeyId(key), nameId = NameId(name);
  std::size_t v = 0;
  for (std::size_t k = 0; k < probe.keys.size(); ++k) {
    if (seen.hasKey[k]) Check(after.hasKey[k], "setting a value removes no key");
    for (std::size_t n = 0; n < probe.names.size(); ++n, ++v) {
      if (KeyId(probe.keys[k]) == keyId && NameId(probe.names[n]) == nameId) continue;
      Check(SameValue(seen.values[v], after.values[v]), "setting a value changes no other value");
    }
  }
  seen = std::move(after);
}

void Exercise(std::string_view bytes, std::string_view derived) {
  RegDocument doc = RegDocument::Parse(bytes);
  const std::string text = doc.Serialize();
  const bool utf16 = bytes.substr(0, kUtf16LeBom.size()) == kUtf16LeBom;
  if (!utf16) Check(text == bytes, "unchanged text serializes byte for byte");

  // The last key is the one AddKey adds below.
  Probe probe;
  probe.keys = {R"(Software\Varnholt\Quillmere ScreenSaver\Torvane)", "K", ""};
  probe.names = {"Delay", "Speed", "", "V"};
  if (!derived.empty()) {
    probe.keys.emplace_back(derived);
    probe.names.emplace_back(derived);
  }
  probe.keys.emplace_back("k\\sub");
  const RegDocument again = RegDocument::Parse(text);
  Check(again.Serialize() == text, "written text serializes byte for byte");
  Snapshot seen = Take(doc, probe);
  CheckSame(seen, Take(again, probe), "a document reads the same after a round trip");

  CheckSet(
      doc, probe, seen, probe.keys[0], "Delay",
      RegValue{
          .type = ValueType::Dword, .dword = static_cast<std::uint32_t>(bytes.size()), .text = {}});
  CheckSet(doc, probe, seen, "K", "V",
           RegValue{.type = ValueType::String, .dword = 0, .text = R"(a "b" c:\d\)"});
  if (!derived.empty()) {
    CheckSet(doc, probe, seen, derived, derived,
             RegValue{.type = ValueType::String, .dword = 0, .text = std::string(derived)});
  }
  const bool added = doc.AddKey("k\\sub");
  Check(added != seen.hasKey.back(), "a key is added exactly when it is missing");
  const Snapshot afterAdd = Take(RegDocument::Parse(doc.Serialize()), probe);
  Check(afterAdd.hasKey.back(), "an added key exists");
  for (std::size_t i = 0; i < seen.values.size(); ++i) {
    Check(SameValue(seen.values[i], afterAdd.values[i]), "adding a key changes no value");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t lastBreak = bytes.rfind('\n');
  std::string_view derived = bytes.substr(lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
  if (derived.size() > kMaxDerivedName ||
      derived.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos) {
    derived = {};
  }
  Exercise(bytes, derived);
  // The same bytes as UTF-16LE text, the encoding the registry editor exports.
  std::string utf16(kUtf16LeBom);
  utf16 += bytes;
  Exercise(utf16, {});
  return 0;
}
