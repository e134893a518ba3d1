// The battle as an in-game scene: binds its configuration to the battle manager,
// runs the entry sequence (managers, opening hand, the configuration's extra
// components, the opponent, the battle-start message) and the exit sequence
// (opponent leaves, state machine parked, board cleared, per-battle statics
// reset). The opponent is the IBattleOpponent service, when there is one.
// Extra components are named by class in the configuration and made through
// the class registry (registered as creatable engine::Component).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Game::Scene::Battle {

class BattleConfig;
class BattleManager;
class HandManager;

class SceneBattle : public engine::Behaviour {
 public:
  static constexpr float WaitBeforeBattleInit = 1.0f;

  BattleManager* m_battleManager = nullptr;
  HandManager* handManager = nullptr;
  std::shared_ptr<const BattleConfig> config;
  std::optional<std::vector<engine::Ref<engine::Component>>> AdditionalScripts;

  void Init(std::shared_ptr<const BattleConfig> battleConfig);
  // Inits with the battle and enters it on the next frame, as the scene switch would.
  void Begin(std::shared_ptr<const BattleConfig> battleConfig);
  engine::Routine OnBeginEnter();
  void OnEnter();
  engine::Routine OnBeginExit();
  void OnExit() {}

  void AddAddtionalScript(const BattleConfig* battleConfig);
  void RemoveAddtionalScript();
  // The registered full name of a component class whose simple name is the
  // entry; none (with a warning) when there is no such class.
  static std::optional<std::string> ResolveAdditionalScriptType(const std::string& scriptName);

 private:
  engine::Routine InitSeq();
};

}  // namespace Game::Scene::Battle
