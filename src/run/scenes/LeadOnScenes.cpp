// Where the least scenes lead.
#include "battle/SceneBattle.h"
#include "cards/config/ConfigLoader.h"
#include "engine/Log.h"
#include "run/scenes/SceneCardOption.h"
#include "run/scenes/SceneChest.h"
#include "run/scenes/SceneOverWorld.h"
#include "run/scenes/SceneSwitcher.h"

namespace Game::Scene {

void SceneChest::LeadOn() {
  if (auto* switcher = SceneSwitcher::Instance()) switcher->SwitchToNextChainedSceneOr(SceneType::OverWorld);
}

void SceneCardOption::LeadOn() {
  if (auto* switcher = SceneSwitcher::Instance()) switcher->SwitchToNextChainedSceneOr(SceneType::OverWorld);
}

void SceneOverWorld::LeadOn() {
  auto config = Game::Cards::ConfigLoader::FindBattleAsset(nextBattleName);
  if (!config) {
    engine::Log::Error("[SceneOverWorld] no battle named \"" + nextBattleName + "\"");
    return;
  }
  if (auto* switcher = SceneSwitcher::Instance())
    switcher->Switch(SceneType::Battle, [config](SceneBase* scene) {
      if (auto* battle = dynamic_cast<Game::Scene::Battle::SceneBattle*>(scene)) battle->Init(config);
    });
}

}  // namespace Game::Scene
