/*
 * Draws the texture over the element's rectangle, with plain white standing in when none is set,
 * so the tint alone colours it.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UIDraw.h"

namespace engine::ui {

void RawImage::Draw(UIDrawContext& context) {
  std::shared_ptr<Texture> shown = texture_ ? texture_ : Texture::White();
  context.Rect(rectTransform()->rect(), shown, uvRect, color() * stateTint, material());
}

}  // namespace engine::ui
