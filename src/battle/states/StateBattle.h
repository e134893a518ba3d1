// The action phase. On entry it builds one command sequence in which every card
// on the grid acts once, in the fixed order (quick friendly cards, enemies,
// ordinary friendly cards, slow friendly cards), between the turn-start and
// turn-end events, under the "ExecuteBattle" input handle, and appends it to the
// global sequence; the last command returns the machine to the default state.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/states/BattleStateCamera.h"
#include "engine/Routine.h"
#include "framework/cmd/CmdSequence.h"
#include "framework/fsm/MonoBaseState.h"

class SkillExecuteContext;
namespace Game::Cards {
class CardDriver;
}  // namespace Game::Cards

namespace Game::Scene::Battle {

class AttackRangeRender;
class BattleUImanager;

class StateBattle : public Quillmoor::FSM::MonoBaseState {
 public:
  using CardDriver = Game::Cards::CardDriver;
  static constexpr const char* ExecuteBattleHandle = "ExecuteBattle";
  static constexpr const char* QuickAttackTagClass = "Game.Cards.Skill.TAG_QuickAttack";
  static constexpr const char* SlowAttackTagClass = "Game.Cards.Skill.TAG_SlowAttack";
  static constexpr float PauseBeforeCards = 0.5f;

  engine::Ref<engine::VirtualCamera> virtualCamera;
  BattleUImanager* battleUImgr = nullptr;
  engine::Ref<AttackRangeRender> rangeRender;
  static inline float BattleTimeScale = 1.0f;

  static void SetBattleTimeScale(float value);

  void OnEnter() override;
  void OnUpdate() override {}
  void OnExit(Quillmoor::FSM::MonoBaseState* nextState) override;
  void OnDisable() override;

  void Execute();
  static engine::Routine ExecuteOneCardSkill(engine::Ref<CardDriver> card,
                                             std::shared_ptr<SkillExecuteContext> context);
  static void AddCardCmd(const std::vector<CardDriver*>& cards, const Quillmoor::Cmd::CmdSequencePtr& sequence);

  // Friendly cards holding the skill class, by its registered full name.
  static std::vector<CardDriver*> FindAllCardsWithSkill(const std::string& skillClass);
  static std::vector<CardDriver*> FindAllZombieCard();
  static std::vector<CardDriver*> FindAllPlantCard();
  static std::vector<CardDriver*> FindAllCard();
};

}  // namespace Game::Scene::Battle
