// Cognitive bias: a friendly card learns "RZPC" for this card only, then gains 7
// layers of "Power".
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_PianCha : public UBase_HandleOneCard {
 public:
  static constexpr const char* SkillName = "RZPC";
  static constexpr int PowerLayers = 7;
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
