// A card choice component of the battle scene that only keeps the two callbacks
// it is given; the card list is not shown. Nothing in the battle uses it yet.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class VirtualCamera;
}
namespace Game::Cards {
class Card;
}

namespace Game::Scene::Battle {

class CardChoiceDisplayer : public engine::Behaviour {
 public:
  using CardPtr = std::shared_ptr<Game::Cards::Card>;
  using CardCallback = std::function<void(const CardPtr&)>;

  engine::VirtualCamera* FocusCamera = nullptr;
  CardCallback OnCardSelect;
  CardCallback OnCardCancle;

  void Select(const std::vector<CardPtr>&, CardCallback onCardSelect, CardCallback onCardCancle) {
    OnCardSelect = std::move(onCardSelect);
    OnCardCancle = std::move(onCardCancle);
  }
};

}  // namespace Game::Scene::Battle
