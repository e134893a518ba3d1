#include "cards/config/ConfigLoader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "engine/AssetWatch.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ResourceIndex.h"
#include "engine/ResetList.h"
#include "engine/Resources.h"
#include "framework/config/AssetText.h"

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

// A parsed asset with the stamp and the text it was parsed from, and the mark
// of the asset watch taken before it was read.
struct ParsedAsset {
  engine::FileStamp stamp;
  std::optional<std::uint64_t> mark;
  std::string text;
  std::shared_ptr<const Quillmoor::AssetFile> asset;
};

// Assets of a folder as parsed files, in the engine's sorted order, with the
// reports of LoadAssetFile. The records read from them are made afresh at
// every load (the battle reader may differ from one load to the next, and an
// item's events are its own), but a file unchanged since it was last parsed
// (by its settled stamp, else by its text) is not parsed again.
std::vector<std::shared_ptr<const Quillmoor::AssetFile>> LoadFolder(const char* owner, const char* folder) {
  static std::unordered_map<std::string, ParsedAsset> parsed;  // by file
  const std::optional<std::uint64_t> mark = engine::AssetsMark();
  std::vector<std::shared_ptr<const Quillmoor::AssetFile>> files;
  for (const auto& path : engine::Resources::ListFolder(folder)) {
    auto file = engine::Resources::Find(path);
    auto known = file ? parsed.find(file->native()) : parsed.end();
    if (known != parsed.end() && known->second.asset->path != path) known = parsed.end();
    if (known != parsed.end() && mark && known->second.mark == mark) {
      files.push_back(known->second.asset);
      continue;
    }
    auto stamp = file ? engine::StampFile(*file) : std::nullopt;
    if (known != parsed.end() && stamp && known->second.stamp.Unchanged(*stamp)) {
      known->second.mark = mark;
      files.push_back(known->second.asset);
      continue;
    }
    std::string text;
    if (!file || !stamp || !engine::ReadFile(*file, text)) {
      // Gone or unreadable: asked again, for the report of why.
      if (auto asset = Quillmoor::LoadAssetFile(owner, path))
        files.push_back(std::make_shared<const Quillmoor::AssetFile>(std::move(*asset)));
      continue;
    }
    if (known != parsed.end() && known->second.text == text) {
      known->second.stamp = *stamp;
      known->second.mark = mark;
      files.push_back(known->second.asset);
      continue;
    }
    auto asset = Quillmoor::ParseAssetText(owner, path, text);
    if (!asset) continue;
    auto shared = std::make_shared<const Quillmoor::AssetFile>(std::move(*asset));
    parsed[file->native()] = ParsedAsset{*stamp, mark, std::move(text), shared};
    files.push_back(std::move(shared));
  }
  return files;
}

// The assets of one or more folders as a load reads them: every asset listed,
// in order, and once read, each one's stamp and its text (none when it could
// not be read).
struct AssetTexts {
  // Of the asset watch, taken before anything is listed or read.
  std::optional<std::uint64_t> mark = engine::AssetsMark();
  std::vector<std::string> paths;
  std::vector<std::optional<std::string>> texts;
  std::vector<engine::FileStamp> stamps;

  void List(const char* folder) {
    for (auto& path : engine::Resources::ListFolder(folder)) paths.push_back(std::move(path));
  }
  // The stamp first, so that a change while the text is read shows in the next stamp.
  void ReadAll() {
    if (texts.size() == paths.size()) return;
    texts.assign(paths.size(), std::nullopt);
    stamps.assign(paths.size(), engine::FileStamp{});
    for (std::size_t i = 0; i < paths.size(); ++i) {
      auto file = engine::Resources::Find(paths[i]);
      if (!file) continue;
      if (auto stamp = engine::StampFile(*file)) stamps[i] = *stamp;
      std::string text;
      if (engine::ReadFile(*file, text)) texts[i] = std::move(text);
    }
  }
  bool AllRead() const {
    return texts.size() == paths.size() &&
           std::all_of(texts.begin(), texts.end(), [](const auto& text) { return text.has_value(); });
  }
  // The parsed assets below the folder, reported as LoadFolder reports them.
  std::vector<Quillmoor::AssetFile> Parse(const char* owner, const char* folder) {
    ReadAll();
    const std::string prefix = std::string(folder) + "/";
    std::vector<Quillmoor::AssetFile> files;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      if (paths[i].compare(0, prefix.size(), prefix) != 0) continue;
      // An asset that could not be read is asked again, for the report of why.
      auto asset = texts[i] ? Quillmoor::ParseAssetText(owner, paths[i], *texts[i])
                            : Quillmoor::LoadAssetFile(owner, paths[i]);
      if (asset) files.push_back(std::move(*asset));
    }
    return files;
  }
};

