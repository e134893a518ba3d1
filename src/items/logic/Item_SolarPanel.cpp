/*
 * Counts draw events on the item's stored counter and pays out when the threshold is met.
 */
#include "items/logic/Item_SolarPanel.h"

#include "framework/event/EventMgr.h"
#include "items/PassiveItem.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_SolarPanel::OnAdd() { EventMgr::AddListener<Msg::OnDrawCard>(Quillmoor::Bind<&Item_SolarPanel::OnDrawCard>(this), 0); }

void Item_SolarPanel::OnRemove() { EventMgr::RemoveListener<Msg::OnDrawCard>(Quillmoor::Bind<&Item_SolarPanel::OnDrawCard>(this)); }

// The message is not read: each event counts as one card. A stored 13 becomes 14 and is saved; a
// stored 14 reaches 15, so the counter returns to 0 and the sun is paid.
void Item_SolarPanel::OnDrawCard(Msg::OnDrawCard*) {
  if (!item) return;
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
