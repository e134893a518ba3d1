/*
 * Turns a card's index into a place on a shallow curve and tweens the card there. ComputeSlot is
 * pure arithmetic on the tuning fields, and MoveCard applies its result to one card.
 * UpdateCardTransform joins the two through the virtual ComputeSlot, so a subclass can change the
 * arrangement alone.
 */
#include "battle/HandManagerDisplayMode.h"

#include "cards/CardDriver.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::Scene::Battle {

float HandManagerDisplayMode::ClampGap(float gap) const {
  if (gap < minGap) gap = minGap;
  if (gap > maxGap) gap = maxGap;
  return gap;
}

HandManagerDisplayMode::Slot HandManagerDisplayMode::ComputeSlot(int index, int count) const {
  const float gap = ClampGap(MaxWidth / static_cast<float>(count));
  // Measured from the middle of the hand, so the fan stays centred. With the default fields and 5
  // cards, the gap of 0.1 is cut to 0.08, and card 0 gets c = 0.08 * (0 - 2) = -0.16 and a yaw of
  // -11.2 degrees.
  const float c = gap * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f);
  return Slot{glm::vec3(c, 0.04f * c, -curve * c * c), rotDegree * c};
}

void HandManagerDisplayMode::MoveCard(Game::Cards::CardDriver& driver, const Slot& slot, float delay,
                                      float rotateSeconds) const {
  engine::Transform& transform = driver.transform();
  if (root) transform.SetParent(root, true);
  // A new layout replaces the moves of the last one.
  engine::tween::Tweens::Kill(&transform);
  engine::tween::LocalRotateTo(transform, glm::vec3(0.0f, slot.yawDegrees, 0.0f), rotateSeconds)->SetDelay(delay);
  engine::tween::LocalMoveTo(transform, slot.localPosition, MoveSeconds)
      ->SetDelay(delay)
      .SetEase(engine::tween::Ease::OutCirc);
}

void HandManagerDisplayMode::UpdateCardTransform(const std::vector<Game::Cards::CardDriver*>& cards,
                                                 float staggerSeconds) {
  const int n = static_cast<int>(cards.size());
  // A null entry is skipped but still counts in n and i, so its place and its turn in the stagger
  // stay empty.
  for (int i = 0; i < n; ++i)
    if (cards[i]) MoveCard(*cards[i], ComputeSlot(i, n), static_cast<float>(i) * staggerSeconds, RotateSeconds);
}

}  // namespace Game::Scene::Battle
