#include "skills/CS_UpgradeHealth.h"

#include <algorithm>

#include "cards/CardConfig.h"
#include "cards/CardFactory.h"
#include "cards/config/ConfigLoader.h"
#include "skills/CS_UpgradeAttack.h"
#include "skills/CardSkillsSupport.h"

namespace skilltests {
namespace {

using Game::Cards::CardFactory;
using Game::Cards::Skill::CS_UpgradeAttack;
using Game::Cards::Skill::CS_UpgradeHealth;
using UpgradeTest = CardSkillsTest;

TEST_F(UpgradeTest, HealthUpgradeRaisesMaximumFirstAndTakesItBack) {
  struct Row {
    int health;
    int raised;
  };
  for (Row row : {Row{2, 5}, Row{10, 13}}) {
    SCOPED_TRACE(row.health);
    auto card = CardFactory::CreateCard(CardType::NutsWall);
    card->cardData->MaxHealth = 10;
    card->cardData->SetHealth(row.health);
    ASSERT_TRUE(card->SkillManager()->AddCardSkill("UpgradeHealth", false));
    EXPECT_EQ(card->cardData->Health(), row.raised);
    EXPECT_EQ(card->cardData->MaxHealth, 13);
    card->SkillManager()->RemoveSkill(typeid(CS_UpgradeHealth));
    EXPECT_EQ(card->cardData->Health(), row.health);
    EXPECT_EQ(card->cardData->MaxHealth, 10);
  }
}

TEST_F(UpgradeTest, ARecordThatHoldsTheHealthBonusIsNotRaisedAgainWhenRebuilt) {
  auto card = CardFactory::CreateCard(CardType::NutsWall);
  card->cardData->MaxHealth = 10;
  card->cardData->SetHealth(2);
  ASSERT_TRUE(card->SkillManager()->AddCardSkill("UpgradeHealth", false));
  auto record = card->cardData;
  // The card object goes (end of battle, a preview), and new ones are built over the same record.
  card.reset();
  EXPECT_EQ(record->MaxHealth, 13);
  for (int build = 0; build < 2; ++build) {
    auto rebuilt = CardFactory::CreateCard(record);
    ASSERT_TRUE(rebuilt->SkillManager()->IsContainsSkill<CS_UpgradeHealth>());
    EXPECT_EQ(record->MaxHealth, 13);
  }
  auto last = CardFactory::CreateCard(record);
  last->SkillManager()->RemoveSkill(typeid(CS_UpgradeHealth));
  EXPECT_EQ(record->MaxHealth, 10);
  EXPECT_LE(record->Health(), 10);
}

TEST_F(UpgradeTest, ACardWhoseConfigurationListsTheHealthUpgradeHasItsBonus) {
  using Game::Cards::ConfigLoader;
  Quillmoor::AssetFile asset;
  asset.path = "CardConfig/Sunflower";
  asset.name = "Sunflower";
  asset.json = nlohmann::ordered_json::parse(R"({"CardType": "Sunflower", "CardClass": "Creature",
      "CardName": "Wall", "StartHealth": 10, "plantableGridTypList": ["lawn"],
      "cardSkills": ["UpgradeHealth"], "cardUsageConfig": "Display"})");
  auto config = Game::Cards::CardConfig::Read(asset, ConfigLoader::FindSkillAsset, ConfigLoader::FindUsageAsset);
  ASSERT_TRUE(config);
  ASSERT_TRUE(ConfigLoader::CardConfigsDic->TryAdd(CardType::Sunflower, config));

  // Every way a card is made from its configuration, then built again over its record.
  auto deckRecord = CardFactory::CreateCardData(CardType::Sunflower);
  auto fromDeck = CardFactory::CreateCard(deckRecord);
  auto enemy = CardFactory::CreateCard(CardType::Sunflower, true);
  for (const auto& card : {fromDeck, enemy, CardFactory::CreateCard(deckRecord)}) {
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->SkillManager()->IsContainsSkill<CS_UpgradeHealth>());
    EXPECT_EQ(card->cardData->MaxHealth, 13);
    EXPECT_EQ(card->cardData->Health(), 13);
  }
}

