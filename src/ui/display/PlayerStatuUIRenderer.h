// The run's counters, always on screen in the game scene: health, money and
// the deck's size, each a rolling number. It follows the run's player: when the
// player's record or deck changes the counters roll to the new values; a new
// player (a new or restored run) is picked up on the next frame. Clicking the
// deck counter opens the deck in the card list.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/display/IPlayerStatusUI.h"

namespace engine {
class GameObject;
}
namespace Game::Rogue {
class Player;
}

namespace Game::UI {

class TextNumberRollEffect;
class MoneyTweenAnimation;

class PlayerStatuUIRenderer : public engine::Behaviour, public IPlayerStatusUI {
 public:
  engine::Ref<TextNumberRollEffect> hpText;
  engine::Ref<TextNumberRollEffect> moneyText;
  engine::Ref<TextNumberRollEffect> pileText;

  // The counters at the top left of a canvas of their own under `root`, with
  // the coin shower that flies to the money counter.
  static PlayerStatuUIRenderer* Build(engine::GameObject& root);

  void Update() override;

  void SetHpText(int current, int max) override;
  void SetMoneyText(int value) override;
  void SetCardPileText(int count) override;
  void DisplayCardPiles();

 private:
  void Bind(Game::Rogue::Player* player);
  void Refresh();
  const Game::Rogue::Player* bound_ = nullptr;
};

}  // namespace Game::UI
