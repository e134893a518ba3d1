/*
 * Finds the walk on the card, subscribes HandleBlock to its block event and holds it in move_
 * until removal.
 */
#include "skills/MoveBlockReaction.h"

#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "skills/CS_Move.h"

namespace Game::Cards::Skill {

void MoveBlockReaction::OnAdd() {
  if (!card || !card->SkillManager() || !card->SkillManager()->TryGetSkill(move_)) return;
  OnAttach(*move_);
  move_->OnCardBlock.AddListener(Quillmoor::Bind<&MoveBlockReaction::HandleBlock>(this));
}

void MoveBlockReaction::OnRemove() {
  // Empty when OnAdd found no walk, so nothing was subscribed.
  if (!move_) return;
  OnDetach(*move_);
  move_->OnCardBlock.RemoveListener(Quillmoor::Bind<&MoveBlockReaction::HandleBlock>(this));
  move_.reset();
}

}  // namespace Game::Cards::Skill
