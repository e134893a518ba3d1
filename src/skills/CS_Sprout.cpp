/*
 * Swaps the acting card for another: Execute collects creature types from the pool, draws one,
 * builds that card and lets the driver replace itself with it. It acts only in the battle state.
 */
#include "skills/CS_Sprout.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include <algorithm>
#include "cards/CardFactory.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "cards/CardConfig.h"
#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Sprout::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  if (!driver || driver->cardStateType != CardStateType::Battle) co_return;
  std::vector<CardType> types;
  if (auto pool = CardPoolMgr::GetConfig(CardAccess::Creature))
    for (const auto& config : pool->cards)
      if (config && config->CardClass == CardClass::Creature && config->CardType != CardType::Sprouts)
        types.push_back(config->CardType);
  // Nothing to turn into: stay a sprout, and leave the shared generator untouched.
  if (types.empty()) co_return;
  // The list has one place per pool entry, so a type entered twice fills two places in the draw.
  const CardType picked = Effects::PickRandom(types);
  driver->DieWithAnimation = false;
  if (!driver->TargetGrid()) co_return;
  auto replacement = CardFactory::CreateCard(picked);
  // Tested before the effects, so a failed creation shows no flash or shake.
  if (!replacement) co_return;
  driver->FlashView(engine::Color(1, 1, 1, 1), 0.1f, 0.2f, 0.2f);
  Effects::Shake(driver);
  driver->ReplaceAs(replacement);
}

}  // namespace Game::Cards::Skill
