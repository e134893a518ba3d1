// The battle's heads-up display as the player sees it: the sun counter with its
// animated text, the end-turn button above the hand's fan, the enemy-turn
// banner, the controls hint, the next-wave preview and the hurt flash, laid out on one screen
// canvas. The battle drives it through the BattleUImanager this makes.
#pragma once

namespace engine {
class Transform;
namespace anim {
class Animator;
}
}  // namespace engine

namespace Game::Scene::Battle {
class BattleManager;
class BattleUImanager;
}  // namespace Game::Scene::Battle

namespace Game::UI {

class BattleHud {
 public:
  // The end-turn button ends the manager's turn while the manager lives.
  static Game::Scene::Battle::BattleUImanager* Build(Game::Scene::Battle::BattleManager* manager);
  // A red wash over the whole screen, clear until its "HurtFlash" state flares it
  // for half a second; the player's hurt receiver plays it. Drawn above the rest
  // of the canvas and never in the way of a click.
  static engine::anim::Animator* AddHurtFlash(engine::Transform& canvas);
};

}  // namespace Game::UI
