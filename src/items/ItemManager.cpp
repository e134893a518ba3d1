/*
 * Keeps the list of owned items in step with their logic hooks and the item bar. A gain looks up
 * the type's asset, clones its template, builds the logic and only then lists and shows the item.
 * A removal runs the hook first, then moves the item from the list to the retired ones. Lookups go
 * through the loaded configuration or the owned list, and come back empty when either has no
 * match.
 */
#include "items/ItemManager.h"

#include <algorithm>

#include "cards/config/ConfigLoader.h"
#include "framework/Service.h"
#include "items/IItemBar.h"
#include "items/ItemLogic.h"
#include "items/ItemSO.h"
#include "items/PassiveItem.h"
#include "run/Player.h"
#include "run/RogueManager.h"

namespace Game::ITEM {

ItemManager::ItemManager(IItemBar* renderer) : renderer_(renderer) {}

// A list that goes away takes its listeners and flags with it.
ItemManager::~ItemManager() { Release(); }

ItemManager* ItemManager::Of(const Game::Rogue::Player* player) {
  // A player whose list is of another kind also yields null.
  return player ? dynamic_cast<ItemManager*>(player->ItemManager()) : nullptr;
}

ItemManager* ItemManager::OfRun() {
  auto* rogue = Game::Rogue::RogueManager::Instance();
  return rogue ? Of(rogue->player.get()) : nullptr;
}

IItemBar* ItemManager::Bar() const { return renderer_ ? renderer_ : Quillmoor::Service<IItemBar>::Get(); }

std::shared_ptr<const PassiveItem> ItemManager::GetItemData(ItemType type) {
  if (!Game::Cards::ConfigLoader::ItemConfigsDic) return nullptr;
  const auto* found = Game::Cards::ConfigLoader::ItemConfigsDic->Find(type);
  if (!found || !*found || !(*found)->item) return nullptr;
  const std::shared_ptr<const ItemSO>& asset = *found;
  // Shares ownership with the asset but points at the item inside it, so the asset lives as long
  // as the caller holds the result.
  return std::shared_ptr<const PassiveItem>(asset, &*asset->item);
}

ItemManager::ItemPtr ItemManager::AddItem(ItemType type) {
  if (!Game::Cards::ConfigLoader::ItemConfigsDic) return nullptr;
  const auto* found = Game::Cards::ConfigLoader::ItemConfigsDic->Find(type);
  if (!found || !*found || !(*found)->item) return nullptr;
  const ItemSO& asset = **found;
  ItemPtr item = asset.item->Clone();
  // Done before the item is listed, so a failure leaves the list and bar untouched. The add hook
  // therefore runs while Find does not yet see this item.
  if (!item->InitLogic(asset.LogicScript)) return nullptr;
  items.push_back(item);
  if (auto* bar = Bar()) bar->AddItem(*item);
  return item;
}

void ItemManager::OnAcquire(ItemType type) {
  if (auto item = Find(type)) item->OnAcquire();
}

// If a type is owned twice, the one gained first is returned.
ItemManager::ItemPtr ItemManager::Find(ItemType type) const {
  for (const auto& item : items)
    if (item && item->type == type) return item;
  return nullptr;
}

bool ItemManager::RemoveItem(ItemType type) {
  auto it = std::find_if(items.begin(), items.end(), [type](const ItemPtr& item) { return item && item->type == type; });
  if (it == items.end()) return false;
  ItemPtr item = *it;
  item->OnRemove();
  // Searched for again because the remove hook may have changed the list and made the earlier
  // iterator invalid.
  items.erase(std::find(items.begin(), items.end(), item));
  retired_.push_back(item);
  if (auto* bar = Bar()) bar->RemoveItem(*item);
  return true;
}

bool ItemManager::IsContainsItem(ItemType targetType) const { return Find(targetType) != nullptr; }

void ItemManager::Release() {
  // The flag is shared by all lists, so only the call that raised it lowers it; a nested release
  // would otherwise clear it too early.
  const bool outer = !releasing_;
  releasing_ = true;
  // Iterates over a copy, since a hook may change the list.
  const auto owned = items;
  for (const auto& item : owned)
    if (item) item->OnRemove();
  retired_.insert(retired_.end(), owned.begin(), owned.end());
  items.clear();
  if (outer) releasing_ = false;
}

std::optional<int> ItemManager::GetCounter(ItemType type) const {
  auto item = Find(type);
  return item ? std::optional<int>(item->Counter()) : std::nullopt;
}

void ItemManager::SetCounter(ItemType type, int value) {
  if (auto item = Find(type)) item->SetCounter(value);
}

std::optional<Game::Rogue::ItemShowcase> ItemManager::GetShowcase(ItemType type) const {
  auto item = GetItemData(type);
  if (!item) return std::nullopt;
  return Game::Rogue::ItemShowcase{static_cast<int>(item->rarity), item->Name, item->Icon};
}

std::vector<ItemType> ItemManager::GetTheRestItem() const {
  std::vector<ItemType> rest;
  if (!Game::Cards::ConfigLoader::ItemConfigsDic) return rest;
  for (const auto& [type, asset] : *Game::Cards::ConfigLoader::ItemConfigsDic)
    if (asset && asset->ShowInStore && !IsContainsItem(type) && std::find(rest.begin(), rest.end(), type) == rest.end())
      rest.push_back(type);
  return rest;
}

}  // namespace Game::ITEM
