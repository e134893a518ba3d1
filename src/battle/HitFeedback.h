// What a landed strike looks and sounds like: a small camera shake, a moment of
// slow motion and the hit sound at the target. The attack rule only raises
// OnAttackHitLanded; this scene object of the battle listens while enabled, so
// a rule carries no camera, clock or sound of its own.
#pragma once
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "framework/event/GameEventMessage.h"

namespace Game::Scene::Battle {

class HitFeedback : public engine::Behaviour {
 public:
  static constexpr float SlowMotionScaleFactor = 0.1f;
  static constexpr float SlowMotionDuration = 0.3f;
  // The camera shake of one hit; explosions shake with 1.
  static constexpr float ImpulseStrength = 0.3f;

  void OnEnable() override;
  void OnDisable() override;

  // Slows the game for SlowMotionDuration of real time, a second hit extending
  // it; never at a battle speed above 1.5. The restore survives the host.
  static void TriggerSlowMotion(engine::Behaviour* host);
  static bool IsSlowMotionActive() { return isSlowMotionActive_; }
  // Forgets a slow motion in progress (a scene load resets the time scale itself).
  static void ResetSlowMotion();

 private:
  void OnHitLanded(Game::Events::GameEvent::GameEventMessage::OnAttackHitLanded* hit);
  static engine::Routine RestoreSlowMotion(int token);

  static inline int slowMotionToken_ = 0;
  static inline bool isSlowMotionActive_ = false;
  static inline float slowMotionRestoreScale_ = 1.0f;
};

}  // namespace Game::Scene::Battle
