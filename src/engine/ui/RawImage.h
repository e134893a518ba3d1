// A texture drawn over an element's rectangle as it is, tinted by the colour:
// the view of a render texture (the drawing board) or of any picture that is
// no sprite. Without a texture it is a plain coloured rectangle.
#pragma once
#include <memory>

#include "engine/SceneChanges.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> value) {
    if (value != texture_) SceneChanges::Note();
    texture_ = std::move(value);
  }
  // The region shown: u0, v0, u1, v1 (v up).
  glm::vec4 uvRect{0, 0, 1, 1};

  void Draw(UIDrawContext& context) override;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine::ui
