// The tween manager: every top-level tween lives here until it ends. The frame
// loop calls Update once a frame, after the routines; each tween takes the
// scaled or the unscaled frame time as it was set up. A tween made during a
// frame starts moving on the next one, so it never spends time that passed
// before it existed.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

class Tweens {
 public:
  static void Update();

  // Ends every live top-level tween whose target is `target`; returns how many.
  // Tweens inside a sequence go with their sequence, not on their own.
  static int Kill(const void* target, bool complete = false);
  static int Complete(const void* target);
  static int KillAll(bool complete = false);
  static bool IsTweening(const void* target);
  static size_t ActiveCount();

  // Drops every tween without calling anything: a clean slate on world reset.
  static void Clear();

 private:
  friend void detail::Register(const TweenPtr& tween);
  static std::vector<TweenPtr>& List();
};

}  // namespace engine::tween
