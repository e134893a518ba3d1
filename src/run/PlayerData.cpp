#include "run/PlayerData.h"

#include <algorithm>

#include "cards/state/GameGloabalState.h"
#include "run/RogueManager.h"

namespace Game::Rogue {

int PlayerData::EffectiveMaxHealth() const {
  const int multiplier = Game::ITEM::GameGloabalState::PlayerMaxHealthMultiplier;
  return std::max(1, maxHealth * (multiplier >= 2 ? multiplier : 1));
}

void PlayerData::SetHealth(int value) {
  health_ = std::clamp(value, 0, EffectiveMaxHealth());
  if (health_ == 0)
    if (auto* manager = RogueManager::Instance()) manager->LoseGame();
  OnHealthChange.Invoke();
}

}  // namespace Game::Rogue
