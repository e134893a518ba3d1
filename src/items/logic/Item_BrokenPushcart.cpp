/*
 * Zeroes a hurt in its message and remembers having done so until the next battle begins.
 */
#include "items/logic/Item_BrokenPushcart.h"

#include "framework/event/EventMgr.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_BrokenPushcart::OnAdd() {
  EventMgr::AddListener<EventDefine_Game::OnBattleInit>(Quillmoor::Bind<&Item_BrokenPushcart::OnBattleInit>(this), 0);
  // Registered with its own priority rather than 0, as the hurt must be changed before the
  // player's receiver reads it.
  EventMgr::AddListener<Msg::OnPlayerHurt>(Quillmoor::Bind<&Item_BrokenPushcart::OnPlayerHurt>(this), Priority);
}

void Item_BrokenPushcart::OnRemove() {
  EventMgr::RemoveListener<EventDefine_Game::OnBattleInit>(Quillmoor::Bind<&Item_BrokenPushcart::OnBattleInit>(this));
  EventMgr::RemoveListener<Msg::OnPlayerHurt>(Quillmoor::Bind<&Item_BrokenPushcart::OnPlayerHurt>(this));
}

void Item_BrokenPushcart::OnBattleInit(EventDefine_Game::OnBattleInit*) { blockedThisBattle = false; }

void Item_BrokenPushcart::OnPlayerHurt(Msg::OnPlayerHurt* message) {
  // With hurts of 0, 4 and 6, the 0 is skipped, the 4 is cancelled and the 6 passes whole.
  if (blockedThisBattle || !message || message->hurtValue <= 0) return;
  message->hurtValue = 0;
  blockedThisBattle = true;
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
