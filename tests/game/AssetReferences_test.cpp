// Assets name each other and the code names them: a card its skills, usage,
// picture and armour sound, a skill its icon, the skills it grants and the cards
// its text shows, a battle its enemies, ground and scene scripts. The loaders
// report what they read themselves; this checks the names they only carry, so
// a renamed or missing asset shows here and not as silence in play. (Names the
// code passes by string are checked by tools/lint/code_asset_refs.py.)
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "battle/BattleConfig.h"
#include "battle/BattleEnvironmentSO.h"
#include "battle/BattleManager.h"
#include "battle/SceneBattle.h"
#include "cards/AshPlantUtility.h"
#include "cards/CardsTestSupport.h"
#include "cards/ItemType.h"
#include "cards/buffs/Buff_Buffer.h"
#include "cards/buffs/Buff_Buffer_Temp.h"
#include "cards/buffs/Buff_Electronic.h"
#include "cards/buffs/Buff_Freeze.h"
#include "cards/CardSkillBase.h"
#include "cards/view/CardTemplates.h"
#include "cards/view/EffectTemplates.h"
#include "cards/view/Indicator.h"
#include "battle/grid/GridManager.h"
#include "engine/ClassRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "cards/config/CardPoolMgr.h"
#include "cards/config/CardSkillSO.h"
#include "cards/config/ConfigLoader.h"
#include "cards/config/PlayerInitialDataSO.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "framework/audio/Audio3DManager.h"
#include "framework/config/EnumNames.h"
#include "game/GameBootstrap.h"
#include "items/ItemSO.h"
#include "items/logic/Item_Poop.h"
#include "run/RandomItemGetter.h"
#include "run/scenes/lake/UpgradeSkillSO.h"
#include "skills/CS_Boss1.h"
#include "support/LogCapture.h"
#include "usages/skill/U_BloodDrink.h"
#include "usages/skill/U_GuangHeGaiZao.h"
#include "usages/skill/U_PianCha.h"
#include "usages/skill/U_PoisonCoat.h"
#include "usages/skill/U_ShengGen.h"

namespace {

using Game::Cards::CardType;
using Game::Cards::ConfigLoader;
namespace battle = Game::Scene::Battle;

// Skill attributes whose value is the name of another skill asset the skill adds.
const char* const kSkillNamingAttributes[] = {"NewSkill", "Buff"};

class AssetReferences : public cardtests::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    game::GameBootstrap::RegisterAll();
    UseContent(THORNVALE_SOURCE_ASSETS);
    ConfigLoader::LoadResources();
    Game::Cards::CardPoolMgr::Init();
  }
  static bool HasCard(CardType type) { return ConfigLoader::CardConfigsDic->ContainsKey(type); }
  static bool HasSound(const std::string& key) {
    return engine::Resources::Exists(std::string(Quillmoor::Audio::Audio3DManager::AudioAssetsPath) + "/" + key);
  }
  // Every "{CardType.X}" of a text names a card that exists.
  static void ExpectCardReferences(const std::string& text, const std::string& where) {
    static const std::regex reference(R"(\{CardType\.([A-Za-z_0-9]+)\})");
    for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
      auto type = Quillmoor::ParseEnum<CardType>((*it)[1].str());
      EXPECT_TRUE(type && HasCard(*type)) << where << " shows the card " << (*it)[1];
    }
  }
};

