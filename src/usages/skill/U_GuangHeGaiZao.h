// Photosynthesis reform: a friendly creature learns to make sun ("Producer"),
// carried into merges.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_GuangHeGaiZao : public UBase_HandleOneCard {
 public:
  static constexpr const char* ProducerSkillName = "Producer";
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
