// The one-shot "ash" plants (mines and bombs that spend themselves), as one fixed
// table that an item asks about.
#pragma once
#include <array>

#include "cards/CardType.h"

namespace Game::Cards {

class AshPlantUtility {
 public:
  static const std::array<CardType, 5>& GetAshTypes();
  static bool IsAshPlant(CardType cardType);
};

}  // namespace Game::Cards
