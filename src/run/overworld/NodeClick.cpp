#include "run/overworld/NodeClick.h"

#include "battle/SceneBattle.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "run/RogueManager.h"
#include "run/overworld/MapNode.h"
#include "run/scenes/SceneSwitchHooks.h"

namespace Game::Scene::OverWorld {

namespace {

using Game::Rogue::RogueManager;
using Game::Scene::Battle::BattleType;

void OpenBattle(RogueManager& rogue, BattleType type) {
  auto config = rogue.GetNextBattleConfig(type);
  if (!config) return;
  // The save comes after the battle is set up, so it already holds this node as visited.
  Game::Rogue::SceneSwitchHooks::Open(SceneType::Battle, [config](engine::GameObject* scene) {
    if (auto* battle = scene ? scene->GetComponent<Game::Scene::Battle::SceneBattle>() : nullptr) battle->Init(config);
    if (auto* run = RogueManager::Instance()) run->SaveCurrent(SceneType::Battle, config);
  });
}

}  // namespace

void NodeClick::Open(const MapNode& node) {
  auto* rogue = RogueManager::Instance();
  if (!rogue) {
    engine::Log::Error("[MapNode] no run manager for a node click");
    return;
  }
  switch (node.nodeType) {
    case MapNodeType::Fight: return OpenBattle(*rogue, BattleType::Normal);
    case MapNodeType::HardFight: return OpenBattle(*rogue, BattleType::Elite);
    case MapNodeType::Boss: return OpenBattle(*rogue, BattleType::Boss);
    case MapNodeType::Store: Game::Rogue::SceneSwitchHooks::Open(SceneType::Store); return;
    case MapNodeType::Event: rogue->DisplayNextEvents(); return;
    case MapNodeType::Fire: Game::Rogue::SceneSwitchHooks::Open(SceneType::Fire); return;
    case MapNodeType::Chest:
      rogue->AddMoney(engine::Random::Range(40, 50));
      Game::Rogue::SceneSwitchHooks::Open(SceneType::Chest);
      return;
    case MapNodeType::Lake: Game::Rogue::SceneSwitchHooks::Open(SceneType::Lake); return;
    case MapNodeType::UnInit:
    case MapNodeType::Start: return;
  }
}

}  // namespace Game::Scene::OverWorld
