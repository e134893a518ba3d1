#include "skills/CS_SmallShoorm.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/state/GameBattleState.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

using Game::Scene::Battle::GameBattleState;

engine::Routine CS_SmallShoorm::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { co_await engine::NextFrame{}; }

void CS_SmallShoorm::OnAdd() {
  if (card) card->cardData->AttackDamageCalculator().AddPass("smallShoorm", 1, [this](int old) { return Caculate(old); });
}

void CS_SmallShoorm::OnRemove() {
  if (card) card->cardData->AttackDamageCalculator().RemovePass("smallShoorm");
}

int CS_SmallShoorm::Caculate(int old) { return old + GameBattleState::SmallShroomFieldCount; }

engine::Routine CS_SmallShoorm::OnCardDisplay(CardDriver*) {
  // Shown again without leaving (a re-placement) still counts this card once.
  if (!IsDisplayed) {
    GameBattleState::SmallShroomFieldCount += 1;
    IsDisplayed = true;
  }
  return {};
}

void CS_SmallShoorm::OnDriverDisBind(CardDriver*) {
  if (!IsDisplayed) return;
  IsDisplayed = false;
  // Never below 0: the battle's exit clears the count a frame before the board's
  // cards go, and a debt left here would weaken the next battle's mushrooms.
  if (GameBattleState::SmallShroomFieldCount > 0) GameBattleState::SmallShroomFieldCount -= 1;
}

}  // namespace Game::Cards::Skill
