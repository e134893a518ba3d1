/*
 * Gives one Power layer to a friendly creature when the display event reports it, whatever the
 * placement type.
 */
#include "items/logic/Item_ToiletPaper.h"

#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_ToiletPaper::OnAdd() { EventMgr::AddListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_ToiletPaper::OnCardDisplay>(this), 0); }

void Item_ToiletPaper::OnRemove() { EventMgr::RemoveListener<Msg::OnCardDisplay>(Quillmoor::Bind<&Item_ToiletPaper::OnCardDisplay>(this)); }

void Item_ToiletPaper::OnCardDisplay(Msg::OnCardDisplay* message) {
  Game::Cards::Card* card = message ? message->targetCard : nullptr;
  // A null message arrives here as a null card, so this line relies on IsFriendlyCreature to turn
  // it down before SkillManager is called.
  if (!Board::IsFriendlyCreature(card) || !card->SkillManager()) return;
  card->SkillManager()->AddCardBuff("Power", 1);
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
