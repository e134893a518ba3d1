#include "skills/CS_ExtraPoisonTrigger.h"

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Poisonous.h"
#include "engine/Object.h"

namespace Game::Cards::Skill {

engine::Routine CS_ExtraPoisonTrigger::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!grid) co_return;
  std::vector<engine::Ref<CardDriver>> enemies;
  for (CardDriver* enemy : grid->GetAllEnemyCardDriver()) enemies.emplace_back(enemy);
  if (enemies.empty()) co_return;
  // A tick may kill, and a death may take other cards with it: each is looked up anew.
  for (const auto& ref : enemies) {
    CardDriver* enemy = ref.Get();
    if (!enemy || enemy->IsDead() || !enemy->GetCard()) continue;
    enemy->GetCard()->SkillManager()->Trigger<Buff::Buff_Poisonous>(enemy, 1, nullptr);
  }
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Skill
