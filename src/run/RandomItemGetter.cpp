/*
 * Keeps the item pool in function-local statics and draws from the part of it the player does not
 * own. The first request loads the pool, and the program-scope reset forgets both the pool and the
 * fact that it was loaded. Candidates are collected anew on every draw, so the result follows the
 * player's current items.
 */
#include "run/RandomItemGetter.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ResetList.h"
#include "run/ItemAssetType.h"
#include "run/Player.h"

namespace Game::Rogue {

namespace {

std::optional<Game::Cards::ItemPoolSO>& Pool() {
  static std::optional<Game::Cards::ItemPoolSO> pool;
  return pool;
}
bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

// The pool names item assets, which the registry loads once per program.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder, [] {
  Pool().reset();
  Loaded() = false;
});

}  // namespace

const Game::Cards::ItemPoolSO* RandomItemGetter::GetItemPool() {
  if (!Loaded()) {
    // Set whatever the load brings, so a failed one is not tried again on each draw.
    Loaded() = true;
    Pool() = Game::Cards::ItemPoolSO::Load(loadPath);
  }
  return Pool() ? &*Pool() : nullptr;
}

std::shared_ptr<const Game::ITEM::ItemSO> RandomItemGetter::GetRandomItem(const Player& player) {
  const Game::Cards::ItemPoolSO* pool = GetItemPool();
  if (!pool || pool->itemPool.empty()) {
    engine::Log::Warning("[RandomItemGetter] ItemPool is empty. Cannot draw an item.");
    return nullptr;
  }
  std::vector<std::shared_ptr<const Game::ITEM::ItemSO>> candidates;
  for (const auto& item : pool->itemPool) {
    auto type = ItemAssetType(item.get());
    if (type && !player.OwnsItem(*type)) candidates.push_back(item);
  }
  if (candidates.empty()) {
    engine::Log::Warning("[RandomItemGetter] Player already owns every item in the pool.");
    return nullptr;
  }
  // Needs an exclusive upper bound: three candidates ask for Range(0, 3) and must get 0, 1 or 2.
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Game::Rogue
