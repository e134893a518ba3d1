/*
 * Finds the transition pieces under the scene's object once, then starts them all in or out, each
 * after its own random wait of up to MaxPieceDelay, so they don't move as one block.
 */
#include "framework/scene/SceneBase.h"

#include "engine/LookRandom.h"

namespace Game::Scene {

void SceneBase::TryGetChildAnimationAnimator() {
  if (gathered_) return;
  // Later calls must not reach Init again: it would record a moving piece's position as its place
  // and hide it.
  gathered_ = true;
  allChildTransitionAnimator.clear();
  for (TransitionAnimator* piece : gameObject()->GetComponentsInChildren<TransitionAnimator>(true)) {
    allChildTransitionAnimator.emplace_back(piece);
    piece->Init();
  }
}

void SceneBase::ChildObjectEnterAnimation() {
  TryGetChildAnimationAnimator();
  for (auto& piece : allChildTransitionAnimator)
    if (piece)
      piece->AnimIn(EnterAnimationDuration, EnterAnimationHeight, engine::LookRandom::Range(0.0f, MaxPieceDelay));
}

void SceneBase::ChildObjectExitAnimation() {
  TryGetChildAnimationAnimator();
  for (auto& piece : allChildTransitionAnimator)
    if (piece) piece->AnimOut(ExitAnimationDuration, ExitAnimationHeight, engine::LookRandom::Range(0.0f, MaxPieceDelay));
}

}  // namespace Game::Scene
