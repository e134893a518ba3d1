/*
 * Rebuilds the live services from a saved record and then keeps the record current. Deck and
 * formula changes flow back through listeners, while AddItem and RemoveItem write the item list
 * themselves. Init depends on its order: the record comes first, then the deck, the items and the
 * health clamp, which needs the items' effect on the maximum.
 */
#include "run/Player.h"

#include <algorithm>

#include "cards/state/GameGloabalState.h"
#include "engine/Log.h"
#include "framework/Service.h"

namespace Game::Rogue {

namespace {

// Set while the saved items are rebuilt, cleared however the rebuild ends.
class RestoringItems {
 public:
  RestoringItems() { Game::ITEM::GameGloabalState::IsRestoringItemState = true; }
  // Clears the flag instead of restoring its former value, so these scopes must not be nested.
  ~RestoringItems() { Game::ITEM::GameGloabalState::IsRestoringItemState = false; }
  RestoringItems(const RestoringItems&) = delete;
  RestoringItems& operator=(const RestoringItems&) = delete;
};

}  // namespace

Player::~Player() {
  // The listener captures this player, so it is taken off before the members are destroyed.
  if (formulaManager_ && formulaListener_) formulaManager_->OnFormulaStateChanged.Remove(formulaListener_);
}

void Player::Init(PlayerData record) {
  if (!itemManager_)
    if (auto* maker = Quillmoor::Service<IPlayerItemsMaker>::Get()) itemManager_ = maker->MakeItemManager();
  data = std::move(record);
  data.EnsureRuntimeDefaults();
  if (!formulaListener_)
    formulaListener_ = formulaManager_->OnFormulaStateChanged.Add([this] { SyncUnlockedFormulasToData(); });
  InitInventory(data.inventoryData);

  // The saved items come back without their one-time effects.
  if (itemManager_) {
    RestoringItems restoring;
    // Loops over a copy, because an item's add hook that changed the record's list would otherwise
    // invalidate the loop.
    const auto saved = data.itemData;
    for (auto type : saved) AddItem(type, false);
  }
  // The items may have raised the maximum that the saved health was clamped to.
  data.ReclampHealth();

  formulaManager_->RestoreUnlockedFormulaSaveData(&data.unlockedFormulaData);
  // Reads the list back, so that the record holds what the manager ended up with.
  data.unlockedFormulaData = formulaManager_->GetUnlockedFormulaSaveData();
}

void Player::InitInventory(std::vector<std::shared_ptr<Game::Cards::CardData>> cards) {
  if (inventory) return;
  inventory = std::make_unique<Game::Scene::Battle::CardInventory>();
  // Added before the deck is filled, so that a change announced during Init also reaches the
  // record.
  inventory->AddInventoryChangeListener(
      [this](const Game::Scene::Battle::CardInventory::Records& list) { data.inventoryData = list; });
  inventory->Init(std::move(cards));
}

Game::Scene::Battle::CardInventory* Player::Inventory() const {
  if (!inventory) engine::Log::Error("INVENTORY IS NULL");
  return inventory.get();
}

// Points into the deck itself, so the list shows later changes and must not be kept beyond the
// player.
const std::vector<std::shared_ptr<Game::Cards::CardData>>* Player::GetCards() const {
  auto* deck = Inventory();
  return deck ? &deck->CardList : nullptr;
}

bool Player::OwnsItem(Game::ITEM::ItemType type) const { return itemManager_ && itemManager_->IsContainsItem(type); }

void Player::AddItem(Game::ITEM::ItemType type, bool syncToData) {
  if (!itemManager_ || OwnsItem(type)) return;
  const bool made = itemManager_->TryAddItem(type);
  if (!syncToData || !made) return;
  // OwnsItem looked at the live list only. A saved type whose item could not be rebuilt is still
  // in the record, and a later gain must not enter it twice. The entry is made before OnAcquire,
  // so the one-time effect already finds it there.
  if (std::find(data.itemData.begin(), data.itemData.end(), type) == data.itemData.end())
    data.itemData.push_back(type);
  itemManager_->OnAcquire(type);
}

void Player::RemoveItem(Game::ITEM::ItemType type) {
  if (!itemManager_ || !itemManager_->RemoveItem(type)) return;
  std::erase(data.itemData, type);
}

void Player::Release() {
  if (itemManager_) itemManager_->Release();
}

void Player::SyncUnlockedFormulasToData() { data.unlockedFormulaData = formulaManager_->GetUnlockedFormulaSaveData(); }

void Player::InitUnlockedFormulas(const std::vector<Game::Cards::Usage::FormulaUnlockSaveData>& formulas) {
  formulaManager_->RestoreUnlockedFormulaSaveData(&formulas);
}

}  // namespace Game::Rogue
