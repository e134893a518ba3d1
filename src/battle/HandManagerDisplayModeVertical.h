// The hand as rows of five, used while the camera looks straight down on the
// lawn: the fan turned by a quarter, a second row one gap further back, and any
// card past ten laid over the second row's places.
#pragma once
#include "battle/HandManagerDisplayMode.h"

namespace Game::Scene::Battle {

class HandManagerDisplayModeVertical : public HandManagerDisplayMode {
 public:
  static constexpr int RowSize = 5;
  static constexpr float MinRotateSeconds = 0.16f;
  static constexpr float MaxRotateSeconds = 0.24f;

  Slot ComputeSlot(int index, int count) const override;
  void UpdateCardTransform(const std::vector<Game::Cards::CardDriver*>& cards, float staggerSeconds) override;
};

}  // namespace Game::Scene::Battle
