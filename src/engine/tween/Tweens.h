// The tween manager: every top-level tween lives here until it ends. The frame
// loop calls Update once a frame, after the routines; each tween takes the
// scaled or the unscaled frame time as it was set up. A tween made during a
// frame starts moving on the next one, so it never spends time that passed
// before it existed.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

class Tweens {
 public:
  static void Update();
  // A frame in which no tween has a step (AnyStepWithin is false): each
  // tween's clock moves on as in Update, the values they move stay where they
  // are until ShowPositions, so a run of idle frames nobody looks at sets them
  // once. While no tween can reach a step for some frames yet, the clocks too
  // take those frames at once, when the next is due. Headless clocks only.
  static void PassIdleFrame();
  // Sets what idle frames left behind; every frame does this first.
  static void ShowPositions();
  // Whether the idle frame about to pass is one of a quiet run already found:
  // no tween moves or calls anything in it.
  static bool IsIdleFrameQuiet();

  // Ends every live top-level tween whose target is `target`; returns how many.
  // Tweens inside a sequence go with their sequence, not on their own.
  template <class T>
  static int Kill(const T* target, bool complete = false) { return KillId(detail::TargetId(target), complete); }
  template <class T>
  static int Complete(const T* target) { return KillId(detail::TargetId(target), true); }
  template <class T>
  static bool IsTweening(const T* target) { return IsTweeningId(detail::TargetId(target)); }
  static int KillAll(bool complete = false);
  static size_t ActiveCount();
  // Whether the next frame, of these scaled and unscaled lengths, holds a step
  // of any live tween (Tween::HasStepWithin).
  static bool AnyStepWithin(float deltaTime, float unscaledDeltaTime);
  // Every tween AnyStepWithin would find, for a census of why frames run.
  static void ForEachStepWithin(float deltaTime, float unscaledDeltaTime, const std::function<void(const Tween&)>& visit);

  // Drops every tween without calling anything: a clean slate on world reset.
  static void Clear();

 private:
  friend void detail::Register(const TweenPtr& tween);
  friend void detail::CatchUpQuietFrames();
  static void CatchUpQuietFrames();
  // The frames from now, of these lengths, that surely hold no step of any tween.
  static int QuietFramesAhead(float deltaTime, float unscaledDeltaTime);
  // Moves each top-level tween that was alive when the frame began by `step`.
  static void StepEach(bool (Tween::*step)(float));
  static int KillId(const void* target, bool complete);
  static bool IsTweeningId(const void* target);
  static std::vector<TweenPtr>& List();
};

}  // namespace engine::tween
