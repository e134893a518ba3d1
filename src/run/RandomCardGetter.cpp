/*
 * Deals random cards for each access from a queue that is refilled in batches. When the queue runs
 * dry, Reload rolls a rarity for each slot, draws cards for those rarities without putting them
 * back, shuffles the batch and queues it. Each access keeps its own queue and epic bonus between
 * calls, so a result depends on earlier draws.
 */
#include "run/RandomCardGetter.h"

#include <algorithm>

#include "cards/CardConfig.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardPoolSO.h"
#include "engine/Random.h"

namespace Game::Rogue {

using Game::Cards::CardAccess;
using Game::Cards::CardRarity;

RandomCardGetter::CardGetter::CardGetter(const Game::Cards::CardPoolSO& pool) : access(pool.accessType) {
  for (const auto& card : pool.cards)
    if (card) allCardsDic[card->CardRarity].push_back(card);
  for (const auto& [rarity, weight] : pool.RarityWeight) rarityWeight.emplace_back(rarity, weight);
}

Game::Scene::Battle::CardConfigList RandomCardGetter::CardGetter::GetCardData(int getCount) {
  Game::Scene::Battle::CardConfigList cards;
  for (int i = 0; i < getCount; ++i) {
    if (outputQueue.empty()) Reload();
    // Still empty after a reload means the pool has nothing to draw, so the caller gets fewer
    // cards than asked for.
    if (outputQueue.empty()) break;
    cards.push_back(outputQueue.front());
    outputQueue.pop_front();
  }
  return cards;
}

// Shifts the bonus from Normal to Epic: with weights 60 and 10 and a bonus of 5 they become 55 and
// 15. The total stays the same when the table has one entry of each.
RandomCardGetter::Weights RandomCardGetter::CardGetter::CurrentWeights() const {
  Weights weights = rarityWeight;
  for (auto& [rarity, weight] : weights) {
    if (rarity == CardRarity::Normal) weight -= epicBonusG;
    else if (rarity == CardRarity::Epic) weight += epicBonusG;
  }
  return weights;
}

// Walks the running sum until it passes the roll. With weights 60, 30 and 10 a roll of 75 passes
// 60 but not 90, so the second entry is picked.
CardRarity RandomCardGetter::CardGetter::WeightedPick(const Weights& weights) {
  if (weights.empty()) return CardRarity::Normal;
  long long total = 0;
  for (const auto& entry : weights) total += entry.second;
  const int roll = total <= 0 ? 0 : engine::Random::Range(0, static_cast<int>(std::min<long long>(total, INT32_MAX)));
  long long running = 0;
  for (const auto& [rarity, weight] : weights) {
    running += weight;
    if (roll < running) return rarity;
  }
  return weights.front().first;
}

// Each Normal raises the bonus by one, an Epic resets it, and other rarities leave it alone. The
// roll counts even if Reload then finds no card of that rarity.
CardRarity RandomCardGetter::CardGetter::PickRarity() {
  const CardRarity rarity = WeightedPick(CurrentWeights());
  if (rarity == CardRarity::Epic) epicBonusG = EPIC_RESET_VALUE;
  else if (rarity == CardRarity::Normal) ++epicBonusG;
  return rarity;
}

void RandomCardGetter::CardGetter::Reload() {
  const int n = MaxReloadCapacity - static_cast<int>(outputQueue.size());
  if (n <= 0) return;
  std::vector<CardRarity> rarities;
  for (int i = 0; i < n; ++i) rarities.push_back(PickRarity());

  // Draws from a copy, so an entry comes at most once in a batch while the full pool is there for
  // the next one.
  auto left = allCardsDic;
  const auto takeFrom = [&](CardRarity rarity, std::vector<CardPtr>& batch) {
    auto it = left.find(rarity);
    if (it == left.end() || it->second.empty()) return false;
    auto& cards = it->second;
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cards.size())));
    batch.push_back(cards[at]);
    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(at));
    if (cards.empty()) left.erase(it);
    return true;
  };
  std::vector<CardPtr> batch;
  // A rarity that has run out is replaced by a Normal card. If those are gone too the slot is
  // dropped and the batch is shorter.
  for (CardRarity rarity : rarities)
    if (!takeFrom(rarity, batch)) takeFrom(CardRarity::Normal, batch);

  // Replacements gather towards the end of the batch as rarities run out, and the shuffle spreads
  // them.
  for (int k = static_cast<int>(batch.size()) - 1; k >= 1; --k)
    std::swap(batch[static_cast<size_t>(k)], batch[static_cast<size_t>(engine::Random::Range(0, k + 1))]);
  for (auto& card : batch) outputQueue.push_back(std::move(card));
}

RandomCardGetter::RandomCardGetter() {
  for (CardAccess access : {CardAccess::Store, CardAccess::Creature, CardAccess::BossFight, CardAccess::Skill})
    if (auto pool = Game::Cards::CardPoolMgr::GetConfig(access)) CardGetterDic.emplace(access, CardGetter(*pool));
}

// None means that the access has no pool, while an empty list means that nothing could be drawn or
// that the count was not positive.
std::optional<Game::Scene::Battle::CardConfigList> RandomCardGetter::GetRandomCardDatas(CardAccess access, int count) {
  auto it = CardGetterDic.find(access);
  if (it == CardGetterDic.end()) return std::nullopt;
  return it->second.GetCardData(count);
}

}  // namespace Game::Rogue