TEST_F(AssetReferences, CardsAndSkillsNameOnlyAssetsThatExist) {
  testsupport::LogCapture log;
  ASSERT_FALSE(ConfigLoader::CardConfigsDic->empty());
  for (const auto& [type, config] : *ConfigLoader::CardConfigsDic) {
    EXPECT_TRUE(config->CardArt.empty() || engine::Resources::Exists(config->CardArt))
        << config->name << " shows " << config->CardArt;
    EXPECT_TRUE(config->ArmorHitSoundOverrideID.empty() || HasSound(config->ArmorHitSoundOverrideID))
        << config->name << " plays " << config->ArmorHitSoundOverrideID;
    for (const auto& skill : config->GetInitialSkill()) EXPECT_TRUE(skill) << config->name << " has a missing skill";
  }
  ASSERT_FALSE(ConfigLoader::SkillSODic->empty());
  for (const auto& [name, so] : *ConfigLoader::SkillSODic) {
    EXPECT_TRUE(so->Icon.empty() || engine::Resources::Exists(so->Icon)) << name << " shows " << so->Icon;
    ExpectCardReferences(so->SkillDescriptionFormat, "SkillConfig " + name);
    for (const char* key : kSkillNamingAttributes)
      if (const auto* attribute = so->Attribute.GetCardAttribute(key)) {
        EXPECT_TRUE(attribute->attributeValue.empty() || ConfigLoader::FindSkillAsset(attribute->attributeValue))
            << name << "." << key << " names the skill " << attribute->attributeValue;
      }
  }
  for (const auto& recipe : *ConfigLoader::MergeSOList) EXPECT_TRUE(recipe);
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;
}

TEST_F(AssetReferences, EveryItemHasOneAssetWithItsLogicIconAndTexts) {
  testsupport::LogCapture log;
  ASSERT_TRUE(ConfigLoader::ItemConfigsDic);
  static const std::regex reference(R"(\{([^{}]+)\})");
  for (const auto& [type, name] : Quillmoor::EnumNames<Game::ITEM::ItemType>::Table().Entries()) {
    const auto* filed = ConfigLoader::ItemConfigsDic->Find(type);
    ASSERT_TRUE(filed && *filed && (*filed)->item) << name << " has no item asset";
    const auto& asset = **filed;
    EXPECT_EQ(asset.name, name);
    EXPECT_EQ(asset.LogicScript, std::string("Item_") + name);
    EXPECT_FALSE(asset.item->Name.empty()) << name;
    EXPECT_FALSE(asset.item->Description.empty()) << name;
    EXPECT_TRUE(engine::Resources::Exists(asset.item->Icon)) << name << " shows " << asset.item->Icon;
    const std::string& text = asset.item->Description;
    ExpectCardReferences(text, "ItemConfig " + std::string(name));
    for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
      const std::string token = (*it)[1].str();
      if (token.rfind("CardType.", 0) == 0) continue;
      EXPECT_TRUE(ConfigLoader::FindSkillAsset(token)) << name << " names the skill " << token;
    }
  }
  EXPECT_EQ(ConfigLoader::ItemConfigsDic->size(), 50u);
  const auto* pool = Game::Rogue::RandomItemGetter::GetItemPool();
  ASSERT_TRUE(pool);
  EXPECT_FALSE(pool->itemPool.empty());
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;
}

TEST_F(AssetReferences, EveryStartingPlantHasAMergePartner) {
  const auto initial = Game::Cards::PlayerInitialDataSO::Load();
  ASSERT_TRUE(initial);
  for (CardType type : initial->initialCardGroups) {
    bool partnered = false;
    for (const auto& recipe : *ConfigLoader::MergeSOList)
      partnered = partnered || (recipe && (recipe->cardA == type || recipe->cardB == type));
    EXPECT_TRUE(partnered) << Quillmoor::EnumToString(type) << " merges with nothing";
  }
}

