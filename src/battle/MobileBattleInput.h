// View forward and back as vertical swipes on phones. Touches are read from the
// engine directly, not through the input gate, and a touch that starts over the
// interface or on a draggable card is never a swipe, so dragging a card to play
// it does not turn the view.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace Game::Scene::Battle {

class MobileBattleInput {
 public:
  static constexpr float SwipeThresholdPixels = 80.0f;

  static bool Forward();
  static bool BackWard();
  // Forgets the followed touch; for a fresh start (tests, scene loads).
  static void Reset();

 private:
  static void UpdateTouchState();
  static bool IsOverUI(int fingerId);
  static bool StartsOnDraggableCard(const glm::vec2& screenPoint);

  static inline int trackedFingerId = -1;
  static inline int64_t touchStateFrame = -1;
  static inline glm::vec2 touchStartPosition{0.0f};
  static inline bool swipeForwardTriggered = false;
  static inline bool swipeBackwardTriggered = false;
  static inline bool ignoreCurrentTouch = false;
};

}  // namespace Game::Scene::Battle
