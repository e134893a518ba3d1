// Loads every authored file under assets/ through its loader and expects no
// report: a typo in a name or a key shows here, not in a battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "CardsTestSupport.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/ConfigLoader.h"
#include "cards/config/PlayerInitialDataSO.h"
#include "engine/Resources.h"
#include "framework/config/GameSettingSO.h"
#include "framework/config/StrColorSettingSO.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::CardType;
using Game::Cards::ConfigLoader;

// The skill classes register themselves once their subsystem exists; until then
// the content's classes stand in by name, so a misspelt script name still fails.
const char* const kSkillClasses[] = {
    "Game.Cards.Skill.CS_Attack",          "Game.Cards.Skill.TAG_AttackRange",   "Game.Cards.Skill.TAG_Inherit",
    "Game.Cards.Skill.TAG_NoLawnPlanting", "Game.Cards.Buff.Buff_Power",         "Game.Cards.Buff.Buff_TempPower",
    "Game.Cards.Buff.Buff_Poisonous",      "Game.Cards.Buff.Buff_Electronic",    "Game.Cards.Buff.Buff_Buffer",
    "Game.Cards.Buff.Buff_Buffer_Temp",    "Game.Cards.Buff.Buff_Ice",           "Game.Cards.Buff.Buff_Freeze",
    "Game.Cards.Buff.Buff_Thron",          "Game.Cards.Buff.Buff_HardSkin",      "Game.Cards.Buff.Buff_AntiPoisonous",
    "Game.Cards.Buff.Buff_PotentialAccumulationTemp", "Game.Cards.Buff.Buff_SunBean",
};

class GameAssets : public cardtests::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    for (const char* name : kSkillClasses)
      if (!engine::ClassRegistry::Exists(name)) cardtests::RegisterStandIn(name);
    UseContent(THORNVALE_SOURCE_ASSETS);
  }
};

TEST_F(GameAssets, EveryFileLoadsWithoutAReport) {
  testsupport::LogCapture log;
  ConfigLoader::LoadResources();
  Game::Cards::CardPoolMgr::Init();
  EXPECT_TRUE(Quillmoor::GameSettingSO::Load());
  EXPECT_TRUE(Quillmoor::StrColorSettingSO::Load());
  auto player = Game::Cards::PlayerInitialDataSO::Load();
  ASSERT_TRUE(player);
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;

  // Every JSON file belongs to a loader run above.
  const std::set<std::string> folders = {ConfigLoader::SkillConfigPath, ConfigLoader::CardLoadPath,
                                         ConfigLoader::MergeConfigPath, ConfigLoader::BattleConfigPath,
                                         ConfigLoader::ItemConnfigLoadPath, ConfigLoader::UsageConfigPath,
                                         "RoguePool"};
  const std::set<std::string> singles = {"GameUserConfig", "StrColorSetting", "PlayerInitialData"};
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
  EXPECT_EQ(ConfigLoader::SkillSODic->size(), 17u);
  EXPECT_FALSE(player->initialCardGroups.empty());
}

}  // namespace
