// The overview of the board: the player points at cards, a hovered hand card
// slides out, a clicked hand card is picked (which moves to the display state),
// and the forward input turns to the hand close-up.
#pragma once
#include "battle/states/BattleStateCamera.h"
#include "engine/physics/LayerMask.h"
#include "framework/fsm/MonoBaseState.h"
#include "framework/input/RayDetector.h"

namespace Game::Scene::Battle {

class AttackRangeRender;

class StateDefault : public Quillmoor::FSM::MonoBaseState {
 public:
  engine::Ref<engine::VirtualCamera> DefaultCamera;
  engine::Ref<engine::VirtualCamera> ObserveHandCamera;
  // The range of the board card under the pointer; none in a scene without one.
  engine::Ref<AttackRangeRender> rangeRender;
  engine::LayerMask targetLayer;
  Quillmoor::RayDetector detector;

  void Awake() override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit(Quillmoor::FSM::MonoBaseState* nextState) override;
};

}  // namespace Game::Scene::Battle
