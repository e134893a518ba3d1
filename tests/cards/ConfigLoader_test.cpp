/*
 * Checks the loading of content assets into the static collections of ConfigLoader. The first
 * tests run on fixed fixture folders and look at references, duplicates and reports of authoring
 * mistakes. The later ones write their own small content set to a scratch folder, change it and
 * load again, to show which records are shared between loads and which changes must be noticed.
 * Skills have to be loaded before cards, because cards refer to them by name; LoadResources runs
 * the whole sequence.
 */
#include "cards/config/ConfigLoader.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CardsTestSupport.h"
#include "engine/ClassRegistry.h"
#include "support/LogCapture.h"

namespace {

using Game::Cards::CardType;
using Game::Cards::ConfigLoader;

class ConfigLoaderTest : public cardtests::RegistryTest {};

// A skill asset names its class in short form and the loader stores the full registered name. An
// asset whose class cannot be found is logged and left out, and of two assets with one name the
// first in path order stays.
TEST_F(ConfigLoaderTest, SkillAssetsResolveTheirClassOrAreLeftOut) {
  testsupport::LogCapture log;
  ConfigLoader::LoadSkillConfig();
  ASSERT_TRUE(ConfigLoader::SkillSODic);
  auto power = ConfigLoader::FindSkillAsset("Power");
  ASSERT_TRUE(power);
  EXPECT_EQ(power->SkillType(), "Game.Cards.Buff.Buff_Power");
  EXPECT_EQ(power->Priority, 5);  // SkillConfig/A/Power sorts first and stays
  EXPECT_TRUE(log.Contains("包含重复key,soName:Power"));
  EXPECT_FALSE(ConfigLoader::FindSkillAsset("PowerAsSkill"));
  EXPECT_TRUE(log.Contains("无法找到skillType:PowerAsSkill"));
  EXPECT_EQ(ConfigLoader::SkillSODic->size(), 3u);  // Power, Attack, Snipe
}

TEST_F(ConfigLoaderTest, CardsAreKeyedByTypeAndReferencesResolve) {
  // Loaded first so that the skill names in the card assets can be resolved.
  ConfigLoader::LoadSkillConfig();
  testsupport::LogCapture log;
  ConfigLoader::LoadCardConfig();
  // Find returns a pointer to the stored entry, or null when the type is absent, which is why the
  // checks below dereference twice.
  const auto* pea = ConfigLoader::CardConfigsDic->Find(CardType::PeaShooter);
  ASSERT_TRUE(pea);
  EXPECT_EQ((*pea)->CardName, "豌豆射手");
  EXPECT_EQ((*pea)->sunCost, 1);
  ASSERT_TRUE((*pea)->cardUsageConfig);
  EXPECT_EQ((*pea)->cardUsageConfig->ScriptObject, "Usage_Display");
  EXPECT_EQ((*pea)->plantableGridTypList, std::vector{Game::Cards::GridType::lawn});

  const auto* sniper = ConfigLoader::CardConfigsDic->Find(CardType::Repeater);
  ASSERT_TRUE(sniper);
  ASSERT_EQ((*sniper)->GetInitialSkill().size(), 2u);
  EXPECT_EQ((*sniper)->GetInitialSkill()[1]->name, "Snipe");
  EXPECT_FALSE(ConfigLoader::CardConfigsDic->Find(static_cast<CardType>(2031)));
}

// One duplicate does not stop the load: the first PeaShooter stays and the recipes are still read
// afterwards.
TEST_F(ConfigLoaderTest, DuplicateCardTypeKeepsTheFirstAndLaterLoadsStillRun) {
  testsupport::LogCapture log;
  ConfigLoader::LoadResources();
  EXPECT_TRUE(log.Contains("CardConfigs含重复key,key:PeaShooter"));
  EXPECT_EQ((*ConfigLoader::CardConfigsDic->Find(CardType::PeaShooter))->CardName, "豌豆射手");
  ASSERT_TRUE(ConfigLoader::MergeSOList);
  ASSERT_EQ(ConfigLoader::MergeSOList->size(), 1u);  // the recipe naming a card without definition is dropped
  EXPECT_EQ(ConfigLoader::MergeSOList->front()->cardOutput, CardType::Repeater);
  EXPECT_EQ(ConfigLoader::MergeSOList->front()->rarity, Game::Cards::CardRarity::Rare);
  EXPECT_TRUE(log.Contains("[MergeSO] MergeConfig/Dangling: key \"cardOutput\": card type Threepeater has no CardConfig"));
  // With nothing loaded into them these collections still exist, empty rather than null.
  EXPECT_TRUE(ConfigLoader::BatlleConfigs && ConfigLoader::BatlleConfigs->empty());
  EXPECT_TRUE(ConfigLoader::ItemConfigsDic && ConfigLoader::ItemConfigsDic->empty());
}

// A mistake costs only the key it sits in. The card still loads, with sunCost left at 0 and the
// unknown skill dropped from its list.
TEST_F(ConfigLoaderTest, AuthoringMistakesAreReportedWithPathAndKeyAndTheRestLoads) {
  testsupport::LogCapture log;
  ConfigLoader::LoadResources();
  for (const char* line : {
           "[CardConfig] CardConfig/Typos: key \"sunCots\": unknown key",
           "[CardConfig] CardConfig/Typos: key \"sunCost\": expected an integer, found two",
           "[CardConfig] CardConfig/Typos: key \"cardSkills[0]\": no skill asset \"Missing\"",
           "[CardConfig] CardConfig/Typos: key \"plantableGridTypList[0]\": \"lava\" is not a value",
       })
    EXPECT_TRUE(log.Contains(line)) << line;
  const auto* typos = ConfigLoader::CardConfigsDic->Find(CardType::Sunflower);
  ASSERT_TRUE(typos);
  EXPECT_EQ((*typos)->sunCost, 0);
  EXPECT_TRUE((*typos)->GetInitialSkill().empty());
}

// Battles and items are read by functions registered from outside. Without one the assets are
// skipped, with a single message per kind that gives their number.
TEST_F(ConfigLoaderTest, UpperRecordsWithoutAReaderAreReported) {
  UseContent(THORNVALE_TEST_FIXTURES "/config_upper");
  ConfigLoader::SetBattleConfigReader(nullptr);
  ConfigLoader::SetItemConfigReader(nullptr);
  testsupport::LogCapture log;
  ConfigLoader::LoadResources();
  EXPECT_TRUE(log.Contains("[ConfigLoader] No reader registered for BattleConfig; 2 assets not loaded"));
  EXPECT_TRUE(log.Contains("[ConfigLoader] No reader registered for ItemConfig; 4 assets not loaded"));
}

// A clean content set in a scratch folder, changed between two loads of the
// registry that each follow a fresh start of the program, as every bot battle
// starts the game anew in one process.
class RegistryReloadTest : public cardtests::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's folder.
    root_ = std::filesystem::temp_directory_path() / ("thornvale-registry-reload-" + std::to_string(::getpid()));
    WriteContent();
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    RegistryTest::TearDown();
  }

  // Starts from an empty folder, so files that an earlier case added, such as the Sunflower card,
  // are gone again.
  void WriteContent() {
    std::filesystem::remove_all(root_);
    Write("SkillConfig/Attack.json", R"({"SkillName": "Attack", "ScriptObject": "CS_Attack", "Icon": "Art/Icon"})");
    Write("UsageConfig/Display.json", R"({"Name": "Plant", "ScriptObject": "Usage_Display"})");
    Write("CardConfig/PeaShooter.json", PeaShooter(1));
    Write("CardConfig/Repeater.json", R"({"CardType": "Repeater", "CardClass": "Creature", "StartHealth": 4})");
    Write("MergeConfig/PeaToRepeater.json",
          R"({"cardA": "PeaShooter", "cardB": "PeaShooter", "cardOutput": "Repeater"})");
    Write("Art/Icon.png", "looked up, never decoded");
    Write("Art/Pea.png", "looked up, never decoded");
  }

  // Costs of one digit give texts of equal length, so a rewrite from 1 to 2 cannot be noticed by
  // file size.
  static std::string PeaShooter(int sunCost) {
    return R"({"CardType": "PeaShooter", "CardClass": "Creature", "StartHealth": 3, "CardArt": "Art/Pea",
               "cardSkills": ["Attack"], "cardUsageConfig": "Display", "sunCost": )" +
           std::to_string(sunCost) + "}";
  }

 public:
  // Public because the case table calls it through a RegistryReloadTest reference, which C++ does
  // not allow for protected members from the derived test class.
  void Write(const std::string& path, const std::string& text) {
    // The stream does not create folders, so the parent must exist before it opens the file.
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::binary) << text;
  }
  void Remove(const std::string& path) { std::filesystem::remove(root_ / path); }


 protected:
  // A fresh start on the scratch content, then the registry load. A program
  // registers its classes once: without them, none is registered.
  void FreshLoad(bool withSkillClasses = true) {
    // The reset comes first, then the classes and the asset root, because the load needs both.
    testsupport::ResetStatics();
    // Clearing is explicit in the other branch, so classes registered by SetUp or by an earlier
    // load do not linger.
    if (withSkillClasses) RegisterSkillStandIns();
    else engine::ClassRegistry::Clear();
    engine::Paths::SetAssetRoot(root_);
    ConfigLoader::LoadResources();
  }
  // Null when nothing is loaded or the type is missing. The returned pointer shares ownership, so
  // a record taken from one load can be compared after the next.
  static std::shared_ptr<const Game::Cards::CardConfig> Card(CardType type) {
    const auto* found = ConfigLoader::CardConfigsDic ? ConfigLoader::CardConfigsDic->Find(type) : nullptr;
    return found ? *found : nullptr;
  }

  std::filesystem::path root_;
};

