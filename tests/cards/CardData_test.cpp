/*
 * Checks a card's data record: how it is built from its definition, how its values are clamped,
 * and how it is copied, saved and loaded. Calculators apply passes, which are functions, on top of
 * base values; the tests show that clones and saved records drop them. Custom art is held as PNG
 * bytes and turned into a sprite when asked for, and both the setters and the load path refuse
 * data that is too large or is not a PNG. Tests that write the "card" save file delete it at the
 * end.
 */
#include "cards/CardData.h"

#include "CardsTestSupport.h"
#include "cards/state/GameGloabalState.h"
#include "engine/Paths.h"
#include "engine/render/Texture.h"
#include "framework/save/Base64.h"
#include "framework/save/SaveUtils.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::CardData;
using Game::Cards::CardType;
using Game::Cards::ConfigLoader;
using Game::Cards::SkillEntryData;

class CardDataTest : public cardtests::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    ConfigLoader::LoadResources();
  }
  // Builds a new record, so a test may change it without touching the loaded definition. The
  // lookup is dereferenced unchecked: the type has to be in the loaded set.
  static CardData Fresh(CardType type) { return CardData(**ConfigLoader::CardConfigsDic->Find(type)); }
};

TEST_F(CardDataTest, FreshRecordsCarryTheirDefinitionAndACreatureAlwaysAttacks) {
  CardData pea = Fresh(CardType::PeaShooter);
  EXPECT_EQ(pea.CardName, "豌豆射手");
  EXPECT_EQ(pea.SunCost, 1);
  EXPECT_EQ(pea.Health(), 3);
  EXPECT_EQ(pea.MaxHealth, 3);
  EXPECT_EQ(pea.Defence(), 999);  // authored 1200
  EXPECT_EQ(pea.AttackRange(), 3);
  EXPECT_EQ(pea.SkillEntries, (std::vector<SkillEntryData>{{"Attack", 1, false}}));

  // A skill derived from the basic attack counts as the attack.
  EXPECT_EQ(Fresh(CardType::Repeater).SkillEntries,
            (std::vector<SkillEntryData>{{"Power", 1, false}, {"Snipe", 1, true}}));
  // This card gets no entry, so the attack is not simply added to every record.
  EXPECT_TRUE(Fresh(CardType::SunSlash).SkillEntries.empty());
}

TEST_F(CardDataTest, HealthAndArmourAreClamped) {
  CardData card;
  card.MaxHealth = 10;
  // Each row gives the input, then the expected health and armour. Health stops at MaxHealth, here
  // 10, while armour ignores it and stops at 999: 15 gives 10 and 15, and 1200 gives 10 and 999.
  // Negative input ends at 0 for both.
  for (auto [in, health, defence] : {std::tuple{15, 10, 15}, {-5, 0, 0}, {7, 7, 7}, {1200, 10, 999}}) {
    card.SetHealth(in);
    card.SetDefence(in);
    EXPECT_EQ(card.Health(), health) << in;
    EXPECT_EQ(card.Defence(), defence) << in;
  }
  // Lifts the upper limit for friendly cards alone: the same 15 is cut to 10 again once the card
  // is an enemy.
  Game::ITEM::GameGloabalState::IgnoreFriendlyHealthUpperLimit = true;
  card.SetHealth(15);
  EXPECT_EQ(card.Health(), 15);
  card.IsEnemy = true;
  card.SetHealth(15);
  EXPECT_EQ(card.Health(), 10);
}

TEST_F(CardDataTest, DerivedStatsAreFlooredAndClonesDoNotShareState) {
  CardData card = Fresh(CardType::PeaShooter);
  // The pass replaces the base range of 3 with -2, and the getter floors that to 0.
  card.AttackRangeCalculator().AddPass("upgrade_range", 1, [](int) { return -2; });
  EXPECT_EQ(card.AttackRange(), 0);
  card.AttackMultiplierCalculator().AddPass("upgrade_multiplier", 1, [](int v) { return v + 1; });

  auto copy = card.Clone();
  EXPECT_EQ(copy->AttackRange(), 3);
  EXPECT_EQ(copy->AttackMultiplierCalculator().Count(), 0);
  // If the clone shared its calculator, the original's multiplier would become (1 + 1) * 10 = 20
  // instead of the 2 expected below. The skill entry and grid list changes test the same for the
  // containers.
  copy->AttackMultiplierCalculator().AddPass("x", 1, [](int v) { return v * 10; });
  copy->SkillEntries[0].layer = 5;
  copy->plantableGridTypList.clear();
  EXPECT_EQ(card.AttackMultiplier(), 2);
  EXPECT_EQ(card.SkillEntries[0].layer, 1);
  EXPECT_EQ(card.plantableGridTypList.size(), 1u);

  // Removes the passes, so both values fall back to their base.
  card.ResetBonus();
  EXPECT_EQ(card.AttackRange(), 3);
  EXPECT_EQ(card.AttackMultiplier(), 1);
}

