// Loads every authored file under assets/ through its loader and expects no
// report: a typo in a name or a key shows here, not in a battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "cards/Card.h"
#include "cards/CardDescriber.h"
#include "cards/CardFactory.h"
#include "cards/CardSkillBase.h"
#include "cards/CardSkillManager.h"
#include "cards/CardsTestSupport.h"
#include "battle/BattleConfig.h"
#include "battle/BattleEnvironmentSO.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardSkillSO.h"
#include "cards/config/ConfigLoader.h"
#include "cards/config/PlayerInitialDataSO.h"
#include "console/LogIgnorance.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/audio/AudioClipSO.h"
#include "framework/config/GameSettingSO.h"
#include "framework/config/StrColorSettingSO.h"
#include "game/GameBootstrap.h"
#include "cards/config/ItemPoolSO.h"
#include "engine/Templates.h"
#include "run/MapConfigSO.h"
#include "run/overworld/ManualMapGraph.h"
#include "run/overworld/Map.h"
#include "battle/grid/GridCoverSO.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::CardType;
using Game::Cards::ConfigLoader;

// Every class the content names is registered by start-up, exactly as the game
// does it, so a misspelt script name fails here.
class GameAssets : public cardtests::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    game::GameBootstrap::RegisterAll();
    UseContent(THORNVALE_SOURCE_ASSETS);
  }
};

TEST_F(GameAssets, EveryFileLoadsWithoutAReport) {
  testsupport::LogCapture log;
  ConfigLoader::LoadResources();
  Game::Cards::CardPoolMgr::Init();
  EXPECT_TRUE(Quillmoor::GameSettingSO::Load());
  EXPECT_TRUE(Quillmoor::StrColorSettingSO::Load());
  auto covers = Game::Scene::Battle::GridCoverSO::Load();
  ASSERT_TRUE(covers);
  EXPECT_EQ(covers->gridCovers.size(), 2u);
  auto player = Game::Cards::PlayerInitialDataSO::Load();
  ASSERT_TRUE(player);
  for (const auto& path : engine::Resources::ListFolder(Game::Scene::Battle::BattleEnvironmentSO::LoadPath))
    EXPECT_TRUE(Game::Scene::Battle::BattleEnvironmentSO::Find(engine::Resources::AssetName(path))) << path;
  const std::string soundFolder = Quillmoor::Audio::Audio3DManager::AudioAssetsPath;
  for (const auto& path : engine::Resources::ListFolder(soundFolder)) {
    auto sound = Quillmoor::Audio::AudioClipSO::Load(path);
    EXPECT_TRUE(sound && !sound->audios.empty()) << path;
  }
  EXPECT_FALSE(Quillmoor::SimpleConsole::LogIgnorance::LoadRules().empty());
  const auto itemPool = Game::Cards::ItemPoolSO::Load();
  EXPECT_TRUE(itemPool && !itemPool->itemPool.empty());
  const auto maps = Game::Rogue::MapConfigSO::LoadAll();
  EXPECT_EQ(maps.size(), 3u);
  for (const auto& map : maps) {
    for (const auto* pool : {&map->WeakEnemyPool, &map->StrongEnemyPool, &map->EliteEnemyPool, &map->BossEnemyPool})
      EXPECT_FALSE(pool->empty()) << map->name << " has an empty battle pool";
    EXPECT_FALSE(map->_roomConfigs.empty()) << map->name;
    EXPECT_TRUE(engine::Templates::TryLoad(map->OverWorldViewPrefab)) << map->name << " has no ground view";
  }
  // The hand-made maps: both forms valid, and the graph the same map as its definition.
  auto crossroads = Game::Scene::OverWorld::ManualMapDefinitionSO::Load("ManualMap/Crossroads");
  ASSERT_TRUE(crossroads);
  std::string manualError;
  EXPECT_TRUE(crossroads->definition.Validate(manualError)) << manualError;
  auto graph = Game::Scene::OverWorld::ManualMapGraph::Load("ManualMapGraph/CrossroadsGraph");
  ASSERT_TRUE(graph);
  EXPECT_EQ(*graph->ToManualDefinition().edges, *crossroads->definition.edges);
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;

  // Every JSON file belongs to a loader run above.
  const std::set<std::string> folders = {ConfigLoader::SkillConfigPath, ConfigLoader::CardLoadPath,
                                         ConfigLoader::MergeConfigPath, ConfigLoader::BattleConfigPath,
                                         ConfigLoader::ItemConnfigLoadPath, ConfigLoader::UsageConfigPath,
                                         "RoguePool", "ItemPool", Game::Scene::Battle::BattleEnvironmentSO::LoadPath,
                                         soundFolder, "Console", "NPCDefine", Game::Rogue::MapConfigSO::LoadPath,
                                         Game::Scene::OverWorld::ManualMapDefinitionSO::LoadPath, "ManualMapGraph"};
  const std::set<std::string> singles = {"GameUserConfig", "StrColorSetting", "PlayerInitialData", "GridCover"};
  for (const auto& path : engine::Resources::ListFolder("")) {
    const std::string top = path.substr(0, path.find('/'));
    EXPECT_TRUE(path.find('/') == std::string::npos ? singles.count(path) : folders.count(top))
        << path << " is read by no loader of this test";
  }

  for (auto& [type, name] : Quillmoor::EnumNames<CardType>::Table().Entries()) {
    if (type == CardType::NULL_) continue;
    EXPECT_TRUE(ConfigLoader::CardConfigsDic->ContainsKey(type)) << name;
  }
  for (auto access : {Game::Cards::CardAccess::Store, Game::Cards::CardAccess::Creature,
                      Game::Cards::CardAccess::BossFight, Game::Cards::CardAccess::Skill}) {
    auto pool = Game::Cards::CardPoolMgr::GetConfig(access);
    ASSERT_TRUE(pool);
    EXPECT_FALSE(pool->cards.empty());
  }
  EXPECT_EQ(ConfigLoader::SkillSODic->size(), 121u);
  EXPECT_FALSE(player->initialCardGroups.empty());
}

