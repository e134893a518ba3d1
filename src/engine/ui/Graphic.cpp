/*
 * Finds a graphic's rectangle and canvas, remembering the canvas, even a null one, until the
 * transform's place stamp changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() { return EnsureRect(gameObject()); }

Canvas* Graphic::canvas() {
  const uint64_t stamp = transform().placeChanged();
  if (hasCanvas_ && canvasStamp_ == stamp) return canvas_;
  canvas_ = CanvasOf(gameObject());
  canvasStamp_ = stamp;
  hasCanvas_ = true;
  return canvas_;
}

}  // namespace engine::ui
