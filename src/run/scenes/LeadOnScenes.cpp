// Where the least scenes lead.
#include "run/RogueManager.h"
#include "run/scenes/SceneCardOption.h"
#include "run/scenes/SceneChest.h"
#include "run/scenes/SceneSwitcher.h"

namespace Game::Scene {

// Takes the next scene off the chain; the map is only the fallback for an empty chain.
void SceneChest::LeadOn() {
  if (auto* switcher = SceneSwitcher::Instance()) switcher->SwitchToNextChainedSceneOr(SceneType::OverWorld);
}

void SceneCardOption::LeadOn() {
  // A pending boss reward goes first: finishing it takes the place of the chain and the map, so
  // the switcher is not asked at all.
  if (auto* run = Game::Rogue::RogueManager::Instance(); run && run->IsBossRewardPending()) {
    run->FinishBossReward();
    return;
  }
  if (auto* switcher = SceneSwitcher::Instance()) switcher->SwitchToNextChainedSceneOr(SceneType::OverWorld);
}

}  // namespace Game::Scene
