#include "parade/ConfigLogic.h"

#include <algorithm>
#include <array>
#include <memory>

namespace parade {

namespace {

// Per-value defaults of the dialog, the same as the saver's own.
constexpr SaverSettings kDialogDefaults{.Color = 0, .Delay = 60, .Member = 5, .Speed = 2, .SolidMode = 1};

// Each is twelve columns wide: full-width characters count two, and ASCII
// spaces pad on the left.
constexpr std::array<std::string_view, kSpeedBar.max - kSpeedBar.min + 1> kSpeedNames{
    "    かめさん",
    "少しゆっくり",
    "      ふつう",
    "  少し急ぎ足",
    "  うさぎさん",
};

constexpr std::string_view kWalkerSuffix = "人";
constexpr std::string_view kSecondsSuffix = "秒";

char Digit(int d) { return static_cast<char>('0' + d); }

// The detail the store gives for its last failure, on a line of its own.
std::string Detail(const platform::Registry& store) {
  const std::string detail = store.LastError();
  return detail.empty() ? std::string() : "\n" + detail;
}

}  // namespace

std::optional<SaverSettings> LoadDialogSettings(platform::Registry& store, std::string_view keyPath) {
  std::unique_ptr<platform::RegistryKey> key = store.OpenKey(keyPath, /*create=*/true);
  if (!key) return std::nullopt;
  SaverSettings s;
  s.Color = key->ReadInteger("Color").value_or(kDialogDefaults.Color);
  s.Delay = key->ReadInteger("Delay").value_or(kDialogDefaults.Delay);
  s.Member = key->ReadInteger("Member").value_or(kDialogDefaults.Member);
  s.Speed = key->ReadInteger("Speed").value_or(kDialogDefaults.Speed);
  s.SolidMode = key->ReadInteger("SolidMode").value_or(kDialogDefaults.SolidMode);
  return s;
}

std::string WalkerCountText(int p) {
  p = std::clamp(p, kMemberBar.min, kMemberBar.max);
  std::string text;
  text += p < 10 ? ' ' : Digit(p / 10);
  text += Digit(p % 10);
  text += kWalkerSuffix;
  return text;
}

std::string_view SpeedName(int p) {
  p = std::clamp(p, kSpeedBar.min, kSpeedBar.max);
  return kSpeedNames[static_cast<std::size_t>(p - kSpeedBar.min)];
}

std::string SecondsText(int p) {
  p = std::clamp(p, kDelayBar.min, kDelayBar.max);
  const int rest = p % 100;
  std::string text;
  text += p < 100 ? ' ' : Digit(p / 100);
  if (rest < 10) {
    text += p < 100 ? ' ' : '0';
  } else {
    text += Digit(rest / 10);
  }
  text += Digit(p % 10);
  text += kSecondsSuffix;
  return text;
}

DialogWrite WriteDialogSettings(platform::Registry& store, std::string_view keyPath,
                                const SaverSettings& values) {
  if (!store.CreateKey(keyPath)) {
    return {.outcome = DialogWriteOutcome::KeyNotCreated,
            .failedValue = {},
            .error = "Failed to create key " + std::string(keyPath) + Detail(store)};
  }
  std::unique_ptr<platform::RegistryKey> key = store.OpenKey(keyPath, /*create=*/false);
  if (!key) return {.outcome = DialogWriteOutcome::KeyNotOpened, .failedValue = {}, .error = {}};

  struct Named {
    std::string_view name;
    std::int32_t value;
  };
  const std::array<Named, 5> writes{{
      {"Color", values.Color},
      {"Delay", values.Delay},
      {"Member", values.Member},
      {"Speed", values.Speed},
      {"SolidMode", values.SolidMode},
  }};
  for (const Named& w : writes) {
    if (!key->WriteInteger(w.name, w.value)) {
      return {.outcome = DialogWriteOutcome::WriteFailed,
              .failedValue = w.name,
              .error = "Failed to set data for '" + std::string(w.name) + "'" + Detail(store)};
    }
  }
  return {};
}

}  // namespace parade
