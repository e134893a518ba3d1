/*
 * Raises the damage carried by the incoming damage message when the attacker is a friendly ash
 * plant.
 */
#include "items/logic/Item_Bomb.h"

#include "cards/AshPlantUtility.h"
#include "cards/AttackData.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Bomb::OnAdd() { EventMgr::AddListener<Msg::OnCardIncomingDamageModify>(Quillmoor::Bind<&Item_Bomb::OnIncoming>(this), 0); }

void Item_Bomb::OnRemove() { EventMgr::RemoveListener<Msg::OnCardIncomingDamageModify>(Quillmoor::Bind<&Item_Bomb::OnIncoming>(this)); }

void Item_Bomb::OnIncoming(Msg::OnCardIncomingDamageModify* message) {
  if (!message) return;
  Game::Cards::CardDriver* attacker = Board::Attacker(message->attackData);
  Game::Cards::Card* card = attacker ? attacker->GetCard() : nullptr;
  // The creature test comes first because it also proves that card and cardData are not null
  // before CardType is read.
  if (!Board::IsFriendlyCreature(card) || !Game::Cards::AshPlantUtility::IsAshPlant(card->cardData->CardType)) return;
  // Changed in the message itself: an incoming 3 becomes 8.
  message->incomingDamage += Bonus;
}

}  // namespace Game::ITEM::Logic
