/*
 * Trades one freeze layer of the target for sun. Any card may be aimed at; whether it is frozen is
 * decided in HandleExecute, and an unfrozen one just passes the wait.
 */
#include "usages/skill/U_Dissolve.h"

#include "battle/BattleManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Freeze.h"
#include "engine/Transform.h"

namespace Game::Cards::Usage {

bool U_Dissolve::IsTargetType(Card* target) { return target != nullptr; }

engine::Routine U_Dissolve::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!target || !target->GetCard()) co_return;
  auto* skills = target->GetCard()->SkillManager();
  if (skills && skills->GetbuffLayer<Buff::Buff_Freeze>() > 0) {
    // One layer goes however many there are, so 3 become 2. Without a battle manager the layer is
    // still removed, but no sun is given.
    skills->RemoveLayer<Buff::Buff_Freeze>(1);
    if (auto* battle = Game::Scene::Battle::BattleManager::Instance())
      battle->AddSunCount(SunGain, target->transform().position());
  }
  co_await engine::WaitSeconds{0.5f};
}

}  // namespace Game::Cards::Usage
