// The grey overlay over the whole interface that the first boss switches on.
#pragma once

namespace Game::UI {

class UIRtGrayscaleOverlay {
 public:
  static bool IsEnabled() { return enabled_; }
  static void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Switches an existing overlay off.
  static void ResetState() { enabled_ = false; }

 private:
  static inline bool enabled_ = false;
};

}  // namespace Game::UI
