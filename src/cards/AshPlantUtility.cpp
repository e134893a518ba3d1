/*
 * Keeps the ash types in one static array, built on first use, and tests membership by searching
 * it; a new type also means raising the array size in both signatures.
 */
#include "cards/AshPlantUtility.h"

#include <algorithm>

namespace Game::Cards {

const std::array<CardType, 5>& AshPlantUtility::GetAshTypes() {
  static const std::array<CardType, 5> AshTypes{CardType::PotatoMine, CardType::CherryBomb, CardType::Squash,
                                                CardType::PoisonousPotato, CardType::IceShroom};
  return AshTypes;
}

bool AshPlantUtility::IsAshPlant(CardType cardType) {
  const auto& types = GetAshTypes();
  return std::find(types.begin(), types.end(), cardType) != types.end();
}

}  // namespace Game::Cards
