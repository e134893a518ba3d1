/*
 * Maps a node's type to the action its click starts, in two steps: Prepare decides and may refuse,
 * and the returned action does the work when the caller runs it. A battle is drawn in Prepare, so
 * a failed draw is known before anything opens. Actions hold neither the node nor the run manager;
 * those that need the manager look it up again when they run.
 */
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

std::optional<NodeClick::Action> PrepareBattle(RogueManager& rogue, BattleType type) {
  auto config = rogue.GetNextBattleConfig(type);
  if (!config) {
    engine::Log::Warning("[MapNode] no battle can be chosen for this node; it stays open");
    return std::nullopt;
  }
  // The save comes after the battle is set up, so it already holds this node as visited.
  return [config] {
    // The config is captured by value in both lambdas, so the battle that opens and the one that
    // is saved are the one drawn in Prepare, however late the scene is ready.
    Game::Rogue::SceneSwitchHooks::Open(SceneType::Battle, [config](engine::GameObject* scene) {
      if (auto* battle = scene ? scene->GetComponent<Game::Scene::Battle::SceneBattle>() : nullptr) battle->Init(config);
      if (auto* run = RogueManager::Instance()) run->SaveCurrent(SceneType::Battle, config);
    });
  };
}

NodeClick::Action OpenScene(SceneType type) {
  return [type] { Game::Rogue::SceneSwitchHooks::Open(type); };
}

}  // namespace

std::optional<NodeClick::Action> NodeClick::Prepare(const MapNode& node) {
  auto* rogue = RogueManager::Instance();
  if (!rogue) {
    engine::Log::Error("[MapNode] no run manager for a node click");
    return std::nullopt;
  }
  switch (node.nodeType) {
    case MapNodeType::Fight: return PrepareBattle(*rogue, BattleType::Normal);
    case MapNodeType::HardFight: return PrepareBattle(*rogue, BattleType::Elite);
    case MapNodeType::Boss: return PrepareBattle(*rogue, BattleType::Boss);
    case MapNodeType::Store: return OpenScene(SceneType::Store);
    case MapNodeType::Event:
      return [] {
        if (auto* run = RogueManager::Instance()) run->DisplayNextEvents();
      };
    case MapNodeType::Fire: return OpenScene(SceneType::Fire);
    case MapNodeType::Chest:
      return [] {
        // The amount is rolled when the action runs, not in Prepare, and is paid before the chest
        // scene opens.
        if (auto* run = RogueManager::Instance()) run->AddMoney(engine::Random::Range(40, 50));
        Game::Rogue::SceneSwitchHooks::Open(SceneType::Chest);
      };
    case MapNodeType::Lake: return OpenScene(SceneType::Lake);
    case MapNodeType::UnInit:
    // An empty action is not a refusal: the optional holds a value, so the caller sees an accepted
    // click that starts nothing.
    case MapNodeType::Start: return NodeClick::Action([] {});
  }
  return NodeClick::Action([] {});
}

void NodeClick::Open(const MapNode& node) {
  if (auto action = Prepare(node)) (*action)();
}

}  // namespace Game::Scene::OverWorld
