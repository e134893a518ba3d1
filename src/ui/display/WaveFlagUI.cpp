/*
 * Shows wave progress by sliding a bar to its new fill and changing the line of text at once.
 */
#include "ui/display/WaveFlagUI.h"

#include <string>

#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

void WaveFlagUI::SetProcess(int restWave, int maxWave) {
  // With 3 of 10 waves left the bar goes to 1 - 0.3 = 0.7. A maximum of zero or less counts as
  // full, which also avoids the division by zero.
  const float to = maxWave > 0 ? 1.0f - static_cast<float>(restWave) / static_cast<float>(maxWave) : 1.0f;
  engine::Ref<WaveFlagUI> live(this);
  // Replaces a slide still running; the new one starts from the value_ reached so far, so the bar
  // does not jump.
  engine::tween::Tweens::Kill(this);
  auto tween = engine::tween::To([live] { return live ? live->value_ : 0.0f; },
                                 [live](float value) {
                                   if (!live) return;
                                   live->value_ = value;
                                   if (auto* bar = live->slider.Get()) bar->SetFillAmount(value);
                                 },
                                 to, 0.4f);
  tween->SetTarget(this);
  if (auto* line = text.Get()) {
    std::string shown = finalWaveStr;
    // Below one wave left the final text stays. Otherwise the first "{0}" is replaced, and a
    // format without it is shown unchanged.
    if (restWave >= 1) {
      shown = format;
      if (auto at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, std::to_string(restWave));
    }
    line->SetText(shown);
  }
}

}  // namespace Game::UI
