/*
 * Listens for heals while the item is held and hands the overheal value, one for one, to the
 * healed card's driver as armour.
 */
#include "items/logic/Item_Socks.h"

#include "cards/CardDriver.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Socks::OnAdd() { EventMgr::AddListener<Msg::OnCardHealed>(Quillmoor::Bind<&Item_Socks::OnHealed>(this), 0); }

void Item_Socks::OnRemove() { EventMgr::RemoveListener<Msg::OnCardHealed>(Quillmoor::Bind<&Item_Socks::OnHealed>(this)); }

void Item_Socks::OnHealed(Msg::OnCardHealed* message) {
  // A heal that stays within the maximum ends here; an overheal of 3 goes on and gives 3 armour.
  if (!message || !message->targetCard || !message->targetDriver || message->overhealValue <= 0) return;
  if (!Board::IsFriendlyCreature(message->targetCard)) return;
  message->targetDriver->AddDefence(message->overhealValue);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
