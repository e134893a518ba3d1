// The brush of the drawing board, on the board's own object: a press paints
// one stamp, a drag paints stamps along its way, and the cursor (optional)
// follows the pointer over the board at the brush's size.
#pragma once
#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
class Transform;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace SketchBoard {

class DrawBoard;

class DrawBrush : public engine::Behaviour,
                  public engine::ui::IBeginDragHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IEndDragHandler,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler,
                  public engine::ui::IPointerEnterHandler,
                  public engine::ui::IPointerExitHandler {
 public:
  // The previous stroke point in board coordinates.
  glm::vec2 lastuv{0.0f};
  engine::Color brushCol{0.1f, 0.1f, 0.1f, 1.0f};
  // The brush cursor; optional.
  engine::Transform* handler = nullptr;
  bool isDrag = false;
  // The board rectangle's size, refreshed before each use.
  float width = 0.0f;
  float height = 0.0f;
  DrawBoard* board = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::RectTransform* rectTransform = nullptr;

  float BrushSize() const { return brushSize_; }
  void SetSize(float size);

  void Start() override;

  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;

  // Paints along the way to uv, then remembers uv as the last point.
  void BrushColor(DrawBoard* target, glm::vec2 uv);
  // The screen point in board coordinates (0..1 from the bottom left), clamped
  // to the board's edge; the cursor moves to it.
  glm::vec2 CalculteUV(glm::vec2 screenPosition, const engine::Camera* eventCameraOverride = nullptr);
  glm::vec2 UpdatePointerPosition(glm::vec2 screenPosition, const engine::Camera* eventCamera = nullptr) {
    return CalculteUV(screenPosition, eventCamera);
  }

 private:
  void FindParts();
  float brushSize_ = 0.02f;
};

}  // namespace SketchBoard
