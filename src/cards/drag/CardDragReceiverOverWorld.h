// Carrying a card object outside battle: it floats above the desk under the
// pointer and leans into its motion like a battle card, but a drop never plays
// it; the card always springs back to where it was picked up.
#pragma once
#include "cards/drag/CardDragReceiverBase.h"

namespace Game::Cards {

class CardDragReceiverOverWorld : public CardDragReceiverBase {
 public:
  static constexpr const char* BeginSound = "tap";

  bool IsDraggable() override { return true; }
  void OnBeginDrag() override;
  void OnDrag() override { FollowPointer(1.0f); }
  void OnEndDrag() override { OnUsageExecuteOver(false); }
  void OnUsageExecuteOver(bool IsSuccess) {
    if (!IsSuccess) ReturnToBeginTransform();
  }
  glm::quat CalculateRotation(const glm::vec3& velocity) const {
    return CardDragReceiverBase::CalculateRotation(velocity, 1.0f);
  }
};

}  // namespace Game::Cards
