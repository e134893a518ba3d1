// A look at the piles. Nothing enters it today: on entry it moves the discard
// pile under an empty draw pile and goes straight back to the default state.
// Its pick-one draw offers the top three cards (the discard pile moved in when
// the draw pile runs out); the pick joins the hand, the rest go to the discard.
#pragma once
#include "battle/IBattleUIServices.h"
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
  // The chooser of the pick-one draw; the registered one when unset.
  IDrawCardChooser* optionUI = nullptr;
  static constexpr int ChooseOneCount = 3;

  void Awake() override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit(Quillmoor::FSM::MonoBaseState* nextState) override;

  // Every discarded card goes under the draw pile in discard order; no shuffle.
  void ShuffDiscardPileToDrawPile();
  void Exit();
  void DrawCardPlain() { Exit(); }
  // Only the first pick of an offer counts; without a chooser nothing is drawn.
  void DrawCardChooseOne();

};

}  // namespace Game::Scene::Battle
