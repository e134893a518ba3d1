/*
 * Chains the battle's start-up registrations; the "Card" template must exist first, or
 * BattleTemplates returns without adding the battle parts to it.
 */
#include "battle/BattleSubsystem.h"

#include "battle/BattleCardRecordSources.h"
#include "battle/BattleConfig.h"
#include "battle/BattleTemplates.h"
#include "battle/grid/GridTemplates.h"

namespace Game::Scene::Battle {

void RegisterSubsystem() {
  BattleTemplates::Register();
  BattleConfig::RegisterLoader();
  GridTemplates::Register();
  BattleCardRecordSources::RegisterService();
}

}  // namespace Game::Scene::Battle
