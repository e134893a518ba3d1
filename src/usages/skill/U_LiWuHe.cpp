/*
 * Merges the target with a newly made partner card. IsTargetType and HandleExecute use the same
 * filtered formula list, so a creature can be aimed at when that list has something to pick.
 * Execution picks a formula, creates the partner, asks the formula manager for the merged card,
 * puts it in the target's place and then announces the merge.
 */
#include "usages/skill/U_LiWuHe.h"

#include <memory>

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardFactory.h"
#include "engine/Random.h"
#include "framework/event/EventMgr.h"
#include "framework/event/GameEventMessage.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

std::vector<FormulaManager::FormulaPtr> U_LiWuHe::GetAvailableIngredientFormulas(const FormulaManager* formulaManager,
                                                                                 CardType sourceType) {
  std::vector<FormulaManager::FormulaPtr> found;
  // The empty list makes IsTargetType refuse the card when there is no formula manager.
  if (!formulaManager) return found;
  for (const auto& formula : formulaManager->GetAvailableFormulas(sourceType))
    if (formula && !formula->IsLocked && (formula->cardA == sourceType || formula->cardB == sourceType))
      found.push_back(formula);
  return found;
}

bool U_LiWuHe::IsTargetType(Card* target) {
  return Steps::IsFriendCreature(target) &&
         !GetAvailableIngredientFormulas(FormulaManager::Player(), target->cardData->CardType).empty();
}

engine::Routine U_LiWuHe::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  FormulaManager* formulas = FormulaManager::Player();
  if (!target || !target->GetCard() || !formulas) co_return;
  // Holding the source keeps it alive after ReplaceAs, since the message below still points to it.
  std::shared_ptr<Card> source = target->CardPtr();
  const CardType sourceType = source->cardData->CardType;
  const auto candidates = GetAvailableIngredientFormulas(formulas, sourceType);
  if (candidates.empty()) co_return;
  const auto& formula = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];

  // The partner is the formula's other ingredient, so the merge yields this
  // formula's output and never that of another formula the target is in.
  const CardType partnerType = formula->cardA == sourceType ? formula->cardB : formula->cardA;
  // For a formula of X and Y, a target X calls for a Y; for a formula of X and X, it calls for a
  // second X.
  std::shared_ptr<Card> partner = CardFactory::CreateCard(partnerType);
  std::shared_ptr<Card> merged;
  // These checks come before the replacement, so a merge that fails leaves the target as it was.
  if (!partner || !formulas->TryGetMergedCard(source.get(), partner.get(), merged) || !merged) co_return;

  target->ReplaceAs(merged);
  using Merged = Events::GameEvent::GameEventMessage::OnCardMerged;
  // The message carries raw pointers, which stay valid during Trigger because this routine still
  // owns a share of each of the three cards.
  Merged message;
  message.sourceCardA = source.get();
  message.sourceCardB = partner.get();
  message.mergedCard = merged.get();
  message.isInBattle = true;
  Quillmoor::Event::EventMgr::Trigger<Merged>(&message);
  co_await engine::WaitSeconds{0.25f};
}

}  // namespace Game::Cards::Usage
