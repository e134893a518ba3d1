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
  const Case cases[] = {{10, 1, 25, 10}, {10, 2, 25, 20}, {10, 0, 25, 10}, {10, 3, 7, 7}, {0, 1, 5, 1}, {10, 1, -4, 0}};
  for (const auto& row : cases) {
    PlayerData data;
    data.maxHealth = row.base;
    Game::ITEM::GameGloabalState::PlayerMaxHealthMultiplier = row.multiplier;
    data.SetHealth(row.written);
    EXPECT_EQ(data.Health(), row.kept) << row.base << " x" << row.multiplier << " <- " << row.written;
  }
  Game::ITEM::GameGloabalState::ClearState();
}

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
    manager->player->data.maxHealth = 10;
    manager->player->data.SetHealth(3);
  }
  RogueManager* manager = nullptr;
};

TEST_F(PlayerRunTest, AHitBeyondTheHealthLeftEndsTheRunOnce) {
  int loses = 0;
  Quillmoor::Event::EventMgrCoroutine::AddListener<EventDefine_Game::OnGameLose>(
      [&](EventDefine_Game::OnGameLose*) -> engine::Routine {
        ++loses;
        EXPECT_EQ(MyInput::CurrentHandleName, "Death") << "input is held while the loss plays out";
        co_return;
      });
  testsupport::LogCapture log;
  Msg::OnPlayerHurt hit;
  hit.hurtValue = 5;
  Quillmoor::Event::EventMgr::Trigger<Msg::OnPlayerHurt>(&hit);
  EXPECT_EQ(manager->player->data.Health(), 0);
  EXPECT_TRUE(manager->IsLost());
  manager->player->data.SetHealth(0);
  EXPECT_EQ(loses, 1);
}

TEST_F(PlayerRunTest, TheBattleReachesTheRunDeckThroughThePlayer) {
  auto* battlePlayer = Quillmoor::Service<Game::Scene::Battle::IBattlePlayer>::Get();
  ASSERT_NE(battlePlayer, nullptr);
  EXPECT_EQ(battlePlayer->GetPlayerCardInventory(), nullptr);
  manager->player->InitInventory({});
  EXPECT_EQ(battlePlayer->GetPlayerCardInventory(), manager->player->inventory.get());
  EXPECT_EQ(battlePlayer->MaxHealth(), 10);
  manager->player.reset();
  EXPECT_EQ(Quillmoor::Service<Game::Scene::Battle::IBattlePlayer>::Get(), nullptr);
}

}  // namespace