TEST_F(CardDataTest, SavedFormHasTheFixedMemberOrderAndIntegers) {
  CardData card = Fresh(CardType::PeaShooter);
  auto json = card.ToJson();
  std::vector<std::string> keys;
  // The ordered JSON type keeps insertion order, so this list is the order in which members are
  // written.
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "IsEnemy", "CardName", "CardType", "CardRarity", "CardClass", "SunCost", "ActualDamage",
                      "ActualAttackMultiplier", "MaxHealth", "ActualAttackRange", "MustAttackEven0Damage",
                      "IsLakeSkilled", "IsFireUpgraded", "plantableGridTypList", "SkillEntries", "CustomArtPngData",
                      "AttackDamageCalculator", "AttackMultiplierCalculator", "AttackRangeCalculator", "AttackDamage",
                      "AttackMultiplier", "Health", "Defence", "AttackRange", "HasCustomArt"}));
  // Enums are saved as their numbers, so renumbering a card type would change the meaning of
  // existing saves.
  EXPECT_EQ(json["CardType"], 6);
  EXPECT_EQ(json["plantableGridTypList"], nlohmann::ordered_json::array({0}));
  EXPECT_TRUE(json["CustomArtPngData"].is_null());
  EXPECT_EQ(json["AttackDamageCalculator"].dump(), "{\"Count\":0,\"Passes\":[]}");
}

TEST_F(CardDataTest, RecordRoundTripsThroughASaveFileWithoutItsPasses) {
  CardData card = Fresh(CardType::Repeater);
  card.IsEnemy = true;
  card.IsFireUpgraded = true;
  card.SetCustomArtPng(std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                            0, 0, 0, 2, 0, 0, 0, 3, 8, 6, 0, 0, 0});
  ASSERT_TRUE(Quillmoor::SaveUtils::Save("card", card));
  std::string first;
  ASSERT_TRUE(engine::ReadFile(Quillmoor::SaveUtils::GetFilePath("card"), first));

  auto loaded = Quillmoor::SaveUtils::Load<CardData>("card");
  ASSERT_TRUE(loaded);
  // Saving the loaded record again and comparing the files catches a member that is lost or
  // altered on the way, without naming each one.
  ASSERT_TRUE(Quillmoor::SaveUtils::Save("card", *loaded));
  std::string second;
  ASSERT_TRUE(engine::ReadFile(Quillmoor::SaveUtils::GetFilePath("card"), second));
  EXPECT_EQ(first, second);
  EXPECT_TRUE(loaded->HasCustomArt());

  // A pass is a function and has no saved form. The reloaded calculator is therefore empty, while
  // ActualDamage has a key of its own and survives.
  card.AttackDamageCalculator().AddPass("Power", 1, [](int v) { return v + 3; });
  auto reloaded = CardData::FromJson(card.ToJson());
  EXPECT_EQ(reloaded.AttackDamageCalculator().Count(), 0);
  EXPECT_EQ(reloaded.ActualDamage, card.ActualDamage);
  EXPECT_EQ(reloaded.Health(), card.Health());
  Quillmoor::SaveUtils::Delete("card");
}

