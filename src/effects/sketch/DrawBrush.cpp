/*
 * Turns pointer events on the drawing board into brush strokes. Presses, drags and the pointer's
 * entry go through CalculteUV, which maps the screen point to board coordinates and moves the
 * cursor along with it. Painting goes through BrushColor, which has the board draw with this brush
 * and then keeps the point in lastuv, so the next piece of a stroke starts where the last one
 * ended.
 */
#include "effects/sketch/DrawBrush.h"

#include <algorithm>

#include "effects/sketch/DrawBoard.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace SketchBoard {

using engine::ui::PointerEventData;

// Looks up just the parts that are still null, so those assigned from outside are kept and
// CalculteUV can call this every time, even before Start.
void DrawBrush::FindParts() {
  if (!board) board = gameObject()->GetComponent<DrawBoard>();
  if (!rectTransform) rectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!canvas) canvas = engine::ui::CanvasOf(gameObject());
}

void DrawBrush::Start() {
  FindParts();
  if (board) board->Initialize();
}

void DrawBrush::SetSize(float size) {
  brushSize_ = size;
  if (handler) handler->SetLocalScale(glm::vec3(8.0f * size, 8.0f * size, 0.0f));
}

glm::vec2 DrawBrush::CalculteUV(glm::vec2 screenPosition, const engine::Camera* eventCameraOverride) {
  FindParts();
  if (!rectTransform) return glm::vec2(0.0f);
  const engine::ui::UIRect area = rectTransform->rect();
  width = area.width;
  height = area.height;
  const engine::Camera* camera = eventCameraOverride;
  if (!camera && canvas && canvas->renderMode != engine::ui::RenderMode::ScreenSpaceOverlay) camera = canvas->eventCamera();
  glm::vec2 local(area.x, area.y);
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform, screenPosition, camera, local);
  local.x = std::clamp(local.x, area.x, area.x + area.width);
  local.y = std::clamp(local.y, area.y, area.y + area.height);
  if (handler) {
    // A cursor on the canvas stands by its anchored position, measured from the board's centre.
    if (auto* cursor = handler->gameObject()->GetComponent<engine::ui::RectTransform>()) {
      cursor->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      cursor->SetAnchoredPosition(local - area.center());
    } else {
      handler->SetLocalPosition(glm::vec3(local, 0.0f));
    }
  }
  // With area.x = -200 and a width of 400, a local x of 100 gives (100 + 200) / 400 = 0.75. An
  // empty rectangle gives 0 instead of a division by zero.
  const float u = area.width > 0 ? (local.x - area.x) / area.width : 0.0f;
  const float v = area.height > 0 ? (local.y - area.y) / area.height : 0.0f;
  return {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
}

void DrawBrush::BrushColor(DrawBoard* target, glm::vec2 uv) {
  // The board gets this brush while lastuv still holds the previous point; storing uv first would
  // lose where the stroke came from.
  if (target) target->RenderBrushToBoard(*this, uv);
  lastuv = uv;
}

void DrawBrush::OnPointerDown(PointerEventData& eventData) {
  isDrag = true;
  // Set before painting, so the press starts at its own point and is not joined to the end of an
  // earlier stroke.
  lastuv = CalculteUV(eventData.position);
  BrushColor(board, lastuv);
}

void DrawBrush::OnBeginDrag(PointerEventData& eventData) {
  isDrag = true;
  // Moves the stroke's start here without painting; the first OnDrag paints onward from it.
  lastuv = CalculteUV(eventData.position);
}

void DrawBrush::OnDrag(PointerEventData& eventData) {
  const glm::vec2 uv = CalculteUV(eventData.position);
  if (isDrag) BrushColor(board, uv);
}

void DrawBrush::OnEndDrag(PointerEventData&) { isDrag = false; }
void DrawBrush::OnPointerUp(PointerEventData&) { isDrag = false; }

void DrawBrush::OnPointerEnter(PointerEventData& eventData) {
  if (handler) {
    handler->gameObject()->SetActive(true);
    CalculteUV(eventData.position);
  }
}

void DrawBrush::OnPointerExit(PointerEventData&) {
  if (handler) handler->gameObject()->SetActive(false);
}

}  // namespace SketchBoard
