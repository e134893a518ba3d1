/*
 * Holds the rules for the player's numbers and their save form. The setters clamp, store and then
 * notify, and a health of 0 also ends the run through the RogueManager. The effective maximum is
 * worked out on each call from the stored base and a global item multiplier, so it can change
 * without a setter being called. Loading writes the fields directly, so it neither notifies nor
 * loses a game, and it leaves the final health clamp to ReclampHealth once the items are back.
 */
#include "run/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "cards/CardData.h"
#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "cards/config/PlayerInitialDataSO.h"
#include "cards/state/GameGloabalState.h"
#include "engine/Log.h"
#include "run/ItemAssetType.h"
#include "run/RogueManager.h"

namespace Game::Rogue {

namespace {

using Json = nlohmann::ordered_json;

int Multiplier() {
  const int multiplier = Game::ITEM::GameGloabalState::PlayerMaxHealthMultiplier;
  return multiplier >= 2 ? multiplier : 1;
}

// Multiplies in 64 bits so that a large base cannot overflow: 2000000000 times 2 is held at
// 2147483647.
int Scaled(int base, int multiplier) {
  const int64_t product = static_cast<int64_t>(base) * multiplier;
  return static_cast<int>(std::clamp<int64_t>(product, 1, std::numeric_limits<int>::max()));
}

// Treats a missing key and a null alike: the field keeps its default.
template <class Apply>
void IfPresent(const Json& json, const char* key, Apply apply) {
  auto it = json.find(key);
  if (it != json.end() && !it->is_null()) apply(*it);
}

// Throws a type error for anything but an array. Looping over the value directly would also accept
// an object and walk its members.
const Json::array_t& ArrayOf(const Json& json) { return json.get_ref<const Json::array_t&>(); }

}  // namespace

PlayerData::PlayerData(const Game::Cards::PlayerInitialDataSO& initial) {
  SetMoney(initial.money);
  // The maximum has to be set before the health, which would otherwise be clamped to the default
  // base of 1. The starting health is also held to the base: with health 200, base 80 and a
  // multiplier of 2 the player starts at 80, not 160.
  SetMaxHealth(initial.maxHealth);
  SetHealth(std::min(initial.health, initial.maxHealth));
  for (Game::Cards::CardType type : initial.initialCardGroups)
    if (auto data = Game::Cards::CardFactory::CreateCardData(type)) inventoryData.push_back(std::move(data));
  for (const auto& item : initial.initialItemGroups)
    if (auto type = ItemAssetType(item.get())) itemData.push_back(*type);
  EnsureRuntimeDefaults();
}

// OnDataChange is left out on purpose, so each new field has to be added here and in the
// assignment by hand.
PlayerData::PlayerData(const PlayerData& other)
    : inventoryData(other.inventoryData),
      itemData(other.itemData),
      unlockedFormulaData(other.unlockedFormulaData),
      storeCardDeletePrice(other.storeCardDeletePrice),
      money_(other.money_),
      maxHealth_(other.maxHealth_),
      health_(other.health_) {}

// The target keeps its own listeners, and they are not told of the new values.
PlayerData& PlayerData::operator=(const PlayerData& other) {
  if (this == &other) return *this;
  inventoryData = other.inventoryData;
  itemData = other.itemData;
  unlockedFormulaData = other.unlockedFormulaData;
  storeCardDeletePrice = other.storeCardDeletePrice;
  money_ = other.money_;
  maxHealth_ = other.maxHealth_;
  health_ = other.health_;
  return *this;
}

void PlayerData::SetMoney(int value) {
  money_ = value;
  Notify();
}

void PlayerData::CostMoney(int amount) {
  // The subtraction runs in 64 bits and is clamped back to int. The result may go below 0, and a
  // negative amount adds money.
  money_ = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(money_) - amount,
                                                std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  Notify();
}

int PlayerData::MaxHealth() const { return Scaled(maxHealth_, Multiplier()); }

void PlayerData::SetMaxHealth(int base) {
  maxHealth_ = std::max(1, base);
  // Clamps directly instead of calling SetHealth. The maximum is at least 1, so lowering it cannot
  // bring a living player to 0: with base 50 and health 40, a cost of 20 leaves both at 30.
  // Raising the base does not heal.
  health_ = std::clamp(health_, 0, MaxHealth());
  Notify();
}

void PlayerData::CostMaxHealth(int amount) {
  SetMaxHealth(static_cast<int>(std::max<int64_t>(1, static_cast<int64_t>(maxHealth_) - amount)));
}

void PlayerData::SetHealth(int value) {
  health_ = std::clamp(value, 0, MaxHealth());
  // The run is lost before the listeners hear of the change. Setting 0 again calls LoseGame again.
  if (health_ == 0)
    if (auto* manager = RogueManager::Instance()) manager->LoseGame();
  Notify();
}

void PlayerData::ReclampHealth() {
  const int clamped = std::clamp(health_, 0, MaxHealth());
  if (clamped != health_) SetHealth(clamped);
}

void PlayerData::EnsureRuntimeDefaults() {
  if (storeCardDeletePrice <= 0) storeCardDeletePrice = DefaultStoreCardDeletePrice;
}

Json PlayerData::ToJson() const {
  Json json = Json::object();
  Json cards = Json::array();
  // A null card is written as null, and FromJson skips it.
  for (const auto& card : inventoryData) cards.push_back(card ? card->ToJson() : Json(nullptr));
  json["inventoryData"] = std::move(cards);
  Json items = Json::array();
  for (auto item : itemData) items.push_back(static_cast<int>(item));
  json["itemData"] = std::move(items);
  Json formulas = Json::array();
  for (const auto& formula : unlockedFormulaData)
    formulas.push_back(Json{{"cardA", static_cast<int>(formula.cardA)},
                            {"cardB", static_cast<int>(formula.cardB)},
                            {"cardOutput", static_cast<int>(formula.cardOutput)}});
  json["unlockedFormulaData"] = std::move(formulas);
  json["storeCardDeletePrice"] = storeCardDeletePrice;
  json["Money"] = money_;
  // Writes the stored base, not MaxHealth(), or the multiplier would be applied again after each
  // load.
  json["MaxHealth"] = maxHealth_;
  json["Health"] = health_;
  return json;
}

PlayerData PlayerData::FromJson(const Json& json) {
  if (!json.is_object()) throw Json::type_error::create(302, "the player record must be an object", &json);
  using Game::Cards::CardType;
  // Without a loaded card registry no type counts as known and the whole deck would be dropped, so
  // the card definitions have to be loaded first.
  const auto knownCard = [](CardType type) {
    return Game::Cards::ConfigLoader::CardConfigsDic && Game::Cards::ConfigLoader::CardConfigsDic->ContainsKey(type);
  };
  PlayerData data;
  IfPresent(json, "inventoryData", [&](const Json& list) {
    for (const auto& entry : ArrayOf(list)) {
      if (entry.is_null()) continue;
      auto card = std::make_shared<Game::Cards::CardData>(Game::Cards::CardData::FromJson(entry));
      if (!knownCard(card->CardType)) {
        engine::Log::Warning("[PlayerData] a saved card of type " + std::to_string(static_cast<int>(card->CardType)) +
                             " has no card definition and is left out");
        continue;
      }
      data.inventoryData.push_back(std::move(card));
    }
  });
  IfPresent(json, "itemData", [&](const Json& list) {
    for (const auto& entry : ArrayOf(list)) {
      // Items are saved as their enum numbers, so renumbering ItemType would change what existing
      // saves mean.
      const auto type = static_cast<Game::ITEM::ItemType>(entry.get<int>());
      if (!Quillmoor::EnumNames<Game::ITEM::ItemType>::Table().IsDefined(type)) {
        engine::Log::Warning("[PlayerData] unknown saved item type " + entry.dump() + " is left out");
        continue;
      }
      data.itemData.push_back(type);
    }
  });
  IfPresent(json, "unlockedFormulaData", [&](const Json& list) {
    for (const auto& entry : ArrayOf(list)) {
      if (!entry.is_object()) throw Json::type_error::create(302, "a formula record must be an object", &entry);
      Game::Cards::Usage::FormulaUnlockSaveData formula;
      IfPresent(entry, "cardA", [&](const Json& v) { formula.cardA = static_cast<CardType>(v.get<int>()); });
      IfPresent(entry, "cardB", [&](const Json& v) { formula.cardB = static_cast<CardType>(v.get<int>()); });
      IfPresent(entry, "cardOutput", [&](const Json& v) { formula.cardOutput = static_cast<CardType>(v.get<int>()); });
      data.unlockedFormulaData.push_back(formula);
    }
  });
  IfPresent(json, "storeCardDeletePrice", [&](const Json& v) { data.storeCardDeletePrice = v.get<int>(); });
  IfPresent(json, "Money", [&](const Json& v) { data.money_ = v.get<int>(); });
  // Read before Health, whose upper bound is worked out from this base.
  IfPresent(json, "MaxHealth", [&](const Json& v) { data.maxHealth_ = std::max(1, v.get<int>()); });
  IfPresent(json, "Health", [&](const Json& v) {
    // The items that raise the maximum are not back yet, so the bound assumes a multiplier of at
    // least 2. With base 80 a saved 150 survives here (limit 160), and ReclampHealth lowers it to
    // 80 if no item raises the maximum.
    data.health_ = std::clamp(v.get<int>(), 0, Scaled(data.maxHealth_, std::max(2, Multiplier())));
  });
  // A record without a Health member ends here too, since the default is 0.
  if (data.health_ <= 0) throw Json::other_error::create(501, "the saved player has no health left", &json);
  return data;
}

}  // namespace Game::Rogue
