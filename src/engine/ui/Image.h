// A sprite (a region of a texture) drawn over an element's rectangle, tinted by
// its colour. Filled images show only a fraction of themselves (health bars,
// cooldowns): cut horizontally or vertically, or swept radially around the centre.
// Without a sprite the image is a plain coloured rectangle.
#pragma once
#include <memory>

#include "engine/SceneChanges.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool preserveAspect = false;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> value) {
    if (value != sprite_) NoteResize();
    sprite_ = std::move(value);
  }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float value) { fillAmount_ = value < 0 ? 0 : value > 1 ? 1 : value; }

  // The sprite's size in canvas units (100 sprite pixels per unit are one unit).
  glm::vec2 NativeSize() const;
  void SetNativeSize();

  void Draw(UIDrawContext& context) override;
  glm::vec2 PreferredSize() override { return sprite_ ? NativeSize() : glm::vec2(0.0f); }

 private:
  UIRect DrawnRect();
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
