/*
 * Lets the run use the scene switcher through free functions that look up its instance at each
 * call and answer with a default when there is none. Open passes a request on; the other three
 * read the switcher's state and return copies, so a caller can keep the result while the chain
 * moves on.
 */
#include "run/scenes/SceneSwitchHooks.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "run/scenes/SceneSwitcher.h"

namespace Game::Rogue::SceneSwitchHooks {

using Game::Scene::SceneSwitcher;

bool Open(Game::Scene::SceneType type, std::function<void(engine::GameObject*)> afterCreated) {
  SceneSwitcher* switcher = SceneSwitcher::Instance();
  if (!switcher) {
    engine::Log::Warning("[SceneSwitchHooks] no scene switcher to open " + Quillmoor::EnumToString(type));
    return false;
  }
  // A request during a running switch is turned down here, so the caller learns of it from the
  // false. True means the switch was asked for, not that the scene is already in play.
  if (switcher->IsSwitching) return false;
  switcher->Switch(type, [afterCreated = std::move(afterCreated)](Game::Scene::SceneBase* scene) {
    if (afterCreated) afterCreated(scene ? scene->gameObject() : nullptr);
  });
  return true;
}

Game::Scene::SceneType CurrentSceneType() {
  const SceneSwitcher* switcher = SceneSwitcher::Instance();
  return switcher ? switcher->CurrentSceneType : Game::Scene::SceneType::OverWorld;
}

Game::Scene::Battle::RewardGroups PendingRewards() {
  const SceneSwitcher* switcher = SceneSwitcher::Instance();
  // Rewards that were never set and an empty list both come out as no groups.
  if (!switcher || !switcher->GetPendingCardOptionRewards()) return {};
  const auto& pending = *switcher->GetPendingCardOptionRewards();
  return Game::Scene::Battle::RewardGroups(pending.begin(), pending.end());
}

std::vector<Game::Scene::SceneType> PendingSceneChain() {
  const SceneSwitcher* switcher = SceneSwitcher::Instance();
  return switcher ? switcher->GetPendingSceneChainSnapshot() : std::vector<Game::Scene::SceneType>{};
}

}  // namespace Game::Rogue::SceneSwitchHooks