TEST_F(CardDataTest, OversizedOrBrokenCustomArtIsDroppedWithAWarning) {
  // Builds just the start of an image, enough for a size check. Each side is appended as four
  // bytes, highest first, so 256 becomes 0, 0, 1, 0.
  auto header = [](uint32_t w, uint32_t h) {
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    return Quillmoor::Base64::Encode(png);
  };
  struct Row { std::string art; bool kept; };
  // The first two sizes have the same 65536 pixels, yet 4096 by 16 is dropped: the limit is on the
  // side, not on the area. A zero side, valid Base64 that holds no PNG, text that is not Base64
  // and a 12 MiB string are dropped too.
  for (const Row& row : {Row{header(256, 256), true}, Row{header(4096, 16), false}, Row{header(0, 5), false},
                         Row{"AAAA", false}, Row{"@@not base64", false},
                         Row{std::string(12u << 20, 'A'), false}}) {
    // A new capture for each row, so a warning from an earlier row cannot satisfy a later check.
    testsupport::LogCapture log;
    nlohmann::ordered_json json = {{"CardName", "画"}, {"CustomArtPngData", row.art}};
    // Broken art costs the record its picture but does not fail the load. Members missing from the
    // JSON do not fail it either.
    CardData card = CardData::FromJson(json);
    EXPECT_EQ(card.HasCustomArt(), row.kept) << row.art.substr(0, 40);
    EXPECT_EQ(log.Contains("[CardData] Custom art of 画 dropped: "), !row.kept) << row.art.substr(0, 40);
  }
}

TEST_F(CardDataTest, ACorruptRecordFailsTheLoad) {
  testsupport::LogCapture log;
  // A number stands where a list is expected. The load reports this with a null result and a log
  // line, not with an exception reaching the caller.
  ASSERT_TRUE(Quillmoor::SaveUtils::SaveText("card", "{\"CardName\": \"x\", \"SkillEntries\": 3}"));
  EXPECT_EQ(Quillmoor::SaveUtils::Load<CardData>("card"), nullptr);
  EXPECT_TRUE(log.Contains("Load failed: "));
  Quillmoor::SaveUtils::Delete("card");
}

}  // namespace

namespace {

TEST_F(CardDataTest, APaintedPictureIsStoredAsPngDecodedOnceAndBoundedHoweverItArrives) {
  CardData card = Fresh(CardType::Repeater);
  // Four by three pixels of four bytes, 48 in all. The loop sets the first and last byte of each
  // pixel, which gives opaque red.
  std::vector<uint8_t> red(4 * 3 * 4, 0);
  for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  auto picture = engine::Texture::FromPixels(4, 3, red);
  ASSERT_TRUE(card.SetCustomArt(picture.get()));
  ASSERT_TRUE(card.HasCustomArt());
  auto sprite = card.GetCustomArtSprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, card.CardName + "_CustomArt");
  EXPECT_EQ(sprite->texture->width(), 4);
  EXPECT_EQ(sprite->texture->pixels(), red) << "the PNG keeps every pixel";
  // Compares pointers: the second call returns the sprite made by the first.
  EXPECT_EQ(card.GetCustomArtSprite(), sprite) << "decoded once";
  EXPECT_NE(card.Clone()->GetCustomArtSprite(), sprite) << "a copy decodes its own";

  // The temporary texture is gone after this statement, so the card has to have stored its own
  // encoded copy. The new picture must also discard the cached sprite, or the width below would
  // still be 4.
  ASSERT_TRUE(card.SetCustomArt(engine::Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 9)).get()));
  ASSERT_TRUE(card.GetCustomArtSprite());
  EXPECT_EQ(card.GetCustomArtSprite()->texture->width(), 2) << "a new picture decodes again";
  const auto kept = card.CustomArtPngData;

  // Refused, with the old picture kept: too many pixels, not a PNG.
  testsupport::LogCapture log;
  // One pixel over the limit in width and a single row high, so the side itself is what gets
  // refused.
  auto huge = engine::Texture::FromPixels(CardData::MaxCustomArtSide + 1, 1,
                                          std::vector<uint8_t>((CardData::MaxCustomArtSide + 1) * 4, 0));
  EXPECT_FALSE(card.SetCustomArt(huge.get()));
  EXPECT_FALSE(card.SetCustomArtPng(std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(card.CustomArtPngData, kept);
  EXPECT_TRUE(log.Contains("too large"));
  EXPECT_TRUE(log.Contains("not a PNG image"));

  // Null is a valid request that removes the picture, so it reports success, unlike the two
  // refusals above.
  EXPECT_TRUE(card.SetCustomArt(nullptr));
  EXPECT_FALSE(card.HasCustomArt());
  EXPECT_FALSE(card.GetCustomArtSprite());
}

}  // namespace
