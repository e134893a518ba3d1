// The computer on the desk: a left click on it moves the view onto its screen
// (its virtual camera rises to priority 20) and, while entered, the mouse is
// forwarded to the screen's interface each frame. Escape or the right button
// gives the view back; the icon under the pointer then gets its pointer exit,
// so no icon reacts to clicks made away from the screen.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/EventData.h"

namespace engine {
class VirtualCamera;
}

namespace Game::Desk {

class UIClickForwarder;

class Computer : public engine::Behaviour {
 public:
  static constexpr int EnteredPriority = 20;

  bool IsEnter = false;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<UIClickForwarder> uiClickForwarder;

  // A click on the computer's collider (the desk scene's pointer reports it).
  virtual void OnPointerClick(engine::ui::PointerButton button);
  void Update() override;
  void Leave();
};

}  // namespace Game::Desk
