// Base of the in-game scenes inside the game scene "Main" (the battle, the map,
// the card choice …). The scene switcher makes one from its template, hands it
// its data, and calls the four hooks in its fixed order: the old scene's
// OnBeginExit, the new scene's OnBeginEnter, then the old scene's OnExit before
// it is destroyed and the new scene's OnEnter. Everything a scene builds lives
// under its object, so that destroying the object removes the scene whole.
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/scene/TransitionAnimator.h"

namespace Game::Scene {

class SceneBase : public engine::Behaviour {
 public:
  static constexpr float EnterAnimationDuration = 1.0f;
  static constexpr float EnterAnimationHeight = 1.0f;
  static constexpr float ExitAnimationDuration = 0.8f;
  static constexpr float ExitAnimationHeight = 2.0f;
  static constexpr float MaxPieceDelay = 0.4f;

  // The scene's ground, turned away or into view by an animated switch; may be absent.
  engine::Ref<engine::GameObject> ground;
  std::vector<engine::Ref<TransitionAnimator>> allChildTransitionAnimator;

  // The old scene at the start of a switch (frame-stepped).
  virtual engine::Routine OnBeginExit() = 0;
  // The new scene once it exists and the switch's callback ran (frame-stepped).
  virtual engine::Routine OnBeginEnter() = 0;
  // The new scene is in place and the old one is gone.
  virtual void OnEnter() = 0;
  // The old scene is about to be destroyed.
  virtual void OnExit() = 0;

  engine::GameObject* GetGroundObject() const { return ground.Get(); }

  // Gathers the scene's pieces when made.
  void Awake() override { TryGetChildAnimationAnimator(); }
  // Collects and hides the pieces among the scene's children, once.
  void TryGetChildAnimationAnimator();
  void ChildObjectEnterAnimation();
  void ChildObjectExitAnimation();

 private:
  bool gathered_ = false;
};

}  // namespace Game::Scene
