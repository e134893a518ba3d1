/*
 * Gives the target its buff layer and a shake, then draws cards if there is a deck manager and the
 * count is positive.
 */
#include "usages/skill/U_JuNengHuDun.h"

#include "battle/DeckManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "usages/skill/SkillSteps.h"

namespace Game::Cards::Usage {

bool U_JuNengHuDun::IsTargetType(Card* target) { return Steps::IsFriendCreature(target); }

engine::Routine U_JuNengHuDun::HandleExecute() {
  CardDriver* target = targetCardDriver.Get();
  if (!target || !target->GetCard()) co_return;
  if (auto* skills = target->GetCard()->SkillManager()) skills->AddCardBuff(BuffName, 1);
  target->ShakeView();
  auto* deck = Game::Scene::Battle::DeckManager::Instance();
  const int count = DrawCount();
  // The buff is already in place here, so a count of zero gives up the draw alone.
  if (!deck || count <= 0) co_return;
  std::shared_ptr<Card> played = driver ? driver->CardPtr() : nullptr;
  engine::Routine draw = deck->DrawCards(count, played);
  co_await draw;
}

}  // namespace Game::Cards::Usage
