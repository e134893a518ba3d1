/*
 * Each action looks up one neighbouring cell and, if a card of the same side stands there, flashes
 * and shakes both cards and buffs that one; the closing wait runs either way.
 */
#include "skills/CS_TorchWood.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/grid/CardGrid.h"
#include "cards/CardSkillUtils.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

bool CS_TorchWood::IsTargetGrid(CardGrid* grid) {
  CardDriver* other = grid ? grid->GetCardDriver() : nullptr;
  return other && other->GetCard() && card && other->GetCard()->cardData->IsEnemy == card->cardData->IsEnemy;
}

void CS_TorchWood::AddBuff(CardDriver* target) {
  if (!target || !target->GetCard()) return;
  // The attack is read once, at this moment: a card with attack 6 gets 6 TempPower.
  target->GetCard()->SkillManager()->AddCardBuff("TempPower", target->GetCard()->cardData->AttackDamage());
  Effects::Flash(target, engine::Color(1, 0, 0, 1));
  Effects::Shake(target);
}

engine::Routine CS_TorchWood::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  CardGrid* behind = driver ? CardSkillUtils::FindNearGrid(1, driver->TargetGrid()) : nullptr;
  // A null driver leaves behind null, which this test rejects, so the effects below have a driver.
  if (IsTargetGrid(behind)) {
    Effects::Flash(driver, engine::Color(1, 0, 0, 1));
    Effects::Shake(driver);
    AddBuff(behind->GetCardDriver());
  }
  co_await engine::WaitSeconds{0.7f};
}

}  // namespace Game::Cards::Skill
