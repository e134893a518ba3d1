/*
 * Listens for the player-hurt message while the component is enabled, and answers a hit with lost
 * health and a flash.
 */
#include "battle/PlayerHurtReceiver.h"

#include "battle/IBattlePlayer.h"
#include "cards/state/GameGloabalState.h"
#include "engine/anim/Animator.h"
#include "framework/Service.h"
#include "framework/event/EventMgr.h"

namespace Game::Scene::Battle {

using Message = Game::Events::GameEvent::GameEventMessage::OnPlayerHurt;
using Quillmoor::Bind;
using Quillmoor::Event::EventMgr;

void PlayerHurtReceiver::OnEnable() { EventMgr::AddListener<Message>(Bind<&PlayerHurtReceiver::OnPlayerHurt>(this), 0); }

void PlayerHurtReceiver::OnDisable() { EventMgr::RemoveListener<Message>(Bind<&PlayerHurtReceiver::OnPlayerHurt>(this)); }

void PlayerHurtReceiver::OnPlayerHurt(Message* message) {
  if (!message) return;
  // The cap is read per hit, so a changed cap counts from the next message: 7 under cap 3 costs 3,
  // under cap 0 all 7.
  const int damage = CappedDamage(message->hurtValue, Game::ITEM::GameGloabalState::PlayerSingleHitDamageCap);
  // A negative amount would otherwise raise the player's health.
  if (damage <= 0) return;
  if (IBattlePlayer* player = Quillmoor::Service<IBattlePlayer>::Get()) player->SetHealth(player->Health() - damage);
  if (animator) animator->Play(HurtFlashState);
}

}  // namespace Game::Scene::Battle
