// Ten seeded battles, two on each of five grounds, played by the bot for a few
// turns each with all fifty items owned at once: no error is logged, and each
// item's removal afterwards takes away exactly the listeners its gain added,
// so none is left behind (the sanitizer build checks that nothing leaks).
#include <gtest/gtest.h>

#include <map>

#include "cards/ItemType.h"
#include "framework/event/EventMgr.h"
#include "framework/event/EventMgrCoroutine.h"
#include "game/BattleBotTest.h"
#include "items/ItemManager.h"
#include "run/Player.h"
#include "run/RogueManager.h"
#include "support/LogCapture.h"

namespace {

using Game::ITEM::ItemType;
using battlebot::BattleBotTest;

size_t Listeners() {
  return Quillmoor::Event::EventMgr::ListenerCount() + Quillmoor::Event::EventMgrCoroutine::ListenerCount();
}

class EveryItemOwned : public BattleBotTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryItemOwned, TwoSeededBattlesLeaveNoErrorAndNoListener) {
  for (int i = 0; i < 2; ++i) {
    const std::string path = GetParam();
    SCOPED_TRACE("deck order " + std::to_string(20 + i));
    testsupport::LogCapture log;
    std::map<ItemType, size_t> added;
    battlebot::BotBattle setup;
    setup.path = path;
    setup.deckOrder = 20 + static_cast<unsigned>(i);
    // A few turns each: every phase hook, draws, deaths and hurts come up in them.
    setup.turnLimit = 3;
    setup.beforeBattle = [&added] {
      auto* rogue = Game::Rogue::RogueManager::Instance();
      ASSERT_TRUE(rogue && rogue->player);
      // As a restored run adds them: every logic built, no one-time choice opened.
      for (int type = 0; type < 50; ++type) {
        const size_t before = Listeners();
        rogue->player->AddItem(static_cast<ItemType>(type), false);
        added[static_cast<ItemType>(type)] = Listeners() - before;
      }
    };
    const battlebot::BotOutcome outcome = Play(setup);
    EXPECT_EQ(outcome.fault, "");
    ASSERT_EQ(added.size(), 50u);

    auto* rogue = Game::Rogue::RogueManager::Instance();
    ASSERT_TRUE(rogue && rogue->player);
    auto* items = Game::ITEM::ItemManager::Of(rogue->player.get());
    ASSERT_TRUE(items);
    for (auto [type, count] : added) {
      if (!items->IsContainsItem(type)) {
        // Only the contracts end themselves, and only with a win.
        EXPECT_TRUE(outcome.won && (type == ItemType::UsurySunDebt || type == ItemType::WitherContract))
            << Quillmoor::EnumToString(type) << " went";
        continue;
      }
      const size_t before = Listeners();
      rogue->player->RemoveItem(type);
      EXPECT_EQ(before - Listeners(), count) << Quillmoor::EnumToString(type);
    }
    for (const auto& [level, line] : log.Lines())
      EXPECT_NE(level, engine::LogLevel::Error) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Grounds, EveryItemOwned,
                         ::testing::Values("BattleConfig/Court/Battle/court_weak_1", "BattleConfig/Court/Battle/court_weak_2",
                                           "BattleConfig/Court/Battle/court_strong_3", "BattleConfig/Beach/beach_weak_1",
                                           "BattleConfig/Court/Battle/court_strong_slime"));

}  // namespace
