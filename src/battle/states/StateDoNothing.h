// The inert mode the battle parks in while its scene is being left, so no
// input or hover reaches a board that is being cleared.
#pragma once
#include "framework/fsm/MonoBaseState.h"

namespace Game::Scene::Battle {

class StateDoNothing : public Quillmoor::FSM::MonoBaseState {
 public:
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnExit(Quillmoor::FSM::MonoBaseState*) override {}
};

}  // namespace Game::Scene::Battle
