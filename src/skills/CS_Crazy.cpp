/*
 * Grants an extra move when the card has both killed with its attack and been blocked by a card
 * since the last Execute. Listeners on the attack and move skills set two flags, which Execute
 * reads and clears.
 */
#include "skills/CS_Crazy.h"

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "skills/CS_Attack.h"
#include "skills/CS_Move.h"

namespace Game::Cards::Skill {

void CS_Crazy::OnAdd() {
  // Attack and move must already be on the card: one that is missing gets no listener, and its
  // flag stays false.
  if (!card || !card->SkillManager()) return;
  if (card->SkillManager()->TryGetSkill(attack_)) killHandler_ = attack_->OnKillAction.Add([this](CardDriver* v) { OnKill(v); });
  if (card->SkillManager()->TryGetSkill(move_)) move_->OnCardBlock.AddListener(Quillmoor::Bind<&CS_Crazy::OnBlock>(this));
}

void CS_Crazy::OnRemove() {
  if (attack_) attack_->OnKillAction.Remove(killHandler_);
  if (move_) move_->OnCardBlock.RemoveListener(Quillmoor::Bind<&CS_Crazy::OnBlock>(this));
  attack_.reset();
  move_.reset();
}

void CS_Crazy::OnKill(CardDriver*) { isKillInThisTurn = true; }

engine::Routine CS_Crazy::OnBlock(CardGrid* blockgrid, CardDriver*) {
  Game::Scene::Battle::GridManager* board = Game::Scene::Battle::GridManager::Instance();
  if (board && blockgrid && board->GetCardDriver(*blockgrid)) isBlockThisTurn = true;
  return {};
}

engine::Routine CS_Crazy::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  std::shared_ptr<CS_Move> move;
  if (isKillInThisTurn && isBlockThisTurn && card && card->SkillManager() && card->SkillManager()->TryGetSkill(move))
    co_await move->Execute(std::make_shared<SkillExecuteContext>(), driver);
  // Cleared after the extra move and even without one, so neither a lone kill nor a block met
  // during that move carries over.
  isKillInThisTurn = false;
  isBlockThisTurn = false;
}

}  // namespace Game::Cards::Skill
