#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() { return EnsureRect(gameObject()); }

Canvas* Graphic::canvas() { return CanvasOf(gameObject()); }

}  // namespace engine::ui
