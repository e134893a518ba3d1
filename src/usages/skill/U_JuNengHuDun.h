// A friendly creature gets a layer of the passing shield buff, and the player draws cards.
#pragma once
#include "usages/bases/UBase_HandleOneCard.h"

namespace Game::Cards::Usage {

class U_JuNengHuDun : public UBase_HandleOneCard {
 public:
  static constexpr const char* BuffName = "BufferTemp";
  int DrawCount() const { return GetVal<int>("DrawCount"); }
  bool IsTargetType(Card* target) override;
  engine::Routine HandleExecute() override;
};

}  // namespace Game::Cards::Usage
