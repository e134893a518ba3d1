// What the battle's win asks of the run: random cards from the run's card
// picker, money, the save and the way on to the next scene. The run sits above
// the battle, so this is an interface its run manager registers as a service
// while it is enabled; without one those steps are skipped.
#pragma once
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

class IBattleRun {
 public:
  virtual ~IBattleRun() = default;
  // None when the picker has no pool for the access.
  virtual std::optional<CardConfigList> GetRandomCardDatas(Game::Cards::CardAccess access, int count) = 0;
  virtual void AddMoney(int value) = 0;
  virtual void DeleteSave() = 0;
  // The switch to the chest or the card choice with the rewards, and its save.
  virtual void LeadOn(BattleType type, const RewardGroups& rewards) = 0;
};

}  // namespace Game::Scene::Battle
