/*
 * Steps a counter stored on the item each time a card display event passes the filter, and pays
 * out when the counter would reach the threshold.
 */
#include "items/logic/Item_Scallion.h"

#include "framework/event/EventMgr.h"
#include "items/PassiveItem.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Scallion::OnAdd() { EventMgr::AddListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_Scallion::OnCardDisplay>(this), 0); }

void Item_Scallion::OnRemove() { EventMgr::RemoveListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_Scallion::OnCardDisplay>(this)); }

void Item_Scallion::OnCardDisplay(Msg::OnCardDisplay* message) {
  if (!item || !message || message->placementType == Game::Events::GameEvent::OnCardDisplayPlacementType::Fusion) return;
  // The sum is compared before it is stored: a stored 3 becomes 4 and is saved, while a stored 4
  // makes 5, so 0 is saved and the sun is paid.
  const int count = item->Counter() + 1;
  if (count < Threshold) {
    item->SetCounter(count);
    return;
  }
  item->SetCounter(0);
  Board::AddSun(Sun);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
