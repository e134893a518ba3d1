/*
 * Gathers the living cards of its own side, picks the one with the lowest health ratio and heals
 * it, then shakes the healer and waits 0.5 s.
 */
#include "skills/CS_Heal.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/grid/GridManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Heal::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!grid || !card) co_return;
  std::vector<CardDriver*> candidates;
  for (int row = 0; row < grid->Length(); ++row)
    for (int col = 0; col < grid->Width(); ++col) {
      auto* cell = grid->GetGrid(row, col);
      CardDriver* ally = cell ? cell->GetCardDriver() : nullptr;
      if (ally && !ally->IsDead() && ally->GetCard() && ally->GetCard()->IsTheSameForce(*card)) candidates.push_back(ally);
    }
  if (candidates.empty()) co_return;
  CardDriver* chosen = nullptr;
  // Starts above any ratio a hurt card can have, as those are below 1, so the first hurt ally is
  // taken.
  float lowest = 2.0f;
  for (CardDriver* ally : candidates) {
    const CardData& data = *ally->GetCard()->cardData;
    if (data.MaxHealth <= 0 || data.Health() >= data.MaxHealth) continue;
    // Share, not amount, decides: 4 of 20 (0.2) goes before 3 of 10 (0.3). On a tie the ally found
    // first, by row and then column, is kept.
    const float ratio = static_cast<float>(data.Health()) / static_cast<float>(data.MaxHealth);
    if (ratio < lowest) {
      lowest = ratio;
      chosen = ally;
    }
  }
  if (!chosen) chosen = Effects::PickRandom(candidates);
  chosen->Heal(GetVal<int>("Value"));
  Effects::Shake(driver);
  co_await engine::WaitSeconds{0.5f};
}

}  // namespace Game::Cards::Skill
