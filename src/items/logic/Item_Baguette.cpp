/*
 * Listens for displayed cards and buffs a random friendly one, provided the displayed card is a
 * friendly creature.
 */
#include "items/logic/Item_Baguette.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_Baguette::OnAdd() { EventMgr::AddListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_Baguette::OnCardDisplay>(this), 0); }

void Item_Baguette::OnRemove() { EventMgr::RemoveListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_Baguette::OnCardDisplay>(this)); }

void Item_Baguette::OnCardDisplay(Msg::OnCardDisplay* message) {
  if (!message || !Board::IsFriendlyCreature(message->targetCard)) return;
  const auto friends = Board::FriendlyDrivers();
  // The draw covers the whole friendly list, with no filter on card class.
  const int index = Board::PickIndex(static_cast<int>(friends.size()));
  if (index < 0) return;
  Game::Cards::Card* chosen = friends[static_cast<size_t>(index)]->GetCard();
  // A chosen card without a skill manager ends the handler: there is no second draw and no
  // feedback.
  if (!chosen || !chosen->SkillManager()) return;
  chosen->SkillManager()->AddCardBuff("TempPower", 1);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
