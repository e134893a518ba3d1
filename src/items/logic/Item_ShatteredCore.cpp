/*
 * Raises the armour stored in a card's data when the display event reports it, with enemies passed
 * over; unlike a creature-only item, it asks for no particular kind of friendly card.
 */
#include "items/logic/Item_ShatteredCore.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "framework/event/EventMgr.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_ShatteredCore::OnAdd() {
  EventMgr::AddListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_ShatteredCore::OnCardDisplay>(this), 0);
}

void Item_ShatteredCore::OnRemove() {
  EventMgr::RemoveListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_ShatteredCore::OnCardDisplay>(this));
}

void Item_ShatteredCore::OnCardDisplay(Msg::OnCardDisplay* message) {
  Game::Cards::Card* card = message ? message->targetCard : nullptr;
  if (!card || !card->cardData || card->cardData->IsEnemy) return;
  // The sum is held between 0 and 999: armour of 10 becomes 13, while 998 would make 1001 and is
  // stored as 999.
  card->cardData->SetDefence(std::min(999, std::max(0, card->cardData->Defence() + Armour)));
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
