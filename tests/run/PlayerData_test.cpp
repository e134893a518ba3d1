/*
 * Checks the player's health, maximum, money and saved form, first on bare PlayerData records and
 * then on a player held by a RogueManager, where a hit can end the run. The effective maximum is
 * the base times a static multiplier in GameGloabalState. Tests that change that multiplier call
 * ClearState at the end, since the value would otherwise reach the tests that follow.
 */
#include "run/PlayerData.h"

#include <gtest/gtest.h>

#include "battle/PlayerHurtReceiver.h"
#include "cards/state/GameGloabalState.h"
#include "engine/GameObject.h"
#include "framework/GameManager.h"
#include "framework/Service.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"
#include "run/RogueManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Game::Rogue::PlayerData;
using Game::Rogue::RogueManager;
using Msg = Game::Events::GameEvent::GameEventMessage;

TEST(PlayerData, HealthIsClampedToTheMaximumTimesTheItemMultiplier) {
  struct Case {
    int base;
    int multiplier;
    int written;
    int kept;
  };
  // With base 10 and multiplier 2 the cap is 20, so 25 is kept as 20. A multiplier of 0 counts as
  // 1, a base of 0 is raised to 1, and a negative health becomes 0.
  const Case cases[] = {{10, 1, 25, 10}, {10, 2, 25, 20}, {10, 0, 25, 10}, {10, 3, 7, 7}, {0, 1, 5, 1}, {10, 1, -4, 0}};
  for (const auto& row : cases) {
    PlayerData data;
    data.SetMaxHealth(row.base);
    Game::ITEM::GameGloabalState::PlayerMaxHealthMultiplier = row.multiplier;
    data.SetHealth(row.written);
    EXPECT_EQ(data.Health(), row.kept) << row.base << " x" << row.multiplier << " <- " << row.written;
  }
  Game::ITEM::GameGloabalState::ClearState();
}

// Gives the tests a RogueManager and the receiver that listens for hits, with a player put in
// place directly instead of through starting a run.
class PlayerRunTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::World::BeginBatch();
    engine::GameObject::Create("GameManager")->AddComponent<Quillmoor::GameManager>();
    manager = engine::GameObject::Create("RogueManager")->AddComponent<RogueManager>();
    engine::GameObject::Create("Hud")->AddComponent<Game::Scene::Battle::PlayerHurtReceiver>();
    engine::World::EndBatch();
    manager->player = std::make_unique<Game::Rogue::Player>();
    // The maximum goes first, because SetHealth clamps to the maximum in force when it is called.
    manager->player->data.SetMaxHealth(10);
    manager->player->data.SetHealth(3);
  }
  RogueManager* manager = nullptr;
};

TEST_F(PlayerRunTest, AHitBeyondTheHealthLeftEndsTheRunOnce) {
  int loses = 0;
  Quillmoor::Event::EventMgrCoroutine::AddListener<EventDefine_Game::OnGameLose>(
      [&](EventDefine_Game::OnGameLose*) -> engine::Routine {
        ++loses;
        // Checked inside the listener, because the input handle matters at the moment the loss is
        // being played out.
        EXPECT_EQ(MyInput::CurrentHandleName, "Death") << "input is held while the loss plays out";
        co_return;
      });
  testsupport::LogCapture log;
  Msg::OnPlayerHurt hit;
  // 5 damage against 3 health would leave -2; the health stops at 0 and the run is lost.
  hit.hurtValue = 5;
  Quillmoor::Event::EventMgr::Trigger<Msg::OnPlayerHurt>(&hit);
  EXPECT_EQ(manager->player->data.Health(), 0);
  EXPECT_TRUE(manager->IsLost());
  // Writing 0 again to a player already at 0 must not raise the loss a second time.
  manager->player->data.SetHealth(0);
  EXPECT_EQ(loses, 1);
}

TEST_F(PlayerRunTest, TheBattleReachesTheRunDeckThroughThePlayer) {
  auto* battlePlayer = Quillmoor::Service<Game::Scene::Battle::IBattlePlayer>::Get();
  ASSERT_NE(battlePlayer, nullptr);
  // No inventory exists until InitInventory, and the battle side is given null until then.
  EXPECT_EQ(battlePlayer->GetPlayerCardInventory(), nullptr);
  manager->player->InitInventory({});
  EXPECT_EQ(battlePlayer->GetPlayerCardInventory(), manager->player->inventory.get());
  EXPECT_EQ(battlePlayer->MaxHealth(), 10);
  // Destroying the player withdraws the service, so the battle side gets null and not a pointer to
  // a dead player.
  manager->player.reset();
  EXPECT_EQ(Quillmoor::Service<Game::Scene::Battle::IBattlePlayer>::Get(), nullptr);
}

}  // namespace

