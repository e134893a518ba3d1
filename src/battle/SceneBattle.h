// The battle as an in-game scene: binds its configuration to the battle manager,
// runs the entry sequence (managers, opening hand, the configuration's extra
// components, the opponent, the battle-start message) and the exit sequence
// (opponent leaves, state machine parked, board cleared, per-battle statics
// reset). The opponent is the IBattleOpponent service, when there is one.
// Extra components are named by class in the configuration and made through
// the class registry (registered as creatable engine::Component). The scene
// switcher makes it from the "Battle" scene template, which builds every object
// of a battle under the scene's object.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/scene/SceneBase.h"

namespace Game::Scene::Battle {

class BattleConfig;
class BattleManager;
class HandManager;

class SceneBattle : public Game::Scene::SceneBase {
 public:
  static constexpr float WaitBeforeBattleInit = 1.0f;

  BattleManager* m_battleManager = nullptr;
  HandManager* handManager = nullptr;
  std::shared_ptr<const BattleConfig> config;
  std::optional<std::vector<engine::Ref<engine::Component>>> AdditionalScripts;

  void Init(std::shared_ptr<const BattleConfig> battleConfig);
  engine::Routine OnBeginEnter() override;
  void OnEnter() override;
  engine::Routine OnBeginExit() override;
  void OnExit() override {}

  void AddAddtionalScript(const BattleConfig* battleConfig);
  void RemoveAddtionalScript();
  // The registered full name of a component class whose simple name is the
  // entry; none (with a warning) when there is no such class.
  static std::optional<std::string> ResolveAdditionalScriptType(const std::string& scriptName);

 private:
  engine::Routine InitSeq();
};

}  // namespace Game::Scene::Battle
