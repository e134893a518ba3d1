// The battle's heads-up display as the player sees it: the sun counter with its
// animated text, the end-turn button above the hand's fan, the enemy-turn
// banner, the controls hint and the next-wave preview, laid out on one screen
// canvas. The battle drives it through the BattleUImanager this makes.
#pragma once

namespace Game::Scene::Battle {
class BattleManager;
class BattleUImanager;
}  // namespace Game::Scene::Battle

namespace Game::UI {

class BattleHud {
 public:
  // The end-turn button ends the manager's turn while the manager lives.
  static Game::Scene::Battle::BattleUImanager* Build(Game::Scene::Battle::BattleManager* manager);
};

}  // namespace Game::UI