TEST_F(AssetReferences, BattlesNameEnemiesGroundsAndScriptsThatExist) {
  testsupport::LogCapture log;
  ASSERT_TRUE(ConfigLoader::FindBattleAsset(battle::BattleManager::TutorialBattleName));
  ASSERT_FALSE(ConfigLoader::BatlleConfigs->empty());
  std::set<std::string> names;
  for (const auto& config : *ConfigLoader::BatlleConfigs) {
    SCOPED_TRACE(config->name);
    // The registry files battles by asset name, whatever sub-folder they are in.
    EXPECT_TRUE(names.insert(config->name).second) << "two battle assets are named " << config->name;
    ASSERT_TRUE(config->EnvironmentSO) << "no ground";
    EXPECT_TRUE(engine::Templates::TryLoad(config->EnvironmentSO->groundPrefab))
        << "ground " << config->EnvironmentSO->groundPrefab;
    auto isEnemy = [](CardType type) {
      const auto* config = ConfigLoader::CardConfigsDic->Find(type);
      return config && (*config)->CardClass == Game::Cards::CardClass::Creature &&
             static_cast<int>(type) >= static_cast<int>(CardType::NormalZombie);
    };
    for (const auto& set : config->initialCardConfig)
      EXPECT_TRUE(isEnemy(set.cardType)) << Quillmoor::EnumToString(set.cardType) << " is no enemy creature";
    for (const auto& turn : config->turnList)
      for (const auto& set : turn.CardSetList)
        EXPECT_TRUE(isEnemy(set.type)) << Quillmoor::EnumToString(set.type) << " is no enemy creature";
    for (const auto& script : config->AdditionalBattleSceneScriptList)
      EXPECT_TRUE(battle::SceneBattle::ResolveAdditionalScriptType(script)) << "script " << script;
  }
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;
}

// Every skill class the game registers is named by at least one skill asset, so
// each mechanic can come into play and not only into a test fixture.
TEST_F(AssetReferences, EverySkillClassHasAnAsset) {
  std::set<std::string> named;
  for (const auto& [name, so] : *ConfigLoader::SkillSODic) named.insert(so->SkillType());
  for (const char* prefix : {"Game.Cards.Skill.", "Game.Cards.Buff."})
    for (const auto& className : engine::ClassRegistry::NamesWithPrefix(prefix)) {
      // Abstract bases are registered for the derivation questions only.
      if (!engine::ClassRegistry::Create<Game::Cards::Skill::CardSkillBase>(className)) continue;
      EXPECT_TRUE(named.count(className)) << className << " has no skill asset";
    }
}

// Every skill a card can hold is carried into a run: by a card the run meets (a
// card pool of the rewards, the shop or the boss chest, the starting deck, an
// enemy of a battle or of the boss's waves, an ash plant a dying root becomes),
// by the list a lake draws from, by a skill that names it, or by the skill card
// or item that teaches it. Buffs and tags are given by name from skills, usages
// and items and are left to the check of names the code passes; the upgrade
// scene's own passes are tested with that scene.
TEST_F(AssetReferences, EverySkillIsCarriedByACardARunMeets) {
  using Game::Cards::CardAccess;
  using Game::Cards::CardSkillSO;
  std::set<CardType> met;
  const auto initial = Game::Cards::PlayerInitialDataSO::Load();
  ASSERT_TRUE(initial);
  met.insert(initial->initialCardGroups.begin(), initial->initialCardGroups.end());
  for (CardAccess access : {CardAccess::Store, CardAccess::Creature, CardAccess::BossFight, CardAccess::Skill}) {
    const auto pool = Game::Cards::CardPoolMgr::GetConfig(access);
    ASSERT_TRUE(pool);
    for (const auto& config : pool->cards)
      if (config) met.insert(config->CardType);
  }
  for (const auto& config : *ConfigLoader::BatlleConfigs) {
    for (const auto& set : config->initialCardConfig) met.insert(set.cardType);
    for (const auto& turn : config->turnList)
      for (const auto& set : turn.CardSetList) met.insert(set.type);
  }
  met.insert(Game::Cards::Skill::CS_Boss1::BossSummonPool.begin(), Game::Cards::Skill::CS_Boss1::BossSummonPool.end());
  const auto& ash = Game::Cards::AshPlantUtility::GetAshTypes();
  met.insert(ash.begin(), ash.end());

  std::set<const CardSkillSO*> carried;
  for (CardType type : met)
    if (const auto* config = ConfigLoader::CardConfigsDic->Find(type))
      for (const auto& skill : (*config)->GetInitialSkill()) carried.insert(skill.get());
  const auto lake = Game::Scene::UpgradeSkillSO::Load();
  ASSERT_TRUE(lake);
  for (const auto& skill : lake->skills) carried.insert(skill.get());
  // What a skill card or an item teaches, where the run offers that card or item.
  struct Taught {
    CardType card;
    const char* skill;
  };
  namespace usage = Game::Cards::Usage;
  const Taught taught[] = {{CardType::BloodDrink, usage::U_BloodDrink::BloodDrinkSkillName},
                           {CardType::GuangHeGaiZao, usage::U_GuangHeGaiZao::ProducerSkillName},
                           {CardType::PCRZ, usage::U_PianCha::SkillName},
                           {CardType::PoisonCoat, usage::U_PoisonCoat::PoisonAttackSkillName},
                           {CardType::ShengGen, usage::U_ShengGen::MoveableSkillName}};
  for (const auto& [card, skill] : taught)
    if (met.count(card)) carried.insert(ConfigLoader::FindSkillAsset(skill).get());
  const auto* items = Game::Rogue::RandomItemGetter::GetItemPool();
  ASSERT_TRUE(items);
  for (const auto& item : items->itemPool)
    if (item && item->name == Quillmoor::EnumToString(Game::ITEM::ItemType::Poop))
      carried.insert(ConfigLoader::FindSkillAsset(Game::ITEM::Logic::Item_Poop::SkillName).get());
  // A carried skill brings the skills its attributes name.
  for (const auto& [name, so] : *ConfigLoader::SkillSODic)
    if (carried.count(so.get()))
      for (const char* key : kSkillNamingAttributes)
        if (const auto* attribute = so->Attribute.GetCardAttribute(key);
            attribute && !attribute->attributeValue.empty())
          carried.insert(ConfigLoader::FindSkillAsset(attribute->attributeValue).get());

  for (const auto& [name, so] : *ConfigLoader::SkillSODic) {
    if (so->IsBuff || so->IsTagable || name.rfind("upgrade_", 0) == 0) continue;
    EXPECT_TRUE(carried.count(so.get())) << name << " is carried by no card, list, skill or item a run meets";
  }
}

