/*
 * Hits the chosen enemy for the stored "Damage", then stores that value plus one, so each
 * completed play strengthens the next.
 */
#include "usages/skill/U_Rake.h"

#include "battle/BattleManager.h"
#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardDriverRef.h"
#include "usages/skill/TargetSteps.h"

namespace Game::Cards::Usage {

bool U_Rake::IsTargetType(Card* target) { return TargetSteps::IsEnemy(target); }

engine::Routine U_Rake::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!TargetSteps::Holds(target)) co_return;
  const CardDriverRef self(driver);
  TargetSteps::PlaySound(TargetSteps::BonkSound, target->Position(), 0.5f);
  // Read once before the hit: a stored 3 deals 3 and leaves 4 for the next play.
  const int damage = Damage();
  TargetSteps::Hit(self, target, damage);
  SetDamage(damage + 1);
  if (auto* battle = Game::Scene::Battle::BattleManager::Instance()) battle->AddTodoInTheNextTurnOfStart(&BackToHand);
  co_await engine::WaitSeconds{0.3f};
}

}  // namespace Game::Cards::Usage
