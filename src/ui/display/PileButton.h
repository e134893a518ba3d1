// A battle pile's button: it shows the pile's card count and opens the pile in
// the card list when clicked. The text is rewritten only when the count changes.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}
namespace Game::Scene::Battle {
class CardPileDisplayer;
}

namespace Game::UI {

class PileButton : public engine::Behaviour {
 public:
  engine::Ref<Game::Scene::Battle::CardPileDisplayer> target;
  engine::Ref<engine::ui::Text> Text_CardsCount;

  void Start() override;
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace Game::UI
