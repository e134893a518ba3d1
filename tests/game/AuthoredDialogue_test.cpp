// The authored opponents: every kind has its definition, every script parses
// without a warning, and every key the game speaks in a place the kind appears
// has at least two variants, in the kind's own script.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "cards/CardsTestSupport.h"
#include "cards/config/ConfigLoader.h"
#include "engine/TextAsset.h"
#include "events/dialogue/DialogDSLParser.h"
#include "events/dialogue/NPCDefineLoader.h"
#include "framework/audio/Audio3DManager.h"
#include "game/GameBootstrap.h"
#include "support/LogCapture.h"

namespace {

using Game::Dialog::NPCDefineLoader;
using Game::Dialog::NPCType;

// Asked of each kind in the enum, whether or not a battle names it as its opponent.
const std::vector<std::string> kBattleKeys = {
    "OnAppear",         "SceneBattle_OnPlayerHurt", "SceneBattle_OnPlayerWin", "SceneBattle_OnPlayerLose",
    "SceneBattle_OnPlayerCardKilled", "SceneBattle_OnPlayerGraffitiCardDisplay", "Special_OnPlayerOpenConsole"};
// Added to the battle keys for Boss1 alone, so its script must hold at least 7 + 3 = 10 keys.
const std::vector<std::string> kBossKeys = {"SceneBattle_OnBossHurt", "SceneBattle_OnBossHurt_Over20Hp",
                                            "SceneBattle_OnBossFrozen"};
// Added for the kinds gathered in `tutoring`: those whose battle lists the tutorial script, and
// the opponent of the tutorial battle.
const std::vector<std::string> kTutorialKeys = {
    "OnTutorialAppear",        "Tutorial_OnBattleStartFirst", "Tutorial_OnDisplayCardFirst",
    "Tutorial_MergeTip",       "Tutorial_OnMergeSuccess",     "Tutorial_OnPlayerUseSkillCard",
    "Tutorial_OnPlayerWin"};
const std::vector<std::string> kStartKeys = {
    "SceneStart_OnEnter",     "SceneStart_OnEnter_first", "SceneStart_BeforeDisplayInitialCard",
    "SceneStart_BeforeSelectCard", "SceneStart_AfterSelectCard", "SceneStart_displayMap", "SceneStart_displayMap2"};

// Registers the game and points it at the real assets, but loads no configs: the test does that
// itself, once its log capture is in place.
class AuthoredDialogue : public cardtests::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    game::GameBootstrap::RegisterAll();
    UseContent(THORNVALE_SOURCE_ASSETS);
  }
};

TEST_F(AuthoredDialogue, EveryKindHasAScriptThatParsesCleanWithTheKeysItSpeaks) {
  // Must stand before the loaders run, so that what they log is caught and can fail the test at
  // its end.
  testsupport::LogCapture log;
  NPCDefineLoader::Init();
  Game::Cards::ConfigLoader::LoadBattleConfig();
  ASSERT_TRUE(Game::Cards::ConfigLoader::BatlleConfigs);
  std::set<NPCType> fighting, tutoring;
  for (const auto& battle : *Game::Cards::ConfigLoader::BatlleConfigs) {
    fighting.insert(battle->OpoonentType);
    for (const auto& script : battle->AdditionalBattleSceneScriptList)
      if (script == "TutorialEventRegister") tutoring.insert(battle->OpoonentType);
  }
  // Looked up by name, so its opponent counts as tutoring even if its script list does not name
  // TutorialEventRegister.
  auto tutorial = Game::Cards::ConfigLoader::FindBattleAsset(Game::Scene::Battle::BattleManager::TutorialBattleName);
  ASSERT_TRUE(tutorial);
  tutoring.insert(tutorial->OpoonentType);

  // Walking the enum's own name table means a newly added kind fails here until it has a
  // definition. The ASSERTs in this loop guard the dereferences after them and end the whole test,
  // so kinds later in the table then go unchecked.
  for (auto& [type, name] : Quillmoor::EnumNames<NPCType>::Table().Entries()) {
    const auto* npc = NPCDefineLoader::GetData(type);
    ASSERT_NE(npc, nullptr) << name;
    ASSERT_NE(npc->DialogAsset, nullptr) << name;
    EXPECT_FALSE(npc->View.empty()) << name;
    EXPECT_TRUE(engine::Resources::Exists(std::string(Quillmoor::Audio::Audio3DManager::AudioAssetsPath) + "/" +
                                          npc->AudioIndex))
        << name << " speaks with \"" << npc->AudioIndex << '"';
    const auto script = Game::Dialog::DialogDSLParser::Read(npc->DialogAsset->text);
    for (const auto& warning : script.warnings)
      ADD_FAILURE() << npc->DialogAsset->path << ":" << warning.line << ": " << warning.message;

    // The sets add up: a kind that is both Vashko and tutoring needs 7 + 7 + 7 = 21 keys.
    std::vector<std::string> keys = kBattleKeys;
    if (type == NPCType::Boss1) keys.insert(keys.end(), kBossKeys.begin(), kBossKeys.end());
    if (tutoring.count(type)) keys.insert(keys.end(), kTutorialKeys.begin(), kTutorialKeys.end());
    if (type == NPCType::Vashko) keys.insert(keys.end(), kStartKeys.begin(), kStartKeys.end());
    for (const auto& key : keys) {
      auto it = script.map.find(key);
      ASSERT_NE(it, script.map.end()) << name << " has no " << key;
      // Counts the variants under the key, not the sentences: one long variant still fails.
      EXPECT_GE(it->second.size(), 2u) << name << " " << key;
      for (const auto& variant : it->second) {
        for (const auto& sentence : variant.sequenceList) {
          // An empty index means the sentence names no special clip, so there is nothing to look
          // up.
          if (sentence.specialAudioIndex.empty()) continue;
          EXPECT_EQ(npc->SpecialAudio.count(sentence.specialAudioIndex), 1u)
              << name << " " << key << " plays " << sentence.specialAudioIndex;
        }
      }
    }
  }
  EXPECT_TRUE(fighting.count(NPCType::Boss1)) << "the boss battle shows its boss";
  // Any captured line fails the test, whatever its level; the failures are not fatal, so all of
  // them are listed.
  for (auto& [level, line] : log.Lines()) ADD_FAILURE() << line;
}

}  // namespace
