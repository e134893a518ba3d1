// What the run asks of the in-game scene switcher: open a scene (with a step run
// right after the new scene is made, before it enters), the scene in play, and
// the pending card rewards and chain that a save records. Without a switcher
// nothing opens (logged), the scene is the overworld and nothing is pending.
#pragma once
#include <functional>
#include <vector>

#include "battle/IBattleRun.h"
#include "framework/scene/SceneType.h"

namespace engine {
class GameObject;
}

namespace Game::Rogue::SceneSwitchHooks {

// False when no scene could be opened.
// afterCreated gets the new scene's object.
bool Open(Game::Scene::SceneType type, std::function<void(engine::GameObject*)> afterCreated = {});
Game::Scene::SceneType CurrentSceneType();
Game::Scene::Battle::RewardGroups PendingRewards();
std::vector<Game::Scene::SceneType> PendingSceneChain();

}  // namespace Game::Rogue::SceneSwitchHooks
