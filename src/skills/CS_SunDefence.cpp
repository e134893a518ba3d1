/*
 * Turns the current sun count into armour for one randomly picked friendly card; nothing here
 * spends the sun.
 */
#include "skills/CS_SunDefence.h"

#include "battle/grid/GridManager.h"
#include "cards/CardDriver.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_SunDefence::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  auto* grid = Game::Scene::Battle::GridManager::Instance();
  if (!grid || !Effects::HasSunManager()) co_return;
  const auto friends = grid->GetAllFriendCardDriver();
  if (friends.empty()) co_return;
  // With "value" 2 and 50 sun the card gains 100; with no sun the action ends before the random
  // pick and the shake.
  const int amount = GetVal<int>("value") * Effects::SunCount();
  if (amount <= 0) co_return;
  if (CardDriver* chosen = Effects::PickRandom(friends)) chosen->AddDefence(amount);
  Effects::Shake(driver);
  co_await engine::WaitSeconds{0.5f};
}

}  // namespace Game::Cards::Skill
