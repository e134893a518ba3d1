// Gives the scale factor of the root screen canvas on its object, so a layout
// made for one reference resolution fits any window: constant pixel size, or
// scale with the screen matching width (0), height (1) or a blend between them
// (logarithmic, so a halved width and a doubled height cancel out). The canvas
// takes it whenever it reads its factor (Canvas::scaleFactor): as it lays out
// and as its texts measure.
#pragma once
#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // constant pixel size

  // The factor for a screen of that size.
  float FactorFor(const glm::vec2& screen) const;

 private:
  // The inputs of the last factor scaled with the screen, and the factor.
  struct Factor {
    glm::vec2 reference, screen;
    float match, value;
  };
  mutable bool hasFactor_ = false;
  mutable Factor factor_{};
};

}  // namespace engine::ui
