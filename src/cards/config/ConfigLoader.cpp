#include "cards/config/ConfigLoader.h"

#include <unordered_map>
#include <utility>

#include "engine/Log.h"
#include "engine/ResetList.h"
#include "engine/Resources.h"

namespace Game::Cards {
namespace {

template <class T>
using NameIndex = std::unordered_map<std::string, std::shared_ptr<const T>>;

NameIndex<CardUsageSO>& Usages() {
  static NameIndex<CardUsageSO> index;
  return index;
}
NameIndex<CardConfig>& CardsByName() {
  static NameIndex<CardConfig> index;
  return index;
}
NameIndex<Game::Scene::Battle::BattleConfig>& BattlesByName() {
  static NameIndex<Game::Scene::Battle::BattleConfig> index;
  return index;
}
NameIndex<Game::ITEM::ItemSO>& ItemsByName() {
  static NameIndex<Game::ITEM::ItemSO> index;
  return index;
}
ConfigLoader::BattleConfigReader& BattleReader() {
  static ConfigLoader::BattleConfigReader reader;
  return reader;
}
ConfigLoader::ItemConfigReader& ItemReader() {
  static ConfigLoader::ItemConfigReader reader;
  return reader;
}

template <class T>
std::shared_ptr<const T> FindIn(const NameIndex<T>& index, const std::string& name) {
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

// Assets of a folder as parsed files, in the engine's sorted order.
std::vector<Quillmoor::AssetFile> LoadFolder(const char* owner, const char* folder) {
  std::vector<Quillmoor::AssetFile> files;
  for (const auto& path : engine::Resources::ListFolder(folder))
    if (auto asset = Quillmoor::LoadAssetFile(owner, path)) files.push_back(std::move(*asset));
  return files;
}

// Resource paths of the assets filed so far under each name or key, so a repeat
// can be reported with both files.
class FirstPaths {
 public:
  // True when the key is new; otherwise reports the repeat (what + the first file).
  bool Add(const std::string& key, const std::string& path, const char* owner, const std::string& what) {
    auto [it, added] = paths_.emplace(key, path);
    if (!added) Quillmoor::ReportRepeatedAsset(owner, what, it->second, path);
    return added;
  }

 private:
  std::unordered_map<std::string, std::string> paths_;
};

void ReportReaderMissing(const char* folder, std::size_t count) {
  if (count > 0)
    engine::Log::Error("[ConfigLoader] No reader registered for " + std::string(folder) + "; " +
                       std::to_string(count) + " assets not loaded");
}

}  // namespace

void ConfigLoader::LoadResources() {
  LoadSkillConfig();
  LoadCardConfig();
  LoadMergeConfig();
  LoadBattleConfig();
  LoadItemConfig();
}

void ConfigLoader::LoadSkillConfig() {
  SkillSODic.emplace();
  std::unordered_map<std::string, std::string> firstPaths;
  for (const auto& asset : LoadFolder("CardSkillSO", SkillConfigPath)) {
    auto so = CardSkillSO::Read(asset);
    if (!so) continue;
    if (so->SkillType().empty()) {
      engine::Log::Error("无法找到skillType:" + so->name + " (" + asset.path + ")");
      continue;
    }
    if (SkillSODic->TryAdd(so->name, so)) firstPaths.emplace(so->name, asset.path);
    else engine::Log::Error("包含重复key,soName:" + so->name + " (" + asset.path + "; first in " + firstPaths[so->name] + ")");
  }
}

void ConfigLoader::LoadCardConfig() {
  Usages().clear();
  FirstPaths usagePaths;
  for (const auto& asset : LoadFolder("CardUsageSO", UsageConfigPath)) {
    auto so = CardUsageSO::Read(asset);
    if (so && usagePaths.Add(so->name, asset.path, "ConfigLoader", "usage asset name \"" + so->name + "\""))
      Usages().emplace(so->name, so);
  }

  CardConfigsDic.emplace();
  CardsByName().clear();
  FirstPaths namePaths;
  for (const auto& asset : LoadFolder("CardConfig", CardLoadPath)) {
    auto config = CardConfig::Read(asset, FindSkillAsset, FindUsageAsset);
    if (!config) continue;
    // A repeated type keeps the first definition and the load goes on, so one
    // stray asset cannot take the merge, battle and item loads down with it.
    if (!CardConfigsDic->TryAdd(config->CardType, config)) {
      const auto& first = *CardConfigsDic->Find(config->CardType);
      engine::Log::Error("CardConfigs含重复key,key:" + Quillmoor::EnumToString(config->CardType) + " (" + asset.path +
                         "; first in " + first->assetPath + ")");
      continue;
    }
    if (namePaths.Add(config->name, asset.path, "ConfigLoader", "card asset name \"" + config->name + "\""))
      CardsByName().emplace(config->name, config);
  }
}

void ConfigLoader::LoadMergeConfig() {
  MergeSOList.emplace();
  auto hasCard = [](CardType type) { return CardConfigsDic && CardConfigsDic->ContainsKey(type); };
  FirstPaths names, pairs;
  for (const auto& asset : LoadFolder("MergeSO", MergeConfigPath)) {
    auto recipe = MergeSO::Read(asset, hasCard);
    if (!recipe || !names.Add(recipe->name, asset.path, "ConfigLoader", "merge recipe \"" + recipe->name + "\""))
      continue;
    // A pair merges one way only, whichever card is dragged onto which.
    auto a = Quillmoor::EnumToString(recipe->cardA), b = Quillmoor::EnumToString(recipe->cardB);
    if (b < a) std::swap(a, b);
    if (pairs.Add(a + "+" + b, asset.path, "ConfigLoader", "the recipe for " + a + " and " + b))
      MergeSOList->push_back(std::move(recipe));
  }
}

void ConfigLoader::LoadBattleConfig() {
  BatlleConfigs.emplace();
  BattlesByName().clear();
  auto files = LoadFolder("BattleConfig", BattleConfigPath);
  if (!BattleReader()) return ReportReaderMissing(BattleConfigPath, files.size());
  FirstPaths paths;
  for (const auto& asset : files) {
    auto config = BattleReader()(asset);
    if (!config || !paths.Add(asset.name, asset.path, "ConfigLoader", "battle \"" + asset.name + "\"")) continue;
    BatlleConfigs->push_back(config);
    BattlesByName().emplace(asset.name, config);
  }
}

void ConfigLoader::LoadItemConfig() {
  ItemConfigsDic.emplace();
  ItemsByName().clear();
  auto files = LoadFolder("ItemSO", ItemConnfigLoadPath);
  if (!ItemReader()) return ReportReaderMissing(ItemConnfigLoadPath, files.size());
  for (const auto& asset : files) {
    auto item = ItemReader()(asset);
    if (!item || !item->asset) continue;
    ItemsByName().emplace(asset.name, item->asset);
    // Without an item record, or with a type already filed, the asset is left out.
    if (item->type) ItemConfigsDic->TryAdd(*item->type, item->asset);
  }
}

void ConfigLoader::SetBattleConfigReader(BattleConfigReader reader) { BattleReader() = std::move(reader); }
void ConfigLoader::SetItemConfigReader(ItemConfigReader reader) { ItemReader() = std::move(reader); }

std::shared_ptr<const CardSkillSO> ConfigLoader::FindSkillAsset(const std::string& assetName) {
  if (!SkillSODic) return nullptr;
  const auto* found = SkillSODic->Find(assetName);
  return found ? *found : nullptr;
}
std::shared_ptr<const CardUsageSO> ConfigLoader::FindUsageAsset(const std::string& assetName) {
  return FindIn(Usages(), assetName);
}
std::shared_ptr<const CardConfig> ConfigLoader::FindCardAsset(const std::string& assetName) {
  return FindIn(CardsByName(), assetName);
}
std::shared_ptr<const Game::Scene::Battle::BattleConfig> ConfigLoader::FindBattleAsset(const std::string& assetName) {
  return FindIn(BattlesByName(), assetName);
}
std::shared_ptr<const Game::ITEM::ItemSO> ConfigLoader::FindItemAsset(const std::string& assetName) {
  return FindIn(ItemsByName(), assetName);
}

void ConfigLoader::Clear() {
  SkillSODic.reset();
  CardConfigsDic.reset();
  MergeSOList.reset();
  BatlleConfigs.reset();
  ItemConfigsDic.reset();
  Usages().clear();
  CardsByName().clear();
  BattlesByName().clear();
  ItemsByName().clear();
}

namespace {
// "CardConfig/Sub/PeaShooter" names the asset "PeaShooter" of that folder.
bool InFolder(const std::string& resourcePath, const char* folder) {
  const std::string prefix = std::string(folder) + "/";
  return resourcePath.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

std::shared_ptr<const CardConfig> AttributeAsset<CardConfig>::Find(const std::string& resourcePath) {
  if (!InFolder(resourcePath, ConfigLoader::CardLoadPath)) return nullptr;
  auto config = ConfigLoader::FindCardAsset(engine::Resources::AssetName(resourcePath));
  return config && config->assetPath == resourcePath ? config : nullptr;
}

std::shared_ptr<const CardSkillSO> AttributeAsset<CardSkillSO>::Find(const std::string& resourcePath) {
  if (!InFolder(resourcePath, ConfigLoader::SkillConfigPath)) return nullptr;
  return ConfigLoader::FindSkillAsset(engine::Resources::AssetName(resourcePath));
}

// The loaded configurations, on a fresh start.
const engine::ResetList::Entry kReset(engine::ResetList::Scope::Program, engine::ResetList::kDefaultOrder,
                                      [] { ConfigLoader::Clear(); });

}  // namespace Game::Cards