// Unchanged files give the very same record objects in the second load, while additions and
// removals made in the first load's collections do not carry over.
TEST_F(RegistryReloadTest, TheSameAssetsShareTheirRecordsButEachLoadHasItsOwnCollections) {
  testsupport::LogCapture log;
  FreshLoad();
  // The text after the check is evaluated only when it fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(log.Lines().empty()) << log.Lines().front().second;
  const auto pea = Card(CardType::PeaShooter);
  ASSERT_TRUE(pea && pea->cardUsageConfig && pea->GetInitialSkill().size() == 1u);
  const auto recipe = ConfigLoader::MergeSOList->at(0);
  // What a run does to the collections it was handed stays with that run.
  ASSERT_TRUE(ConfigLoader::CardConfigsDic->TryAdd(CardType::Sunflower, pea));
  ConfigLoader::SkillSODic->clear();
  ConfigLoader::MergeSOList->clear();

  FreshLoad();
  EXPECT_TRUE(log.Lines().empty());
  // Compares pointers, not contents: the record itself is reused.
  EXPECT_EQ(Card(CardType::PeaShooter), pea);
  EXPECT_FALSE(Card(CardType::Sunflower));
  // PeaShooter and Repeater only; the Sunflower entry added by hand went with the old collection.
  EXPECT_EQ(ConfigLoader::CardConfigsDic->size(), 2u);
  EXPECT_EQ(ConfigLoader::FindSkillAsset("Attack"), pea->GetInitialSkill()[0]);
  EXPECT_EQ(ConfigLoader::FindUsageAsset("Display"), pea->cardUsageConfig);
  EXPECT_EQ(ConfigLoader::FindCardAsset("PeaShooter"), pea);
  ASSERT_EQ(ConfigLoader::MergeSOList->size(), 1u);
  EXPECT_EQ(ConfigLoader::MergeSOList->at(0), recipe);
}