TEST_F(UpgradeTest, AttackUpgradeHitsHarderUntilRemovedAndFollowsItsValue) {
  CardDriver* shooter = Place(CardType::PeaShooter, 0, 2, false);
  CardDriver* target = Place(CardType::NutsWall, 3, 2, true, 30);
  Settle();
  auto hitFor = [&] {
    const int before = Health(target);
    EXPECT_TRUE(ActOnce(shooter));
    return before - Health(target);
  };
  ASSERT_TRUE(Skills(shooter).AddCardSkill("UpgradeAttack", false));
  EXPECT_EQ(hitFor(), 5);
  std::shared_ptr<CS_UpgradeAttack> upgrade;
  ASSERT_TRUE(Skills(shooter).TryGetSkill(upgrade));
  upgrade->SetVal("value", 4);
  EXPECT_EQ(hitFor(), 7);
  Skills(shooter).RemoveSkill(typeid(CS_UpgradeAttack));
  EXPECT_EQ(hitFor(), 3);
}

// An attack upgrade is the record's for good: the card object it was granted
// through going away (its scene closes), other card objects built over the
// record and released, a clone, the save and a record read back from it all
// read the upgraded figure, and the save is the same with or without a live
// card object over the record. Only a real removal takes it back.
TEST_F(UpgradeTest, AnAttackUpgradeStaysOnTheRecordWhateverCardObjectsLive) {
  using Game::Cards::CardData;
  struct Row {
    const char* skill;
    int (CardData::*figure)() const;
    int raise;
  };
  for (Row row : {Row{"UpgradeAttack", &CardData::AttackDamage, 2}, Row{"UpgradeRange", &CardData::AttackRange, 1},
                  Row{"UpgradeRange", &CardData::AttackDamage, -1},
                  Row{"UpgradeAttackMultiplier", &CardData::AttackMultiplier, 1}}) {
    SCOPED_TRACE(std::string(row.skill) + " " + std::to_string(row.raise));
    auto record = CardFactory::CreateCardData(CardType::PeaShooter);
    ASSERT_TRUE(record);
    record->ActualDamage = 3;
    const int base = ((*record).*row.figure)();
    const std::string plain = record->ToJson().dump();
    auto granting = CardFactory::CreateCard(record);
    ASSERT_TRUE(granting->SkillManager()->AddCardSkill(row.skill, true));
    const int upgraded = base + row.raise;
    EXPECT_EQ(((*record).*row.figure)(), upgraded);
    const std::string withLiveCard = record->ToJson().dump();
    EXPECT_NE(withLiveCard, plain);
    granting.reset();
    EXPECT_EQ(((*record).*row.figure)(), upgraded) << "the granting card object went";
    EXPECT_EQ(record->ToJson().dump(), withLiveCard) << "saved without a live card object";
    for (int build = 0; build < 2; ++build) CardFactory::CreateCard(record);
    EXPECT_EQ(((*record).*row.figure)(), upgraded) << "card objects built over it and released";

    const CardData read = CardData::FromJson(record->ToJson());
    EXPECT_EQ((read.*row.figure)(), upgraded) << "read back from the save";
    EXPECT_EQ(read.ToJson().dump(), withLiveCard);
    EXPECT_EQ(((*record->Clone()).*row.figure)(), upgraded) << "a clone";

    auto last = CardFactory::CreateCard(record);
    const auto& held = last->SkillManager()->GetSkillDic();
    auto upgrade = std::find_if(held.begin(), held.end(),
                                [&](const auto& skill) { return skill->SkillSO && skill->SkillSO->name == row.skill; });
    ASSERT_NE(upgrade, held.end());
    last->SkillManager()->RemoveSkill(typeid(**upgrade));
    EXPECT_EQ(((*record).*row.figure)(), base) << "removed";
    EXPECT_EQ(record->ToJson().dump(), plain);
  }
}

// The save leaves out what only a live card object lays on the record: a buff's
// pass, held by the card object and gone with it, never reaches the file.
TEST_F(UpgradeTest, TheSaveLeavesOutPassesOnlyALiveCardObjectHolds) {
  auto record = CardFactory::CreateCardData(CardType::PeaShooter);
  ASSERT_TRUE(record);
  const std::string before = record->ToJson().dump();
  auto card = CardFactory::CreateCard(record);
  record->AttackDamageCalculator().AddPass("Power", 1, [](int x) { return x + 3; });
  EXPECT_EQ(record->AttackDamage(), record->ActualDamage + 3);
  EXPECT_EQ(record->ToJson().dump(), before);
}

}  // namespace
}  // namespace skilltests
