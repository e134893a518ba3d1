#include "game/GameBootstrap.h"

#include "engine/Scenes.h"

namespace game {

void GameBootstrap::RegisterAll() {}

bool GameBootstrap::Start(const std::string& firstScene) { return engine::SceneManager::LoadSceneNow(firstScene); }

}  // namespace game
