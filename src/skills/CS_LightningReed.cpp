/*
 * Finds the opposing card with the most health at each run and gives it "value" layers of
 * Electricity, with a sound at the target and a short wait.
 */
#include "skills/CS_LightningReed.h"

#include <algorithm>

#include "battle/grid/GridManager.h"
#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "framework/audio/Audio3DManager.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_LightningReed::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!grid || !card) co_return;
  auto targets = card->cardData->IsEnemy ? grid->GetAllFriendCardDriver() : grid->GetAllEnemyCardDriver();
  // The sort below reads health through both driver and card, so empty entries must go first.
  std::erase_if(targets, [](CardDriver* d) { return !d || !d->GetCard(); });
  if (targets.empty()) co_return;
  // Highest health comes first; the stable sort keeps list order among equals, so healths 3, 7, 7
  // pick the first 7.
  std::stable_sort(targets.begin(), targets.end(), [](CardDriver* a, CardDriver* b) {
    return a->GetCard()->cardData->Health() > b->GetCard()->cardData->Health();
  });
  CardDriver* target = targets.front();
  Effects::Shake(driver);
  Effects::Flash(driver, engine::Color(0.6784314f, 0.8470589f, 0.9019608f, 1.0f));
  target->GetCard()->SkillManager()->AddCardBuff("Electricity", GetVal<int>("value"));
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayAtPosition("Electricity", target->Position(), 1.0f, 1.0f);
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Skill
