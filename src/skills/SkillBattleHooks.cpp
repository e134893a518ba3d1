/*
 * Fills the hooks with lambdas that capture nothing and look up the board, the sun manager or the
 * card's attack when called, so they can be set before a battle exists.
 */
#include "skills/SkillBattleHooks.h"

#include "battle/AttackRangeRender.h"
#include "battle/SunManager.h"
#include "battle/grid/GridManager.h"
#include "cards/buffs/BuffBoardHooks.h"
#include "skills/CS_Attack.h"

namespace Game::Cards::Skill {

void RegisterSkillBattleHooks() {
  using Game::Scene::Battle::AttackRangeRender;
  using Game::Scene::Battle::GridManager;
  using Game::Scene::Battle::SunManager;

  AttackRangeRender::AttackRangeFinder = [](Card* card, CardGrid* grid) -> std::optional<AttackRangeRender::GridList> {
    auto attack = CS_Attack::GetAttackSkill(card);
    // No attack skill gives nullopt, which stays distinct from an attack with an empty range list.
    if (!attack) return std::nullopt;
    return attack->GetAttackRangeList(grid);
  };
  BuffBoardHooks::GetAllCardDrivers = [] {
    auto* grid = GridManager::Instance();
    return grid ? grid->GetAllCardDrivers() : std::vector<CardDriver*>{};
  };
  BuffBoardHooks::AddSunCount = [](int count, const glm::vec3& from) {
    // Without a sun manager the sun is dropped.
    if (auto* sun = SunManager::Instance()) sun->AddSun(count, from);
  };
}

}  // namespace Game::Cards::Skill
