/*
 * Spends the card as it is displayed: after a short pause it puts one layer of Freeze on each
 * enemy card on the board, flashes and dies.
 */
#include "skills/CS_IceShroom.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "battle/grid/GridManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_IceShroom::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

engine::Routine CS_IceShroom::OnCardDisplay(CardDriver* driver) {
  if (!driver) co_return;
  co_await engine::WaitSeconds{0.2f};
  // Without a board nobody is frozen, yet the card still flashes and dies.
  if (auto* grid = Game::Scene::Battle::GridManager::Instance())
    for (CardDriver* enemy : grid->GetAllEnemyCardDriver())
      if (enemy && enemy->GetCard()) enemy->GetCard()->SkillManager()->AddCardBuff("Freeze", 1);
  Effects::Shake(driver);
  Effects::Flash(driver, "#8adaf0ff");
  co_await engine::WaitSeconds{0.2f};
  co_await driver->OnDeadCoroutine(nullptr);
}

}  // namespace Game::Cards::Skill