// A run's maps are generated from any seed a run may draw: every one of them has
// every kind of room, places its whole room table without a warning and ends on
// its boss; the maps grow from the first to the last.
TEST_F(GameAssets, EveryMapFromAnySeedHasEveryRoomAndEndsOnTheBoss) {
  using Game::Scene::OverWorld::Map;
  using Game::Scene::OverWorld::MapNodeType;
  ConfigLoader::LoadResources();
  const auto maps = Game::Rogue::MapConfigSO::LoadAll();
  ASSERT_GE(maps.size(), 3u);
  const MapNodeType kinds[] = {MapNodeType::Start, MapNodeType::Fight,     MapNodeType::Store,
                               MapNodeType::Boss,  MapNodeType::Event,     MapNodeType::HardFight,
                               MapNodeType::Fire,  MapNodeType::Chest,     MapNodeType::Lake};
  // Seeds from both ends of the range a run draws from, and a spread between.
  std::vector<int> seeds = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  for (int k = 0; k < 60; ++k) seeds.push_back(static_cast<int>(2654435761u * static_cast<unsigned>(k + 1)));
  testsupport::LogCapture log;
  int previousSize = 0;
  for (const auto& config : maps) {
    SCOPED_TRACE(config->name);
    EXPECT_GT(config->rows * config->columns, previousSize) << "each map is larger than the one before";
    previousSize = config->rows * config->columns;
    for (int seed : seeds) {
      const Map map(config->rows, config->columns, seed, config->_roomConfigs);
      std::map<MapNodeType, int> count;
      for (const auto& layer : map.GetLayerList())
        for (const auto& node : layer->nodes) ++count[node->nodeType];
      for (MapNodeType kind : kinds) EXPECT_GT(count[kind], 0) << "seed " << seed << ": no " << Quillmoor::EnumToString(kind);
      for (const auto& [type, rule] : config->_roomConfigs)
        EXPECT_EQ(count[type], rule.Count) << "seed " << seed << ": " << Quillmoor::EnumToString(type);
      EXPECT_EQ(count[MapNodeType::Boss], 1) << "seed " << seed;
      ASSERT_EQ(map.GetLayerList().back()->NodeCount(), 1) << "seed " << seed;
      EXPECT_EQ(map.GetLayerList().back()->GetNode(0)->nodeType, MapNodeType::Boss) << "seed " << seed;
    }
  }
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;
}

