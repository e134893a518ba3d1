// The run's player record: money, health with its base maximum, the deck's card
// records, the owned item types, the unlocked merge formulas and the price of a
// card removal. The run save writes it and a resumed run reads it back; every
// other part of the game changes the player through it (or through the services
// the Player binds to it). Every setter keeps 0 <= health <= effective maximum
// and a base maximum of at least 1, then notifies the listeners.
#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/ItemType.h"
#include "framework/Multicast.h"
#include "usages/merge/FormulaUnlockSaveData.h"

namespace Game::Cards {
class CardData;
class PlayerInitialDataSO;
}  // namespace Game::Cards

namespace Game::Rogue {

class PlayerData {
 public:
  static constexpr int DefaultStoreCardDeletePrice = 75;

  // Called after every change made through the setters or CostMoney, in the order
  // added; never saved and never copied.
  Quillmoor::Multicast OnDataChange;

  std::vector<std::shared_ptr<Game::Cards::CardData>> inventoryData;
  std::vector<Game::ITEM::ItemType> itemData;
  std::vector<Game::Cards::Usage::FormulaUnlockSaveData> unlockedFormulaData;
  int storeCardDeletePrice = 0;

  // All lists empty, numbers 0 (a base maximum of 1).
  PlayerData() = default;
  // A new run's player from its starting asset.
  explicit PlayerData(const Game::Cards::PlayerInitialDataSO& initial);
  // Copies the record without its listeners.
  PlayerData(const PlayerData& other);
  PlayerData& operator=(const PlayerData& other);
  PlayerData(PlayerData&&) = default;
  PlayerData& operator=(PlayerData&&) = default;

  int Money() const { return money_; }
  // Stored as given, below 0 too.
  void SetMoney(int value);
  void CostMoney(int amount);

  // The effective maximum: the base times the item multiplier (below 2 counts as
  // 1), at least 1.
  int MaxHealth() const;
  // The stored maximum, which the save keeps so that a multiplier is never
  // folded into it.
  int BaseMaxHealth() const { return maxHealth_; }
  // Sets the base (at least 1) and clamps the health to the new effective maximum.
  void SetMaxHealth(int base);
  // Lowers the base by the amount.
  void CostMaxHealth(int amount);

  int Health() const { return health_; }
  // Clamped to 0 .. the effective maximum; at 0 the run is lost.
  void SetHealth(int value);
  // Applies the clamp again once the items that raise the maximum are back, without
  // a notice unless the value changed.
  void ReclampHealth();

  void EnsureRuntimeDefaults();

  // The save form: the lists, the removal price, then Money, the base MaxHealth and Health.
  nlohmann::ordered_json ToJson() const;
  // Throws nlohmann::json::exception on a member of the wrong type or a record that
  // cannot be a live player (no health left). Card records whose type has no card
  // definition and unknown item types are dropped with a warning. Health is kept as
  // read (at most the base times the largest multiplier) until ReclampHealth.
  static PlayerData FromJson(const nlohmann::ordered_json& json);

 private:
  void Notify() { OnDataChange.Invoke(); }

  int money_ = 0;
  int maxHealth_ = 1;
  int health_ = 0;
};

}  // namespace Game::Rogue
