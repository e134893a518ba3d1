/*
 * Adds a flat bonus to the damage carried by the incoming-damage message, so a hit of 4 goes on as
 * 5.
 */
#include "items/logic/Item_Mouse.h"

#include "cards/AttackData.h"
#include "cards/CardDriver.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Mouse::OnAdd() { EventMgr::AddListener<Msg::OnCardIncomingDamageModify>(Quillmoor::Bind<&Item_Mouse::OnIncoming>(this), 0); }

void Item_Mouse::OnRemove() { EventMgr::RemoveListener<Msg::OnCardIncomingDamageModify>(Quillmoor::Bind<&Item_Mouse::OnIncoming>(this)); }

void Item_Mouse::OnIncoming(Msg::OnCardIncomingDamageModify* message) {
  if (!message || !message->attackData || message->attackData->attackType != Game::Cards::AttackType::Skill) return;
  Game::Cards::CardDriver* attacker = Board::Attacker(message->attackData);
  // The attack type alone is not enough: the attacker must be found and its card must be a
  // friendly skill card, otherwise the hit passes unchanged.
  if (!attacker || !Board::IsFriendlySkill(attacker->GetCard())) return;
  message->incomingDamage += Bonus;
}

}  // namespace Game::ITEM::Logic
