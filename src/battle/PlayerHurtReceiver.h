// Turns the player-hurt message into lost health. Items listening above it may
// lower the hit first; the item-controlled cap then limits one hit. The player
// record belongs to the run and is reached through IBattlePlayer.
#pragma once
#include "engine/Behaviour.h"
#include "framework/event/GameEventMessage.h"

namespace engine::anim {
class Animator;
}

namespace Game::Scene::Battle {

class PlayerHurtReceiver : public engine::Behaviour {
 public:
  static constexpr const char* HurtFlashState = "HurtFlash";

  // The hurt flash of the heads-up display.
  engine::anim::Animator* animator = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerHurt(Game::Events::GameEvent::GameEventMessage::OnPlayerHurt* message);

  // The health a hit of `damage` costs under `cap` (0 = no cap).
  static int CappedDamage(int damage, int cap) { return cap > 0 && damage >= cap ? cap : damage; }
};

}  // namespace Game::Scene::Battle
