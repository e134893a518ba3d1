// What the battle's win asks of the run: random
// cards from the run's card picker, money, the save and the way on to the next
// scene. The run sits above the battle, so each is a hook filled in at start-up;
// an empty hook means "no run here" and its step is skipped.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleType.h"
#include "cards/CardAccess.h"

namespace Game::Cards {
class CardConfig;
}

namespace Game::Scene::Battle {

using CardConfigList = std::vector<std::shared_ptr<const Game::Cards::CardConfig>>;
// The groups the card choice offers one after another, one card taken from each.
using RewardGroups = std::vector<CardConfigList>;

struct BattleRunHooks {
  // None when the picker has no pool for the access.
  static inline std::function<std::optional<CardConfigList>(Game::Cards::CardAccess, int)> GetRandomCardDatas;
  static inline std::function<void(int)> AddMoney;
  static inline std::function<void()> DeleteSave;
  // The switch to the chest or the card choice with the rewards, and its save.
  static inline std::function<void(BattleType, const RewardGroups&)> LeadOn;

  static void Clear() {
    GetRandomCardDatas = nullptr;
    AddMoney = nullptr;
    DeleteSave = nullptr;
    LeadOn = nullptr;
  }
};

}  // namespace Game::Scene::Battle
