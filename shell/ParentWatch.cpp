#include "shell/ParentWatch.h"

namespace shell {

std::optional<gfx::Size> WindowRectProbe::Size() {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  if (!system_.GetWindowRect(handle_, left, top, right, bottom)) return std::nullopt;
  return gfx::Size{right - left, bottom - top};
}

void ParentWatch::Check() {
  if (closing_) return;
  const std::optional<gfx::Size> size = watched_.Size();
  if (!size) {
    closing_ = true;
    window_.RequestClose();
    return;
  }
  if (form_.Hosted()) {
    // A host resizes its window when a monitor changes: a new scene at that size.
    form_.HostResized(*size);
  } else {
    // The same scene, stretched into the parent's new size.
    form_.FollowParent(size->width, size->height);
  }
}

}  // namespace shell
