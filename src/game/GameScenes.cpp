/*
 * Gives the engine a name and a build function for three scenes, and registers the templates the
 * in-game scenes are made from.
 */
#include "game/GameScenes.h"

#include "engine/Scenes.h"
#include "game/BattleSceneBuilder.h"
#include "game/DeskScene.h"
#include "game/InGameScenes.h"
#include "game/MenuScene.h"

namespace game {

void GameScenes::Register() {
  engine::SceneManager::RegisterScene(MenuScene::Name, MenuScene::Build);
  engine::SceneManager::RegisterScene(BattleSceneBuilder::SceneName, BattleSceneBuilder::Build);
  engine::SceneManager::RegisterScene(DeskScene::Name, DeskScene::Build);
  RegisterInGameSceneTemplates();
}

}  // namespace game
