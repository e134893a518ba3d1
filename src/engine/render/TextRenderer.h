// Draws a text in the world as a quad carrying its rasterised texture: the
// text's height in world units is fontSize / pixelsPerUnit, anchored by `pivot`.
// Rich text (colour tags, inline sprites) belongs to the canvas UI built on top.
#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class TextRenderer : public Renderer {
 public:
  std::string text;
  int fontSize = 32;  // raster size in pixels
  float pixelsPerUnit = 100.0f;
  Color color{1, 1, 1, 1};
  // A black rim around the glyphs, in raster pixels; 0 draws none.
  int outlinePixels = 0;
  glm::vec2 pivot{0.5f, 0.5f};

  // The size the text takes in world units.
  glm::vec2 WorldSize() const;
  void Collect(const RenderContext& context, std::vector<DrawItem>& out) const override;
};

}  // namespace engine