// What a collection's read depends on besides its assets' texts: the classes
// its records name, the collections it refers to (held, so that a record
// compared by address is never a new one at a freed one's address).
struct ReadContext {
  std::vector<std::string> names;
  std::vector<std::shared_ptr<const void>> records;
  bool operator==(const ReadContext&) const = default;
};

// One collection as last read, with all it was read from: the asset root, the
// texts, the context and the answer of every asset look-up the read made (a
// card's art, a skill's icon). A load with the same inputs would make the same
// records, so it shares these (immutable) instead of reading them again: a
// process that starts the game many times over, as the battle benchmarks and
// tests do, reads its cards once. Kept past a fresh start on purpose: it is
// never stale, since each use compares every input first. A read that
// reported anything is not kept, so that every load of a faulty asset reports it.
template <class Made>
struct KeptRead {
  std::filesystem::path root;
  std::vector<std::string> paths;
  std::vector<std::string> texts;
  std::vector<engine::FileStamp> stamps;
  std::optional<std::uint64_t> mark;
  ReadContext context;
  std::vector<engine::ResourceLookup> lookups;
  Made made;

  // Takes the mark of a load that finds every file as kept.
  bool Matches(AssetTexts& now, const ReadContext& nowContext) {
    if (root != engine::Paths::AssetRoot() || paths != now.paths || context != nowContext) return false;
    // Nothing changed under the root since the kept read began: no file need be
    // stamped, and every look-up would answer as it did. Otherwise a file whose
    // stamp says unchanged is not read again; any other makes every text compared.
    if (mark && now.mark == mark) return true;
    bool stamped = true;
    for (std::size_t i = 0; i < paths.size() && stamped; ++i) {
      auto file = engine::Resources::Find(paths[i]);
      auto stamp = file ? engine::StampFile(*file) : std::nullopt;
      stamped = stamp && stamps[i].Unchanged(*stamp);
    }
    if (!stamped) {
      now.ReadAll();
      for (std::size_t i = 0; i < texts.size(); ++i)
        if (!now.texts[i] || *now.texts[i] != texts[i]) return false;
    }
    for (const auto& lookup : lookups)
      if (engine::Resources::Find(lookup.resourcePath) != lookup.file) return false;
    mark = now.mark;
    return true;
  }
};

// Watches one read: the asset look-ups it makes and whether it reports anything.
class ReadWatch {
 public:
  ReadWatch() { engine::RecordResourceLookups(&lookups_); }
  ~ReadWatch() { Stop(); }
  ReadWatch(const ReadWatch&) = delete;
  ReadWatch& operator=(const ReadWatch&) = delete;

  // Keeps what the read made, when it may be shared by the next load of the same inputs.
  template <class Made>
  void Keep(std::optional<KeptRead<Made>>& kept, const AssetTexts& read, ReadContext context, Made made) {
    Stop();
    kept.reset();
    if (log_.Logged() || !read.AllRead()) return;
    kept.emplace();
    kept->root = engine::Paths::AssetRoot();
    kept->paths = read.paths;
    for (const auto& text : read.texts) kept->texts.push_back(*text);
    kept->stamps = read.stamps;
    kept->mark = read.mark;
    kept->context = std::move(context);
    kept->lookups = std::move(lookups_);
    kept->made = std::move(made);
  }

 private:
  void Stop() {
    if (stopped_) return;
    engine::RecordResourceLookups(nullptr);
    log_.Stop();
    stopped_ = true;
  }
  std::vector<engine::ResourceLookup> lookups_;
  engine::LogWatch log_;
  bool stopped_ = false;
};

// The skill records name their classes: the registered skill and buff classes are part of their read.
ReadContext SkillClasses() {
  ReadContext context;
  for (const char* prefix : {CardSkillSO::SkillNamespace, CardSkillSO::BuffNamespace})
    for (auto& name : engine::ClassRegistry::NamesWithPrefix(prefix)) context.names.push_back(std::move(name));
  return context;
}

struct CardsMade {
  ConfigLoader::CardDictionary cards;
  NameIndex<CardConfig> byName;
  NameIndex<CardUsageSO> usages;
};