// The scene objects the code makes by template path all exist, and every picture
// they show loads.
TEST_F(AssetReferences, EveryTemplateTheCodeNamesBuildsWithItsPictures) {
  testsupport::LogCapture log;
  struct Named {
    std::string path;
    bool isEffectPicture;  // an effect over or beside a card: it must show a sprite
  };
  const Named named[] = {{Game::Cards::CardTemplates::CardPath, false},
                         {Game::Cards::CardTemplates::UICardPath, false},
                         {::Indicator::TemplatePath, false},
                         {battle::GridManager::DefaultCellTemplate, false},
                         {"Ground/Lawn", false},
                         {"Ground/Pool", false},
                         {Game::Cards::CardTemplates::ArmorEffectPath, true},
                         {Game::Cards::Buff::Buff_Buffer::EffectPath, true},
                         {Game::Cards::Buff::Buff_Buffer_Temp::EffectPath, true},
                         {Game::Cards::Buff::Buff_Freeze::EffectPath, true},
                         {Game::Cards::Buff::Buff_Electronic::LightningEffectPath, true},
                         {Game::Cards::EffectTemplates::HitPath, true},
                         {Game::Cards::EffectTemplates::ExplosionPath, true}};
  for (const Named& entry : named) {
    SCOPED_TRACE(entry.path);
    const engine::Template* source = engine::Templates::TryLoad(entry.path);
    ASSERT_TRUE(source);
    engine::GameObject* object = engine::Instantiate(*source);
    ASSERT_TRUE(object);
    int pictures = 0;
    for (auto* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
      pictures += sprite->sprite && sprite->sprite->texture ? 1 : 0;
    EXPECT_TRUE(!entry.isEffectPicture || pictures > 0) << "shows nothing";
    engine::DestroyImmediate(object);
  }
  for (auto& [level, line] : log.Lines())
    if (level == engine::LogLevel::Error) ADD_FAILURE() << line;
}

}  // namespace
