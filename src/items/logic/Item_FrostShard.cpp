/*
 * Listens to move attempts and may veto one by clearing canMove in the message, which is how the
 * answer gets back to the sender.
 */
#include "items/logic/Item_FrostShard.h"

#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Ice.h"
#include "framework/event/EventMgr.h"
#include "items/logic/ItemBoard.h"

namespace Game::ITEM::Logic {

using Quillmoor::Event::EventMgr;

void Item_FrostShard::OnAdd() { EventMgr::AddListener<Msg::OnCardMoveAttempt>(Quillmoor::Bind<&Item_FrostShard::OnMoveAttempt>(this), 0); }

void Item_FrostShard::OnRemove() { EventMgr::RemoveListener<Msg::OnCardMoveAttempt>(Quillmoor::Bind<&Item_FrostShard::OnMoveAttempt>(this)); }

void Item_FrostShard::OnMoveAttempt(Msg::OnCardMoveAttempt* message) {
  // A move that is already refused is left alone, so it costs no roll and shows no feedback.
  if (!message || !message->movingCard || !message->movingCard->cardData || !message->movingDriver || !message->canMove) return;
  if (!Board::IsEnemy(message->movingCard) || !message->movingCard->SkillManager()) return;
  if (message->movingCard->SkillManager()->GetbuffLayer<Game::Cards::Buff::Buff_Ice>() <= 0) return;
  // The roll comes last, so chance is only drawn for an enemy that has at least one layer of ice.
  if (!Board::Roll(Chance)) return;
  message->canMove = false;
  TriggerEffectFeedback();
}

}  // namespace Game::ITEM::Logic