std::optional<KeptRead<ConfigLoader::SkillDictionary>>& KeptSkills() {
  static std::optional<KeptRead<ConfigLoader::SkillDictionary>> kept;
  return kept;
}
std::optional<KeptRead<CardsMade>>& KeptCards() {
  static std::optional<KeptRead<CardsMade>> kept;
  return kept;
}
std::optional<KeptRead<ConfigLoader::MergeList>>& KeptMerges() {
  static std::optional<KeptRead<ConfigLoader::MergeList>> kept;
  return kept;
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
  AssetTexts read;
  read.List(SkillConfigPath);
  ReadContext context = SkillClasses();
  if (auto& kept = KeptSkills(); kept && kept->Matches(read, context)) {
    SkillSODic = kept->made;
    return;
  }
  ReadWatch watch;
  SkillSODic.emplace();
  std::unordered_map<std::string, std::string> firstPaths;
  for (const auto& asset : read.Parse("CardSkillSO", SkillConfigPath)) {
    auto so = CardSkillSO::Read(asset);
    if (!so) continue;
    if (so->SkillType().empty()) {
      engine::Log::Error("无法找到skillType:" + so->name + " (" + asset.path + ")");
      continue;
    }
    if (SkillSODic->TryAdd(so->name, so)) firstPaths.emplace(so->name, asset.path);
    else engine::Log::Error("包含重复key,soName:" + so->name + " (" + asset.path + "; first in " + firstPaths[so->name] + ")");
  }
  watch.Keep(KeptSkills(), read, std::move(context), *SkillSODic);
}

void ConfigLoader::LoadCardConfig() {
  AssetTexts read;
  read.List(UsageConfigPath);
  read.List(CardLoadPath);
  // The cards refer to the skills filed now.
  ReadContext context;
  if (SkillSODic)
    for (const auto& [name, skill] : *SkillSODic) {
      context.names.push_back(name);
      context.records.push_back(skill);
    }
  if (auto& kept = KeptCards(); kept && kept->Matches(read, context)) {
    CardConfigsDic = kept->made.cards;
    CardsByName() = kept->made.byName;
    Usages() = kept->made.usages;
    return;
  }
  ReadWatch watch;
  Usages().clear();
  FirstPaths usagePaths;
  for (const auto& asset : read.Parse("CardUsageSO", UsageConfigPath)) {
    auto so = CardUsageSO::Read(asset);
    if (so && usagePaths.Add(so->name, asset.path, "ConfigLoader", "usage asset name \"" + so->name + "\""))
      Usages().emplace(so->name, so);
  }

  CardConfigsDic.emplace();
  CardsByName().clear();
  FirstPaths namePaths;
  for (const auto& asset : read.Parse("CardConfig", CardLoadPath)) {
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
  watch.Keep(KeptCards(), read, std::move(context), CardsMade{*CardConfigsDic, CardsByName(), Usages()});
}

void ConfigLoader::LoadMergeConfig() {
  AssetTexts read;
  read.List(MergeConfigPath);
  // A recipe is kept only when its cards are filed now.
  ReadContext context;
  if (CardConfigsDic)
    for (const auto& [type, config] : *CardConfigsDic) context.names.push_back(std::to_string(static_cast<int>(type)));
  if (auto& kept = KeptMerges(); kept && kept->Matches(read, context)) {
    MergeSOList = kept->made;
    return;
  }
  ReadWatch watch;
  MergeSOList.emplace();
  auto hasCard = [](CardType type) { return CardConfigsDic && CardConfigsDic->ContainsKey(type); };
  FirstPaths names, pairs;
  for (const auto& asset : read.Parse("MergeSO", MergeConfigPath)) {
    auto recipe = MergeSO::Read(asset, hasCard);
    if (!recipe || !names.Add(recipe->name, asset.path, "ConfigLoader", "merge recipe \"" + recipe->name + "\""))
      continue;
    // A pair merges one way only, whichever card is dragged onto which.
    auto a = Quillmoor::EnumToString(recipe->cardA), b = Quillmoor::EnumToString(recipe->cardB);
    if (b < a) std::swap(a, b);
    if (pairs.Add(a + "+" + b, asset.path, "ConfigLoader", "the recipe for " + a + " and " + b))
      MergeSOList->push_back(std::move(recipe));
  }
  watch.Keep(KeptMerges(), read, std::move(context), *MergeSOList);
}

void ConfigLoader::LoadBattleConfig() {
  BatlleConfigs.emplace();
  BattlesByName().clear();
  auto files = LoadFolder("BattleConfig", BattleConfigPath);
  if (!BattleReader()) return ReportReaderMissing(BattleConfigPath, files.size());
  FirstPaths paths;
  for (const auto& file : files) {
    const Quillmoor::AssetFile& asset = *file;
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
  for (const auto& file : files) {
    const Quillmoor::AssetFile& asset = *file;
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
