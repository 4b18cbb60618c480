#include "parade/tests/Fakes.h"

#include <cctype>

#include "parade/profiles/Profiles.h"
#include "parade/tests/TestArt.h"

namespace parade::testing {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

class FakeKey final : public platform::RegistryKey {
 public:
  FakeKey(std::shared_ptr<FakeRegistry::Values> values, int& writes)
      : values_(std::move(values)), writes_(writes) {}

  std::optional<std::int32_t> ReadInteger(std::string_view name) override {
    const auto it = values_->find(Lower(name));
    if (it == values_->end() || !std::holds_alternative<std::int32_t>(it->second)) return std::nullopt;
    return std::get<std::int32_t>(it->second);
  }
  std::optional<std::string> ReadString(std::string_view name) override {
    const auto it = values_->find(Lower(name));
    if (it == values_->end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
  }
  bool WriteInteger(std::string_view name, std::int32_t value) override {
    ++writes_;
    (*values_)[Lower(name)] = value;
    return true;
  }
  bool WriteString(std::string_view name, std::string_view value) override {
    ++writes_;
    (*values_)[Lower(name)] = std::string(value);
    return true;
  }

 private:
  std::shared_ptr<FakeRegistry::Values> values_;
  int& writes_;
};

}  // namespace

std::unique_ptr<platform::RegistryKey> FakeRegistry::OpenKey(std::string_view path, bool create) {
  if (failOpen) return nullptr;
  const std::string key = Lower(path);
  auto it = keys_.find(key);
  if (it == keys_.end()) {
    if (!create) return nullptr;
    it = keys_.emplace(key, std::make_shared<Values>()).first;
  }
  return std::make_unique<FakeKey>(it->second, writes);
}

bool FakeRegistry::CreateKey(std::string_view path) {
  if (failOpen) return false;
  Key(path);
  return true;
}

FakeRegistry::Values& FakeRegistry::Key(std::string_view path) {
  auto& slot = keys_[Lower(path)];
  if (!slot) slot = std::make_shared<Values>();
  return *slot;
}

bool FakeRegistry::HasKey(std::string_view path) const { return keys_.contains(Lower(path)); }

Harness::Harness(gfx::Size screen, std::uint32_t seed, const CharacterProfile& profile,
                 ParadeArt artToUse)
    : services(screen),
      random(seed),
      art(std::move(artToUse)),
      content(profile, art, shell::ContentEnv{services, random, running, preview}) {}

Harness::Harness(gfx::Size screen, std::uint32_t seed)
    : Harness(screen, seed, profiles::Torvane(), MakeTestArt(profiles::Torvane())) {}

void Harness::Build(const SaverSettings& s) {
  content.SetSettings(s);
  content.BuildScene();
}

void Harness::Frame(std::uint32_t ms) {
  services.now += ms;
  content.RenderFrame();
}

}  // namespace parade::testing
