/*
 * Entry is over as soon as it begins: OnEnter raises the pile camera, refills an empty draw pile
 * and calls Exit, which asks the state machine for StateDefault. The pick-one draw takes its own
 * path: it pops candidates off the draw pile, hands them to a chooser and finishes in a callback.
 * Between the two the popped cards are in neither pile, so the callback's copy of the list is what
 * sorts them into hand and discard pile.
 */
#include "battle/states/StateDraw.h"

#include <algorithm>

#include "battle/CardPileDisplayer.h"
#include "battle/HandManager.h"
#include "battle/states/StateDefault.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "framework/Service.h"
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
  detector.OnMouseClick([](engine::GameObject*) {}, 0, Quillmoor::RayDetector::ClickType::ButtonDown);
}

void StateDraw::OnExit(Quillmoor::FSM::MonoBaseState*) { SetCameraPriority(pileCamera, 0); }

void StateDraw::ShuffDiscardPileToDrawPile() {
  if (!drawPile || !discardPile) return;
  for (const auto& card : discardPile->GetCards()) drawPile->PushCardFromBottom(card);
  // The loop leaves the cards in the discard pile too; without this they would be in both piles.
  discardPile->Clear();
}

void StateDraw::DrawCardChooseOne() {
  if (!drawPile || !discardPile) return;
  // Without a chooser the piles are left as they are.
  IDrawCardChooser* chooser = optionUI ? optionUI : Quillmoor::Service<IDrawCardChooser>::Get();
  if (!chooser) return;
  std::vector<CardPtr> candidates;
  for (int i = 0; i < ChooseOneCount; ++i) {
    CardPtr card = drawPile->PopCard();
    // With one card in the draw pile and five discarded, the first pop takes that card, the second
    // finds nothing, moves the five over and pops again, so three are still offered.
    if (!card) {
      ShuffDiscardPileToDrawPile();
      card = drawPile->PopCard();
    }
    // With both piles used up the retry gives none as well, and the offer is simply shorter than
    // ChooseOneCount.
    if (card) candidates.push_back(std::move(card));
  }
  // An empty chooser would have no way on.
  if (candidates.empty()) {
    Exit();
    return;
  }
  chooser->ShowUI();
  engine::Ref<StateDraw> self(this);
  // Shared, so that copies of the callback see the same flag.
  auto chosenOnce = std::make_shared<bool>(false);
  chooser->Select(candidates, [self, chooser, candidates, chosenOnce](CardPtr picked) {
    StateDraw* state = self.Get();
    // A pick outside the offer returns before the flag is set, so a valid pick can still follow.
    if (!state || *chosenOnce || std::find(candidates.begin(), candidates.end(), picked) == candidates.end()) return;
    *chosenOnce = true;
    // Without a hand the pick goes under the draw pile, so it is not lost.
    if (HandManager* hand = HandManager::Instance()) hand->StartJoinHand(picked);
    else state->drawPile->PushCardFromBottom(picked);
    for (const CardPtr& other : candidates)
      if (other != picked) state->discardPile->PushCardFromBottom(other);
    chooser->CloseUI();
    state->Exit();
  });
}

void StateDraw::Exit() {
  if (fsm) fsm->SwitchState<StateDefault>(true);
}

}  // namespace Game::Scene::Battle
