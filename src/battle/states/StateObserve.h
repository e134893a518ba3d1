// A free look at the board. Nothing enters it today; it stays as a complete
// mode with its camera so a view switch can use it later.
#pragma once
#include "battle/states/BattleStateCamera.h"
#include "framework/fsm/MonoBaseState.h"

namespace Game::Scene::Battle {

class StateObserve : public Quillmoor::FSM::MonoBaseState {
 public:
  engine::Ref<engine::VirtualCamera> virtualCamera;

  void OnEnter() override { SetCameraPriority(virtualCamera, 100); }
  void OnUpdate() override {}
  void OnExit(Quillmoor::FSM::MonoBaseState*) override { SetCameraPriority(virtualCamera, 0); }
};

}  // namespace Game::Scene::Battle
