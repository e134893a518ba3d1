/*
 * Turns a screen size into a canvas scale factor, keeping the last scaled result with its inputs.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::FactorFor(const glm::vec2& screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  // Asked again and again for the same screen.
  if (hasFactor_ && factor_.reference == referenceResolution && factor_.screen == screen &&
      factor_.match == matchWidthOrHeight)
    return factor_.value;
  float logW = std::log2(screen.x / referenceResolution.x);
  float logH = std::log2(screen.y / referenceResolution.y);
  // For a 1600x600 screen, an 800x600 reference and a match of 0.5, the logs are 1 and 0, giving
  // 2^0.5, about 1.41.
  const float value = std::exp2(logW + (logH - logW) * matchWidthOrHeight);
  factor_ = {referenceResolution, screen, matchWidthOrHeight, value};
  hasFactor_ = true;
  return value;
}

}  // namespace engine::ui
