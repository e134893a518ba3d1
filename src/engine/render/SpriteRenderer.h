// Draws a sprite as a world-space quad: the sprite's region of its texture,
// sized by its pixels per unit and placed by its pivot, tinted by `color`.
// Sprites blend with what is behind them, so their default material is transparent.
#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;

  // The shared unlit transparent material every sprite starts with.
  static const std::shared_ptr<Material>& DefaultMaterial();
  void Collect(const RenderContext& context, std::vector<DrawItem>& out) const override;
};

}  // namespace engine
