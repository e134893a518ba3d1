// The run save record: everything a resumed run needs to continue where the
// last checkpoint left it (player, map, scene, battle, generator state, pending
// rewards, store offers and the chain of scenes still to visit). Written as
// indented JSON in a fixed member order, so a record read and written again
// gives the same bytes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleType.h"
#include "cards/CardAccess.h"
#include "cards/CardType.h"
#include "cards/ItemType.h"
#include "engine/Random.h"
#include "framework/ListExtensions.h"
#include "run/PlayerData.h"
#include "run/overworld/MapSaveData.h"
#include "framework/scene/SceneType.h"

namespace Game::Rogue {

enum class StoreOfferType : int { Card = 0, Formula = 1, Relic = 2 };

struct StoreOfferSaveData {
  StoreOfferType offerType = StoreOfferType::Card;
  Game::Cards::CardType cardType = Game::Cards::CardType::NULL_;
  int price = 0;
  Game::Cards::CardType formulaCardA = Game::Cards::CardType::NULL_;
  Game::Cards::CardType formulaCardB = Game::Cards::CardType::NULL_;
  Game::Cards::CardType formulaCardOutput = Game::Cards::CardType::NULL_;
  Game::ITEM::ItemType itemType = Game::ITEM::ItemType::Scallion;
};

struct StoreSaveData {
  std::vector<StoreOfferSaveData> offers;
};

struct CardOptionRewardGroupSaveData {
  std::vector<Game::Cards::CardType> cardTypes;
};

// The cards a card pool has drawn but not handed out yet, and its pity counter.
struct CardGetterSaveData {
  Game::Cards::CardAccess access = Game::Cards::CardAccess::Store;
  std::vector<Game::Cards::CardType> queue;
  int epicBonus = 0;
};

// The count an owned item keeps from battle to battle (the ones that pay every
// so many cards).
struct ItemCounterSaveData {
  Game::ITEM::ItemType item = Game::ITEM::ItemType::Scallion;
  int counter = 0;
};

class SaveData {
 public:
  int seed = 0;
  int fightCount = 0;
  PlayerData playerData;
  Game::Scene::OverWorld::MapSaveData mapSaveData;
  Game::Scene::SceneType currentSceneType = Game::Scene::SceneType::Battle;
  std::optional<std::string> battleConfigName;
  // The type the saved battle was drawn as, which may differ from its asset's.
  Game::Scene::Battle::BattleType battleType = Game::Scene::Battle::BattleType::Normal;
  std::string randomStateJson;
  std::vector<CardOptionRewardGroupSaveData> cardOptionRewards;
  std::optional<StoreSaveData> storeSaveData;
  std::vector<Game::Scene::SceneType> pendingSceneChain;
  // The battle handed out last on this map, which the next draw leaves out; a
  // continued run draws its next battle as the run it came from would.
  std::optional<std::string> lastBattleConfigName;
  // The list shuffle's generator (deck and store shuffles); none in older saves,
  // which leave the generator as it is.
  std::optional<Quillmoor::ShuffleState> shuffleState;
  // The run's card pools; none in older saves, whose pools start afresh.
  std::vector<CardGetterSaveData> cardGetters;
  // The random events shown on the event layer in play; none in older saves.
  int shownEventLayer = -1;
  std::vector<std::string> shownEventIds;
  // The owned items' counts; none in older saves, whose items count from their
  // template's value.
  std::vector<ItemCounterSaveData> itemCounters;

  nlohmann::ordered_json ToJson() const;
  // Throws nlohmann::json::exception on anything a live run cannot come from: a
  // member of the wrong type, a number no member can hold, an unknown scene, a
  // map size out of bounds, a dead player or an unreadable generator state.
  static SaveData FromJson(const nlohmann::ordered_json& json);

  // The generator state as the compact text {"s0":..,"s1":..,"s2":..,"s3":..}.
  static std::string RandomStateToJson(const engine::RandomState& state);
  // None for an empty or blank text; throws on text that is no usable state.
  static std::optional<engine::RandomState> RandomStateFromJson(const std::string& text);
};

}  // namespace Game::Rogue
