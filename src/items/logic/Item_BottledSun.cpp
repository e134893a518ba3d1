/*
 * Adds sun on the initial turn start event, for as long as the item is registered between OnAdd
 * and OnRemove.
 */
#include "items/logic/Item_BottledSun.h"

#include "engine/Log.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_BottledSun::OnAdd() {
  EventMgr::AddListener<Msg::OnInitialTurnStart>(Quillmoor::Bind<&Item_BottledSun::OnInitialTurnStart>(this), 0);
}

void Item_BottledSun::OnRemove() {
  EventMgr::RemoveListener<Msg::OnInitialTurnStart>(Quillmoor::Bind<&Item_BottledSun::OnInitialTurnStart>(this));
}

// The message is not read, so a null one does no harm.
void Item_BottledSun::OnInitialTurnStart(Msg::OnInitialTurnStart*) {
  engine::Log::Info("BottleAddSun");
  Board::AddSun(Sun);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
