// Sets the scale factor of a screen canvas on its object each frame, so a layout
// made for one reference resolution fits any window: constant pixel size, or
// scale with the screen matching width (0), height (1) or a blend between them
// (logarithmic, so a halved width and a doubled height cancel out).
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine::ui {

class Canvas;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // constant pixel size

  int ExecutionOrder() const override { return -1100; }
  // The factor for a screen of that size.
  float FactorFor(const glm::vec2& screen) const;
  // Writes the factor to the canvas on this object now.
  void Handle();
  void OnEnable() override { Handle(); }
  void Update() override { Handle(); }

 private:
  // The inputs of the last factor scaled with the screen, and the factor.
  struct Factor {
    glm::vec2 reference, screen;
    float match, value;
  };
  mutable bool hasFactor_ = false;
  mutable Factor factor_{};
  // The canvas on this object as of its place stamp: a component made or destroyed on it moves that on.
  bool hasCanvas_ = false;
  uint64_t canvasStamp_ = 0;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::ui
