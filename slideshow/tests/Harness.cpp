#include "slideshow/tests/Harness.h"

#include <cctype>

namespace slideshow::testing {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

class MemoryKey final : public platform::RegistryKey {
 public:
  MemoryKey(std::shared_ptr<MemoryStore::Values> values, int& writes)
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
  std::shared_ptr<MemoryStore::Values> values_;
  int& writes_;
};

SlideArt MakeTestArt() {
  SlideArt art;
  for (int k = 0; k < kSlideCount; ++k) {
    gfx::Bitmap& slide = art.pictures[std::size_t(k)];
    slide = gfx::Bitmap(kSlideWidth, kSlideHeight);
    for (int y = 0; y < kSlideHeight; ++y) {
      std::uint32_t* row = slide.Row(y);
      for (int x = 0; x < kSlideWidth; ++x) row[x] = gfx::ToNative(SlidePixel(k, x, y));
    }
  }
  art.pictures[kBlankSlide] = gfx::Bitmap(kSlideWidth, kSlideHeight);
  return art;
}

}  // namespace

std::unique_ptr<platform::RegistryKey> MemoryStore::OpenKey(std::string_view path, bool create) {
  if (failOpen) return nullptr;
  const std::string key = Lower(path);
  auto it = keys_.find(key);
  if (it == keys_.end()) {
    if (!create) return nullptr;
    it = keys_.emplace(key, std::make_shared<Values>()).first;
  }
  return std::make_unique<MemoryKey>(it->second, writes);
}

bool MemoryStore::HasKey(std::string_view path) const { return keys_.contains(Lower(path)); }

const SlideArt& TestArt() {
  static const SlideArt art = MakeTestArt();
  return art;
}

Harness::Harness(gfx::Size screen, std::uint32_t seed)
    : services(screen),
      random(seed),
      content(TestArt(), shell::ContentEnv{services, random, running, preview}) {}

void Harness::Build(std::int32_t delay) {
  content.SetSettings({.Delay = delay});
  content.BuildScene();
}

void Harness::Call(std::uint32_t ms) {
  services.now += ms;
  content.StepSlideShow();
}

bool Harness::RunUntilPhase(std::int16_t phase, std::uint32_t ms, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (scene().Phase == phase) return true;
    Call(ms);
  }
  return scene().Phase == phase;
}

}  // namespace slideshow::testing