// Reusing records must not hide a change. Besides the asset's own text, a record depends on the
// art files it names, the skills it refers to and the registered classes.
TEST_F(RegistryReloadTest, EveryChangeToWhatTheRecordsWereReadFromIsSeenByTheNextLoad) {
  // One change between two loads: apply alters the folder, withSkillClasses is handed to the
  // second load, and check looks at the result and its log.
  struct Case {
    const char* change;
    std::function<void(RegistryReloadTest&)> apply;
    bool withSkillClasses;
    std::function<void(const testsupport::LogCapture&)> check;
  };
  const Case cases[] = {
      {"a card rewritten at once with as many bytes", [](auto& t) { t.Write("CardConfig/PeaShooter.json", PeaShooter(2)); },
       true, [](const auto&) { EXPECT_EQ(Card(CardType::PeaShooter)->sunCost, 2); }},
      {"a card added",
       [](auto& t) { t.Write("CardConfig/Sunflower.json", R"({"CardType": "Sunflower", "StartHealth": 2})"); }, true,
       [](const auto&) { EXPECT_TRUE(Card(CardType::Sunflower)); }},
      {"a card removed, and the recipe that makes it", [](auto& t) { t.Remove("CardConfig/Repeater.json"); }, true,
       [](const auto& log) {
         // The recipe's own file is unchanged, yet it must go, because the card it produces has no
         // definition any more.
         EXPECT_FALSE(Card(CardType::Repeater));
         EXPECT_TRUE(ConfigLoader::MergeSOList->empty());
         EXPECT_TRUE(log.Contains("card type Repeater has no CardConfig"));
       }},
      {"a card's art gone", [](auto& t) { t.Remove("Art/Pea.png"); }, true,
       [](const auto& log) { EXPECT_TRUE(log.Contains("CardConfig/PeaShooter: key \"CardArt\": no asset \"Art/Pea\"")); }},
      {"a skill's icon gone", [](auto& t) { t.Remove("Art/Icon.png"); }, true,
       [](const auto& log) { EXPECT_TRUE(log.Contains("SkillConfig/Attack: key \"Icon\": no asset \"Art/Icon\"")); }},
      {"a skill's class no longer registered", [](auto&) {}, false,
       [](const auto& log) {
         EXPECT_FALSE(ConfigLoader::FindSkillAsset("Attack"));
         EXPECT_TRUE(log.Contains("无法找到skillType:Attack"));
         // The loss passes on: the card's file is untouched, but its skill list is now empty.
         EXPECT_TRUE(Card(CardType::PeaShooter)->GetInitialSkill().empty());
       }},
      {"a skill renamed in its asset",
       [](auto& t) { t.Write("SkillConfig/Attack.json", R"({"SkillName": "Strike", "ScriptObject": "CS_Attack"})"); },
       true, [](const auto&) { EXPECT_EQ(Card(CardType::PeaShooter)->GetInitialSkill().at(0)->SkillName, "Strike"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Undoes the change of the previous case, so the cases do not depend on their order.
    WriteContent();
    FreshLoad();
    // Proves that the first load really read the original content before it is altered.
    ASSERT_EQ(Card(CardType::PeaShooter)->sunCost, 1);
    c.apply(*this);
    // Opened between the two loads, so messages of the first cannot satisfy the check.
    testsupport::LogCapture log;
    FreshLoad(c.withSkillClasses);
    c.check(log);
  }
}

// Battles are not reused as cards are: three loads call the reader three times, even though the
// file is the same for the first two.
TEST_F(RegistryReloadTest, EachLoadReadsItsBattlesAfreshFromWhatTheFilesHoldNow) {
  std::vector<std::string> read;
  ConfigLoader::SetBattleConfigReader([&read](const Quillmoor::AssetFile& asset) {
    read.push_back(asset.name + ":" + asset.json.dump());
    return nullptr;
  });
  // The reader holds a reference to the local vector. This guard is declared after it and so
  // destroyed first, removing the reader while the vector still exists, even if the test leaves
  // early.
  struct ReaderBack {
    ~ReaderBack() { ConfigLoader::SetBattleConfigReader(nullptr); }
  } back;
  Write("BattleConfig/Lawn.json", R"({"waves": 1})");
  FreshLoad();
  FreshLoad();
  Write("BattleConfig/Lawn.json", R"({"waves": 2})");
  FreshLoad();
  EXPECT_EQ(read, (std::vector<std::string>{R"(Lawn:{"waves":1})", R"(Lawn:{"waves":1})", R"(Lawn:{"waves":2})"}));
}

// Reusing records must not silence their reports: the second load of the unchanged file has to
// name the unknown key again, and the card is usable both times.
TEST_F(RegistryReloadTest, AFaultyAssetIsReportedAtEveryLoad) {
  Write("CardConfig/Typo.json", R"({"CardType": "Sunflower", "StartHealht": 2})");
  for (int load = 0; load < 2; ++load) {
    // A new capture in each pass, so the first report cannot stand in for the second.
    testsupport::LogCapture log;
    FreshLoad();
    EXPECT_TRUE(log.Contains("CardConfig/Typo: key \"StartHealht\": unknown key")) << "load " << load;
    EXPECT_TRUE(Card(CardType::Sunflower));
  }
}

}  // namespace
