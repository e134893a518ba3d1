// The registry of loaded configurations: skills by asset name, cards by type,
// merge recipes, battles and items, loaded once before the first scene from their
// resource folders (in sorted path order, so duplicates resolve the same way on
// every machine: the first stays, and the repeat is reported with both files)
// and read by key everywhere else.
//
// The battle and item records belong to subsystems above the cards, so this
// class knows them only by declaration: their subsystems register a reader at
// start-up (SetBattleConfigReader, SetItemConfigReader) and the registry files
// what the reader returns.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardAttribute.h"
#include "cards/CardConfig.h"
#include "cards/CardType.h"
#include "cards/MergeSO.h"
#include "cards/config/CardSkillSO.h"
#include "cards/config/CardUsageSO.h"
#include "framework/config/AssetReader.h"
#include "framework/config/OrderedDictionary.h"

namespace Game::Scene::Battle {
class BattleConfig;
}
namespace Game::ITEM {
class ItemSO;
enum class ItemType : int;
}  // namespace Game::ITEM

namespace Game::Cards {

class ConfigLoader {
 public:
  static constexpr const char* SkillConfigPath = "SkillConfig";
  static constexpr const char* CardLoadPath = "CardConfig";
  static constexpr const char* MergeConfigPath = "MergeConfig";
  static constexpr const char* BattleConfigPath = "BattleConfig";
  static constexpr const char* ItemConnfigLoadPath = "ItemConfig";
  // Usage assets, loaded with the cards that name them.
  static constexpr const char* UsageConfigPath = "UsageConfig";

  using SkillDictionary = Quillmoor::OrderedDictionary<std::string, std::shared_ptr<const CardSkillSO>>;
  using CardDictionary = Quillmoor::OrderedDictionary<CardType, std::shared_ptr<const CardConfig>>;
  using MergeList = std::vector<std::shared_ptr<const MergeSO>>;
  using BattleList = std::vector<std::shared_ptr<const Game::Scene::Battle::BattleConfig>>;
  using ItemDictionary = Quillmoor::OrderedDictionary<Game::ITEM::ItemType, std::shared_ptr<const Game::ITEM::ItemSO>>;

  // None before their load. Only the loads below (and tests) set them.
  static inline std::optional<SkillDictionary> SkillSODic;
  static inline std::optional<CardDictionary> CardConfigsDic;
  static inline std::optional<MergeList> MergeSOList;
  static inline std::optional<BattleList> BatlleConfigs;
  static inline std::optional<ItemDictionary> ItemConfigsDic;

  // Skill, card, merge, battle and item loads, in that order. A failure in one
  // is logged and the later loads still run.
  static void LoadResources();
  static void LoadSkillConfig();
  static void LoadCardConfig();
  static void LoadMergeConfig();
  static void LoadBattleConfig();
  static void LoadItemConfig();

  // Readers of the upper subsystems' records. A battle reader returns none for an
  // asset it cannot read; an item reader returns the asset and, when the asset has
  // an item record, its type.
  struct ItemAsset {
    std::shared_ptr<const Game::ITEM::ItemSO> asset;
    std::optional<Game::ITEM::ItemType> type;
  };
  using BattleConfigReader = std::function<std::shared_ptr<const Game::Scene::Battle::BattleConfig>(const Quillmoor::AssetFile&)>;
  using ItemConfigReader = std::function<std::optional<ItemAsset>(const Quillmoor::AssetFile&)>;
  static void SetBattleConfigReader(BattleConfigReader reader);
  static void SetItemConfigReader(ItemConfigReader reader);

  // Assets by asset name, for references between assets; none when unknown.
  static std::shared_ptr<const CardSkillSO> FindSkillAsset(const std::string& assetName);
  static std::shared_ptr<const CardUsageSO> FindUsageAsset(const std::string& assetName);
  static std::shared_ptr<const CardConfig> FindCardAsset(const std::string& assetName);
  static std::shared_ptr<const Game::Scene::Battle::BattleConfig> FindBattleAsset(const std::string& assetName);
  static std::shared_ptr<const Game::ITEM::ItemSO> FindItemAsset(const std::string& assetName);

  // Forgets every collection (the readers stay registered).
  static void Clear();
};

// Attributes may reference card and skill assets by resource path.
template <>
struct AttributeAsset<CardConfig> {
  static std::shared_ptr<const CardConfig> Find(const std::string& resourcePath);
};
template <>
struct AttributeAsset<CardSkillSO> {
  static std::shared_ptr<const CardSkillSO> Find(const std::string& resourcePath);
};

}  // namespace Game::Cards
