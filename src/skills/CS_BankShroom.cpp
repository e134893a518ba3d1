/*
 * Keeps a shared count of displayed cards in GameBattleState and switches the sun manager's
 * per-turn clearing off while that count is above zero. counted_ ties each skill instance to at
 * most one unit of the count: OnCardDisplay adds it and Leave gives it back.
 */
#include "skills/CS_BankShroom.h"

#include <string>

#include "cards/state/GameBattleState.h"
#include "battle/SunManager.h"
#include "engine/Log.h"

namespace Game::Cards::Skill {

using Game::Scene::Battle::GameBattleState;
using Game::Scene::Battle::SunManager;

engine::Routine CS_BankShroom::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

engine::Routine CS_BankShroom::OnCardDisplay(CardDriver*) {
  // Shown twice without leaving (a re-placement) still counts this card once.
  if (counted_) return {};
  counted_ = true;
  GameBattleState::BankShroomFieldCount += 1;
  SunManager* sun = SunManager::Instance();
  if (GameBattleState::BankShroomFieldCount > 0 && sun) {
    sun->ShouldClearSunPerTurn = false;
    engine::Log::Info("BankShroom 已在场：禁用阳光清除 (计数: " + std::to_string(GameBattleState::BankShroomFieldCount) +
                      ")");
  }
  return {};
}

engine::Routine CS_BankShroom::OnCardKilled(CardDriver*) {
  Leave();
  return {};
}

void CS_BankShroom::OnDriverDisBind(CardDriver*) { Leave(); }

void CS_BankShroom::Leave() {
  // Death and unbinding both end here, and whichever comes second finds counted_ false and changes
  // nothing. With two shrooms counted, the first to leave takes the count from 2 to 1 and clearing
  // stays off; the second takes it to 0 and turns it on.
  if (!counted_) return;
  counted_ = false;
  GameBattleState::BankShroomFieldCount -= 1;
  SunManager* sun = SunManager::Instance();
  if (GameBattleState::BankShroomFieldCount <= 0 && sun) {
    sun->ShouldClearSunPerTurn = true;
    GameBattleState::BankShroomFieldCount = 0;
    engine::Log::Info("BankShroom 已移除：恢复阳光清除 (计数: 0)");
  }
}

}  // namespace Game::Cards::Skill
