/*
 * On death, scans the whole board for living allies able to attack and raises the multiplier of
 * one picked at random. Acting does nothing.
 */
#include "skills/CS_Haunt.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/grid/GridManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Haunt::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

engine::Routine CS_Haunt::OnCardKilled(CardDriver* driver) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!grid || !card) return {};
  std::vector<CardDriver*> candidates;
  for (int row = 0; row < grid->Length(); ++row)
    for (int col = 0; col < grid->Width(); ++col) {
      auto* cell = grid->GetGrid(row, col);
      CardDriver* ally = cell ? cell->GetCardDriver() : nullptr;
      // The dying card is skipped by pointer as well, so it cannot pick itself even if it is not
      // yet marked dead.
      if (!ally || ally->IsDead() || ally == driver || !ally->GetCard() || !ally->GetCard()->IsTheSameForce(*card)) continue;
      const CardData& data = *ally->GetCard()->cardData;
      // A card with 0 damage still qualifies when it is flagged to strike anyway.
      if (data.AttackDamage() > 0 || data.MustAttackEven0Damage) candidates.push_back(ally);
    }
  if (candidates.empty()) return {};
  Card* chosen = Effects::PickRandom(candidates)->GetCard();
  // The bonus adds up: two such deaths picking the same ally raise its multiplier by 2.
  chosen->cardData->ActualAttackMultiplier += 1;
  chosen->SkillManager()->NotifySkillDataChanged();
  return {};
}

}  // namespace Game::Cards::Skill
