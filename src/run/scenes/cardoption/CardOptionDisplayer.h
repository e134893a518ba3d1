// The row of a card choice on the table: each Init starts a new choice of the
// given cards (the old one cleared) and calls the end callback once when it ends.
#pragma once
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "run/scenes/CardOptionRewards.h"
#include "run/scenes/cardoption/CardOptionController.h"

namespace engine {
class GameObject;
}

namespace Game::Scene {

class CardOptionDisplayer : public engine::Behaviour {
 public:
  float DisplayGap = 1.0f;
  std::shared_ptr<CardOptionController> controller;
  engine::Coroutine displayRoutine;
  engine::Ref<engine::GameObject> ShowPos;
  engine::Ref<engine::GameObject> DisplayCenter;

  void Init(const CardOptionGroup& cards, std::function<void()> onEnd);
  void Clear();
  void ForceCompleteCurrentOption();
  // A card of the current choice has been taken and is being shown.
  bool IsSelectionAnimating() const { return controller && controller->hasSelectedCard; }

  void OnDestroy() override { Clear(); }
};

}  // namespace Game::Scene