namespace {

using Game::ITEM::GameGloabalState;

TEST(PlayerData, EverySetterKeepsHealthWithinTheEffectiveMaximumAndABaseOfAtLeastOne) {
  struct Case {
    const char* what;
    int multiplier;
    int base;
    int health;
    void (*change)(PlayerData&);
    int expectBase;
    int expectMax;
    int expectHealth;
  };
  // In the cost row the base drops from 10 to 7, the maximum from 20 to 14, and health 18 is cut
  // to 14. In the last row 2000000000 * 2 does not fit an int, so the maximum stops at 2147483647
  // instead of wrapping to a negative number.
  const Case cases[] = {
      {"base lowered below health", 1, 10, 9, [](PlayerData& d) { d.SetMaxHealth(4); }, 4, 4, 4},
      {"base of 0", 1, 10, 9, [](PlayerData& d) { d.SetMaxHealth(0); }, 1, 1, 1},
      {"negative base", 1, 10, 9, [](PlayerData& d) { d.SetMaxHealth(-7); }, 1, 1, 1},
      {"doubled maximum", 2, 10, 9, [](PlayerData& d) { d.SetHealth(20); }, 10, 20, 20},
      {"multiplier 0 counts as 1", 0, 10, 9, [](PlayerData& d) { d.SetHealth(20); }, 10, 10, 10},
      {"cost lowers the base under a multiplier", 2, 10, 18, [](PlayerData& d) { d.CostMaxHealth(3); }, 7, 14, 14},
      {"cost never below 1", 1, 10, 5, [](PlayerData& d) { d.CostMaxHealth(50); }, 1, 1, 1},
      {"huge base times the multiplier", 2, 2000000000, 5, [](PlayerData& d) { d.SetHealth(2147483647); },
       2000000000, 2147483647, 2147483647},
  };
  for (const auto& row : cases) {
    // Set before the starting health is written: with a multiplier of 1, the 18 of the cost row
    // would be cut to 10 at once.
    GameGloabalState::PlayerMaxHealthMultiplier = row.multiplier;
    PlayerData data;
    data.SetMaxHealth(row.base);
    data.SetHealth(row.health);
    int notices = 0;
    // Added after the starting values are written, so only the change under test is counted.
    // Lowering the base may alter the health as well, yet that is still one notice.
    data.OnDataChange.Add([&] { ++notices; });
    row.change(data);
    EXPECT_EQ(data.BaseMaxHealth(), row.expectBase) << row.what;
    EXPECT_EQ(data.MaxHealth(), row.expectMax) << row.what;
    EXPECT_EQ(data.Health(), row.expectHealth) << row.what;
    EXPECT_EQ(notices, 1) << row.what << ": one notice per change";
  }
  GameGloabalState::ClearState();
}

TEST(PlayerData, MoneyHasNoFloorAndANewRecordGetsTheDefaultRemovalPrice) {
  PlayerData data;
  data.SetMoney(5);
  data.CostMoney(8);
  EXPECT_EQ(data.Money(), -3);
  // A negative cost adds money: -3 + 2147483647 = 2147483644, which still fits an int.
  data.CostMoney(-2147483647);
  EXPECT_EQ(data.Money(), 2147483644);
  data.EnsureRuntimeDefaults();
  EXPECT_EQ(data.storeCardDeletePrice, PlayerData::DefaultStoreCardDeletePrice);
  // A price that is already set survives the call; the default only fills a record that has none.
  data.storeCardDeletePrice = 120;
  data.EnsureRuntimeDefaults();
  EXPECT_EQ(data.storeCardDeletePrice, 120);
}

TEST(PlayerData, TheSaveKeepsTheBaseSoAResumeUnderADoubledMaximumDoesNotDoubleIt) {
  GameGloabalState::PlayerMaxHealthMultiplier = 2;
  PlayerData data;
  data.SetMaxHealth(10);
  data.SetHealth(18);
  data.itemData = {Game::ITEM::ItemType::Cola};
  // Repeated to expose any growth: if the save held the doubled maximum, the base would go 10, 20,
  // 40, 80 over the three rounds.
  for (int round = 0; round < 3; ++round) data = PlayerData::FromJson(data.ToJson());
  EXPECT_EQ(data.BaseMaxHealth(), 10);
  EXPECT_EQ(data.MaxHealth(), 20);
  EXPECT_EQ(data.Health(), 18);

  // A resume clears the item flags first; the health waits for the items that double the maximum.
  GameGloabalState::ClearState();
  // With the flags cleared the maximum is 10, yet loading keeps 18. Clamping here would lose 8
  // health before the item that doubles the maximum is back.
  PlayerData resumed = PlayerData::FromJson(data.ToJson());
  EXPECT_EQ(resumed.Health(), 18) << "kept as saved until the items are back";
  GameGloabalState::PlayerMaxHealthMultiplier = 2;
  resumed.ReclampHealth();
  EXPECT_EQ(resumed.Health(), 18);
  GameGloabalState::ClearState();
  resumed.ReclampHealth();
  EXPECT_EQ(resumed.Health(), 10) << "without the multiplier the base caps it";
}

TEST(PlayerData, ARecordOfADeadPlayerOrOfTheWrongShapeIsRefused) {
  PlayerData alive;
  alive.SetMaxHealth(10);
  alive.SetHealth(4);
  auto json = alive.ToJson();
  auto dead = json;
  dead["Health"] = 0;
  EXPECT_THROW(PlayerData::FromJson(dead), nlohmann::json::exception);
  auto wrong = json;
  wrong["Money"] = "lots";
  EXPECT_THROW(PlayerData::FromJson(wrong), nlohmann::json::exception);
  auto items = json;
  // Types 0 and 12 are kept and 9999 is dropped with a log line, so one unknown item does not make
  // the whole save unreadable, unlike the two cases above.
  items["itemData"] = nlohmann::ordered_json::array({0, 9999, 12});
  testsupport::LogCapture log;
  EXPECT_EQ(PlayerData::FromJson(items).itemData.size(), 2u) << "an unknown item type is left out";
  EXPECT_TRUE(log.Contains("unknown saved item type 9999"));
}

}  // namespace
