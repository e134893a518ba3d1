/*
 * Heals the run's player when the win event of the coroutine event manager arrives.
 */
#include "items/logic/Item_BurningBlood.h"

#include "framework/event/EventMgrCoroutine.h"
#include "run/Player.h"
#include "run/RogueManager.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgrCoroutine;

void Item_BurningBlood::OnAdd() {
  EventMgrCoroutine::AddListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_BurningBlood::OnBattleWon>(this), 0);
}

void Item_BurningBlood::OnRemove() {
  EventMgrCoroutine::RemoveListener<EventDefine_Game::OnGameWinCoroutine>(Quillmoor::Bind<&Item_BurningBlood::OnBattleWon>(this));
}

// Not a coroutine itself: the body runs in full during the call, and the empty routine returned
// leaves nothing to wait for.
engine::Routine Item_BurningBlood::OnBattleWon(EventDefine_Game::OnGameWinCoroutine*) {
  auto* rogue = Game::Rogue::RogueManager::Instance();
  // Without a run or player there is neither healing nor feedback.
  if (!rogue || !rogue->player) return {};
  auto& data = rogue->player->data;
  data.SetHealth(data.Health() + Heal);
  TriggerEffectFeedback();
  return {};
}

}  // namespace Game::ITEM::Logic
