/*
 * Adds a fixed number of Venom layers to an enemy when the frozen event names its driver.
 */
#include "items/logic/Item_ToxicIce.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;
using Frozen = EventDefine_Dialog::SceneBattle::OnCardFrozen;

void Item_ToxicIce::OnAdd() { EventMgr::AddListener<Frozen>(Quillmoor::Bind<&Item_ToxicIce::OnCardFrozen>(this), 0); }

void Item_ToxicIce::OnRemove() { EventMgr::RemoveListener<Frozen>(Quillmoor::Bind<&Item_ToxicIce::OnCardFrozen>(this)); }

// This message comes by value, so there is no message pointer to test; the driver inside it may
// still be null and is tested instead.
void Item_ToxicIce::OnCardFrozen(Frozen message) {
  Game::Cards::CardDriver* driver = message.CardDriver;
  Game::Cards::Card* card = driver ? driver->GetCard() : nullptr;
  // The null card test also covers a null driver, so it must stay ahead of the IsDead call.
  if (!card || !card->cardData || !card->SkillManager() || driver->IsDead() || !Board::IsEnemy(card)) return;
  card->SkillManager()->AddCardBuff("Venom", VenomLayers);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
