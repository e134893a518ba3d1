/*
 * Places cards in centred rows along z and moves them with the base class's MoveCard, drawing a
 * turning time for each card so that they do not all turn in step.
 */
#include "battle/HandManagerDisplayModeVertical.h"

#include <algorithm>

#include "engine/LookRandom.h"

namespace Game::Scene::Battle {

HandManagerDisplayMode::Slot HandManagerDisplayModeVertical::ComputeSlot(int index, int count) const {
  // Divided by the row size, not the card count, so the spacing stays the same as the hand grows.
  float gap = MaxWidth / static_cast<float>(RowSize);
  if (gap > maxGap) gap = maxGap;
  if (gap < minGap) gap = minGap;
  const bool firstRow = index < RowSize;
  // Each row is centred on its own count. With 7 cards and the default fields, card 6 is second of
  // 2 in its row: f = 0.08 * (1 - 0.5) = 0.04, shifted by -0.08 in x.
  const int rowCount = firstRow ? std::min(count, RowSize) : std::min(std::max(count - RowSize, 0), RowSize);
  const float f = gap * (static_cast<float>(index % RowSize) - static_cast<float>(rowCount - 1) / 2.0f);
  const float shift = firstRow ? 0.0f : -gap;
  return Slot{glm::vec3(shift - f * f * curve, 0.04f * f, f), rotDegree * f};
}

void HandManagerDisplayModeVertical::UpdateCardTransform(const std::vector<Game::Cards::CardDriver*>& cards,
                                                         float staggerSeconds) {
  const int n = static_cast<int>(cards.size());
  for (int i = 0; i < n; ++i) {
    if (!cards[i]) continue;
    const float rotateSeconds = engine::LookRandom::Range(MinRotateSeconds, MaxRotateSeconds);
    MoveCard(*cards[i], ComputeSlot(i, n), static_cast<float>(i) * staggerSeconds, rotateSeconds);
  }
}

}  // namespace Game::Scene::Battle
