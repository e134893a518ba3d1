// The palette of the drawing board: one button per authored colour, tinted
// with it; a press gives the brush that colour.
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace SketchBoard {

class DrawBrush;

class ColorOption : public engine::Behaviour {
 public:
  // The template of one palette button (an image with a button).
  const engine::Template* colorButton = nullptr;
  std::vector<engine::Color> colorList;
  engine::Transform* colorButtonParent = nullptr;
  DrawBrush* brush = nullptr;

  void Start() override;
};

}  // namespace SketchBoard
