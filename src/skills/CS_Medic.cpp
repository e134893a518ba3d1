/*
 * Gathers the living cards of the card's own side and gives a random one of them a layer of
 * Buffer.
 */
#include "skills/CS_Medic.h"

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Medic::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!grid || !card) co_return;
  std::vector<CardDriver*> side;
  for (CardDriver* other : grid->GetAllCardDrivers())
    if (other && !other->IsDead() && other->GetCard() && other->GetCard()->IsTheSameForce(*card)) side.push_back(other);
  // The picked entry is dereferenced at once, so an empty list must stop here; no shake or wait
  // follows then.
  if (side.empty()) co_return;
  Effects::PickRandom(side)->GetCard()->SkillManager()->AddCardBuff("Buffer", 1);
  Effects::Shake(driver);
  co_await engine::WaitSeconds{0.5f};
}

}  // namespace Game::Cards::Skill
