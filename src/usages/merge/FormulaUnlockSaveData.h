// The save record of one unlocked merge formula: its two ingredients and its result.
#pragma once
#include "cards/CardType.h"

namespace Game::Cards::Usage {

struct FormulaUnlockSaveData {
  CardType cardA = CardType::Sunflower;
  CardType cardB = CardType::Sunflower;
  CardType cardOutput = CardType::Sunflower;
  bool operator==(const FormulaUnlockSaveData&) const = default;
};

}  // namespace Game::Cards::Usage
