// One deliverable's content as the capture tool drives it: the hooks the
// saver window would call, plus read access to what a trace and an asset
// dump need. Each kind of content (character parade, slide show) has its own
// Session; the table in Deliverables.h makes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/SpriteSheet.h"

namespace capture {

// One built-in picture or sprite sheet, named by the component it is
// ("Image1", "ImageList3").
struct DumpItem {
  std::string component;
  const gfx::Bitmap* picture = nullptr;     // a picture, or
  const gfx::SpriteSheet* sheet = nullptr;  // a sprite sheet with its slot and placement box
  int slot = -1;
  int boxWidth = 0;
  int boxHeight = 0;
};

class Session {
 public:
  virtual ~Session() = default;

  // The settings key the content reads, relative to the current user.
  virtual std::string SettingsKey() const = 0;

  // LoadSettings then BuildScene, as the saver window's creation does.
  virtual void Build() = 0;
  // One call of the frame loop: the content's RenderFrame.
  virtual void Call() = 0;

  virtual const gfx::Bitmap& BackBuffer() const = 0;

  // The content's own trace fields, each followed by a comma, for the part of
  // a trace object between "tick" and "crc". presented: whether the last call
  // presented a frame (false after Build).
  virtual void AppendTraceFields(std::string& line, bool presented) const = 0;

  // Every built-in picture and sprite sheet, in component order.
  virtual std::vector<DumpItem> Assets() const = 0;
};

}  // namespace capture
