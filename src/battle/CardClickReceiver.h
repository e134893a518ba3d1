// Sits on every battle card object and answers the battle states' hover and
// click detection: a hovered hand card slides out, a clicked hand card is picked
// for play, or refused with a shake and the "error" sound when it cannot be
// played now. Cards on the board, dead cards and cards in no state ignore it.
#pragma once
#include <glm/glm.hpp>

#include "cards/CardStateType.h"
#include "engine/Behaviour.h"

namespace Game::Cards {
class CardDriver;
}

namespace Game::Scene::Battle {

class CardClickReceiver : public engine::Behaviour {
 public:
  Game::Cards::CardDriver* driver = nullptr;
  // The slide of a hovered hand card, in the view's local space.
  glm::vec3 PointerEnterLocalMoveDir{0.0f, 0.12f, 0.0f};
  float PointerEnterDuration = 0.3f;
  float PointerExitDuration = 0.3f;

  Game::Cards::CardStateType state() const;
  void OnPointerEnter(float MoveDirScale);
  void OnPointerExit();
  void OnLeftClick();

 private:
  bool IsInHand() const;
};

}  // namespace Game::Scene::Battle
