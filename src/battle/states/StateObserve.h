// A free look at the board. Nothing enters it today; it stays as a complete
// mode with its camera so a view switch can use it later.
#pragma once
#include "battle/states/BattleStateCamera.h"
#include "framework/fsm/MonoBaseState.h"

namespace Game::Scene::Battle {

class AttackRangeRender;

class StateObserve : public Quillmoor::FSM::MonoBaseState {
 public:
  engine::Ref<engine::VirtualCamera> virtualCamera;
  engine::Ref<AttackRangeRender> rangeRender;

  void OnEnter() override { SetCameraPriority(virtualCamera, 100); }
  void OnUpdate() override;
  void OnExit(Quillmoor::FSM::MonoBaseState* nextState) override;
};

}  // namespace Game::Scene::Battle
