// One key of the on-screen letter keyboard: it shows its letter, grows and
// lights up while the pointer rests on it and raises OnClick when clicked.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Multicast.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Game::UI {

class VirtualKey : public engine::Behaviour,
                   public engine::ui::IPointerEnterHandler,
                   public engine::ui::IPointerExitHandler,
                   public engine::ui::IPointerClickHandler {
 public:
  engine::Ref<engine::ui::Text> tmpText;
  engine::Ref<engine::ui::Image> image;
  engine::Color HighLightColor{1.0f, 0.85f, 0.4f, 1.0f};
  engine::Color originColor{1, 1, 1, 1};
  Quillmoor::Multicast OnClick;

  void Start() override;
  void InitChar(char c);
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;
  void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};

}  // namespace Game::UI
