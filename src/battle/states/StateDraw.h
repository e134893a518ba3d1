// A look at the piles. Nothing enters it today: on entry it moves the discard
// pile under an empty draw pile and goes straight back to the default state.
#pragma once
#include "battle/states/BattleStateCamera.h"
#include "framework/fsm/MonoBaseState.h"
#include "framework/input/RayDetector.h"

namespace Game::Scene::Battle {

class CardPileDisplayer;

class StateDraw : public Quillmoor::FSM::MonoBaseState {
 public:
  engine::Ref<engine::VirtualCamera> pileCamera;
  CardPileDisplayer* drawPile = nullptr;
  CardPileDisplayer* discardPile = nullptr;
  Quillmoor::RayDetector detector;

  void Awake() override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit(Quillmoor::FSM::MonoBaseState* nextState) override;

  // Every discarded card goes under the draw pile in discard order; no shuffle.
  void ShuffDiscardPileToDrawPile();
  void Exit();
  void DrawCardPlain() { Exit(); }
};

}  // namespace Game::Scene::Battle
