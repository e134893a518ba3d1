/*
 * Gives every choice a fresh controller, set up from this object's fields before its layout starts
 * as a coroutine here.
 */
#include "run/scenes/cardoption/CardOptionDisplayer.h"

#include "engine/GameObject.h"

namespace Game::Scene {

void CardOptionDisplayer::Init(const CardOptionGroup& cards, std::function<void()> onEnd) {
  Clear();
  controller = std::make_shared<CardOptionController>();
  controller->displayGap = DisplayGap;
  controller->displayCenter = DisplayCenter ? DisplayCenter->transform().position() : transform().position();
  if (DisplayCenter) controller->displayRotation = DisplayCenter->transform().rotation();
  controller->showPos = ShowPos;
  controller->parent = gameObject();
  if (onEnd) controller->OnExit.Add(std::move(onEnd));
  displayRoutine = StartCoroutine(controller->Display(cards));
}

void CardOptionDisplayer::Clear() {
  // The routine holds the controller by a shared pointer of its own, so dropping ours alone would
  // not stop it laying out cards.
  if (displayRoutine.IsRunning()) StopCoroutine(displayRoutine);
  displayRoutine = {};
  if (controller) {
    // A cleared choice ends silently: its end callback belongs to the choice that replaced it.
    controller->OnExit.Clear();
    controller->Clear();
  }
  controller.reset();
}

void CardOptionDisplayer::ForceCompleteCurrentOption() {
  // The local copy keeps the controller alive through Exit, whose end callback may call Init or
  // Clear and reset the member.
  if (auto current = controller) current->Exit();
}

}  // namespace Game::Scene
