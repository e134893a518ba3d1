/*
 * Checks that static item flags change a live deck's draw and hand limits and a player's health
 * cap, and that panel and player services resolve once their objects are set up. The fixture
 * registers the game's bootstrap and clears the flags before each test, so every case starts from
 * the cleared state and sets only what it needs.
 */
#include <gtest/gtest.h>

#include "battle/DeckManager.h"
#include "battle/IBattlePlayer.h"
#include "battle/IBattleUIServices.h"
#include "cards/ICardPlayServices.h"
#include "cards/state/GameGloabalState.h"
#include "engine/GameObject.h"
#include "framework/Service.h"
#include "game/GameBootstrap.h"
#include "run/PlayerData.h"
#include "run/RogueManager.h"
#include "support/EngineFixture.h"
#include "ui/CardTweenPanel.h"

namespace {

namespace battle = Game::Scene::Battle;
using Game::ITEM::GameGloabalState;

class BattleEconomyHooksTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::GameBootstrap::RegisterAll();
    // The flags are static, so values set by one test would otherwise carry over into the next.
    GameGloabalState::ClearState();
  }
};

TEST_F(BattleEconomyHooksTest, TheBattleReadsTheItemFlagsAsTheyStandNow) {
  engine::World::BeginBatch();
  auto* deck = engine::GameObject::Create("DeckManager")->AddComponent<battle::DeckManager>();
  engine::World::EndBatch();
  GameGloabalState::FriendlyExtraDrawPerTurn = 1;
  GameGloabalState::FriendlyMaxHandSizeBonus = -2;
  // Expected values are built from the deck's own fields, so changing its defaults does not break
  // the test.
  EXPECT_EQ(deck->DrawsPerTurn(), deck->MaxDrawCountPerTurn + 1);
  EXPECT_EQ(deck->HandLimit(), deck->MaxHandCardCount - 2);
  // The deck stays the same object; a limit cached when it was created would fail here.
  GameGloabalState::FriendlyMaxHandSizeBonus = 0;
  EXPECT_EQ(deck->HandLimit(), deck->MaxHandCardCount) << "read at every use";

  Game::Rogue::PlayerData data;
  data.SetMaxHealth(10);
  GameGloabalState::PlayerMaxHealthMultiplier = 2;
  // The cap is 10 * 2 = 20, so 15 is kept whole; once the flags are cleared, the same call is cut
  // to 10.
  data.SetHealth(15);
  EXPECT_EQ(data.Health(), 15);
  GameGloabalState::ClearState();
  data.SetHealth(15);
  EXPECT_EQ(data.Health(), 10) << "after clearing the maximum is the stored base";
}

TEST_F(BattleEconomyHooksTest, ThePanelsAndThePlayerAreFoundOnlyWhileTheyExist) {
  // These lookups must come before the objects below are created, or the empty case would go
  // untested.
  EXPECT_EQ(Quillmoor::Service<battle::ICardTweenPanel>::Get(), nullptr);
  EXPECT_EQ(Quillmoor::Service<battle::IBattlePlayer>::Get(), nullptr);
  EXPECT_EQ(Quillmoor::Service<Game::Cards::ICardDeck>::Get(), nullptr);
  engine::World::BeginBatch();
  auto* panel = engine::GameObject::Create("CardTweenPanel")->AddComponent<Game::UI::CardTweenPanel>();
  auto* run = engine::GameObject::Create("RogueManager")->AddComponent<Game::Rogue::RogueManager>();
  engine::World::EndBatch();
  run->player = std::make_unique<Game::Rogue::Player>();
  EXPECT_EQ(Quillmoor::Service<battle::ICardTweenPanel>::Get(), panel);
  EXPECT_NE(Quillmoor::Service<battle::IBattlePlayer>::Get(), nullptr);
}

}  // namespace
