#include "run/scenes/SceneSwitchHooks.h"

#include "engine/Log.h"

namespace Game::Rogue::SceneSwitchHooks {

bool Open(Game::Scene::SceneType type, std::function<void(engine::GameObject*)>) {
  engine::Log::Warning("[SceneSwitchHooks] no scene switcher to open " + Quillmoor::EnumToString(type));
  return false;
}

Game::Scene::SceneType CurrentSceneType() { return Game::Scene::SceneType::OverWorld; }

Game::Scene::Battle::RewardGroups PendingRewards() { return {}; }

std::vector<Game::Scene::SceneType> PendingSceneChain() { return {}; }

}  // namespace Game::Rogue::SceneSwitchHooks
