// The deliverables the capture tool can run: one row per program, naming it
// by its registry name and saying how to make its content. The character
// savers' rows come from the character list (one per profile, with the
// pictures of its folder); the slide show has a row of its own.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "parade/Profile.h"
#include "shell/Content.h"
#include "tools/capture/Session.h"

namespace capture {

enum class Kind { Character, SlideShow };

struct Deliverable;

// Makes the content of a deliverable over the given environment; nullptr and
// a one-line error when its built-in pictures do not decode.
using SessionFactory = std::unique_ptr<Session> (*)(const Deliverable& deliverable,
                                                    shell::ContentEnv env, std::string& error);

struct Deliverable {
  std::string_view name;  // registry name, e.g. "Torvane"; matched without regard to case
  Kind kind;
  SessionFactory make;                                // nullptr: the deliverable is not built yet
  const parade::CharacterProfile* profile = nullptr;  // a character saver's profile
};

std::span<const Deliverable> Deliverables();

// The row whose name matches without regard to ASCII case; nullptr if none.
const Deliverable* FindDeliverable(std::string_view name);

// The names of the stored settings a kind of content reads, as the store
// spells them.
std::span<const std::string_view> SettingNames(Kind kind);

// The store's spelling of a setting name given in any case; nullopt when the
// kind reads no such setting.
std::optional<std::string_view> CanonicalSettingName(Kind kind, std::string_view name);

// The smallest screen a kind of content is built for (a character saver
// places 64 × 64 walker cells wholly on the screen).
gfx::Size MinimumScreen(Kind kind);

}  // namespace capture
