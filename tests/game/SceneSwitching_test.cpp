// The game scene's in-game scenes over the content set in fixtures/battle_game:
// the game opens on the battle as a scene under the switcher, a won battle leads
// on to the card choice (an elite's through the chest), and a battle left and
// entered again and again leaves nothing of itself behind.
#include <gtest/gtest.h>

#include <ostream>

#include "battle/BattleManager.h"
#include "battle/HandManager.h"
#include "battle/SceneBattle.h"
#include "console/BattleCmds.h"
#include "console/SimpleConsole.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "game/BattleSceneBuilder.h"
#include "game/GameBootstrap.h"
#include "run/RogueManager.h"
#include "run/scenes/cardoption/SceneCardOption.h"
#include "run/scenes/SceneOverWorld.h"
#include "run/scenes/SceneSwitcher.h"
#include "support/EngineFixture.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::Scene::SceneSwitcher;
using Game::Scene::SceneType;

// What a scene that is left must give back.
struct Footprint {
  size_t objects = 0;
  size_t listeners = 0;
  size_t routineListeners = 0;
  size_t routines = 0;
  size_t tweens = 0;
  size_t handles = 0;
  // Compares all six counts, so a check on two footprints fails when a single count differs,
  // whether something was left behind or too much was taken away.
  bool operator==(const Footprint&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the counts when a comparison
// fails. Listeners read as plain ones plus coroutine ones, so "3+1" is three and one.
std::ostream& operator<<(std::ostream& out, const Footprint& f) {
  return out << "objects " << f.objects << ", listeners " << f.listeners << "+" << f.routineListeners << ", routines "
             << f.routines << ", tweens " << f.tweens << ", input handles " << f.handles;
}

// Objects outside the console, which keeps the last lines of the log.
size_t SceneObjects() {
  size_t count = 0;
  engine::World::ForEachObject([&](engine::GameObject& object) {
    // The console component is looked for on the topmost ancestor only, so the walk up leaves out
    // whatever hangs below the console, however deep. Log lines that come and go there would
    // otherwise change the count between two measurements.
    const engine::Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    if (!root->gameObject()->GetComponent<Quillmoor::SimpleConsole::SimpleConsole>()) ++count;
  });
  return count;
}

Footprint Measure() {
  // Filled by position: the values must stay in the order of Footprint's fields. They are all of
  // one type, so a swapped pair would still compile and only mislabel the printed counts.
  return {SceneObjects(),
          Quillmoor::Event::EventMgr::ListenerCount(),
          Quillmoor::Event::EventMgrCoroutine::ListenerCount(),
          engine::RoutineScheduler::LiveCount(),
          engine::tween::Tweens::ActiveCount(),
          MyInput::HandleList().size()};
}

class SceneSwitching : public testsupport::EngineTest {
 protected:
  static constexpr float kCoarse = 1.0f / 30.0f;
  void SetUp() override {
    EngineTest::SetUp();
    // Read before the root is replaced, since TearDown puts this value back for the tests that
    // follow in the same process.
    previousRoot_ = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(THORNVALE_TEST_FIXTURES "/battle_game");
    game::GameBootstrap::RegisterAll();
    // Has to come before Start: with no battle named, "Main" opens a run on its start scene
    // instead of this battle.
    game::BattleSceneBuilder::SetBattleName("tutorial");
    ASSERT_TRUE(game::GameBootstrap::Start("Main"));
    StepSeconds(3.0f, kCoarse);
    switcher = SceneSwitcher::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests use the switcher
    // without checking it again. TearDown still runs and restores the asset root.
    ASSERT_TRUE(switcher);
  }
  void TearDown() override {
    engine::Paths::SetAssetRoot(previousRoot_);
    EngineTest::TearDown();
  }
  // Long enough for a switch to end and the entered scene to settle.
  void Settle() { StepSeconds(6.0f, kCoarse); }

  SceneSwitcher* switcher = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(SceneSwitching, TheGameOpensOnTheBattleAsASceneUnderTheSwitcher) {
  auto* scene = dynamic_cast<battle::SceneBattle*>(switcher->currentScene.Get());
  ASSERT_TRUE(scene);
  EXPECT_EQ(switcher->CurrentSceneType, SceneType::Battle);
  ASSERT_TRUE(scene->config);
  EXPECT_EQ(scene->config->name, "tutorial");
  auto* manager = battle::BattleManager::Instance();
  ASSERT_TRUE(manager && battle::HandManager::Instance());
  // Both managers must sit below the scene's object, so that they go when the scene does; the test
  // of a won battle counts on that.
  EXPECT_EQ(manager->gameObject()->GetComponentInParent<battle::SceneBattle>(), scene);
  EXPECT_EQ(battle::HandManager::Instance()->gameObject()->GetComponentInParent<battle::SceneBattle>(), scene);
  EXPECT_TRUE(scene->GetGroundObject());
}

TEST_F(SceneSwitching, AWonBattleLeadsToTheCardChoiceWithItsRewards) {
  Game::ConsoleCmds::BattleCmds::Win();
  Settle();
  ASSERT_EQ(switcher->CurrentSceneType, SceneType::CardOption);
  auto* cardOption = dynamic_cast<Game::Scene::SceneCardOption*>(switcher->currentScene.Get());
  ASSERT_TRUE(cardOption && cardOption->rewards);
  EXPECT_EQ(cardOption->rewards->size(), 2u) << "a creature group and a skill group";
  EXPECT_FALSE(battle::BattleManager::Instance()) << "the battle went with its scene";
  EXPECT_FALSE(engine::FindObjectOfType<battle::SceneBattle>(true));

  // An elite's win goes through the chest first, with the card choice queued.
  auto groups = battle::RewardGroups(2);
  // Called straight from the card choice, with no elite fought. Two empty groups will do, as only
  // the route is checked here.
  Game::Rogue::RogueManager::Instance()->LeadOn(battle::BattleType::Elite, groups);
  Settle();
  EXPECT_EQ(switcher->CurrentSceneType, SceneType::Chest);
  // The chest is already the current scene, so the chain holds only what comes after it.
  EXPECT_EQ(switcher->GetPendingSceneChainSnapshot(), std::vector<SceneType>{SceneType::CardOption});
}

TEST_F(SceneSwitching, ABattleLeftAndEnteredTenTimesLeavesNothingBehind) {
  auto leave = [&] {
    switcher->Switch(SceneType::OverWorld);
    Settle();
    ASSERT_EQ(switcher->CurrentSceneType, SceneType::OverWorld);
  };
  auto enter = [&] {
    // Needs the map to be the current scene, so each call has to follow leave(). The scene is
    // fetched anew every time rather than kept across switches.
    auto* map = dynamic_cast<Game::Scene::SceneOverWorld*>(switcher->currentScene.Get());
    ASSERT_TRUE(map);
    map->LeadOn();
    Settle();
    ASSERT_EQ(switcher->CurrentSceneType, SceneType::Battle);
    ASSERT_TRUE(battle::BattleManager::Instance());
  };
  leave();
  // Both baselines are taken after a first visit, so things made once and kept are already
  // counted. Each round is held against these same numbers, not the round before: one listener
  // left per round shows as one too many in round 1 and ten in round 10.
  const Footprint inMap = Measure();
  enter();
  const Footprint inBattle = Measure();
  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE(round);
    leave();
    EXPECT_EQ(Measure(), inMap);
    enter();
    EXPECT_EQ(Measure(), inBattle);
  }
  // The loop ends on enter(), so one battle scene is expected here, not none.
  EXPECT_EQ(engine::FindObjectsOfType<battle::SceneBattle>(true).size(), 1u);
}

}  // namespace
