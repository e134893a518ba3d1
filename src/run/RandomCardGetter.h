// Card draws of the run by access (store, creature rewards, boss rewards, skill
// rewards). Each access draws batches of six distinct cards by rarity weights,
// with a pity counter that moves weight from Normal to Epic for every Normal
// pick and resets after an Epic one, and hands the batch out first in, first out.
// A batch that finds no card leaves the draw short: callers get the cards there
// are, possibly none.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/IBattleRun.h"
#include "cards/CardAccess.h"
#include "cards/CardRarity.h"

namespace Game::Cards {
class CardConfig;
class CardPoolSO;
}  // namespace Game::Cards

namespace Game::Rogue {

class RandomCardGetter {
 public:
  using CardPtr = std::shared_ptr<const Game::Cards::CardConfig>;
  using Weights = std::vector<std::pair<Game::Cards::CardRarity, int>>;

  class CardGetter {
   public:
    static constexpr int MaxReloadCapacity = 6;
    static constexpr int EPIC_RESET_VALUE = -5;

    Game::Cards::CardAccess access = Game::Cards::CardAccess::Store;
    std::map<Game::Cards::CardRarity, std::vector<CardPtr>> allCardsDic;
    // In authored order, which the weighted pick walks.
    Weights rarityWeight;
    std::deque<CardPtr> outputQueue;
    int epicBonusG = EPIC_RESET_VALUE;

    CardGetter() = default;
    explicit CardGetter(const Game::Cards::CardPoolSO& pool);

    // Up to `getCount` cards; fewer when the pool runs dry.
    Game::Scene::Battle::CardConfigList GetCardData(int getCount);
    void SetWeight(Weights weights) { rarityWeight = std::move(weights); }
    void Reload();
    // The weights the next rarity pick uses, with the pity counter applied.
    Weights CurrentWeights() const;
    Game::Cards::CardRarity PickRarity();

    static Game::Cards::CardRarity WeightedPick(const Weights& weights);
  };

  std::map<Game::Cards::CardAccess, CardGetter> CardGetterDic;

  // One getter per access that has a pool.
  RandomCardGetter();

  // None when the access has no getter.
  std::optional<Game::Scene::Battle::CardConfigList> GetRandomCardDatas(Game::Cards::CardAccess access, int count);
};

}  // namespace Game::Rogue
