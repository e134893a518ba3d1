#include "battle/states/StateDraw.h"

#include "battle/CardPileDisplayer.h"
#include "battle/states/StateDefault.h"
#include "engine/physics/LayerMask.h"
#include "framework/fsm/MonoFSM.h"

namespace Game::Scene::Battle {

void StateDraw::Awake() { detector = Quillmoor::RayDetector(engine::LayerMask::GetMask({"CardPile"})); }

void StateDraw::OnEnter() {
  SetCameraPriority(pileCamera, 100);
  if (drawPile && discardPile && drawPile->IsEmpty() && !discardPile->IsEmpty()) ShuffDiscardPileToDrawPile();
  Exit();
}

void StateDraw::OnUpdate() {
  // Pile hover and clicks find the pile and do nothing with it yet.
  detector.RaycastHoverDetect(nullptr, nullptr);
}

void StateDraw::OnExit(Quillmoor::FSM::MonoBaseState*) { SetCameraPriority(pileCamera, 0); }

void StateDraw::ShuffDiscardPileToDrawPile() {
  if (!drawPile || !discardPile) return;
  for (const auto& card : discardPile->GetCards()) drawPile->PushCardFromBottom(card);
  discardPile->Clear();
}

void StateDraw::Exit() {
  if (fsm) fsm->SwitchState<StateDefault>(true);
}

}  // namespace Game::Scene::Battle