// Sound files are read by the engine's clip loader, which converts them to the
// mixer's format; a file it cannot read or convert would play as nothing.
TEST_F(GameAssets, EverySoundFileLoadsAndEveryBattleMusicExists) {
  testsupport::LogCapture log;
  const auto files = engine::Resources::ListFolder("", {".wav", ".ogg"});
  EXPECT_FALSE(files.empty());
  for (const auto& path : files) {
    auto clip = engine::AudioClip::Load(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_GT(clip->frameCount(), 0u) << path;
  }
  for (const auto& path : engine::Resources::ListFolder(Game::Scene::Battle::BattleEnvironmentSO::LoadPath)) {
    auto environment = Game::Scene::Battle::BattleEnvironmentSO::Find(engine::Resources::AssetName(path));
    ASSERT_TRUE(environment) << path;
    EXPECT_TRUE(engine::Resources::Exists(environment->Music)) << path << " plays \"" << environment->Music << '"';
  }
  ConfigLoader::LoadBattleConfig();
  ASSERT_TRUE(ConfigLoader::BatlleConfigs);
  for (const auto& battle : *ConfigLoader::BatlleConfigs) {
    if (battle->OverrideMusic && !battle->OverrideMusicClip.empty()) {
      EXPECT_TRUE(engine::Resources::Exists(battle->OverrideMusicClip)) << battle->OverrideMusicClip;
    }
  }
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;
}

// Every card shows its own picture and every shown skill icon is a picture the
// texture loader reads, at the sizes the card views are laid out for.
TEST_F(GameAssets, EveryCardArtAndShownSkillIconLoads) {
  testsupport::LogCapture log;
  ConfigLoader::LoadResources();
  std::set<std::string> arts;
  for (const auto& [type, config] : *ConfigLoader::CardConfigsDic) {
    ASSERT_FALSE(config->CardArt.empty()) << config->name << " names no art";
    EXPECT_TRUE(arts.insert(config->CardArt).second) << config->name << " shares its art " << config->CardArt;
    auto art = engine::Texture::Load(config->CardArt);
    ASSERT_TRUE(art) << config->name << ": " << config->CardArt;
    // The world card's window is 560 pixels of art wide (2800 per unit, scaled 4).
    EXPECT_NEAR(art->width(), 560, 4) << config->CardArt;
    EXPECT_EQ(art->width(), art->height()) << config->CardArt;
  }
  for (const auto& [name, so] : *ConfigLoader::SkillSODic) {
    if (!so->ShowIcon()) continue;
    ASSERT_FALSE(so->Icon.empty()) << name << " shows an icon but names none";
    auto icon = engine::Texture::Load(so->Icon);
    ASSERT_TRUE(icon) << name << ": " << so->Icon;
    EXPECT_EQ(icon->width(), 64) << so->Icon;
  }
  for (const std::string path : {"Textures/UI/Sun", "Textures/UI/CellOutline", "Textures/Ground/Lawn",
                                 "Textures/Ground/Pool", "Textures/Desk"})
    EXPECT_TRUE(engine::Texture::Load(path)) << path;
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;
}

TEST_F(GameAssets, EveryCardBuildsWithItsSkillsAndUsage) {
  ConfigLoader::LoadResources();
  for (const auto& [name, so] : *ConfigLoader::SkillSODic)
    EXPECT_TRUE(engine::ClassRegistry::Create<Game::Cards::Skill::CardSkillBase>(so->SkillType())) << name;
  testsupport::LogCapture log;
  for (const auto& [type, config] : *ConfigLoader::CardConfigsDic) {
    auto card = Game::Cards::CardFactory::CreateCard(*config);
    ASSERT_TRUE(card) << config->name;
    EXPECT_EQ(card->Usage() != nullptr, config->cardUsageConfig != nullptr) << config->name;
    card->describer()->GetDescriberMessage();
  }
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;
}

// An enemy that never walks stands forever wherever no card can reach it, and
// the battle never ends. The boss moves by its own rule.
TEST_F(GameAssets, EveryEnemyCreatureButTheBossWalks) {
  ConfigLoader::LoadResources();
  constexpr int kFirstEnemy = static_cast<int>(CardType::NormalZombie), kFirstSkillCard = 2000;
  for (const auto& [type, config] : *ConfigLoader::CardConfigsDic) {
    const int value = static_cast<int>(type);
    if (value < kFirstEnemy || value >= kFirstSkillCard || config->IsBoss) continue;
    auto card = Game::Cards::CardFactory::CreateCard(*config);
    ASSERT_TRUE(card && card->SkillManager()) << config->name;
    EXPECT_TRUE(card->SkillManager()->IsContainsSkillDerivedFrom("Game.Cards.Skill.CS_Move")) << config->name;
  }
}

}  // namespace
