/*
 * Kills the chosen friendly card, then adds SunGain sun at the place where it stood.
 */
#include "usages/skill/U_SunShovel.h"

#include "battle/BattleManager.h"
#include "cards/CardDriver.h"
#include "engine/Transform.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

bool U_SunShovel::IsTargetType(Card* target) { return Steps::IsFriend(target); }

engine::Routine U_SunShovel::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!target || !target->GetCard()) co_return;
  // Read before the kill, because the driver may no longer exist once that await returns.
  const glm::vec3 at = target->transform().position();
  co_await Steps::Kill(target);
  if (auto* battle = Game::Scene::Battle::BattleManager::Instance()) battle->AddSunCount(SunGain, at);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
