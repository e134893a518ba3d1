// A desktop icon on the computer's screen: it glows faintly while the pointer
// rests on it, a click selects it (clearing every other icon's selection), and
// a double click opens it once, invoking what its open event was bound to.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Multicast.h"
#include "framework/event/IEventMessage.h"

namespace engine::ui {
class Image;
}

struct EventDefineApp {
  // An icon was clicked.
  struct OnClickAPP : Quillmoor::Event::IEventMessage {};
};

namespace Game::Desk {

class App : public engine::Behaviour, public engine::ui::IPointerEnterHandler, public engine::ui::IPointerExitHandler {
 public:
  static constexpr float GlowAlpha = 0.2f;

  engine::Ref<engine::ui::Image> highLightImage;   // hover glow
  engine::Ref<engine::ui::Image> highLightImage2;  // selection glow
  bool IsEnter = false;
  bool IsOpen = false;
  Quillmoor::Multicast OnAppOpen;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
  void OnPointerExit(engine::ui::PointerEventData& eventData) override;

  void Open();
  void CancleHighLight(EventDefineApp::OnClickAPP* message);
};

}  // namespace Game::Desk
