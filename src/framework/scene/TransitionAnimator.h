// One piece of a scene (or of the main menu) that drops in from above or grows
// out of nothing when its scene enters, and leaves the same way. Init hides the
// piece at its authored place; the scene animates its pieces in and out.
#pragma once
#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace Game::Scene {

class TransitionAnimator : public engine::Behaviour {
 public:
  enum class AnimationType : int { Fall = 0, Grow = 1 };

  glm::vec3 originPosition{0.0f};
  AnimationType type = AnimationType::Fall;

  // Remembers the world position and hides the piece.
  void Init();
  // After delayTime (on the persistent game manager, since the piece is hidden):
  // shows it and falls from enterHeight above its place, or grows to its scale.
  void AnimIn(float duration, float enterHeight, float delayTime);
  // After delayTime (a delay of the piece's own): rises leaveHeight and hides,
  // or shrinks to nothing in half the duration and stays shown.
  void AnimOut(float duration, float leaveHeight, float delayTime);

 private:
  void BeginIn(float duration, float enterHeight);
  void BeginOut(float duration, float leaveHeight);
};

}  // namespace Game::Scene
